// SPDX-License-Identifier: GPL-3.0-or-later
#include "magic/loitsukirja.h"

#include <string_view>

#include "core/laskenta.h"
#include "core/luettelot.h"
#include "peli/peli.h"
#include "core/teksti.h"

namespace ulvera {
namespace {

// The last paragraph of a spell's information, by spell number.
constexpr std::array<std::string_view, loitsuja + 1> kuvaukset = {
    "",
    "Aukaisee haavan kohteen iholle. Lähinnä tuskallinen, kuolettava ainoastaan pienimmille otuksille, kuten oraville ja tontuille.",
    "Kovaa vauhtia iholle iskevä vesivasama on paitsi tuskallinen, myös kastelee alusvaatteet ikävästi.",
    "Valovasama on vielä tuskallisempi kuin pikkuveljensä vesivasama, mutta alusvaatteet pysyvät sentään kuivina.",
    "Ihon läpi tunkeutuva jäätävä polte on lähes kestämätön.",
    "Manaa ilmielävän turjakkeen, joka käy tirpomassa huono-onnista uhriaan.",
    "Synkän Tuomion kuuleminen on liikaa useimmille gladiaattoreille.",
    "Auttava käsi on ystävällinen ele, mutta siihen se tahtoo jäädäkin.",
    "Henkisen tasapainon lisäksi loitsu antaa kohteelle fyysisestikin hyvän olon.",
    "Tuo ainakin hetkellisen mielenrauhan, kun jänteet poksahtelevat taas paikoilleen.",
    "Korkeammat Tahot ovat antaneet vakuutuksen tämän loitsun parantavasta vaikutuksesta.",
    "Suo kohteelleen Tosi Terveyden.",
    "Perinteinen pappien suorittama vaativa, mutta äärimmäisen tehokas parannusloitsu.",
    "Sadeviittojen myynti romahti tämän loitsun kehittämisen jälkeen.",
    "Perinteinen suojataika, yhä varsin arvostettu alasarjojen teräntylsyttäjä.",
    "Loitsun kehittäjällä oli vankka kokemus mainosalalta.",
    "Paladiinien kehittämä loitsu, joka on levinnyt gladiaattorien keskuuteen pelin edellisen version aikana.",
    "Kohteen näkemä lentävä, pistetty sika hätkähdyttää kokeneemmankin taistelijan.",
    "Pahanlaatuinen nikotuskohtaus keskellä kiivainta taistelua on koitunut monen kuuluisan soturin tappioksi.",
    "Paitsi lisää hetkellisesti voimaa on myös hyväksi terveydelle - siitä saat päivittäisen vitamiiniannoksesi kätevästi.",
    "Loitsu saa kohteensa tuntemaan itsensä Ulveran voimakkaimmaksi gladiaattoriksi, mikä pitää usein myös paikkansa.",
    "Todella nopea voimankohotusmenetelmä.",
    "Tästä ei lihas enää parane.",
    "Kiusallinen jalkakramppi iskee aina pahimmalla mahdollisella hetkellä.",
    "Sotkee myös saappaat ikävästi.",
    "Loitsun alkuperäinen nimi oli Minotaurin Mieliharmi, mutta se jouduttiin muuttamaan minotaurien voimakkaan -auh- painostuksen vuoksi.",
    "Tuhoaa kaikki kohteeseen vaikuttavat loitsut talossa ja puutarhassa.",
    "Imee kohteelta hieman kestoa.",
    "Imee kohteelta vähäisen määrän kestoa.",
    "Imee kohteelta kohtalaisesti kestoa.",
    "Imee kohteelta riittävästi kestoa yhdelle kertaa.",
    "Imee kohteelta turhan paljon kestoa.",
    "Imee kohteelta ehdottomasti aivan liikaa kestoa.",
    "Varastaa kohteelta ripauksen manaa.",
    "Varastaa kohteelta kaksi ripausta manaa.",
    "Varastaa kohteelta usean ripauksen manaa.",
    "Varastaa kohteelta kauhean monta ripausta manaa.",
    "Varastaa kohteelta niin paljon manaa, että siitä riittää energiaa koko päiväksi.",
    "Varastaa kohteelta enemmän manaa kuin lääkäri määrää.",
    "Antaa lähinnä hyvän mielen.",
    "Mutta mitä sille jänikselle tapahtui?",
    "Otsaan ta(i)ottavan neliapilan väitetään tuovan onnea taistelussa.",
    "Se Ainoa Ja Alkuperäinen Siunaus.",
    "Enemmänkin alatyylinen ilmaus kuin kunnon kirosana.",
    "Tätä toivoisit pahimmalle vihamiehellesi.",
    "Tämän Kirouksen selitys on sensuroitu yhteiskuntajärjestyksen ylläpitämiseksi.",
    "Tästä ei Kirous enää pahene, toivottavasti.",
};

// loitsutyypit is read at tyyppi - 1, so types start at 1. The placeholder row's type 0 must not
// reach here, and loitsunTiedotTeksti only calls it for spells 1..loitsuja. The text goes through
// tayta with width 30.
std::string tyyppinimi(int16_t tyyppi) { return tayta(30, loitsutyypit[tyyppi - 1]); }

// The choice comes from vastustettava, so the same six types that may be resisted show the contest
// line.
std::string onnistuminen(bool vastustetaan) {
  return vastustetaan ? "Loitsun taito vs. Kohteen loitsujen vastustamiskyky" : "Loitsun taito";
}

std::string kierroksia(int kierrokset) { return luku(kierrokset) + " taistelukierrosta"; }

// The durations follow the types that vaikutuspaikka gives a slot. Protection, strength, blessing
// and curse last loitsun_kesto rounds, confusion its value divided by hamayksen_jakaja and stop
// its value times pysaytyskerroin. All the rest read "Pysyvä".
std::string kesto(const Loitsu& loitsu) {
  switch (loitsu.tyyppi) {
    case tyyppi_suojaus:
    case tyyppi_voimakkuus:
    case tyyppi_siunaus:
    case tyyppi_kirous: return kierroksia(loitsun_kesto);
    // The cast to double keeps the division from truncating before pyorista rounds it.
    case tyyppi_hamays: return kierroksia(pyorista(static_cast<double>(loitsu.arvo) / hamayksen_jakaja));
    case tyyppi_pysaytys: return kierroksia(loitsu.arvo * pysaytyskerroin);
    default: return "Pysyvä";
  }
}

// Ten types are named, so only the curse reaches the default. It uses siunauskerroin just as the
// blessing does, matching loitsumuutos.
std::string vaikutus(const Loitsu& loitsu) {
  const int16_t arvo = loitsu.arvo;
  switch (loitsu.tyyppi) {
    // The value is the number of d3 dice: Turjake, value 5, reads 5d3.
    case tyyppi_hyokkays: return "Tekee vahinkoa yhteen kohteeseen" + muunna(arvo) + "d3 pistettä.";
    case tyyppi_parannus: return "Parantaa" + muunna(arvo * parannuskerroin) + " pistettä.";
    case tyyppi_suojaus: return "Vähentää kaikkea kohteeseen tulevaa vahinkoa" + muunna(arvo) + " pistettä.";
    case tyyppi_hamays: return "Kohde on hämääntynyt, eli voi ainoastaan torjua ja väistää.";
    case tyyppi_voimakkuus: return "Kohteen voima nousee" + muunna(arvo * voimakerroin) + " pistettä.";
    case tyyppi_pysaytys: return "Kohde ei voi liikkua paikaltaan, mutta voi taistella ja loitsia normaalisti.";
    case tyyppi_poista_taikuus: return "Poistaa kaikki kohteeseen vaikuttavat loitsut.";
    case tyyppi_ime_kesto:
      return "Imee kohteelta" + muunna(arvo) + "d2 pistettä kestoa ja siirtää ne loitsijalle.";
    case tyyppi_ime_mana:
      return "Imee kohteelta" + muunna(arvo * manaimukerroin) + " pistettä manaa ja siirtää ne loitsijalle.";
    case tyyppi_siunaus: return "Parantaa kohteen kaikki kykyjä" + muunna(arvo * siunauskerroin) + " pisteellä.";
    default: return "Heikentää kohteen kaikki kykyjä" + muunna(arvo * siunauskerroin) + " pisteellä.";
  }
}

}  // namespace

// The range check comes first, so 0 or a number past the table yields an empty text. Mana cost
// shows the bare value, and kuvaukset is read at the same spell number as the catalogue.
std::string loitsunTiedotTeksti(const Luettelot& luettelot, int16_t nro) {
  if (nro < 1 || nro > loitsuja) return {};
  const Loitsu& loitsu = luettelot.loitsukirja[nro];
  return "Manankulutus :" + muunna(loitsu.arvo) + "\n" +
         "Tyyppi : " + tyyppinimi(loitsu.tyyppi) + "\n" +
         "Onnistuminen : " + onnistuminen(vastustettava(luettelot, nro)) + "\n" +
         "Kesto : " + kesto(loitsu) + "\n" +
         "Vaikutus : " + vaikutus(loitsu) + "\n\n" + std::string{kuvaukset[nro]};
}

// While a target is being picked, a message box reminds the player and the commentary line keeps
// its text. Otherwise an out-of-range number puts an empty text there.
void loitsunTiedot(Peli& peli, int16_t loitsu) {
  if (valitaanKohdetta(peli.vuoro.koodi)) {
    peli.esitys.naytaViesti("Valitse kohde hiirellä.");
    return;
  }
  naytaKommentti(peli, loitsunTiedotTeksti(peli.luettelot, loitsu));
}

}  // namespace ulvera
