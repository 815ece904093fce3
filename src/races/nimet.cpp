// SPDX-License-Identifier: GPL-3.0-or-later
#include "races/nimet.h"

#include "core/luettelot.h"
#include "peli/peli.h"
#include "races/rodut.h"

namespace ulvera {
namespace {

bool haltiamainen(int16_t rotu) {
  // These three races get names joined from a first part and an end.
  return rotu == rotunro::haltia || rotu == rotunro::druidi || rotu == rotunro::samooja;
}

bool kaapiomainen(int16_t rotu) { return rotu == rotunro::kaapio || rotu == rotunro::kaapiovelho; }

template <std::size_t N>
const Teksti<20>& arvo(Peli& peli, const std::array<Teksti<20>, N>& lista) {
  // The lists are filled from slot 1 on; as long as noppa(n) gives 1..n, as rodunMaksimi's
  // arithmetic takes it, the draw runs over slots 1..N-1 and never reaches the empty slot 0.
  return lista[static_cast<std::size_t>(peli.noppa.noppa(static_cast<int>(N) - 1))];
}

}  // namespace

Teksti<20> uusiNimi(Peli& peli, int16_t rotu) {
  const Nimilistat& listat = peli.luettelot.nimilistat;
  if (haltiamainen(rotu)) {
    const std::string alku = arvo(peli, listat.haltia_alut).trimmattu();
    // Both parts are trimmed and joined without a blank: "Gil" and "galad" give "Gilgalad".
    return Teksti<20>{alku + arvo(peli, listat.haltia_loput).trimmattu()};
  }
  // A dwarf's name is one whole list entry, with nothing joined to it.
  if (kaapiomainen(rotu)) return arvo(peli, listat.kaapionimet);
  return arvo(peli, listat.yleisnimet);
}

}  // namespace ulvera
