// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/cup.h"

#include <optional>
#include <span>
#include <utility>

#include "calendar/cup_mestaruus.h"
#include "peli/peli.h"
#include "core/teksti.h"

namespace ulvera {
namespace {

std::string nimi(const Maailma& maailma, int16_t joukkue) {
  return maailma.joukkueet[joukkue].nimi.taytetty();
}

void kirjoitaKierros(const Maailma& maailma, int16_t kierros, std::span<std::string> nimet) {
  for (int16_t m = 1; m <= cupotteluja(kierros); ++m) {
    // Match m, side s goes to the zero-based place 2m + s - 3: match 1 fills places 0 and 1, and
    // match 2 fills places 2 and 3.
    for (int16_t s = 1; s <= 2; ++s) nimet[2 * m + s - 3] = nimi(maailma, maailma.cupkaavio[s][m][kierros]);
  }
}

int16_t cupmestari(const Maailma& maailma) {
  for (int16_t t = 1; t <= joukkueita; ++t) {
    // The first team with the flag wins. With none, 0 is returned, and paivitaCupnimet then reads
    // the name of team slot 0.
    if (maailma.joukkueet[t].cupmestari == 1) return t;
  }
  return 0;
}

}  // namespace

void tyhjennaCup(Maailma& maailma) { maailma.cupkaavio = {}; }

void arvoCup(Peli& peli) {
  Maailma& m = peli.maailma;
  Joukkuemerkit arvottu{};
  tyhjennaCup(m);
  for (int16_t ottelu = 1; ottelu <= cupotteluja(1); ++ottelu) {
    for (int16_t puoli = 1; puoli <= 2; ++puoli) {
      int16_t t = 0;
      // The draw is repeated until it gives an unused team, so each team appears at most once in
      // the first round.
      do {
        t = peli.noppa.noppa(joukkueita);
      } while (arvottu[static_cast<std::size_t>(t)]);
      m.cupkaavio[puoli][ottelu][1] = t;
      arvottu[static_cast<std::size_t>(t)] = true;
    }
  }
}

void etene(Peli& peli, int16_t kierros, int16_t voittaja, int16_t ottelu) {
  // The final round's winner is crowned, and nothing is written to the bracket.
  if (kierros == cupkierroksia) {
    cupmestaruus(peli, voittaja);
    return;
  }
  if (kierros < 1 || kierros > cupkierroksia || ottelu < 1 || ottelu > cupotteluja(kierros)) return;
  // Matches 3 and 4 feed sides 1 and 2 of match 2 in the next round: an odd match takes side 1, an
  // even one side 2.
  const int16_t puoli = ottelu % 2 == 1 ? 1 : 2;
  peli.maailma.cupkaavio[puoli][(ottelu + 1) / 2][kierros + 1] = voittaja;
}

std::string cupIkkunanOtsikko(const Maailma& maailma) { return "Vuoden" + muunna(maailma.vuosi) + " CUP-taulukko"; }

Cupnimet paivitaCupnimet(const Maailma& maailma) {
  Cupnimet nimet;
  kirjoitaKierros(maailma, 1, nimet.cupnimi1);
  kirjoitaKierros(maailma, 2, nimet.cupnimi2);
  kirjoitaKierros(maailma, 3, nimet.cupnimi3);
  kirjoitaKierros(maailma, 4, nimet.cupnimi4);
  nimet.cupnimi5 = nimi(maailma, cupmestari(maailma));
  return nimet;
}

int16_t cupkierros(int16_t kuukausi) {
  int16_t kierros = 0;
  // A month's round is the count of cup months from January through it, so the third cup month of
  // the year plays round 3.
  for (int16_t k = 1; k <= kuukausi && k <= 12; ++k) {
    if (kuukausityyppi[k] == kuukausi_cup) ++kierros;
  }
  return kierros;
}

namespace {

// Match and side of the team in the month's cup round, or nothing.
std::optional<std::pair<int, int>> cuppaikka(const Maailma& maailma, int16_t joukkue, int16_t kuukausi) {
  if (kuukausi < 1 || kuukausi > 12 || kuukausityyppi[kuukausi] != kuukausi_cup || joukkue < 1) return std::nullopt;
  const int16_t kierros = cupkierros(kuukausi);
  for (int ottelu = 1; ottelu <= cupotteluja(kierros); ++ottelu) {
    for (int puoli = 1; puoli <= 2; ++puoli) {
      if (maailma.cupkaavio[puoli][ottelu][kierros] == joukkue) return std::pair{ottelu, puoli};
    }
  }
  return std::nullopt;
}

}  // namespace

int16_t cupvastustaja(const Maailma& maailma, int16_t joukkue, int16_t kuukausi) {
  const auto paikka = cuppaikka(maailma, joukkue, kuukausi);
  if (!paikka) return 0;
  // 3 - side turns side 1 into 2 and side 2 into 1, which gives the opponent in the same match.
  return maailma.cupkaavio[3 - paikka->second][paikka->first][cupkierros(kuukausi)];
}

bool onCupissa(const Maailma& maailma, int16_t joukkue, int16_t kuukausi) {
  return cuppaikka(maailma, joukkue, kuukausi).has_value();
}

}  // namespace ulvera
