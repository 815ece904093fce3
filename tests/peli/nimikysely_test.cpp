// SPDX-License-Identifier: GPL-3.0-or-later
// Names the player types: blanks alone and control characters never reach a record,
// and a new game's team is asked again rather than left nameless.

#include "peli/nimikysely.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/luettelot.h"
#include "peli/peli.h"
#include "kulku/uusi_peli.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

// The accepted names include non-ASCII letters, "&" and "€". Control characters are rejected: the
// C0 ones (tab, newline, carriage return, escape), DEL, and the C1 ones U+0085 and U+009F. "✓" is
// rejected too. "\x7f" and "det" are split into two literals because a hex escape would otherwise
// swallow the hex digits "de".
TEST(Nimikysely, KelpaaNimeksi) {
  struct Tapaus {
    const char* nimi;
    bool kelpaa;
  };
  const Tapaus tapaukset[] = {
      {"Äijät ja Öykkärit", true}, {"Sudet & Co.", true},  {"Su\tdet", false},    {"Su\ndet", false},
      {"Su\rdet", false},           {"\x1b[31m", false},    {"Su\x7f" "det", false}, {"Su\u0085det", false},
      {"Su\u009fdet", false},       {"€-Kuninkaat", true}, {"Sudet ✓", false},
  };
  for (const auto& t : tapaukset) EXPECT_EQ(kelpaaNimeksi(t.nimi), t.kelpaa) << t.nimi;
}

// An empty answer cancels in both modes. A blank-only answer asks again or cancels depending on
// tyhjana, and it gives no message either way. Each control character earns one message and
// another question, and an empty answer after that still cancels. The 16-character limit counts
// characters, not bytes: "Äärimmäisen Pitk" is 16 characters long.
TEST(Nimikysely, VastauksetJaToistot) {
  struct Tapaus {
    const char* mita;
    std::vector<std::string> vastaukset;
    Tyhjana tyhjana;
    std::optional<std::string> nimi;
    int kysymyksia;
    int huomautuksia;
  };
  const std::vector<Tapaus> tapaukset = {
      {"tyhjä peruu", {""}, Tyhjana::KysytaanUudelleen, std::nullopt, 1, 0},
      {"välilyönnit uudessa pelissä", {"   ", "Sudet"}, Tyhjana::KysytaanUudelleen, "Sudet", 2, 0},
      {"välilyönnit nimenvaihdossa", {"   "}, Tyhjana::Peruu, std::nullopt, 1, 0},
      {"sarkain", {"Su\tdet", "Sudet"}, Tyhjana::Peruu, "Sudet", 2, 1},
      {"rivinvaihto", {"Su\ndet", ""}, Tyhjana::Peruu, std::nullopt, 2, 1},
      {"C1-merkki", {"Su\u0085det", "Sudet"}, Tyhjana::KysytaanUudelleen, "Sudet", 2, 1},
      {"liian pitkä katkaistaan", {"Äärimmäisen Pitkät Örkit"}, Tyhjana::Peruu, "Äärimmäisen Pitk", 1, 0},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.mita);
    // A new presentation and game for each case keeps the question and message counts from piling
    // up across cases.
    SkriptattuEsitys esitys;
    Peli peli{testiluettelot(), esitys, 1};
    // The queued answers are handed out one per question in order. The question count therefore
    // tells how many of them were used.
    esitys.tekstit.assign(t.vastaukset.begin(), t.vastaukset.end());
    EXPECT_EQ(kysyNimi(peli, "Kirjoita nimi.", "", 16, t.tyhjana), t.nimi);
    EXPECT_EQ(esitys.tekstitLajia(SkriptattuEsitys::Laji::Tekstikysely).size(), static_cast<std::size_t>(t.kysymyksia));
    EXPECT_EQ(esitys.tekstitLajia(SkriptattuEsitys::Laji::Viesti).size(), static_cast<std::size_t>(t.huomautuksia));
  }
}

// The blank-only team name is asked again, and the next answer, "Sudet", becomes team 1's name
// instead of leaving it empty.
TEST(Nimikysely, UudenPelinJoukkueEiJaaNimettomaksi) {
  SkriptattuEsitys esitys;
  Peli peli{testiluettelot(), esitys, 2};
  esitys.tekstit = {"1", "    ", "Sudet"};
  esitys.kyllaEi = {true};
  ASSERT_TRUE(aloitaUusiPeli(peli));
  EXPECT_EQ(peli.maailma.joukkueet[1].nimi.trimmattu(), "Sudet");
}

}  // namespace
}  // namespace ulvera
