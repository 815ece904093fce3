// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue view: every race, weapon row, armour, spell and hero once, with
// the derived texts the game shows.

#include "luettelo_json.h"

#include <gtest/gtest.h>

#include <string>

#include "core/teksti.h"
#include "json_tarkistus.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

TEST(LuetteloJson, JokainenLuettelonRiviKerran) {
  const std::string json = luettelotJsonina(testiluettelot(), false);
  ASSERT_TRUE(JsonTarkistus::kelvollinen(json));
  // Each key occurs in exactly one kind of catalogue row, so its count is that kind's row count.
  // Armour counts one more, for row 0 ("Vaatteet").
  EXPECT_EQ(esiintymia(json, R"("koko":)"), rotuja);
  EXPECT_EQ(esiintymia(json, R"("laji":)"), aselajeja);
  EXPECT_EQ(esiintymia(json, R"("vahinko":)"), 1 + 6 * aseita_lajissa);  // the fist and ten rows a class
  EXPECT_EQ(esiintymia(json, R"("pp":)"), panssareita + 1);
  EXPECT_EQ(esiintymia(json, R"("tiedot":)"), loitsuja);
  EXPECT_EQ(esiintymia(json, R"("moraali":)"), sankareita);
  // Removing blanks from the indented form must give the compact form byte for byte.
  EXPECT_EQ(ilmanValeja(luettelotJsonina(testiluettelot(), true)), json);
}

TEST(LuetteloJson, RivitKentittainJaJohdetutTekstit) {
  const Luettelot& l = testiluettelot();
  const std::string json = luettelotJsonina(l, false);
  // Index 1 is taken so that the expected fragment starts "numero":1.
  const Loitsu& loitsu = l.loitsukirja[1];
  // Prices are built with luku from the catalogue data rather than fixed. A spell's price is arvo
  // times loitsukerroin, and tyyppinimi reads loitsutyypit at tyyppi - 1, so spell types count
  // from 1.
  const std::string odotetut[] = {
      R"({"laji":0,"nimi":"Nyrkki","rivit":[{"rivi":1,"nimi":"Nyrkki","vahinko":"1d2",)"
      R"("vahinkonoppa":[1,2,0],"hinta":0,"hb":0,"pb":0}]})",
      R"({"laji":1,"nimi":"Keihäs","rivit":[{"rivi":1,"nimi":"Terävä keppi","vahinko":"1d4+1",)"
      R"("vahinkonoppa":[1,4,1],"hinta":)" +
          luku(l.aseet[1][1].hinta) + R"(,"hb":0,"pb":0},)",
      R"({"rivi":0,"nimi":"Vaatteet","hinta":0,"pp":0})",
      R"({"numero":1,"nimi":")" + loitsu.nimi.trimmattu() + R"(","tyyppi":)" + luku(loitsu.tyyppi) +
          R"(,"tyyppinimi":")" + std::string{loitsutyypit[loitsu.tyyppi - 1]} + R"(","arvo":)" +
          luku(loitsu.arvo) + R"(,"hinta":)" + luku(loitsu.arvo * loitsukerroin) +
          R"(,"tiedot":"Manankulutus :)",
      R"("nimi":"Jäämies",)",
      R"("sankarit":[{"numero":1,"paikka_x":0,)",
  };
  // Exactly once: a fragment that is missing or written twice both fail.
  for (const std::string& osa : odotetut) EXPECT_EQ(esiintymia(json, osa), 1) << osa;
}

}  // namespace
}  // namespace ulvera
