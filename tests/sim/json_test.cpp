// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON writer: escaping, commas and nesting in both layouts, numbers that
// read back exactly, and misplaced calls refused.

#include "json.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "json_tarkistus.h"

namespace ulvera {
namespace {

// Writes one value as a whole document, which Json allows only once at the top level, and returns
// its text.
template <typename T>
std::string yksinaan(T arvo) {
  Json json;
  json.arvo(arvo);
  return json.teksti();
}

// Requires from_chars to report no error and to consume the whole text, so "0.1x" or an empty text
// fail the test.
template <typename T>
T luettuna(const std::string& teksti) {
  T arvo{};
  const auto tulos = std::from_chars(teksti.data(), teksti.data() + teksti.size(), arvo);
  EXPECT_EQ(tulos.ec, std::errc{}) << teksti;
  EXPECT_EQ(tulos.ptr, teksti.data() + teksti.size()) << teksti;
  return arvo;
}

TEST(Json, TekstitLainataanJaErikoismerkitKoodataan) {
  struct Tapaus {
    std::string sisaan;
    std::string ulos;
  };
  const std::vector<Tapaus> tapaukset = {
      {"tavallinen", R"("tavallinen")"},
      {"", R"("")"},
      {"sanoi \"hei\"", R"("sanoi \"hei\"")"},
      {"C:\\polku\\", R"("C:\\polku\\")"},
      {"rivi\nrivi\r\tsarake", R"("rivi\nrivi\r\tsarake")"},
      {std::string("a\0b\x01\x1f", 5), R"("a\u0000b\u0001\u001f")"},
      {"/ ja \x7f", "\"/ ja \x7f\""},
      {"Jäämies, Örkki, €", "\"Jäämies, Örkki, €\""},
  };
  for (const Tapaus& t : tapaukset) {
    const std::string teksti = yksinaan(std::string_view{t.sisaan});
    EXPECT_EQ(teksti, t.ulos);
    EXPECT_TRUE(JsonTarkistus::kelvollinen(teksti)) << teksti;
  }
  Json json;
  // Keys are escaped exactly like string values.
  json.avaaOlio().kentta("\"a\"\n", 1).sulje();
  EXPECT_EQ(json.teksti(), R"({"\"a\"\n":1})");
}

// The same document in both layouts.
void kirjoitaMalli(Json& json) {
  json.avaaOlio();
  json.kentta("nimi", "Örkit").kentta("pelaaja", true).kentta("vastustaja", nullptr);
  json.lista("rivi", std::array{1, 2, 3});
  // Each sulje returns the writer, so the chain goes on one level up; here it writes [[1,2],[]]
  // under "taulu".
  json.avaaLista("taulu").lista(std::array{1, 2}).lista(std::array<int, 0>{}).sulje();
  json.avaaOlio("tyhja").sulje();
  // The second avaaOlio comes straight after the first object is closed, which checks the comma
  // between sibling containers.
  json.avaaLista("oliot").avaaOlio().kentta("a", -1).kentta("b", 0.5).sulje().avaaOlio().sulje().sulje();
  json.sulje();
}

TEST(Json, PilkutJaSisakkaisyysTiiviina) {
  Json json;
  kirjoitaMalli(json);
  EXPECT_EQ(json.teksti(),
            R"({"nimi":"Örkit","pelaaja":true,"vastustaja":null,"rivi":[1,2,3],"taulu":[[1,2],[]],)"
            R"("tyhja":{},"oliot":[{"a":-1,"b":0.5},{}]})");
  EXPECT_TRUE(JsonTarkistus::kelvollinen(json.teksti()));
}

// Two spaces per level, and a space after each colon. Arrays of plain values stay on one line
// joined by ", ". Containers holding containers break lines, and empty ones stay {} and [].
TEST(Json, SisennysKahdellaValilyonnillaJaArvolistatRivilla) {
  Json json(true);
  kirjoitaMalli(json);
  EXPECT_EQ(json.teksti(),
            "{\n"
            "  \"nimi\": \"Örkit\",\n"
            "  \"pelaaja\": true,\n"
            "  \"vastustaja\": null,\n"
            "  \"rivi\": [1, 2, 3],\n"
            "  \"taulu\": [\n"
            "    [1, 2],\n"
            "    []\n"
            "  ],\n"
            "  \"tyhja\": {},\n"
            "  \"oliot\": [\n"
            "    {\n"
            "      \"a\": -1,\n"
            "      \"b\": 0.5\n"
            "    },\n"
            "    {}\n"
            "  ]\n"
            "}");
  EXPECT_TRUE(JsonTarkistus::kelvollinen(json.teksti()));
}

TEST(Json, TaulustaKirjoitetaanPyydetytIndeksit) {
  const std::array<std::array<int16_t, 3>, 3> taulu = {{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}};
  const std::array<int16_t, 4> rivi = {9, 1, 2, 3};
  Json json;
  // The numbers pick the first row and column written. From (1,1) the 3x3 table gives
  // [[4,5],[7,8]], and from (2,0) it gives [[6,7,8]]. lista from index 1 of {9,1,2,3} drops the 9.
  json.avaaOlio().taulu("t", taulu, 1, 1).taulu("k", taulu, 2, 0).lista("l", rivi, 1).sulje();
  EXPECT_EQ(json.teksti(), R"({"t":[[4,5],[7,8]],"k":[[6,7,8]],"l":[1,2,3]})");
}

TEST(Json, KokonaisluvutTarkasti) {
  // The int64 minimum checks a magnitude that does not fit in int64 itself.
  EXPECT_EQ(yksinaan(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(yksinaan(std::numeric_limits<int64_t>::max()), "9223372036854775807");
  EXPECT_EQ(yksinaan(std::numeric_limits<int16_t>::min()), "-32768");
  EXPECT_EQ(yksinaan(std::numeric_limits<uint32_t>::max()), "4294967295");
  EXPECT_EQ(yksinaan(0), "0");
}

TEST(Json, LiukuluvutLyhimmallaTekstillaJotkaLuetaanSamoiksi) {
  struct Tapaus {
    float arvo;
    std::string_view teksti;
  };
  const std::vector<Tapaus> tapaukset = {
      {0.1F, "0.1"},
      {0.375F, "0.375"},
      {-2.5F, "-2.5"},
      {7.0F, "7"},
      {1.0F / 3.0F, "0.33333334"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
  };
  // Whole values lose the ".0", and the float maximum comes out in exponent form.
  for (const Tapaus& t : tapaukset) EXPECT_EQ(yksinaan(t.arvo), t.teksti);

  // Whether a reader takes the text as a float or as a double it narrows, it gets
  // the same float back: a sweep across every exponent and many mantissas, and the
  // one float (either sign) whose shortest text "7.038531e-26" narrows from a double
  // to its neighbour.
  std::vector<uint32_t> kuviot = {0x15ae43fdU, 0x95ae43fdU};
  // A 64-bit counter lets the loop stop after 0xFFFFFFFF instead of wrapping. A step of 4093 gives
  // about 1.05 million patterns.
  for (uint64_t bitit = 0; bitit <= 0xFFFFFFFFU; bitit += 4093)
    kuviot.push_back(static_cast<uint32_t>(bitit));
  for (const uint32_t bitit : kuviot) {
    const float arvo = std::bit_cast<float>(bitit);
    // NaN and infinity patterns are skipped; writing them throws, as the next test shows.
    if (!std::isfinite(arvo)) continue;
    const std::string teksti = yksinaan(arvo);
    // ASSERT stops at the first mismatch rather than flooding the output across the sweep.
    ASSERT_EQ(std::bit_cast<uint32_t>(luettuna<float>(teksti)), bitit) << teksti;
    ASSERT_EQ(std::bit_cast<uint32_t>(static_cast<float>(luettuna<double>(teksti))), bitit) << teksti;
  }

  // Comparing bits means -0.0 must keep its sign. 5e-324 is the smallest subnormal double and the
  // next value the largest finite one.
  for (const double arvo : {0.1, 1.0 / 3.0, -0.0, 5e-324, 1.7976931348623157e308, 123456789.125}) {
    const std::string teksti = yksinaan(arvo);
    EXPECT_EQ(std::bit_cast<uint64_t>(luettuna<double>(teksti)), std::bit_cast<uint64_t>(arvo)) << teksti;
    EXPECT_TRUE(JsonTarkistus::kelvollinen(teksti)) << teksti;
  }
}

TEST(Json, EiAarellisiaLukujaEiKirjoiteta) {
  Json json;
  EXPECT_THROW(json.arvo(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
  EXPECT_THROW(json.arvo(std::numeric_limits<double>::infinity()), std::invalid_argument);
  EXPECT_THROW(json.arvo(-std::numeric_limits<float>::infinity()), std::invalid_argument);
  EXPECT_THROW(json.arvo(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
}

// Each case runs on a fresh writer and must throw logic_error. Reading the text of an empty or
// unfinished document counts as misuse too.
TEST(Json, VaarinSijoitetutKutsutTorjutaan) {
  const std::vector<std::pair<std::string_view, std::function<void(Json&)>>> tapaukset = {
      {"arvo oliossa ilman avainta", [](Json& j) { j.avaaOlio().arvo(1); }},
      {"avain listassa", [](Json& j) { j.avaaLista().avain("a"); }},
      {"avain päätasolla", [](Json& j) { j.avain("a"); }},
      {"kaksi avainta peräkkäin", [](Json& j) { j.avaaOlio().avain("a").avain("b"); }},
      {"sulje ilman avointa", [](Json& j) { j.avaaLista().sulje().sulje(); }},
      {"sulje avaimen jälkeen", [](Json& j) { j.avaaOlio().avain("a").sulje(); }},
      {"toinen päätason arvo", [](Json& j) { j.arvo(1).arvo(2); }},
      {"keskeneräinen luettu", [](Json& j) { j.avaaLista().arvo(1).teksti(); }},
      {"tyhjä luettu", [](Json& j) { j.teksti(); }},
  };
  for (const auto& [nimi, kutsut] : tapaukset) {
    Json json;
    EXPECT_THROW(kutsut(json), std::logic_error) << nimi;
  }
}

}  // namespace
}  // namespace ulvera
