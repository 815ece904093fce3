#include "battle/polku.h"

#include <vector>

#include "battle/areena.h"
#include "battle/lahitaistelu.h"
#include "battle/liike.h"
#include "battle/tekoaly.h"
#include "core/peli.h"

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

struct Ehdokas {
  int16_t glad;
  int matka;
};

// One of n equal choices; a single one needs no roll.
std::size_t arvoYksi(Peli& peli, std::size_t n) {
  return n > 1 ? static_cast<std::size_t>(peli.noppa.noppa(static_cast<int>(n)) - 1) : 0;
}

int16_t lahinVihollinen(Peli& peli, Etaisyyskartta& kartta) {
  const Maailma& m = peli.maailma;
  const Gladiaattori& toimija = toimijanGlad(m);
  const Joukkue& v = m.joukkueet[static_cast<std::size_t>(m.vastustaja)];
  std::vector<Ehdokas> ehdokkaat;
  int lyhin = 999;
  for (int16_t s = 1; s <= v.lkm; ++s) {
    const Gladiaattori& e = v.gladiaattorit[static_cast<std::size_t>(s)];
    if (e.valittu != 1 || e.kesto_nyt <= 0) continue;
    const int d = etaisyys(m, m.nykyjoukkue, sijainti(e), sijainti(toimija), kartta);
    if (d == 0) continue;
    ehdokkaat.push_back({s, d});
    if (d < lyhin) lyhin = d;
  }
  std::vector<int16_t> lahimmat;
  for (const Ehdokas& e : ehdokkaat) {
    if (e.matka == lyhin) lahimmat.push_back(e.glad);
  }
  if (lahimmat.empty()) return 0;
  return lahimmat[arvoYksi(peli, lahimmat.size())];
}

// One step onto a neighbour square one step nearer the enemy; a lying gladiator
// there, of either side, changes places with the actor.
void askelKohti(Peli& peli, const Etaisyyskartta& kartta, int matka) {
  Maailma& m = peli.maailma;
  Gladiaattori& toimija = toimijanGlad(m);
  std::vector<Sijainti> askeleet;
  for (std::size_t i = 0; i < naapuri_dx.size(); ++i) {
    const int x = toimija.paikka_x + naapuri_dx[i];
    const int y = toimija.paikka_y + naapuri_dy[i];
    if (areenalla(x, y) && kartta[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == matka - 1) {
      askeleet.push_back({x, y});
    }
  }
  if (askeleet.empty()) return;
  const Sijainti kohde = askeleet[arvoYksi(peli, askeleet.size())];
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
  for (int16_t aalto = 0;; ++aalto) {
    bool perilla = false;
    bool uusia = false;
    for (int y = 0; y < areenan_korkeus; ++y) {
      for (int x = 0; x < areenan_leveys; ++x) {
        if (ruutu(kartta, x, y) != aalto) continue;
        for (std::size_t i = 0; i < naapuri_dx.size(); ++i) {
          const int nx = x + naapuri_dx[i];
          const int ny = y + naapuri_dy[i];
          if (!areenalla(nx, ny) || ruutu(kartta, nx, ny) != kartta_tavoittamaton) continue;
          ruutu(kartta, nx, ny) = static_cast<int16_t>(aalto + 1);
          if (nx == maali.x && ny == maali.y) {
            perilla = true;
          } else {
            uusia = true;
          }
        }
      }
    }
    if (perilla) return aalto + 1;
    if (!uusia) return 0;
  }
}

bool vihollinenTavoitettavissa(const Maailma& m) {
  Etaisyyskartta kartta{};
  const Gladiaattori& toimija = toimijanGlad(m);
  const Joukkue& v = m.joukkueet[static_cast<std::size_t>(m.vastustaja)];
  for (int16_t s = 1; s <= v.lkm; ++s) {
    const Gladiaattori& e = v.gladiaattorit[static_cast<std::size_t>(s)];
    if (e.valittu == 1 && e.kesto_nyt > 0 &&
        etaisyys(m, m.nykyjoukkue, sijainti(e), sijainti(toimija), kartta) != 0) {
      return true;
    }
  }
  return false;
}

void haePolku(Peli& peli) {
  Etaisyyskartta kartta{};
  const int16_t kohde = lahinVihollinen(peli, kartta);
  if (kohde == 0) return vuoroOhi(peli);
  Maailma& m = peli.maailma;
  const Gladiaattori& toimija = toimijanGlad(m);
  const Gladiaattori& vihollinen =
      m.joukkueet[static_cast<std::size_t>(m.vastustaja)].gladiaattorit[static_cast<std::size_t>(kohde)];
  const int matka = etaisyys(m, m.nykyjoukkue, sijainti(vihollinen), sijainti(toimija), kartta);
  if (matka == 1) return lyo(peli, m.vastustaja, kohde);
  askelKohti(peli, kartta, matka);
  vuoroOhi(peli);
}

}  // namespace ulvera
