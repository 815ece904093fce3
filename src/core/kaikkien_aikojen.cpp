// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/kaikkien_aikojen.h"

#include <array>

#include "core/maailma.h"
#include "core/top10.h"

namespace ulvera {
namespace {

constexpr int16_t listan_pituus = 10;
constexpr float elava = 0.0F;
constexpr float jaadytetty = 1.0F;

// kaadot -1 marks an empty entry, which lets any real gladiator with 0 or more kills rank above
// it.
bool onTyhja(const Gladiaattori& merkinta) { return merkinta.kaadot == -1; }

void poistaElavat(std::array<Gladiaattori, 11>& lista) {
  int16_t seuraava = 1;
  for (int16_t i = 1; i <= listan_pituus; ++i) {
    if (onJaadytetty(lista[i])) lista[seuraava++] = lista[i];
  }
  for (int16_t i = seuraava; i <= listan_pituus; ++i) lista[i] = tyhjaKaataja();
}

// Below every entry with at least as many kills; the tenth falls off.
void lisaa(std::array<Gladiaattori, 11>& lista, const Gladiaattori& gladiaattori, int16_t joukkue,
           int16_t paikka) {
  // The gladiator goes in at the first entry with fewer kills, so ties put him below. If all ten
  // hold at least as many kills, he is not added.
  for (int16_t i = 1; i <= listan_pituus; ++i) {
    if (lista[i].kaadot >= gladiaattori.kaadot) continue;
    // Shifting down from the end drops the tenth entry.
    for (int16_t j = listan_pituus; j > i; --j) lista[j] = lista[j - 1];
    lista[i] = gladiaattori;
    lista[i].valittu = joukkue;
    lista[i].loukkaantunut = paikka;
    lista[i].lajittelu = elava;
    return;
  }
}

}  // namespace

Gladiaattori tyhjaKaataja() {
  Gladiaattori tyhja;
  tyhja.kaadot = -1;
  return tyhja;
}

// An empty entry never counts as frozen, whatever its lajittelu holds.
bool onJaadytetty(const Gladiaattori& merkinta) {
  return merkinta.lajittelu == jaadytetty && !onTyhja(merkinta);
}

void tyhjennaKaikkienAikojen(Maailma& maailma) {
  for (int16_t i = 1; i <= listan_pituus; ++i) maailma.kaikkien_aikojen[i] = tyhjaKaataja();
}

void paivitaKaikkienAikojen(Maailma& maailma) {
  poistaElavat(maailma.kaikkien_aikojen);
  const auto parhaat =
      valitseTop10(maailma, [](const Gladiaattori& g) { return static_cast<float>(g.kaadot); });
  for (const Top10Rivi& rivi : parhaat) {
    lisaa(maailma.kaikkien_aikojen, maailma.joukkueet[rivi.joukkue].gladiaattorit[rivi.paikka], rivi.joukkue,
          rivi.paikka);
  }
}

void jaadytaKaataja(Maailma& maailma, int16_t joukkue, int16_t paikka) {
  // The refresh first updates the entry's kills and slot. Then the first live entry matching team
  // and slot is frozen; a gladiator without an entry leaves the list unchanged.
  paivitaKaikkienAikojen(maailma);
  for (int16_t i = 1; i <= listan_pituus; ++i) {
    Gladiaattori& merkinta = maailma.kaikkien_aikojen[i];
    if (!onTyhja(merkinta) && !onJaadytetty(merkinta) && merkinta.valittu == joukkue &&
        merkinta.loukkaantunut == paikka) {
      merkinta.lajittelu = jaadytetty;
      return;
    }
  }
}

}  // namespace ulvera
