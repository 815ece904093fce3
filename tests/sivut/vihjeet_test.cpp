// SPDX-License-Identifier: GPL-3.0-or-later
// Hover explanations: every button the city and the list screens show has one, and a
// list heading's abbreviations are spelled out where the heading uses them.

#include "sivut/vihjeet.h"

#include <gtest/gtest.h>

#include <functional>

#include "../calendar/liigakehys.h"
#include "calendar/kaupunki.h"
#include "calendar/muut_joukkueet.h"
#include "economy/huutokauppa.h"
#include "economy/kauppa.h"
#include "economy/kauppa_lista.h"
#include "economy/maagi.h"
#include "economy/varusteet.h"

namespace ulvera {
namespace {

bool selittaa(const std::string& selitys, const std::string& lyhenne) {
  return selitys.find(lyhenne + " = ") != std::string::npos;
}

TEST(Otsikot, LyhenteetSelitetaanVainSiellaMissaNeOvat) {
  const struct {
    const char* kuvaus;
    std::string otsikko;
    bool hb;
    bool pp;
  } tapaukset[] = {
      {"melee", kaupanOtsikko(laji_keihas), true, false},
      {"missile", kaupanOtsikko(laji_jousi), false, false},
      {"armour", kaupanOtsikko(laji_panssari), false, true},
      {"offers", kaupanOtsikko(kauppa_tarjoukset), false, false},
      {"mage", maaginOtsikko(), false, false},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.kuvaus);
    const std::string selitys = otsikonSelitys(t.otsikko);
    EXPECT_EQ(selittaa(selitys, "HB"), t.hb);
    EXPECT_EQ(selittaa(selitys, "PB"), t.hb);
    EXPECT_EQ(selittaa(selitys, "PP"), t.pp);
  }
  EXPECT_NE(otsikonSelitys(kaupanOtsikko(laji_keihas)).find("hyökkäysbonus"), std::string::npos);
  EXPECT_NE(otsikonSelitys(kaupanOtsikko(laji_keihas)).find("puolustusbonus"), std::string::npos);
  // A word that merely contains the letters is no abbreviation.
  EXPECT_EQ(otsikonSelitys("HBX PBS APP"), "");
}

class Napinvihjeet : public Liigakehys {
 protected:
  // Every shown button of the list panel has its explanation on this screen.
  void listanNapeillaVihje() {
    const auto& napit = peli.naytto.lista.kauppab;
    for (std::size_t i = 0; i < napit.size(); ++i) {
      if (!napit[i].nakyva) continue;
      EXPECT_FALSE(listanVihje(peli.vuoro.koodi, i).empty()) << napit[i].teksti;
    }
  }
};

TEST_F(Napinvihjeet, KaupunginJokaisellaNapillaOnVihje) {
  rakenna(2, 1);
  naytaKaupunki(peli);
  const auto& napit = peli.naytto.kaupunki.cityb;
  for (std::size_t i = 0; i < napit.size(); ++i) {
    EXPECT_EQ(!kaupunginVihje(i).empty(), napit[i].nakyva) << i;
  }
}

TEST_F(Napinvihjeet, ListanJokaisellaNapillaOnVihjeJokaisessaNakymassa) {
  const std::pair<const char*, std::function<void(Peli&)>> nakymat[] = {
      {"shop", [](Peli& p) { avaaKauppa(p); }},
      {"inn", [](Peli& p) { naytaHuutokauppa(p); }},
      {"mage", [](Peli& p) { avaaMaagi(p); }},
      {"other teams", [](Peli& p) { avaaMuutJoukkueet(p); }},
  };
  for (const auto& [kuvaus, avaa] : nakymat) {
    SCOPED_TRACE(kuvaus);
    rakenna(1, 1);
    avaa(peli);
    listanNapeillaVihje();
  }
  // The shop's category buttons tell what the category is like.
  rakenna(1, 1);
  avaaKauppa(peli);
  EXPECT_EQ(listanVihje(Ruutu::Kauppa, kategorianapit_alkaen), kaupanVihje(laji_keihas));
}

}  // namespace
}  // namespace ulvera
