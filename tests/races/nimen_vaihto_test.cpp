// SPDX-License-Identifier: GPL-3.0-or-later
#include "races/nimen_vaihto.h"

#include <gtest/gtest.h>

#include "../ui/nakyva.h"
#include "core/luettelot.h"
#include "peli/peli.h"
#include "ui/lomakekentat.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

using Laji = SkriptattuEsitys::Laji;

// Remembers the default text of every input box as well.
class OletuksetMuistava : public SkriptattuEsitys {
 public:
  std::vector<std::string> oletukset;
  // Records the default before giving the scripted answer, so the tests can see what the box was
  // filled with.
  std::string kysyTeksti(const std::string& kehote, const std::string& otsikko, const std::string& oletus,
                         std::size_t enintaan) override {
    oletukset.push_back(oletus);
    return SkriptattuEsitys::kysyTeksti(kehote, otsikko, oletus, enintaan);
  }
};

// Team 4 has two gladiators, and the second one, "Galadion", is the current one whose name is
// changed.
class NimenVaihto : public ::testing::Test {
 protected:
  NimenVaihto() {
    Joukkue& j = peli.maailma.joukkueet[4];
    j.lkm = 2;
    j.gladiaattorit[1].nimi.aseta("Borin");
    j.gladiaattorit[2].nimi.aseta("Galadion");
    peli.maailma.nykyjoukkue = 4;
    peli.maailma.nykyglad = 2;
    peli.vuoro.koodi = Ruutu::Kaupunki;
  }
  Gladiaattori& nykyinen() { return peli.maailma.joukkueet[4].gladiaattorit[2]; }

  const Luettelot& luettelot = testiluettelot();
  OletuksetMuistava esitys;
  Peli peli{luettelot, esitys, 1};
};

// The cases run in order on the same gladiator, so an empty or blank answer leaves the name from
// the case before it; the 25-letter answer is cut to 20 letters.
TEST_F(NimenVaihto, VastausTallentuuKatkaistunaTaiJaaPois) {
  struct Tapaus {
    const char* vastaus;
    const char* nimi;
  };
  const Tapaus tapaukset[] = {
      {"Jäämies", "Jäämies"},
      {"", "Jäämies"},
      {"   ", "Jäämies"},
      {"Abcdefghijklmnopqrstuvwxy", "Abcdefghijklmnopqrst"},
      {"Åke Öljynen", "Åke Öljynen"},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.vastaus);
    esitys.tekstit.push_back(t.vastaus);
    vaihdaNimi(peli);
    EXPECT_EQ(nykyinen().nimi.trimmattu(), t.nimi);
  }
  // The padding counts characters, not bytes: the 11 characters of "Åke Öljynen" are followed by 9
  // spaces, making 20.
  EXPECT_EQ(nykyinen().nimi.taytetty(), "Åke Öljynen         ");
  EXPECT_EQ(nakyvaNaytto(peli).lomake.cotsikot[kentta::nimi].teksti, "Åke Öljynen");
  // Five calls give five events, all text queries, because none of the answers raised a message.
  ASSERT_EQ(esitys.tapahtumat.size(), 5U);
  EXPECT_EQ(esitys.tapahtumat[0].laji, Laji::Tekstikysely);
  EXPECT_EQ(esitys.tapahtumat[0].teksti, "Kirjoita uusi nimi.\n\n(Max. 20 merkkiä.)");
  EXPECT_EQ(esitys.tapahtumat[0].otsikko, "Ulvera 5");
  // The box is filled with the current name: "Galadion" at first, and at the last call the name
  // cut down by the fourth case.
  EXPECT_EQ(esitys.oletukset.front(), "Galadion");
  EXPECT_EQ(esitys.oletukset.back(), "Abcdefghijklmnopqrst");
}

// A gladiator with a nonzero sankari value gets a message instead of the input box, and his name
// stays as it was.
TEST_F(NimenVaihto, SankarinNimeaEiKysyta) {
  nykyinen().sankari = 3;
  esitys.tekstit.push_back("Uusi");
  vaihdaNimi(peli);
  EXPECT_EQ(nykyinen().nimi.trimmattu(), "Galadion");
  ASSERT_EQ(esitys.tapahtumat.size(), 1U);
  EXPECT_EQ(esitys.tapahtumat[0].laji, Laji::Viesti);
  EXPECT_EQ(esitys.tapahtumat[0].teksti,
            "Sankarien nimet ovat legendoihin kirjoitetut, niitä sinun ei pidä muuttamahan!");
}

// A character the game cannot store brings a message, then the box again with the refused text as
// its default.
TEST_F(NimenVaihto, TallentumatonMerkkiKysytaanUudelleen) {
  esitys.tekstit = {"Łukasz", "Lukasz"};
  vaihdaNimi(peli);
  EXPECT_EQ(nykyinen().nimi.trimmattu(), "Lukasz");
  EXPECT_EQ(esitys.tekstitLajia(Laji::Viesti),
            std::vector<std::string>{"Nimessä on merkki, jota peli ei osaa tallentaa. Kirjoita nimi ilman sitä."});
  EXPECT_EQ(esitys.oletukset, (std::vector<std::string>{"Galadion", "Łukasz"}));

  esitys.tekstit = {"Ωmega"};  // then the box is cancelled
  vaihdaNimi(peli);
  EXPECT_EQ(nykyinen().nimi.trimmattu(), "Lukasz");

  // A character past the 20 kept is cut away, not refused.
  esitys.tapahtumat.clear();
  // Twenty letters and then one two-byte character: the extra character lies past the kept length,
  // so it is cut away without a message.
  esitys.tekstit = {"Abcdefghijklmnopqrst\xCE\xA9"};
  vaihdaNimi(peli);
  EXPECT_EQ(nykyinen().nimi.trimmattu(), "Abcdefghijklmnopqrst");
  EXPECT_TRUE(esitys.tekstitLajia(Laji::Viesti).empty());
}

}  // namespace
}  // namespace ulvera
