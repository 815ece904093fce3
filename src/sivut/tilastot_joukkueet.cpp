// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <limits>

#include "core/laskenta.h"
#include "core/luettelot.h"
#include "peli/peli.h"
#include "core/teksti.h"
#include "sivut/tilastot.h"
#include "races/alokas.h"

namespace ulvera {
namespace {

// Written into the lajittelu of each team once it has been placed in the order.
constexpr int16_t valittu_merkki = -99;
// The 24 blanks that indent every line of a team page.
const std::string sisennys(24, ' ');

// Like a gladiator list entry, but the ranking function returns an int32_t team value.
struct Joukkuelista {
  Komento komento;
  const char* otsikko;
  const char* sarake;
  int32_t (*arvo)(const Luettelot&, const Joukkue&);
};

// Adds up kovuusVarusteineen over gladiators 1..lkm, so a team without gladiators scores 0.
int32_t kovuusindeksi(const Luettelot& luettelot, const Joukkue& j) {
  int32_t summa = 0;
  for (int16_t g = 1; g <= j.lkm; ++g) summa += kovuusVarusteineen(luettelot, j.gladiaattorit[g]);
  return summa;
}

// Full salaries, whoever fights: not the month's wage bill, which halves the bench.
int32_t palkatYhteensa(const Luettelot&, const Joukkue& j) {
  int32_t summa = 0;
  for (int16_t g = 1; g <= j.lkm; ++g) summa += j.gladiaattorit[g].palkka;
  return summa;
}

// The five team lists, searched in this order by naytaJoukkuetilasto.
constexpr std::array joukkuelistat = {
    Joukkuelista{Komento::Mestaruudet, "SARJAMESTARUUDET JOUKKUEITTAIN", "VOITOT",
                 [](const Luettelot&, const Joukkue& j) -> int32_t { return j.mestaruudet; }},
    Joukkuelista{Komento::CupVoitot, "CUP-VOITOT JOUKKUEITTAIN", "VOITOT",
                 [](const Luettelot&, const Joukkue& j) -> int32_t { return j.cupvoitot; }},
    Joukkuelista{Komento::Voittoprosentit, "JOUKKUEIDEN VOITTOPROSENTIT", "VOITTOPROSENTTI",
                 [](const Luettelot&, const Joukkue& j) -> int32_t { return voittoprosentti(j); }},
    Joukkuelista{Komento::Kovuusindeksit, "JOUKKUEIDEN KOVUUSINDEKSIT", "KOVUUS", kovuusindeksi},
    Joukkuelista{Komento::Palkkamenot, " JOUKKUEIDEN PALKKAMENOT", "PALKKAMENOT", palkatYhteensa},
};

// lajittelu holds only 16 bits, so the value is clamped first: salaries totalling 40000 are stored
// as 32767.
int16_t kuudentoistaBitin(int32_t arvo) {
  return static_cast<int16_t>(
      rajaa<int32_t>(arvo, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

}  // namespace

// With 1 win in 8 matches the share is 12.5, which the halves-to-even rounding makes 12; 3 wins in
// 8 gives 37.5 and so 38.
int16_t voittoprosentti(const Joukkue& joukkue) {
  const int otteluja = joukkue.voittoja + joukkue.tappioita;
  if (otteluja == 0) return 0;
  const float osuus = static_cast<float>(joukkue.voittoja) / static_cast<float>(otteluja);
  return static_cast<int16_t>(pyorista(static_cast<double>(osuus * 100.0F)));
}

// A selection sort: each of the 16 rounds scans every team, and the >= lets a later team with an
// equal value replace the earlier one. When it returns, every lajittelu holds -99.
std::vector<Joukkuerivi> valitseJoukkuejarjestys(Maailma& maailma,
                                                 const std::function<int32_t(const Joukkue&)>& arvo) {
  for (int16_t t = 1; t <= joukkueita; ++t)
    maailma.joukkueet[t].lajittelu = kuudentoistaBitin(arvo(maailma.joukkueet[t]));
  // Marked apart from lajittelu so that a picked team is never picked again.
  std::array<bool, joukkueita + 1> otettu{};
  std::vector<Joukkuerivi> rivit;
  for (int16_t kierros = 1; kierros <= joukkueita; ++kierros) {
    Joukkuerivi paras;
    for (int16_t t = 1; t <= joukkueita; ++t) {
      const int16_t arvo_t = maailma.joukkueet[t].lajittelu;
      // The test paras.joukkue == 0 takes the first unpicked team whatever its value, because a
      // negative value would never pass >= against the starting 0.
      if (!otettu[t] && (paras.joukkue == 0 || arvo_t >= paras.arvo)) paras = {t, arvo_t};
    }
    otettu[paras.joukkue] = true;
    maailma.joukkueet[paras.joukkue].lajittelu = valittu_merkki;
    rivit.push_back(paras);
  }
  return rivit;
}

std::string joukkuelistaSivu(const Maailma& maailma, const std::vector<Joukkuerivi>& rivit,
                             const std::string& sarake) {
  // The header line after two line feeds: columns 6, 20 and 4 wide, matching the rows below.
  std::string sivu = "\n\n" + sisennys + tayta(6, "SIJA") + tayta(20, "JOUKKUE") + tayta(4, sarake) + "\n";
  int sija = 0;
  for (const Joukkuerivi& rivi : rivit) {
    sivu += "\n" + sisennys + tayta(6, luku(++sija) + ".") +
            tayta(20, maailma.joukkueet[rivi.joukkue].nimi.taytetty()) + tayta(4, luku(rivi.arvo));
  }
  return sivu;
}

// Ranks all teams with the entry's function and shows the page; false when no team list has this
// command.
bool naytaJoukkuetilasto(Peli& peli, Komento komento) {
  for (const Joukkuelista& lista : joukkuelistat) {
    if (lista.komento != komento) continue;
    const Luettelot& luettelot = peli.luettelot;
    const auto rivit =
        valitseJoukkuejarjestys(peli.maailma, [&](const Joukkue& j) { return lista.arvo(luettelot, j); });
    peli.esitys.naytaSivu(joukkuelistaSivu(peli.maailma, rivit, lista.sarake), lista.otsikko);
    return true;
  }
  return false;
}

}  // namespace ulvera
