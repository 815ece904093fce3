// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/potkut.h"

#include <gtest/gtest.h>

#include "core/kaikkien_aikojen.h"
#include "economy/varusteet.h"
#include "../calendar/liigakehys.h"

namespace ulvera {
namespace {

// Fixture: team 1 of the league built by rakenna(1, 3) gets five gladiators with only the fist and
// an empty bow place, whose kill count equals their slot, and the all-time list starts empty so
// each test sees only these five.
class Potkut : public Liigakehys {
 protected:
  void SetUp() override {
    rakenna(1, 3);
    tyhjennaKaikkienAikojen(peli.maailma);
    Joukkue& j = joukkue(1);
    j.lkm = 5;
    for (int16_t s = 1; s <= 5; ++s) {
      Gladiaattori& g = j.gladiaattorit[s];
      g = {};
      g.nimi.aseta("Glad " + std::to_string(s));
      g.lahiase = 1;
      g.heittoase_laji = laji_jousi;
      g.kaadot = s;
    }
    j.gladiaattorit[2].kaadot = 40;  // tops the all-time list
    // Formation order is slots 3, 2, 5, 1; firing slot 2 must give {0, 2, 0, 4, 1, 0, 0}: slot 2's
    // entry becomes 0, slot 3 moves to 2, slot 5 to 4, slot 1 stays.
    j.muodostelma = {0, 3, 2, 5, 1, 0, 0};
    // annaPotkut acts on the current gladiator, so every test here fires Glad 2.
    peli.maailma.nykyglad = 2;
  }

  // Row 10 in every place, so the sale value is the sum of three top-row items.
  void varusta(Gladiaattori& g) {
    g.lahiase_laji = laji_miekka;
    g.lahiase = 10;
    g.heittoase_laji = laji_jousi;
    g.heittoase = 10;
    g.panssari = 10;
  }
};

// The three row-10 items are worth 2959 + 3673 + 3456 = 10088 kr, the sum the firing test expects;
// a fist and a bow class with row 0 are worth nothing.
TEST_F(Potkut, VarusteidenArvo) {
  Gladiaattori g;
  varusta(g);
  ASSERT_EQ(esineenNimi(testiluettelot(), laji_miekka, 10), "Mahtimiekka");
  ASSERT_EQ(esineenNimi(testiluettelot(), laji_jousi, 10), "Mahtijousi");
  ASSERT_EQ(esineenNimi(testiluettelot(), laji_panssari, 10), "Mahtihaarniska");
  EXPECT_EQ(varusteidenArvo(testiluettelot(), g), 2959 + 3673 + 3456);
  Gladiaattori paljas;
  paljas.lahiase = 1;
  paljas.heittoase_laji = laji_jousi;
  EXPECT_EQ(varusteidenArvo(testiluettelot(), paljas), 0);
}

TEST_F(Potkut, ErottaminenMyyVarusteetSiirtaaPaikatJaJaadyttaaKaatajan) {
  varusta(joukkue(1).gladiaattorit[2]);
  const int32_t rahat = joukkue(1).rahat;
  // One scripted yes answers the confirmation question.
  esitys.kyllaEi = {true};
  annaPotkut(peli);

  const Joukkue& j = joukkue(1);
  EXPECT_EQ(esitys.tekstitLajia(SkriptattuEsitys::Laji::Kysymys),
            std::vector<std::string>{"Haluatko varmasti erottaa gladiaattorin nimeltä Glad 2?"});
  EXPECT_EQ(peli.naytto.teksti,
            "Hyvästelet entisen gladiaattorisi nimeltä Glad 2.\nHaikein mielin Glad 2 myy kaikki varusteensa (saat "
            "niistä 10088 kr) ja kävelee auringonlaskuun...");
  // The team receives the full 10088 kr, the same value varusteidenArvo gives.
  EXPECT_EQ(j.rahat, rahat + 10088);
  EXPECT_EQ(j.lkm, 4);
  EXPECT_EQ(j.gladiaattorit[2].nimi.trimmattu(), "Glad 3");
  EXPECT_EQ(j.gladiaattorit[3].nimi.trimmattu(), "Glad 4");
  EXPECT_EQ(j.gladiaattorit[4].nimi.trimmattu(), "Glad 5");
  EXPECT_EQ(j.gladiaattorit[5], Gladiaattori{});
  EXPECT_EQ(j.muodostelma, (std::array<int16_t, 7>{0, 2, 0, 4, 1, 0, 0}));
  // The current gladiator moves down from 2 to 1 after the firing.
  EXPECT_EQ(peli.maailma.nykyglad, 1);

  const Gladiaattori& ennatys = peli.maailma.kaikkien_aikojen[1];
  // The fired record holder stays first on the all-time list as a frozen entry under his own name.
  EXPECT_TRUE(onJaadytetty(ennatys));
  EXPECT_EQ(ennatys.nimi.trimmattu(), "Glad 2");
  // The one now in slot 2 is listed live from his own record.
  paivitaKaikkienAikojen(peli.maailma);
  EXPECT_TRUE(onJaadytetty(peli.maailma.kaikkien_aikojen[1]));
  EXPECT_EQ(peli.maailma.kaikkien_aikojen[2].nimi.trimmattu(), "Glad 5");
  // The live entry for Glad 5, who has the next most kills, carries 4, the slot he now holds after
  // the shift.
  EXPECT_EQ(peli.maailma.kaikkien_aikojen[2].loukkaantunut, 4);
}

// A no leaves the team, money and slots exactly as they were.
TEST_F(Potkut, KieltavaVastausEiMuutaMitaan) {
  const Joukkue ennen = joukkue(1);
  esitys.kyllaEi = {false};
  annaPotkut(peli);
  EXPECT_EQ(joukkue(1), ennen);
  EXPECT_EQ(peli.naytto.teksti, "Glad 2 huokaa helpotuksesta.");
}

// Only the farewell text differs for a hero; slot 2 has no equipment in this test, so the 0 kr
// shown would follow from that too.
TEST_F(Potkut, SankariLahteeLegendaarisestiIlmanRahaa) {
  joukkue(1).gladiaattorit[2].sankari = 3;
  esitys.kyllaEi = {true};
  annaPotkut(peli);
  EXPECT_EQ(peli.naytto.teksti,
            "Hyvästelet entisen gladiaattorisi nimeltä Glad 2.\nSankarillisin mielin Glad 2 myy kaikki varusteensa "
            "(saat niistä 0 kr) ja astelee kohti LEGENDAARISTA KOHTALOAAN...");
}

// Firing the only gladiator first asks the warning; one no stops there, while two yeses pass both
// the warning and the confirmation.
TEST_F(Potkut, ViimeinenGladiaattori) {
  const std::string varoitus =
      "Haluatko todella erottaa viimeisen gladiaattorisi, sillä joukkueessa täytyy olla vähintään yksi gladiaattori "
      "taistelujen alkaessa?";
  struct Tapaus {
    Ruutu ruutu;
    Ruutu lopuksi;
  };
  for (const Tapaus t : {Tapaus{Ruutu::Kauppa, Ruutu::Kaupunki}, Tapaus{Ruutu::Koulu, Ruutu::Kaupunki},
                         Tapaus{Ruutu::Maagi, Ruutu::Kaupunki}, Tapaus{Ruutu::Huutokauppa, Ruutu::Huutokauppa}}) {
    joukkue(1).lkm = 1;
    peli.maailma.nykyglad = 1;
    peli.vuoro.koodi = t.ruutu;
    peli.naytto.valikkoKaytossa(Valikkonumero::Gladiaattori) = true;
    // Clearing events keeps tekstitLajia to the questions of this round alone.
    esitys.tapahtumat.clear();
    esitys.kyllaEi = {false};
    annaPotkut(peli);
    EXPECT_EQ(joukkue(1).lkm, 1);
    EXPECT_EQ(esitys.tekstitLajia(SkriptattuEsitys::Laji::Kysymys), std::vector<std::string>{varoitus});

    esitys.kyllaEi = {true, true};
    annaPotkut(peli);
    EXPECT_EQ(joukkue(1).lkm, 0);
    // With the team empty the gladiator menu is switched off and every shop screen falls back to
    // the town, while the auction screen stays.
    EXPECT_FALSE(peli.naytto.valikkoKaytossa(Valikkonumero::Gladiaattori));
    EXPECT_EQ(peli.vuoro.koodi, t.lopuksi);
  }
}

}  // namespace
}  // namespace ulvera
