// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/polku.h"

#include <cstddef>
#include <cstdint>

#include "battle/areena.h"
#include "battle/lahitaistelu.h"
#include "battle/liike.h"
#include "battle/tekoaly.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

// Neighbour order of both the search and the step: up-left, up, up-right, left,
// right, down-left, down, down-right.
constexpr std::array<int, 8> naapuri_dx = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr std::array<int, 8> naapuri_dy = {-1, -1, -1, 0, 0, 1, 1, 1};

int16_t& ruutu(Etaisyyskartta& kartta, int x, int y) {
  return kartta[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

Gladiaattori& toimijanGlad(Maailma& m) {
  return m.joukkueet[static_cast<std::size_t>(m.nykyjoukkue)]
      .gladiaattorit[static_cast<std::size_t>(m.nykyglad)];
}
const Gladiaattori& toimijanGlad(const Maailma& m) {
  return m.joukkueet[static_cast<std::size_t>(m.nykyjoukkue)]
      .gladiaattorit[static_cast<std::size_t>(m.nykyglad)];
}

Sijainti sijainti(const Gladiaattori& g) { return {g.paikka_x, g.paikka_y}; }

// Standing team-mates block; everybody else (enemies, the lying) can be walked through.
void taytaEsteet(const Maailma& maailma, int16_t joukkue, Etaisyyskartta& kartta) {
  for (auto& rivi : kartta) rivi.fill(kartta_tavoittamaton);
  const Joukkue& j = maailma.joukkueet[static_cast<std::size_t>(joukkue)];
  for (int16_t s = 1; s <= j.lkm; ++s) {
    const Gladiaattori& g = j.gladiaattorit[static_cast<std::size_t>(s)];
    if (g.valittu == 1 && g.kesto_nyt > 0 && areenalla(g.paikka_x, g.paikka_y)) {
      ruutu(kartta, g.paikka_x, g.paikka_y) = kartta_este;
    }
  }
}

// Breadth first from alku, when it is marked 0, wave by wave and the whole wave
// before the next. osuma(x, y) hears of every square next to a reached one, open or
// not; the search ends with the first wave in which it answered true and returns
// that wave's steps, 0 when no square is left to reach. A square enters the queue
// once, so the arena's size is room enough.
template <typename Osuma>
int leviaa(Etaisyyskartta& kartta, Sijainti alku, Osuma osuma) {
  std::array<Sijainti, static_cast<std::size_t>(areenan_leveys) * areenan_korkeus> jono{};
  std::size_t seuraava = 0;
  std::size_t jonossa = 0;
  if (ruutu(kartta, alku.x, alku.y) == 0) jono[jonossa++] = alku;
  for (int16_t aalto = 0; seuraava < jonossa; ++aalto) {
    const std::size_t aallonLoppu = jonossa;
    bool perilla = false;
    for (; seuraava < aallonLoppu; ++seuraava) {
      const Sijainti s = jono[seuraava];
      for (std::size_t i = 0; i < naapuri_dx.size(); ++i) {
        const int nx = s.x + naapuri_dx[i];
        const int ny = s.y + naapuri_dy[i];
        if (!areenalla(nx, ny)) continue;
        if (osuma(nx, ny)) perilla = true;
        if (ruutu(kartta, nx, ny) != kartta_tavoittamaton) continue;
        ruutu(kartta, nx, ny) = static_cast<int16_t>(aalto + 1);
        jono[jonossa++] = {nx, ny};
      }
    }
    if (perilla) return aalto + 1;
  }
  return 0;
}

// The picked, conscious enemies nearest to the actor (nykyjoukkue, nykyglad), in slot
// order. One search out of the actor's square answers for all of them: a step can be
// taken both ways, so an enemy is one step beyond the nearest square next to him.
struct Lahimmat {
  std::array<int16_t, maksimijoukkue + 1> glad{};
  std::size_t lkm = 0;
};

// The arena as bits, eight to a row (the eighth always clear), bit 8y + x for the
// square (x, y): rows 0..7 in `ala`, rows 8..9 in `yla`. A whole wave of the search
// is a few shifts.
struct Ruudut {
  uint64_t ala = 0;
  uint64_t yla = 0;
};

constexpr uint64_t rivien_maski = 0x7F7F7F7F7F7F7F7FULL;
constexpr uint64_t ylarivien_maski = ((uint64_t{1} << (8 * (areenan_korkeus - 8))) - 1) & rivien_maski;
static_assert(areenan_leveys <= 7 && areenan_korkeus > 8 && areenan_korkeus <= 16);

void lisaaRuutu(Ruudut& ruudut, int x, int y) {
  if (y < 8) {
    ruudut.ala |= uint64_t{1} << (8 * y + x);
  } else {
    ruudut.yla |= uint64_t{1} << (8 * (y - 8) + x);
  }
}

bool ruudussa(const Ruudut& ruudut, int x, int y) {
  return y < 8 ? (ruudut.ala >> (8 * y + x) & 1u) != 0 : (ruudut.yla >> (8 * (y - 8) + x) & 1u) != 0;
}

bool tyhja(const Ruudut& ruudut) { return ruudut.ala == 0 && ruudut.yla == 0; }

Ruudut leikkaus(const Ruudut& a, const Ruudut& b) { return {a.ala & b.ala, a.yla & b.yla}; }

// The squares next to any of `ruudut`, the squares themselves included.
Ruudut naapurit(const Ruudut& ruudut) {
  const uint64_t ala = (ruudut.ala | ruudut.ala << 1 | ruudut.ala >> 1) & rivien_maski;
  const uint64_t yla = (ruudut.yla | ruudut.yla << 1 | ruudut.yla >> 1) & rivien_maski;
  return {ala | ala << 8 | ala >> 8 | yla << 56, (yla | yla << 8 | yla >> 8 | ala >> 56) & ylarivien_maski};
}

// Where the actor may walk: everywhere but under his standing team-mates.
Ruudut avoimet(const Maailma& m) {
  Ruudut esteet{};
  const Joukkue& j = m.joukkueet[static_cast<std::size_t>(m.nykyjoukkue)];
  for (int16_t s = 1; s <= j.lkm; ++s) {
    const Gladiaattori& g = j.gladiaattorit[static_cast<std::size_t>(s)];
    if (g.valittu == 1 && g.kesto_nyt > 0 && areenalla(g.paikka_x, g.paikka_y)) lisaaRuutu(esteet, g.paikka_x, g.paikka_y);
  }
  return {~esteet.ala & rivien_maski, ~esteet.yla & ylarivien_maski};
}

// The same waves as leviaa: each wave hears of every square next to the reached
// ones, and the first wave that meets an enemy names all it meets.
Lahimmat lahimmatViholliset(const Maailma& m) {
  const Sijainti toimija = sijainti(toimijanGlad(m));
  Lahimmat tulos;
  if (!areenalla(toimija.x, toimija.y)) return tulos;
  const Joukkue& v = m.joukkueet[static_cast<std::size_t>(m.vastustaja)];
  // The enemies sought; one on the actor's own square cannot be reached.
  const auto etsitty = [&](const Gladiaattori& e) {
    return e.valittu == 1 && e.kesto_nyt > 0 && areenalla(e.paikka_x, e.paikka_y) &&
           !(e.paikka_x == toimija.x && e.paikka_y == toimija.y);
  };
  Ruudut viholliset{};
  for (int16_t s = 1; s <= v.lkm; ++s) {
    const Gladiaattori& e = v.gladiaattorit[static_cast<std::size_t>(s)];
    if (etsitty(e)) lisaaRuutu(viholliset, e.paikka_x, e.paikka_y);
  }
  const Ruudut auki = avoimet(m);
  Ruudut kayty{};
  lisaaRuutu(kayty, toimija.x, toimija.y);
  Ruudut aalto = kayty;
  while (!tyhja(aalto)) {
    const Ruudut vierus = naapurit(aalto);
    const Ruudut osumat = leikkaus(vierus, viholliset);
    aalto = {vierus.ala & auki.ala & ~kayty.ala, vierus.yla & auki.yla & ~kayty.yla};
    kayty = {kayty.ala | aalto.ala, kayty.yla | aalto.yla};
    if (tyhja(osumat)) continue;
    for (int16_t s = 1; s <= v.lkm; ++s) {
      const Gladiaattori& e = v.gladiaattorit[static_cast<std::size_t>(s)];
      if (etsitty(e) && ruudussa(osumat, e.paikka_x, e.paikka_y)) tulos.glad[tulos.lkm++] = s;
    }
    return tulos;
  }
  return tulos;
}

// One of n equal choices; a single one needs no roll.
std::size_t arvoYksi(Peli& peli, std::size_t n) {
  return n > 1 ? static_cast<std::size_t>(peli.noppa.noppa(static_cast<int>(n)) - 1) : 0;
}

int16_t lahinVihollinen(Peli& peli) {
  const Lahimmat lahimmat = lahimmatViholliset(peli.maailma);
  if (lahimmat.lkm == 0) return 0;
  return lahimmat.glad[arvoYksi(peli, lahimmat.lkm)];
}

// One step onto a neighbour square one step nearer the enemy; a lying gladiator
// there, of either side, changes places with the actor.
void askelKohti(Peli& peli, const Etaisyyskartta& kartta, int matka) {
  Maailma& m = peli.maailma;
  Gladiaattori& toimija = toimijanGlad(m);
  std::array<Sijainti, naapuri_dx.size()> askeleet{};
  std::size_t askelia = 0;
  for (std::size_t i = 0; i < naapuri_dx.size(); ++i) {
    const int x = toimija.paikka_x + naapuri_dx[i];
    const int y = toimija.paikka_y + naapuri_dy[i];
    if (areenalla(x, y) && kartta[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == matka - 1) {
      askeleet[askelia++] = {x, y};
    }
  }
  if (askelia == 0) return;
  const Sijainti kohde = askeleet[arvoYksi(peli, askelia)];
  const int16_t kuka = kukaRuudussa(m, kohde.x, kohde.y);
  if (kuka == 0) {
    toimijanKehys(peli, false);
    toimija.paikka_x = static_cast<int16_t>(kohde.x);
    toimija.paikka_y = static_cast<int16_t>(kohde.y);
    siirraKuva(peli, m.nykyjoukkue, m.nykyglad);
  } else {
    const int16_t joukkue = kuka < 0 ? m.nykyjoukkue : m.vastustaja;
    vaihdaPaikkaa(peli, m.nykyjoukkue, m.nykyglad, joukkue, static_cast<int16_t>(kuka < 0 ? -kuka : kuka));
  }
}

}  // namespace

int etaisyys(const Maailma& maailma, int16_t joukkue, Sijainti alku, Sijainti maali, Etaisyyskartta& kartta) {
  taytaEsteet(maailma, joukkue, kartta);
  ruutu(kartta, alku.x, alku.y) = 0;
  ruutu(kartta, maali.x, maali.y) = kartta_tavoittamaton;  // the actor's own square is always open
  return leviaa(kartta, alku, [maali](int x, int y) { return x == maali.x && y == maali.y; });
}

bool vihollinenTavoitettavissa(const Maailma& m) { return lahimmatViholliset(m).lkm != 0; }

void haePolku(Peli& peli) {
  const int16_t kohde = lahinVihollinen(peli);
  if (kohde == 0) return vuoroOhi(peli);
  Maailma& m = peli.maailma;
  const Gladiaattori& toimija = toimijanGlad(m);
  const Gladiaattori& vihollinen =
      m.joukkueet[static_cast<std::size_t>(m.vastustaja)].gladiaattorit[static_cast<std::size_t>(kohde)];
  // The step is read from the search out of the enemy's square.
  Etaisyyskartta kartta{};
  const int matka = etaisyys(m, m.nykyjoukkue, sijainti(vihollinen), sijainti(toimija), kartta);
  if (matka == 1) return lyo(peli, m.vastustaja, kohde);
  askelKohti(peli, kartta, matka);
  vuoroOhi(peli);
}

}  // namespace ulvera
