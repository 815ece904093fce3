#include "ui/ohje.h"

namespace ulvera {
namespace {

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
     "5. Kuukauden lopussa kaikki paranevat, ammukset täydennetään ja tulokset näytetään."},
    {"Huutokauppa",
     "Värvättävän gladiaattorin vaatimus on viisi kertaa hänen palkkansa. Tarjous nousee kymmenen "
     "kultarahan askelin. Joukkueessa voi olla enintään yhdeksän gladiaattoria, ja ne värvättävät, joihin "
     "joukkueellasi on korkein tarjous, lasketaan mukaan. Napsauta värvättävää listalla nähdäksesi "
     "hänen tietonsa oikealla. Voit myös jättää tarjousvuorosi väliin."},
    {"Muodostelma",
     "Vedä gladiaattorit penkiltä muodostelman paikoille hiirellä. Paikat 1-3 ovat eturivi ja 4-6 "
     "takarivi. Loukkaantuneet gladiaattorit on merkitty ristillä, eikä heitä voi valita. Taistelusta "
     "sivuun jääville maksetaan vain puolet palkasta, ja heidän moraalinsa laskee."},
    {"Taistelu",
     "Taistelu käydään 7 x 10 ruudun areenalla vuoro kerrallaan. Gladiaattori voi liikkua yhden "
     "ruudun, lyödä astumalla vihollista kohti, ampua jousella tai varsijousella tai loitsia. Kun "
     "isku, laukaus tai loitsu on selostettu, jatka painamalla OK tai Enter.\n\n"
     "Näppäimet:\n"
     "Nuolinäppäimet, Home, End, PgUp ja PgDn – liike kahdeksaan suuntaan\n"
     "Numeronäppäimistön 1–9 – liike; 5 ohittaa vuoron\n"
     "A – ammu tai lataa varsijousi\n"
     "P – pikakierros\n"
     "Enter – OK\n"
     "Esc – peru kohteen valinta\n\n"
     "Taistelu päättyy, kun toisella puolella ei ole ketään tajuissaan. Jos taistelu kestää 40 "
     "kierrosta, tuomaristo tai arpa ratkaisee voittajan."},
    {"Loitsut",
     "Maagilta voi ostaa loitsuja gladiaattoreille; kukin osaa enintään neljä loitsua. Taistelussa "
     "loitsu heitetään loitsunapeista, ja kohde valitaan tarvittaessa napsauttamalla hahmoa. "
     "Loitsutyyppejä ovat hyökkäys, parannus, suojaus, hämäys, voimakkuus, pysäytys, taikuuden "
     "poisto, keston ja manan imu, siunaus ja kirous. Kuukauden rodun loitsijat saavat jumaliltaan "
     "kaksinkertaisen voiman."},
    {"Koulu",
     "Koulussa voi harjoittaa voimaa, nopeutta, manaa ja kestoa rodun maksimiin asti. Jokainen "
     "harjoituskerta maksaa, ja hinta nousee taidon mukana. Legendaarisia sankareita ja "
     "loukkaantuneita ei voi kouluttaa."},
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
     "Tilastot: kaatolistat ja muut TOP 10 -listat.\n"
     "Apua: tämä ohje (F1), rotujen ominaisuudet ja tietoja ohjelmasta."},
};

}  // namespace

std::span<const Ohjeluku> ohjeluvut() { return luvut; }

}  // namespace ulvera
