// SPDX-License-Identifier: GPL-3.0-or-later
#include "magic/loitsukirja.h"

#include <gtest/gtest.h>

#include "kulku/luetteloiden_rakennus.h"
#include "peli/peli.h"
#include "ui/skriptattu_esitys.h"

namespace ulvera {
namespace {

// Each test gets a fresh fixture whose spell book comes straight from alustaLoitsut, so no test
// sees another's changes.
class Loitsut : public ::testing::Test {
 protected:
  Loitsut() { luettelot.loitsukirja = alustaLoitsut(); }
  Luettelot luettelot;
};

// Entry 0 is the empty slot "Ei ole" with type, value and price all zero. In every row the
// expected price is the value times 100; for example, spell 17 has value 2 and costs 200. Names
// are compared after trimming, so the stored names may carry padding.
TEST_F(Loitsut, JokainenLoitsuNimeltaTyypiltaArvoltaJaHinnaltaan) {
  struct Rivi {
    int16_t nro;
    const char* nimi;
    int16_t tyyppi, arvo, hinta;
  };
  const Rivi rivit[] = {
      {0, "Ei ole", 0, 0, 0},
      {1, "Haava", 1, 1, 100},
      {2, "Vesivasama", 1, 2, 200},
      {3, "Valovasama", 1, 3, 300},
      {4, "Jäätävä Polte", 1, 4, 400},
      {5, "Turjake", 1, 5, 500},
      {6, "Synkkä Tuomio", 1, 6, 600},
      {7, "Auttava Käsi", 2, 1, 100},
      {8, "Henkinen parannus", 2, 2, 200},
      {9, "Mielenrauha", 2, 3, 300},
      {10, "Parannusvakuutus", 2, 4, 400},
      {11, "Tosi Terveys", 2, 5, 500},
      {12, "Pappisparannus", 2, 6, 600},
      {13, "Sateensuoja", 3, 1, 100},
      {14, "Suojataika", 3, 2, 200},
      {15, "Täydellinen Suoja", 3, 3, 300},
      {16, "Tosi Panssari", 3, 4, 400},
      {17, "Lentävä Sika", 4, 2, 200},
      {18, "Nikotuskohtaus", 4, 4, 400},
      {19, "Vitamiinipilleri", 5, 1, 100},
      {20, "Voiman Tunto", 5, 2, 200},
      {21, "Punttikuuri", 5, 3, 300},
      {22, "Tosi Lihas", 5, 4, 400},
      {23, "Jalkakramppi", 6, 1, 100},
      {24, "Tervalätäkkö", 6, 2, 200},
      {25, "Jalkakahle", 6, 3, 300},
      {26, "Loitsutuho", 7, 2, 200},
      {27, "Heikko Vampyrismi", 8, 1, 100},
      {28, "Lievä Vampyrismi", 8, 2, 200},
      {29, "Ikävä Vampyrismi", 8, 3, 300},
      {30, "Tyly Vampyrismi", 8, 4, 400},
      {31, "Karu Vampyrismi", 8, 5, 500},
      {32, "Tosi Vampyrismi", 8, 6, 600},
      {33, "Heikko Manaimu", 9, 1, 100},
      {34, "Lievä Manaimu", 9, 2, 200},
      {35, "Ikävä Manaimu", 9, 3, 300},
      {36, "Tyly Manaimu", 9, 4, 400},
      {37, "Karu Manaimu", 9, 5, 500},
      {38, "Tosi Manaimu", 9, 6, 600},
      {39, "Onnentoivotus", 10, 1, 100},
      {40, "Jäniksenkäpälä", 10, 2, 200},
      {41, "Neliapila", 10, 3, 300},
      {42, "Tosi Siunaus", 10, 4, 400},
      {43, "Epäonnentoivotus", 11, 1, 100},
      {44, "Paha Silmä", 11, 2, 200},
      {45, "Paha Kurki", 11, 3, 300},
      {46, "Tosi Kirous", 11, 4, 400},
  };
  // The table has to cover index 0 plus all loitsuja spells. A spell added to the book without a
  // row here stops the test at this point, before any entry is checked.
  ASSERT_EQ(std::size(rivit), static_cast<std::size_t>(loitsuja) + 1);
  for (const auto& r : rivit) {
    SCOPED_TRACE(r.nimi);
    // This indexes by r.nro, so each row's number must match the spell's slot in the book.
    const Loitsu& loitsu = luettelot.loitsukirja[r.nro];
    EXPECT_EQ(loitsu.nimi.trimmattu(), r.nimi);
    EXPECT_EQ(loitsu.tyyppi, r.tyyppi);
    EXPECT_EQ(loitsu.arvo, r.arvo);
    EXPECT_EQ(loitsunHinta(luettelot, r.nro), r.hinta);
  }
}

// There is one spell per type, from 1 to 11. vaikutuspaikka takes the type and not the spell
// number. Types 1, 2, 7, 8 and 9 all share place 0, while types 3, 4, 5, 6, 10 and 11 get places 1
// to 6 in that order.
TEST_F(Loitsut, TyypinVastustettavuusJaVaikutuspaikka) {
  struct Tapaus {
    int16_t loitsu;  // one spell of each type
    bool vastustettava;
    int16_t paikka;
  };
  const Tapaus tapaukset[] = {
      {1, true, 0},   {7, false, 0},  {13, false, 1}, {17, true, 2},  {19, false, 3}, {23, true, 4},
      {26, false, 0}, {27, true, 0},  {33, true, 0},  {39, false, 5}, {43, true, 6},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.loitsu);
    EXPECT_EQ(vastustettava(luettelot, t.loitsu), t.vastustettava);
    EXPECT_EQ(vaikutuspaikka(luettelot.loitsukirja[t.loitsu].tyyppi), t.paikka);
  }
  // The empty slot 0 is never resistible.
  EXPECT_FALSE(vastustettava(luettelot, 0));
}

// The lookup returns the number of the spell with that type and value, or 0 when no spell has the
// pair. For example, the hämäys spells 17 and 18 have values 2 and 4, so value 1 gives 0. The pair
// 0/0 also yields 0.
TEST_F(Loitsut, LoitsuTyypillaJaArvolla) {
  struct Tapaus {
    int16_t tyyppi, arvo, loitsu;
  };
  const Tapaus tapaukset[] = {
      {tyyppi_hyokkays, 1, 1},  {tyyppi_hyokkays, 6, 6},      {tyyppi_hamays, 2, 17},
      {tyyppi_hamays, 4, 18},   {tyyppi_poista_taikuus, 2, 26}, {tyyppi_kirous, 4, 46},
      {tyyppi_hamays, 1, 0},    {tyyppi_poista_taikuus, 1, 0},  {tyyppi_suojaus, 5, 0},
      {0, 0, 0},
  };
  for (const auto& t : tapaukset) {
    EXPECT_EQ(loitsuTyypilla(luettelot, t.tyyppi, t.arvo), t.loitsu) << t.tyyppi << "/" << t.arvo;
  }
}

// This pads the type name to a fixed width. "Hyökkäys" with 22 blanks, "Suojaus" with 23, "Hämäys"
// with 24 and "Ime mana" with 22 all total 30 characters. The width is counted in characters, not
// bytes: "Hämäys" is 6 characters but 8 bytes.
std::string tyyppirivi(const std::string& nimi, int tayte) {
  return "Tyyppi : " + nimi + std::string(static_cast<std::size_t>(tayte), ' ') + "\n";
}

// The layout is a mana line equal to the spell's value, then the type, success, duration and
// effect lines, a blank line, and the flavour text with no trailing newline. The success line adds
// "vs. Kohteen loitsujen vastustamiskyky" only for resistible types. That is why spell 14, a type
// 3 protection, shows just "Loitsun taito".
TEST_F(Loitsut, TiedotKokonaisina) {
  EXPECT_EQ(loitsunTiedotTeksti(luettelot, 3),
            "Manankulutus : 3\n" + tyyppirivi("Hyökkäys", 22) +
                "Onnistuminen : Loitsun taito vs. Kohteen loitsujen vastustamiskyky\n"
                "Kesto : Pysyvä\n"
                "Vaikutus : Tekee vahinkoa yhteen kohteeseen 3d3 pistettä.\n\n"
                "Valovasama on vielä tuskallisempi kuin pikkuveljensä vesivasama, mutta alusvaatteet pysyvät "
                "sentään kuivina.");
  EXPECT_EQ(loitsunTiedotTeksti(luettelot, 14),
            "Manankulutus : 2\n" + tyyppirivi("Suojaus", 23) +
                "Onnistuminen : Loitsun taito\n"
                "Kesto : 10 taistelukierrosta\n"
                "Vaikutus : Vähentää kaikkea kohteeseen tulevaa vahinkoa 2 pistettä.\n\n"
                "Perinteinen suojataika, yhä varsin arvostettu alasarjojen teräntylsyttäjä.");
  EXPECT_EQ(loitsunTiedotTeksti(luettelot, 18),
            "Manankulutus : 4\n" + tyyppirivi("Hämäys", 24) +
                "Onnistuminen : Loitsun taito vs. Kohteen loitsujen vastustamiskyky\n"
                "Kesto : 2 taistelukierrosta\n"
                "Vaikutus : Kohde on hämääntynyt, eli voi ainoastaan torjua ja väistää.\n\n"
                "Pahanlaatuinen nikotuskohtaus keskellä kiivainta taistelua on koitunut monen kuuluisan soturin "
                "tappioksi.");
  EXPECT_EQ(loitsunTiedotTeksti(luettelot, 37),
            "Manankulutus : 5\n" + tyyppirivi("Ime mana", 22) +
                "Onnistuminen : Loitsun taito vs. Kohteen loitsujen vastustamiskyky\n"
                "Kesto : Pysyvä\n"
                "Vaikutus : Imee kohteelta 25 pistettä manaa ja siirtää ne loitsijalle.\n\n"
                "Varastaa kohteelta niin paljon manaa, että siitä riittää energiaa koko päiväksi.");
  // The empty slot gives an empty text rather than a blank template.
  EXPECT_EQ(loitsunTiedotTeksti(luettelot, 0), "");
}

// The lines between the type line and the flavour text, for the other kinds.
TEST_F(Loitsut, KestoJaVaikutusTyypeittain) {
  struct Tapaus {
    int16_t loitsu;
    const char* kesto;
    const char* vaikutus;
  };
  const Tapaus tapaukset[] = {
      {12, "Pysyvä", "Parantaa 30 pistettä."},
      {17, "1 taistelukierrosta", "Kohde on hämääntynyt, eli voi ainoastaan torjua ja väistää."},
      {22, "10 taistelukierrosta", "Kohteen voima nousee 20 pistettä."},
      {23, "2 taistelukierrosta", "Kohde ei voi liikkua paikaltaan, mutta voi taistella ja loitsia normaalisti."},
      {25, "6 taistelukierrosta", "Kohde ei voi liikkua paikaltaan, mutta voi taistella ja loitsia normaalisti."},
      {26, "Pysyvä", "Poistaa kaikki kohteeseen vaikuttavat loitsut."},
      {31, "Pysyvä", "Imee kohteelta 5d2 pistettä kestoa ja siirtää ne loitsijalle."},
      {41, "10 taistelukierrosta", "Parantaa kohteen kaikki kykyjä 15 pisteellä."},
      {46, "10 taistelukierrosta", "Heikentää kohteen kaikki kykyjä 20 pisteellä."},
  };
  // The test matches only a substring, so the type and flavour lines stay free. Including the
  // "\n\n" proves the effect line is the last one before the flavour text.
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.loitsu);
    const std::string teksti = loitsunTiedotTeksti(luettelot, t.loitsu);
    const std::string odotettu = std::string{"Kesto : "} + t.kesto + "\nVaikutus : " + t.vaikutus + "\n\n";
    EXPECT_NE(teksti.find(odotettu), std::string::npos) << teksti;
  }
}

// The full catalogue build must yield exactly the same spell book as building it alone.
TEST_F(Loitsut, RakennaLuettelotTayttaaLoitsukirjan) {
  EXPECT_EQ(rakennaLuettelot().loitsukirja, luettelot.loitsukirja);
}

// The members are declared in this order so that esitys exists before peli is built on it. The
// luettelot from the base class is already filled in by then.
class LoitsunTiedot : public Loitsut {
 protected:
  SkriptattuEsitys esitys;
  Peli peli{luettelot, esitys, 1};
};

// On the mage screen, the full info text goes into the display text and nothing is sent to the
// presentation.
TEST_F(LoitsunTiedot, KirjoitetaanKommenttiriville) {
  peli.vuoro.koodi = Ruutu::Maagi;
  loitsunTiedot(peli, 26);
  EXPECT_EQ(peli.naytto.teksti, loitsunTiedotTeksti(luettelot, 26));
  EXPECT_TRUE(esitys.tapahtumat.empty());
}

// While a target is being picked, the prompt in the display text is kept and only a reminder
// message is shown. The event list is cleared on each round of the loop, so exactly one message is
// expected per screen.
TEST_F(LoitsunTiedot, KohdettaValitessaVainMuistutus) {
  for (Ruutu koodi : {Ruutu::AmpumisKohde, Ruutu::LoitsuKohde}) {
    esitys.tapahtumat.clear();
    peli.vuoro.koodi = koodi;
    peli.naytto.teksti = "Valitse kohde";
    loitsunTiedot(peli, 26);
    EXPECT_EQ(peli.naytto.teksti, "Valitse kohde");
    EXPECT_EQ(esitys.tekstitLajia(SkriptattuEsitys::Laji::Viesti),
              std::vector<std::string>{"Valitse kohde hiirellä."});
  }
}

}  // namespace
}  // namespace ulvera
