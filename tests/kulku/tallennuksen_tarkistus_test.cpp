// SPDX-License-Identifier: GPL-3.0-or-later
// The loader takes only a world the game could have made: a played game's file
// with one field changed is refused or let in as the table says, the extremes,
// the overflows and the non-numbers among them.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "calendar/cup_polku.h"
#include "core/kaikkien_aikojen.h"
#include "kulku/maailman_tarkistus.h"
#include "kulku/tallennus_koodaus.h"
#include "races/rodut.h"
#include "tallennus_kehys.h"

namespace ulvera {
namespace {

// Two players, three months played, saved in the fourth month's auction.
const Maailma& pelattuMaailma() {
  // The world is built once, on the first call, and kept in a function-local static. Each test
  // copies it, so one row's change never reaches another. Seed 5 and scripted play make it the
  // same on every run.
  static const Maailma maailma = [] {
    SkriptattuEsitys esitys;
    Peli peli{testiluettelot(), esitys, 5};
    pelaaKuukausia(peli, esitys, 3);
    // Updates the all-time list and the teams' cup fields as saving does, so the untouched world
    // passes the test's baseline load.
    paivitaKaikkienAikojen(peli.maailma);
    tallennaCuppolku(peli.maailma);
    return peli.maailma;
  }();
  return maailma;
}

// Puts each violation's text on its own indented line; an empty vector gives an empty string. It
// is used only in failure messages, so a wrong verdict shows the checker's reasons.
std::string kuvaa(const std::vector<Rikkomus>& rikkomukset) {
  std::string teksti;
  for (const Rikkomus& r : rikkomukset) teksti += "\n  " + r.teksti;
  return teksti;
}

// The arrays here count from 1: glad and toinen are slots 1 and 2 of the current team, and alokas
// is pool entry 1. The test asserts at least two gladiators before any row runs, so both slots
// hold real gladiators.
Joukkue& ihminen(Maailma& m) { return m.joukkueet[m.nykyjoukkue]; }
Gladiaattori& glad(Maailma& m) { return ihminen(m).gladiaattorit[1]; }
Gladiaattori& toinen(Maailma& m) { return ihminen(m).gladiaattorit[2]; }
Gladiaattori& alokas(Maailma& m) { return m.varvattavat[1]; }

// The float extremes reach the NaN and infinity checks, and the int16 ends reach the word fields.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float aareton = std::numeric_limits<float>::infinity();
constexpr int16_t pienin = std::numeric_limits<int16_t>::min();
constexpr int16_t suurin = std::numeric_limits<int16_t>::max();

// A table row: nimi becomes the test's name, muuta changes a copy of the played world, and
// hylataan says whether loading the result must fail.
struct Muutos {
  const char* nimi;
  std::function<void(Maailma&)> muuta;
  bool hylataan;
};

// Rows marked false sit at the edges that must still load, beside rows one step past them: Kyky90
// and Kyky91, Loukkaantunut4 and 5, money at ±raharaja and raharaja+1. A check made one step
// stricter or looser therefore fails one of each pair.
const Muutos muutokset[] = {
    // Indexes into the catalogues and tables.
    {"Rotu36", [](Maailma& m) { glad(m).rotu = rotuja; }, true},
    {"RotuNegatiivinen", [](Maailma& m) { glad(m).rotu = -1; }, true},
    {"AlokkaanRotu36", [](Maailma& m) { alokas(m).rotu = rotuja; }, true},
    {"Loitsu47", [](Maailma& m) { glad(m).loitsut[1] = {0, loitsuja + 1, 50}; }, true},
    {"Vaikutus", [](Maailma& m) { glad(m).vaikutus[3] = {0, 12, 5, 1}; }, true},
    {"Lahiaseenlaji5", [](Maailma& m) { glad(m).lahiase_laji = 5; }, true},
    {"Lahiase11", [](Maailma& m) { glad(m).lahiase_laji = 2, glad(m).lahiase = 11; }, true},
    {"Heittoaseenlaji4", [](Maailma& m) { glad(m).heittoase_laji = 4; }, true},
    {"Panssari11", [](Maailma& m) { glad(m).panssari = 11; }, true},
    {"Sankari18", [](Maailma& m) { glad(m).sankari = sankareita + 1; }, true},
    {"Tarjoaja17", [](Maailma& m) { tarjous(alokas(m)) = 500, tarjoaja(alokas(m)) = 17; }, true},
    {"TarjousListanUlkopuolella",
     [](Maailma& m) { tarjous(m.varvattavat[m.varvattavia + 1]) = 500, tarjoaja(m.varvattavat[m.varvattavia + 1]) = 3; },
     true},
    {"KaatajanJoukkue17", [](Maailma& m) { m.kaikkien_aikojen[1].valittu = 17; }, true},
    // Counts, places and formations.
    {"Lkm10", [](Maailma& m) { ihminen(m).lkm = 10; }, true},
    {"LkmJaVaratutYli9", [](Maailma& m) { ihminen(m).varatut = 9; }, true},
    {"Pooli0", [](Maailma& m) { m.varvattavia = 0; }, true},
    {"Pooli20", [](Maailma& m) { m.varvattavia = 20; }, true},
    {"TaytettyPaikkaYliLkm", [](Maailma& m) { ihminen(m).gladiaattorit[ihminen(m).lkm + 1] = glad(m); }, true},
    {"KaksiPaikkaaYhdellaGladiaattorilla",
     [](Maailma& m) { ihminen(m).muodostelma[1] = ihminen(m).muodostelma[2] = 1; }, true},
    {"Muodostelma10", [](Maailma& m) { ihminen(m).muodostelma[6] = 10; }, true},
    {"Valittu", [](Maailma& m) { glad(m).valittu = 1; }, true},
    {"SamaSarjapaikka", [](Maailma& m) { m.joukkueet[7].sija = m.joukkueet[8].sija; }, true},
    {"Divisioona5", [](Maailma& m) { m.joukkueet[7].divisioona = 5; }, true},
    {"Cupottelu9", [](Maailma& m) { m.joukkueet[2].cup[1] = {0, 9, 1, 0}; }, true},
    {"Cuppuoli3", [](Maailma& m) { m.joukkueet[2].cup[2] = {0, 1, 3, 0}; }, true},
    {"Tietokone2", [](Maailma& m) { m.joukkueet[9].tietokone = 2; }, true},
    {"Sarjavoitot7", [](Maailma& m) { ihminen(m).sarjavoitot = 7; }, true},
    {"Tyyppiosuudet", [](Maailma& m) { m.joukkueet[9].tyyppiosuudet[1] = 100; }, true},
    // The gladiator's values.
    {"IkaPienin", [](Maailma& m) { glad(m).ika = pienin; }, true},
    {"Ika19", [](Maailma& m) { glad(m).ika = 19; }, true},
    {"Ika36", [](Maailma& m) { glad(m).ika = 36; }, true},
    {"Kesto32767", [](Maailma& m) { glad(m).kesto = glad(m).kesto_nyt = suurin; }, true},
    {"KestoNytVajaa", [](Maailma& m) { --glad(m).kesto_nyt; }, true},
    {"VoimaRodunMaksimissa",
     [](Maailma& m) { glad(m).voima = rodunMaksimi(testiluettelot(), glad(m).rotu, ominaisuus_voima); }, false},
    {"VoimaYliRodunMaksimin",
     [](Maailma& m) { glad(m).voima = static_cast<int16_t>(rodunMaksimi(testiluettelot(), glad(m).rotu, 1) + 1); },
     true},
    {"ManaMiinus100", [](Maailma& m) { glad(m).mana = glad(m).mana_nyt = -100; }, true},
    {"Kyky90", [](Maailma& m) { glad(m).kyky[1][2] = 90; }, false},
    {"Kyky91", [](Maailma& m) { glad(m).kyky[1][2] = 91; }, true},
    {"KykyNegatiivinen", [](Maailma& m) { glad(m).kyky[2][7] = -1; }, true},
    {"Kokemusmerkki", [](Maailma& m) { glad(m).kokemus[1][3] = 1; }, true},
    {"Loukkaantunut4", [](Maailma& m) { glad(m).loukkaantunut = 4; }, false},
    {"Loukkaantunut5", [](Maailma& m) { glad(m).loukkaantunut = 5; }, true},
    {"PalkkaNegatiivinen", [](Maailma& m) { glad(m).palkka = -1; }, true},
    {"KaadotIlmanOtteluja", [](Maailma& m) { glad(m).otteluja = 0, glad(m).kaadot = 1; }, true},
    {"VuodenKaadotYliUran", [](Maailma& m) { glad(m).vuoden_kaadot = static_cast<int16_t>(glad(m).kaadot + 1); }, true},
    {"Ammukset0", [](Maailma& m) { glad(m).ammukset = 0; }, true},
    {"NimiSarkaimella", [](Maailma& m) { glad(m).nimi.aseta("Aa\tBb"); }, true},
    {"JoukkueenNimiTyhja", [](Maailma& m) { ihminen(m).nimi.aseta(""); }, true},
    // Floats: finite, whole and within the morale's range.
    {"Moraali10", [](Maailma& m) { glad(m).moraali = 10.0F; }, false},
    {"MoraaliMiinus10", [](Maailma& m) { glad(m).moraali = -10.0F; }, false},
    {"MoraaliPuolikas", [](Maailma& m) { glad(m).moraali = 2.5F; }, true},
    {"MoraaliNaN", [](Maailma& m) { glad(m).moraali = nan; }, true},
    {"MoraaliAareton", [](Maailma& m) { toinen(m).moraali = -aareton; }, true},
    {"LajitteluNaN", [](Maailma& m) { glad(m).lajittelu = nan; }, true},
    {"LajitteluMielivaltainen", [](Maailma& m) { glad(m).lajittelu = 1234.5F; }, false},
    // Money: within bounds that no arithmetic of the rules can overflow.
    {"RahatRajalla", [](Maailma& m) { ihminen(m).rahat = raharaja; }, false},
    {"RahatMiinusRajalla", [](Maailma& m) { ihminen(m).rahat = -raharaja; }, false},
    {"RahatYliRajan", [](Maailma& m) { ihminen(m).rahat = raharaja + 1; }, true},
    {"RahatLahesYlivuoto", [](Maailma& m) { ihminen(m).rahat = std::numeric_limits<int32_t>::max() - 80; }, true},
    {"RahatPienin", [](Maailma& m) { m.joukkueet[9].rahat = std::numeric_limits<int32_t>::min(); }, true},
    // The board, the calendar and the auction.
    {"Tyytyvaisyys100", [](Maailma& m) { ihminen(m).tyytyvaisyys = 100; }, false},
    {"Tyytyvaisyys0", [](Maailma& m) { ihminen(m).tyytyvaisyys = 0; }, true},
    {"Tyytyvaisyys32767", [](Maailma& m) { ihminen(m).tyytyvaisyys = suurin; }, true},
    {"Kuukausi0", [](Maailma& m) { m.kuukausi = 0; }, true},
    {"Kuukausi13", [](Maailma& m) { m.kuukausi = 13; }, true},
    {"Vuosi0", [](Maailma& m) { m.vuosi = 0; }, true},
    {"Vuosi30001", [](Maailma& m) { m.vuosi = 30001; }, true},
    {"KuukaudenRotu36", [](Maailma& m) { m.kuukauden_rotu = 36; }, true},
    {"Vaikeus3", [](Maailma& m) { m.vaikeus = 3; }, true},
    {"Nykyjoukkue17", [](Maailma& m) { m.nykyjoukkue = 17; }, true},
    {"NykyjoukkueTietokone", [](Maailma& m) { m.nykyjoukkue = 9; }, true},
    {"Nykyglad10", [](Maailma& m) { m.nykyglad = 10; }, true},
    {"Tarjousvuoro17", [](Maailma& m) { m.tarjousvuoro = 17; }, true},
    {"Tarjouskierros4Kesken", [](Maailma& m) { m.tarjouskierros = 4; }, true},
    {"KuukaudenTarjous0", [](Maailma& m) { m.kuukauden_tarjoukset[4] = 0; }, true},
};

// A fixture with no state; each Muutos row becomes its own test.
class Tarkistus : public ::testing::TestWithParam<Muutos> {};

TEST_P(Tarkistus, HylataanTaiOtetaanSisaan) {
  const Luettelot& l = testiluettelot();
  Maailma m = pelattuMaailma();
  // The rows rely on these facts. Team 9 is a computer team, so Tietokone2 and
  // NykyjoukkueTietokone change something real. The current team is not 9. Slots 1 and 2 are
  // filled. A pool below 8 puts the entry at varvattavia + 1 past the list.
  ASSERT_TRUE(m.joukkueet[9].tietokone != 0 && m.nykyjoukkue != 9 && ihminen(m).lkm >= 2 && m.varvattavia < 8);
  // The world must be saved in the auction (varvays 1), so the auction rows change state that the
  // file actually records.
  ASSERT_EQ(m.varvays, 1);
  // Baseline: the untouched world must load, or every row expecting a refusal would pass for the
  // wrong reason.
  ASSERT_TRUE(puraTallennus(l, koodaaTallennus(m)).has_value()) << kuvaa(tallennuksenRikkomukset(l, m));
  GetParam().muuta(m);
  // The changed world goes through the same encode and decode as a file would.
  const std::optional<Maailma> luettu = puraTallennus(l, koodaaTallennus(m));
  // Compared as booleans: the load fails exactly when the row says it should.
  EXPECT_EQ(!luettu.has_value(), GetParam().hylataan) << kuvaa(tallennuksenRikkomukset(l, m));
  // An accepted world must encode back to the bytes of the world it came from. A loader that
  // quietly clamped or dropped the changed field would fail here.
  if (luettu) {
    EXPECT_EQ(koodaaTallennus(*luettu), koodaaTallennus(m));
  }
}

// The row name becomes the test name, so each name must be unique and made only of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Tallennus, Tarkistus, ::testing::ValuesIn(muutokset),
                         [](const auto& tieto) { return std::string{tieto.param.nimi}; });

}  // namespace
}  // namespace ulvera
