// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/varusteet_tiedot.h"

#include <gtest/gtest.h>

#include "core/luettelot.h"
#include "peli/peli.h"
#include "economy/varusteet.h"
#include "ui/skriptattu_esitys.h"

namespace ulvera {
namespace {

// Builds a gladiator with only the equipment fields set, so each case below fits in one entry of
// the table.
Gladiaattori varustettu(int16_t lahilaji, int16_t lahi, int16_t heittolaji, int16_t heitto, int16_t panssari) {
  Gladiaattori g;
  g.lahiase_laji = lahilaji;
  g.lahiase = lahi;
  g.heittoase_laji = heittolaji;
  g.heittoase = heitto;
  g.panssari = panssari;
  return g;
}

class Varustetiedot : public ::testing::Test {
 protected:
  // This is the same freshly built catalogue as in the varusteet tests, so the prices here agree
  // with that price list: Tikari 71, Mahtikeihäs 3534.
  Varustetiedot() { alustaVarusteet(luettelot.aseet, luettelot.panssarit); }
  Luettelot luettelot;
};

TEST_F(Varustetiedot, LaatikonOtsikkoJaTekstiKokonaisina) {
  // Each case gives the gladiator and the button pressed, plus the full title, text and sellable
  // flag that varusteenTiedot must return.
  struct Tapaus {
    Gladiaattori gladiaattori;
    int16_t nappi;
    const char* otsikko;
    const char* teksti;
    bool myytava;
  };
  // The melee text lists class, damage, HB, PB and price; the missile text drops HB and PB and
  // adds a line for its class. The fist has no price line, only a fixed note. A missile row of 0,
  // whether the class is jousi or 0, gives the title "Heittoase", and armour shows protection and
  // price. Only the fist, the missing missile weapon and Vaatteet are not sellable.
  const Tapaus tapaukset[] = {
      {varustettu(laji_miekka, 1, laji_jousi, 0, 0), varustenappi_lahiase, "Tikari",
       "Aselaji : Miekka\nVahinko : 1d4+1 pistettä\nHyökkäysbonus (HB) : 5\nPuolustusbonus (PB) : 0\n"
       "Hinta : 71 kr",
       true},
      {varustettu(laji_keihas, 10, laji_jousi, 0, 0), varustenappi_lahiase, "Mahtikeihäs",
       "Aselaji : Keihäs\nVahinko : 2d10+10 pistettä\nHyökkäysbonus (HB) : 10\nPuolustusbonus (PB) : 30\n"
       "Hinta : 3534 kr",
       true},
      {varustettu(laji_nyrkki, 1, laji_jousi, 0, 0), varustenappi_lahiase, "Nyrkki",
       "Aselaji : Nyrkki\nVahinko : 1d2 pistettä\nHyökkäysbonus (HB) : 0\nPuolustusbonus (PB) : 0\n"
       "Nyrkillä torjuntaprosentti on 10 eikä se kehity.",
       false},
      {varustettu(laji_nyrkki, 1, laji_jousi, 10, 0), varustenappi_heittoase, "Mahtijousi",
       "Aselaji : Jousi\nVahinko : 2d10+5 pistettä\nHinta : 4898 kr\nJousella voi ampua joka vuoro.", true},
      {varustettu(laji_nyrkki, 1, laji_varsijousi, 10, 0), varustenappi_heittoase, "Mahtivarsijousi",
       "Aselaji : Varsijousi\nVahinko : 2d10+10 pistettä\nHinta : 2989 kr\n"
       "Varsijousi täytyy ladata laukauksen jälkeen (kestää vuoron) ennen kuin sillä voi ampua uudestaan.",
       true},
      {varustettu(laji_nyrkki, 1, laji_jousi, 0, 0), varustenappi_heittoase, "Heittoase",
       "Gladiaattorilla ei ole heittoasetta.", false},
      // After a sale the class is 0 as well.
      {varustettu(laji_nyrkki, 1, 0, 0, 0), varustenappi_heittoase, "Heittoase",
       "Gladiaattorilla ei ole heittoasetta.", false},
      {varustettu(laji_nyrkki, 1, laji_jousi, 0, 9), varustenappi_panssari, "Siunattu haarniska",
       "Suojaa : 10 PP\nHinta : 3200 kr", true},
      {varustettu(laji_nyrkki, 1, laji_jousi, 0, 0), varustenappi_panssari, "Vaatteet", "Suojaa : 0 PP\nHinta : 0 kr",
       false},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.otsikko);
    const Varustetieto tieto = varusteenTiedot(luettelot, t.gladiaattori, t.nappi);
    EXPECT_EQ(tieto.otsikko, t.otsikko);
    EXPECT_EQ(tieto.teksti, t.teksti);
    EXPECT_EQ(tieto.myytava, t.myytava);
  }
}

// The sheet shows team 3's gladiator in slot 2, who carries a Tikari and "Vaatteet".
class Varustenappi : public Varustetiedot {
 protected:
  // This is the baseline where a sale is offered: the sheet's team is the current team and the
  // screen is Kaupunki. The tests below change these one at a time.
  Varustenappi() {
    peli.maailma.joukkueet[3].lkm = 2;
    peli.maailma.joukkueet[3].gladiaattorit[2] = varustettu(laji_miekka, 1, laji_jousi, 0, 0);
    peli.naytto.lomake_joukkue = 3;
    peli.naytto.lomake_glad = 2;
    peli.maailma.nykyjoukkue = 3;
    peli.vuoro.koodi = Ruutu::Kaupunki;
  }
  SkriptattuEsitys esitys;
  // Declared after esitys, while the base class holds luettelot, so both are constructed before
  // peli, which takes them as arguments.
  Peli peli{luettelot, esitys, 1};
};

TEST_F(Varustenappi, OmaMyytavaVarusteKysytaanKaupungissa) {
  const std::string tiedot =
      "Aselaji : Miekka\nVahinko : 1d4+1 pistettä\nHyökkäysbonus (HB) : 5\nPuolustusbonus (PB) : 0\nHinta : 71 kr";
  // Both answers are tried, so the return value must come from the reply rather than being fixed.
  for (bool vastaus : {true, false}) {
    esitys.tapahtumat.clear();
    // One scripted answer is supplied for the single question the call asks.
    esitys.kyllaEi = {vastaus};
    EXPECT_EQ(naytaVarusteenTiedot(peli, varustenappi_lahiase), vastaus);
    ASSERT_EQ(esitys.tapahtumat.size(), 1U);
    EXPECT_EQ(esitys.tapahtumat[0].laji, SkriptattuEsitys::Laji::Kysymys);
    EXPECT_EQ(esitys.tapahtumat[0].otsikko, "Tikari");
    // The question reuses the info text, then adds three newlines and the sale prompt.
    EXPECT_EQ(esitys.tapahtumat[0].teksti, tiedot + "\n\n\nHALUATKO MYYDÄ VARUSTEEN?");
  }
}

TEST_F(Varustenappi, MuutenPelkkaTietolaatikko) {
  struct Tapaus {
    const char* miksi;
    Ruutu koodi;
    int16_t nykyjoukkue;
    int16_t nappi;
  };
  // Each row changes one thing from the baseline: a fight-related screen code (including the raw
  // code 11), another team as current, Vaatteet, or a missing missile weapon.
  const Tapaus tapaukset[] = {
      {"taistelu", Ruutu::Taistelu, 3, varustenappi_lahiase},
      {"ampumiskohde", Ruutu::AmpumisKohde, 3, varustenappi_lahiase},
      {"taistelun koodi 11", static_cast<Ruutu>(11), 3, varustenappi_lahiase},
      {"loitsukohde", Ruutu::LoitsuKohde, 3, varustenappi_lahiase},
      {"toisen joukkueen gladiaattori", Ruutu::Kauppa, 4, varustenappi_lahiase},
      {"vaatteita ei myydä", Ruutu::Kauppa, 3, varustenappi_panssari},
      {"ei heittoasetta", Ruutu::Kaupunki, 3, varustenappi_heittoase},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.miksi);
    esitys.tapahtumat.clear();
    // The scripted answer is yes, so a false result shows that no question was asked, not that one
    // was declined.
    esitys.kyllaEi = {true};
    peli.vuoro.koodi = t.koodi;
    peli.maailma.nykyjoukkue = t.nykyjoukkue;
    EXPECT_FALSE(naytaVarusteenTiedot(peli, t.nappi));
    ASSERT_EQ(esitys.tapahtumat.size(), 1U);
    EXPECT_EQ(esitys.tapahtumat[0].laji, SkriptattuEsitys::Laji::Viesti);
    EXPECT_EQ(esitys.tapahtumat[0].teksti.find("HALUATKO"), std::string::npos);
  }
}

}  // namespace
}  // namespace ulvera
