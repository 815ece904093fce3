// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of ulvera-sim: what each option sets, and every mistake refused
// with a reason instead of a run with settings nobody asked for.

#include "komentorivi.h"

#include <gtest/gtest.h>

namespace ulvera {
namespace {

// An empty argument list still yields a simulation command with every default filled in.
TEST(Komentorivi, OletuksetJaJokainenValitsin) {
  const Jasennys oletus = jasennaKomentorivi({});
  ASSERT_TRUE(oletus.komento);
  const auto& o = std::get<Simulointikomento>(*oletus.komento);
  EXPECT_EQ(o.asetukset.siemen, 1U);
  EXPECT_EQ(o.asetukset.vuosia, 1);
  EXPECT_EQ(o.asetukset.pelaajia, 1);
  EXPECT_EQ(o.asetukset.vaikeus, vaikeus_normaali);
  EXPECT_FALSE(o.asetukset.tallennuskansio);
  EXPECT_FALSE(o.json);

  // 4294967295 is the largest 32-bit seed; the next test refuses one more.
  const Jasennys kaikki = jasennaKomentorivi({"--seed", "4294967295", "--years", "20", "--players", "4",
                                              "--difficulty", "mahdoton", "--save-dir", "tallennukset", "--json"});
  ASSERT_TRUE(kaikki.komento) << kaikki.virhe;
  const auto& k = std::get<Simulointikomento>(*kaikki.komento);
  EXPECT_EQ(k.asetukset.siemen, 4294967295U);
  EXPECT_EQ(k.asetukset.vuosia, 20);
  EXPECT_EQ(k.asetukset.pelaajia, 4);
  EXPECT_EQ(k.asetukset.vaikeus, vaikeus_mahdoton);
  EXPECT_EQ(k.asetukset.tallennuskansio, "tallennukset");
  EXPECT_TRUE(k.json);

  // Difficulty is also taken by number, and "1" means vaikeus_helppo.
  const Jasennys numerolla = jasennaKomentorivi({"--difficulty", "1"});
  ASSERT_TRUE(numerolla.komento);
  EXPECT_EQ(std::get<Simulointikomento>(*numerolla.komento).asetukset.vaikeus, vaikeus_helppo);
}

// --dump and --catalogue give the other alternatives of the command variant, not flags on a
// simulation.
TEST(Komentorivi, VedosJaLuettelotOvatOmiaKomentojaan) {
  const Jasennys vedos = jasennaKomentorivi({"--dump", "peli.UL5"});
  ASSERT_TRUE(vedos.komento);
  EXPECT_EQ(std::get<Vedoskomento>(*vedos.komento).tiedosto, "peli.UL5");
  const Jasennys luettelot = jasennaKomentorivi({"--catalogue"});
  ASSERT_TRUE(luettelot.komento);
  EXPECT_TRUE(std::holds_alternative<Luettelokomento>(*luettelot.komento));
}

// Refused: player counts 0 and 5, zero years, trailing characters such as "12x", a negative or
// over-32-bit seed, missing values, unknown names, and --dump or --catalogue mixed with other
// options. Each must leave komento empty and give a non-empty reason.
TEST(Komentorivi, VirheetHylataanSyyn) {
  const std::vector<std::vector<std::string>> virheelliset = {
      {"--players", "0"},       {"--players", "5"},         {"--years", "0"},
      {"--years", "12x"},       {"--seed", "-1"},           {"--seed", "4294967296"},
      {"--seed"},               {"--difficulty", "kova"},   {"--save-dir"},
      {"--tuntematon"},         {"--dump"},                 {"--dump", "a.UL5", "--json"},
      {"--catalogue", "--seed", "2"},
  };
  for (const auto& argumentit : virheelliset) {
    const Jasennys j = jasennaKomentorivi(argumentit);
    EXPECT_FALSE(j.komento) << argumentit.front();
    EXPECT_FALSE(j.virhe.empty()) << argumentit.front();
  }
}

}  // namespace
}  // namespace ulvera
