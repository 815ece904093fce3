// SPDX-License-Identifier: GPL-3.0-or-later
// Every question's answer on Enter, against the rules: Yes, but where one stray key
// would cost the player something (selling an item, quitting unsaved) it is No.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../kulku/tallennus_kehys.h"
#include "calendar/kaupunki.h"
#include "sivut/lomake.h"
#include "kulku/komennot.h"

namespace ulvera {
namespace {

struct Kysymys {
  const char* alku;  // how the question's text begins, or a part of it
  std::function<void(Peli&)> kysyva;
  Oletusvastaus oletus;
};

TEST(KysymystenOletukset, JokainenKysymysKantaaSaannonOletuksen) {
  const Kysymys kysymykset[] = {
      {"HALUATKO MYYDÄ VARUSTEEN?", [](Peli& p) { varustenappi(p, 0); }, Oletusvastaus::Ei},
      {"Peliä ei ole tallennettu", [](Peli& p) { valikkokomento(p, Komento::Lopeta); }, Oletusvastaus::Ei},
      {"Haluatko varmasti aloittaa uuden pelin?", [](Peli& p) { valikkokomento(p, Komento::UusiPeli); },
       Oletusvastaus::Kylla},
      {"Haluatko todella EROTA tehtävästäsi?", [](Peli& p) { valikkokomento(p, Komento::Eroa); },
       Oletusvastaus::Kylla},
      {"erottaa", [](Peli& p) { valikkokomento(p, Komento::AnnaPotkut); }, Oletusvastaus::Kylla},
  };
  SkriptattuEsitys esitys;
  Peli peli{testiluettelot(), esitys, 3};
  pelaaKuukausia(peli, esitys, 1);
  naytaKaupunki(peli);
  Gladiaattori& g = peli.maailma.joukkueet[static_cast<std::size_t>(peli.maailma.nykyjoukkue)].gladiaattorit[1];
  g.lahiase_laji = 1;  // a sellable spear on the sheet's first gladiator
  g.lahiase = 3;
  naytaLomake(peli, peli.maailma.nykyjoukkue, 1);

  for (const Kysymys& k : kysymykset) {
    SCOPED_TRACE(k.alku);
    esitys.tapahtumat.clear();
    esitys.kyllaEi.clear();  // every question is answered No, so nothing changes
    k.kysyva(peli);
    const auto kysytyt = esitys.tekstitLajia(SkriptattuEsitys::Laji::Kysymys);
    ASSERT_FALSE(kysytyt.empty());
    EXPECT_NE(kysytyt.back().find(k.alku), std::string::npos);
    for (const auto& t : esitys.tapahtumat) {
      if (t.laji == SkriptattuEsitys::Laji::Kysymys) {
        EXPECT_EQ(t.oletus, k.oletus);
      }
    }
  }
}

}  // namespace
}  // namespace ulvera
