// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ohje.h"

namespace ulvera {
namespace {

// The chapters in the order the help window lists them, each a title and a text held as
// string_views into string literals. The literals live for the whole program, so the views never
// dangle; adjacent literals join into one text. There are eleven chapters. In Ohjeikkuna, list row
// n shows chapter n, and row 11, one past the last, shows the picture credits instead. The battle
// keys described under "Taistelu" (arrows, Home, End, PgUp, PgDn, A, P and Enter) are the ones
// nappainPainettu acts on during a battle.
constexpr Ohjeluku luvut[] = {
    {"Peli lyhyesti",
     "Ulvera 5 on gladiaattoriliigan manageripeli. Riimukallion kaupungissa kilpailee kuusitoista "
     "joukkuetta neljässä neljän joukkueen divisioonassa. Yhdestä neljään pelaajaa voi pelata samalla "
     "koneella vuorotellen; tietokone johtaa muita joukkueita.\n\n"
     "Peli etenee kuukausi kerrallaan. Vuodessa on kuusi sarjakierrosta, neljä CUP-kierrosta ja kahden "
     "kuukauden talvitauko. Vuoden lopussa joukkueet nousevat ja putoavat divisioonasta toiseen, "
     "gladiaattorit vanhenevat vuodella ja yli 35-vuotiaat jäävät eläkkeelle."},
    {"Kuukauden kulku",
     "1. Kuukauden alussa maksetaan palkat. Jos rahat eivät riitä, johtoporras lainaa puuttuvan "
     "summan.\n"
     "2. Majatalossa huutokaupataan kuukauden värvättävät gladiaattorit. Jokainen joukkue tekee "
     "tarjouksen vuorollaan kolmella kierroksella.\n"
     "3. Kaupungissa voit käydä kaupassa, koulussa ja maagilla sekä katsoa otteluohjelmaa, "
     "sarjataulukoita, CUP-taulukkoa ja muita joukkueita.\n"
     "4. Kun kaikki pelaajat ovat valmiita, aloitetaan taistelut: jokainen pelaava joukkue asettaa "
     "enintään kuusi gladiaattoria muodostelmaan, ja ottelut pelataan.\n"
     "5. Kuukauden lopussa kaikki paranevat, ammukset täydennetään ja tulokset näytetään.\n\n"
     "Kun vuoro siirtyy toiselle pelaajalle, hänen joukkueensa nimi näkyy hetken hänen värissään, ja "
     "sama väri on otsikkorivin reunassa koko hänen vuoronsa ajan."},
    {"Huutokauppa",
     "Värvättävän gladiaattorin vaatimus on viisi kertaa hänen palkkansa. Tarjous nousee kymmenen "
     "kultarahan askelin. Joukkueessa voi olla enintään yhdeksän gladiaattoria, ja ne värvättävät, joihin "
     "joukkueellasi on korkein tarjous, lasketaan mukaan. Joukkueessa ei saa olla kahta saman rodun "
     "edustajaa. Tarjous maksetaan heti, ja se palautetaan, jos joku tarjoaa enemmän.\n\n"
     "Valitse värvättävä listalta hiirellä tai nuolinäppäimillä; hänen tietonsa näkyvät oikealla. "
     "Enter tai tuplanapsautus tekee tarjouksen: kirjoita summa ja paina Enter (Esc peruu). Voit myös "
     "jättää tarjousvuorosi väliin."},
    {"Muodostelma",
     "Napsauta gladiaattoria penkillä tai paikalla ja napsauta sitten paikkaa, jolle hän asettuu; "
     "paikalla jo oleva palaa penkille tai vaihtaa paikkaa hänen kanssaan. Paikalta valitun saa "
     "penkille napsauttamalla penkkiä tai hänen omaa kuvaansa siellä. Gladiaattorit voi myös vetää "
     "hiirellä. Paikalla olevan kuva on penkillä himmennetty, ja kulmassa on hänen paikkansa numero.\n\n"
     "Näppäimillä:\n"
     "Nuolet, Home ja End – valitse gladiaattori penkiltä (valittu on kehystetty)\n"
     "1–6 – vie valittu paikalle; paikalla ollut palaa penkille, ja jo paikalla oleva siirtyy tai vaihtaa "
     "paikkaa\n"
     "Delete tai Backspace – palauta valittu penkille\n"
     "Enter – Taistelu Alkakoon!\n\n"
     "Paikat 1–3 ovat eturivi ja 4–6 takarivi. Loukkaantuneet ja tajuttomat gladiaattorit on merkitty "
     "ristillä, eikä heitä voi valita. Taistelusta sivuun jääville maksetaan vain puolet palkasta, ja "
     "heidän moraalinsa laskee."},
    {"Taistelu",
     "Taistelu käydään 7 x 10 ruudun areenalla vuoro kerrallaan. Gladiaattori voi liikkua yhden "
     "ruudun, lyödä astumalla vihollista kohti, ampua jousella tai varsijousella tai loitsia. Kun "
     "isku, laukaus tai loitsu on selostettu, jatka painamalla OK tai Enter.\n\n"
     "Näppäimet:\n"
     "Nuolinäppäimet, Home, End, PgUp ja PgDn – liike kahdeksaan suuntaan\n"
     "Numeronäppäimistön 1–9 – liike; 5 ohittaa vuoron\n"
     "A – ammu tai lataa varsijousi\n"
     "P – pikakierros\n"
     "L – taistele loppuun: pikakierrokset ja OK:t, kunnes taistelu on ratkennut\n"
     "Enter – OK\n"
     "Kohdetta valittaessa nuolet siirtävät valintaa, Enter valitsee ja Esc peruu.\n\n"
     "Taistelu päättyy, kun toisella puolella ei ole ketään tajuissaan. Jos taistelu kestää 40 "
     "kierrosta, tuomaristo tai arpa ratkaisee voittajan. Lopuksi kerrotaan, kuka voitti ja miten.\n\n"
     "Puolet erottaa jalustan väristä: kunkin pelaajan joukkueella on aina oma värinsä ja tietokoneen "
     "joukkueella punaoranssi, ja jälkimmäisen puolen jalustan kulmissa on ulokkeet. Palkki hahmon "
     "alla näyttää jäljellä olevan keston. Hiiren alla hahmosta kerrotaan nimi, joukkue, rotu, kesto, "
     "kunto ja vaikuttavat loitsut. Komentopaneelin Animaatiot-valinta sammuttaa liikkeet.\n\n"
     "Selostus jää alareunan lokiin; vieritä taaksepäin lukeaksesi aiemmat rivit."},
    {"Loitsut",
     "Maagilta voi ostaa loitsuja gladiaattoreille; kukin osaa enintään neljä loitsua. Taistelussa "
     "loitsu heitetään loitsunapeista, ja kohde valitaan tarvittaessa napsauttamalla hahmoa. "
     "Loitsutyyppejä ovat hyökkäys, parannus, suojaus, hämäys, voimakkuus, pysäytys, taikuuden "
     "poisto, keston ja manan imu, siunaus ja kirous. Kuukauden rodun loitsijat saavat jumaliltaan "
     "kaksinkertaisen voiman."},
    {"Koulu",
     "Koulussa voi harjoittaa voimaa, nopeutta, manaa ja kestoa rodun maksimiin asti. Jokainen "
     "harjoituskerta maksaa, ja hinta nousee taidon mukana; kunkin valinnan hinta näkyy sen "
     "vieressä. Legendaarisia sankareita ja loukkaantuneita ei voi kouluttaa."},
    {"Talous",
     "Tulot tulevat pääsylipuista ja voittopalkkioista. Menoja ovat palkat ja varusteet. Johtoporras "
     "seuraa tuloksia; jos sen tyytyväisyys romahtaa ja rahat ovat lopussa, managerin ura voi päättyä "
     "yllättäen. Vaikeustaso vaikuttaa vain lipputuloihin."},
    {"Valikot",
     "Tiedosto: uusi peli, pelin avaus ja tallennus, lopetus.\n"
     "Vaikeustaso: Helppo, Normaali, Vaikea tai Mahdoton.\n"
     "Pelaaja: pelaajan joukkueen valinta (F5-F8), joukkueen nimen vaihto, eroanomus ja uuden pelaajan "
     "liittyminen.\n"
     "Gladiaattori: nimen vaihto, loitsun unohtaminen ja potkujen antaminen.\n"
     "Tilastot: kaatolistat ja muut TOP 10 -listat sekä Historia (Ctrl+H): joukkueiden sarjasijat, "
     "rahat, johtoportaan tyytyväisyys ja vahvuus kuukausittain kaavioina ja kaudet taulukkona.\n"
     "Apua: tämä ohje (F1), rotujen ominaisuudet ja tietoja ohjelmasta."},
    {"Näppäimistö",
     "Kaiken voi tehdä myös näppäimistöllä.\n\n"
     "Alt + alleviivattu kirjain – valikot ja paneelien napit; kukin nappi pitää aina saman kirjaimen, "
     "vaikka sen teksti vaihtuu\n"
     "Tab ja Shift+Tab – seuraava ja edellinen nappi; Välilyönti tai Enter painaa valittua\n"
     "F1 – ohje; F5–F8 – 1.–4. pelaajan joukkue\n"
     "Listat (majatalo, kauppa, maagi, muut joukkueet) – nuolet valitsevat, Enter tekee saman kuin "
     "tuplanapsautus\n"
     "Kysymykset – Enter tai K vastaa Kyllä, Esc tai E vastaa Ei\n"
     "Valintaikkuna – numerot 1–4 tai nuolet ja Enter; Esc peruu\n"
     "Tekstisivut, CUP-taulukko ja ohje – Enter tai Esc sulkee\n"
     "Historia – nuolet vaihtavat joukkuetta; Esc sulkee"},
    {"Tallennus",
     "Tiedosto-valikon Tallenna ja Avaa tallentavat ja avaavat pelin *.UL5-tiedostona. Ottelujen aikana "
     "peliä ei voi tallentaa.\n\n"
     "Peli tallentuu lisäksi itsestään jokaisen kuukauden alussa kolmeen vuorottelevaan tiedostoon "
     "käyttäjän datakansioon; omia tallennuksiasi se ei koske. Aloitusikkunan Jatka-nappi avaa "
     "uusimman automaattisen tallennuksen, ja napin alla lukee, minkä joukkueen peli ja mikä kuukausi "
     "siitä jatkuu. Pelin voi avata myös antamalla tallennustiedoston "
     "ohjelmalle, esimerkiksi kaksoisnapsauttamalla sitä.\n\n"
     "Joukkueiden historia tallentuu jokaisen tallennuksen viereen omaan *.UL5H-tiedostoonsa. "
     "Tallennus aukeaa ilmankin: historia alkaa silloin avatusta kuukaudesta.\n\n"
     "Jos peliä on muutettu viimeisen tallennuksen jälkeen, Lopeta kysyy ensin, haluatko varmasti "
     "lopettaa."},
};

}  // namespace

// The span views the static table directly, so it copies nothing and stays valid for as long as
// the program runs; its size is the chapter count the help window checks rows against.
std::span<const Ohjeluku> ohjeluvut() { return luvut; }

}  // namespace ulvera
