// SPDX-License-Identifier: GPL-3.0-or-later
// The school shows each choice's price before the click: the same price the training
// then asks, for the gladiator on the sheet, and none where his race allows no more.

#include <gtest/gtest.h>

#include <string>

#include "../sivut/lomakekehys.h"
#include "calendar/kaupunki.h"
#include "sivut/lomake.h"
#include "economy/koulu.h"

namespace ulvera {
namespace {

constexpr std::size_t voimanappi = 2;

class KoulunHinnat : public Lomakekehys {
 protected:
  KoulunHinnat() {
    naytaLomake(peli, oma, 1);
    cityNappi(peli, kaupunginnappi::koulu);
  }

  Gladiaattori& glad1() { return glad(oma, 1); }
  const std::vector<std::string>& hinnat() const { return peli.naytto.koulu.hinnat; }
  int16_t maksimi(const Gladiaattori& g, int ominaisuus) const {
    return rodunMaksimi(peli.luettelot, g.rotu, ominaisuus);
  }
};

TEST_F(KoulunHinnat, HintaOnSamaJonkaKoulutusKysyy) {
  const struct {
    int ominaisuus;
    int16_t arvo;
    const char* hinta;
  } tapaukset[] = {
      {ominaisuus_voima, 12, "120 kr"},
      {ominaisuus_nopeus, 7, "70 kr"},
      {ominaisuus_mana, 1, "10 kr"},
      {ominaisuus_kesto, 19, "190 kr"},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.ominaisuus);
    ominaisuudenArvo(glad1(), t.ominaisuus) = t.arvo;
    hkuvaa(peli, 1);
    const std::size_t nappi = voimanappi + static_cast<std::size_t>(t.ominaisuus - 1);
    ASSERT_EQ(hinnat().size(), peli.naytto.koulu.advbutton.size());
    EXPECT_EQ(hinnat()[nappi], t.hinta);
    esitys.tapahtumat.clear();
    esitys.kyllaEi.push_back(false);
    kouluNappi(peli, static_cast<int>(nappi));
    ASSERT_EQ(esitys.tapahtumat.size(), 1U);
    EXPECT_NE(esitys.tapahtumat[0].teksti.find(std::string{"maksamaan "} + t.hinta + "."), std::string::npos);
  }
  // The way out and the unused button carry no price.
  EXPECT_EQ(hinnat()[0], "");
  EXPECT_EQ(hinnat()[1], "");
}

TEST_F(KoulunHinnat, HintaSeuraaKoulutustaJaLomakkeenGladiaattoria) {
  glad1().voima = 12;
  glad(oma, 2).voima = 15;
  glad(oma, 2).nopeus = maksimi(glad(oma, 2), ominaisuus_nopeus);
  hkuvaa(peli, 1);
  EXPECT_EQ(hinnat()[voimanappi], "120 kr");

  esitys.kyllaEi.push_back(true);
  kouluNappi(peli, static_cast<int>(voimanappi));
  EXPECT_EQ(hinnat()[voimanappi], "130 kr");

  hkuvaa(peli, 2);
  EXPECT_EQ(hinnat()[voimanappi], "150 kr");
  EXPECT_EQ(hinnat()[voimanappi + 1], "rodun maksimi");
  EXPECT_FALSE(peli.naytto.koulu.advbutton[voimanappi + 1].kaytossa);

  kouluNappi(peli, 0);  // out: the prices go with the choices
  EXPECT_TRUE(hinnat().empty());
}

}  // namespace
}  // namespace ulvera
