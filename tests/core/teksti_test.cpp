// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/teksti.h"

#include <gtest/gtest.h>

namespace ulvera {
namespace {

// muunna puts a space where a sign would go for zero and positives, luku gives bare digits, and
// etumerkki adds "+" to positives only; -32768 checks the int16_t minimum.
TEST(Teksti, Lukumuunnokset) {
  struct Tapaus {
    int arvo;
    const char* tavallinen;
    const char* luku;
    const char* etumerkki;
  };
  const Tapaus tapaukset[] = {
      {0, " 0", "0", "0"},       {3, " 3", "3", "+3"},          {-3, "-3", "-3", "-3"},
      {-7, "-7", "-7", "-7"},    {1500, " 1500", "1500", "+1500"}, {-32768, "-32768", "-32768", "-32768"},
  };
  for (const auto& t : tapaukset) {
    EXPECT_EQ(muunna(t.arvo), t.tavallinen) << t.arvo;
    EXPECT_EQ(luku(t.arvo), t.luku) << t.arvo;
    EXPECT_EQ(etumerkki(t.arvo), t.etumerkki) << t.arvo;
  }
  // The space from muunna keeps a positive amount apart from its label, while a negative amount's
  // minus takes that same place.
  EXPECT_EQ("Rahat" + muunna(-500) + " kr", "Rahat-500 kr");
  EXPECT_EQ("Rahat" + muunna(1500) + " kr", "Rahat 1500 kr");
}

// luku_desimaali drops a whole number's fraction and the zero before the point (0.5 gives ".5"),
// but zero itself stays "0".
TEST(Teksti, DesimaalitJaPitkaLuku) {
  EXPECT_EQ(luku_desimaali(3.5F), "3.5");
  EXPECT_EQ(luku_desimaali(12.0F), "12");
  EXPECT_EQ(luku_desimaali(0.5F), ".5");
  EXPECT_EQ(luku_desimaali(0.0F), "0");
  EXPECT_EQ(luku_desimaali(2.0F / 3.0F).substr(0, 5), ".6666");
  EXPECT_EQ(luku_desimaali(1.0F / 3.0F).substr(0, 5), ".3333");
  EXPECT_EQ(luku_pitka(70012), "70012");
  EXPECT_EQ(luku_pitka(0), "0");
}

// Only trailing spaces go: leading spaces and a tab before the final space stay.
TEST(Teksti, TrimmausPoistaaVainLoppuvalilyonnit) {
  EXPECT_EQ(trimmaa("Gorgo   "), "Gorgo");
  EXPECT_EQ(trimmaa("  Gorgo"), "  Gorgo");
  EXPECT_EQ(trimmaa("                    "), "");
  EXPECT_EQ(trimmaa(""), "");
  EXPECT_EQ(trimmaa("Jäämies\t "), "Jäämies\t");
}

// tayta pads to a width counted in characters, so "Jäämies" gets three spaces for width 10; text
// already longer comes back uncut.
TEST(Teksti, TaytaLaskeeMerkkejaEiTavuja) {
  EXPECT_EQ(tayta(20, "KUUKAUSI"), "KUUKAUSI            ");
  EXPECT_EQ(tayta(10, "Jäämies"), "Jäämies   ");
  EXPECT_EQ(merkkeja(tayta(10, "Örkki")), 10);
  EXPECT_EQ(tayta(3, "Minotauri"), "Minotauri");
  EXPECT_EQ(tayta(0, ""), "");
}

// The cut falls after 16 characters, so multi-byte letters are never split.
TEST(Teksti, KatkaisuMerkkirajaan) {
  EXPECT_EQ(katkaise("Ääliöiden Ärjyjät ry", 16), "Ääliöiden Ärjyjä");
  EXPECT_EQ(katkaise("Lyhyt", 16), "Lyhyt");
}

}  // namespace
}  // namespace ulvera
