// SPDX-License-Identifier: GPL-3.0-or-later
// In a hot seat a message that belongs to one team is titled with its name and
// shown under its header, never over another team's screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../kulku/tallennus_kehys.h"
#include "../ui/nakyva.h"

namespace ulvera {
namespace {

// Notes, for every message titled with a team's name, whose header was shown then
// (refreshed first, as the view refreshes before each dialog).
class OtsikotMuistava : public SkriptattuEsitys {
 public:
  struct Nahty {
    std::string otsikko;
    std::string otsikkorivilla;
  };

  Peli* peli = nullptr;
  std::vector<Nahty> nahdyt;

  void naytaViesti(const std::string& teksti, const std::string& otsikko, Viestikuvake kuvake) override {
    if (peli != nullptr && onJoukkueenNimi(otsikko)) {
      nahdyt.push_back({otsikko, nakyvaNaytto(*peli).otsikkorivi.tekstit[0]});
    }
    SkriptattuEsitys::naytaViesti(teksti, otsikko, kuvake);
  }

 private:
  bool onJoukkueenNimi(const std::string& otsikko) const {
    for (int16_t t = 1; t <= joukkueita; ++t) {
      if (!otsikko.empty() && peli->maailma.joukkueet[static_cast<std::size_t>(t)].nimi.trimmattu() == otsikko) {
        return true;
      }
    }
    return false;
  }
};

TEST(JoukkueenViestit, NakyvatOmanJoukkueenOtsikkorivinAlla) {
  OtsikotMuistava esitys;
  Peli peli{testiluettelot(), esitys, 5};
  esitys.peli = &peli;
  pelaaKuukausia(peli, esitys, 4);  // wages, ticket income, bonuses, skill reports, visits

  ASSERT_GT(esitys.nahdyt.size(), 8U);
  for (const auto& nahty : esitys.nahdyt) EXPECT_EQ(nahty.otsikkorivilla, " " + nahty.otsikko);
  // The ticket income now names its team in the title too.
  int lipputuloja = 0;
  for (const auto& tapahtuma : esitys.tapahtumat) {
    if (tapahtuma.teksti.find("saa lipputuloja") == std::string::npos) continue;
    ++lipputuloja;
    EXPECT_FALSE(tapahtuma.otsikko.empty());
    EXPECT_NE(tapahtuma.teksti.find(tapahtuma.otsikko), std::string::npos);
  }
  EXPECT_GT(lipputuloja, 0);
}

}  // namespace
}  // namespace ulvera
