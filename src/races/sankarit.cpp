// SPDX-License-Identifier: GPL-3.0-or-later
#include "races/sankarit.h"

#include <string_view>

#include "core/luettelot.h"
#include "core/maailma.h"
#include "peli/peli.h"
#include "races/alokas.h"
#include "races/rodut.h"

namespace ulvera {
namespace {

// Attack and parry skill for one melee weapon class.
struct Taito {
  int16_t hyokkays;
  int16_t torjunta;
};

// One spell slot: the spell's number and the skill it is cast with.
struct Loitsu {
  int16_t numero;
  int16_t taito;
};

// One hero's fixed record. Fields a row leaves out stay zero, so a row written with {} for loitsut
// has four empty slots.
struct Rivi {
  std::string_view nimi;
  int16_t rotu;
  int16_t voima, nopeus, mana, kesto;
  int16_t nyrkki;
  std::array<Taito, 4> lahiaseet;  // Keihäs, Miekka, Kirves, Nuija
  int16_t jousi, varsijousi, vaisto;
  int16_t vastustus;
  std::array<Loitsu, 4> loitsut;  // slot order; number 0 = empty slot
};

using namespace rotunro;

// Added on top of the salary laskePalkka computes: a computed 300 becomes 400.
constexpr int16_t sankarin_palkkalisa = 100;

// Spell numbers refer to the spell catalogue.
constexpr std::array<Rivi, sankareita> rivit = {{
    {"Gabrielle", amatsoni, 20, 30, 20, 30, 80, {{{90, 90}, {70, 70}, {70, 70}, {70, 70}}}, 70, 70, 90, 70,
     {{{39, 70}}}},
    {"Hercules", barbaari, 50, 20, 20, 30, 90, {{{80, 80}, {80, 80}, {80, 80}, {80, 80}}}, 70, 70, 70, 70, {}},
    {"Merlin", druidi, 10, 10, 50, 20, 30, {{{30, 30}, {30, 30}, {30, 30}, {30, 30}}}, 30, 30, 60, 90,
     {{{42, 90}, {22, 90}, {26, 90}, {38, 90}}}},
    {"Grey", feenix, 10, 20, 50, 20, 70, {{{50, 50}, {50, 50}, {50, 50}, {50, 50}}}, 50, 50, 70, 80,
     {{{6, 80}, {26, 80}}}},
    {"Repijä", gnolli, 40, 20, 10, 30, 80, {{{60, 40}, {40, 30}, {90, 70}, {80, 50}}}, 40, 40, 70, 60, {}},
    {"Enzhio", goblinvelho, 10, 30, 40, 20, 40, {{{30, 30}, {60, 60}, {30, 30}, {30, 30}}}, 80, 40, 70, 80,
     {{{4, 80}, {10, 90}, {16, 90}, {46, 80}}}},
    {"Fëanor", haltia, 40, 40, 40, 40, 90, {{{90, 90}, {90, 90}, {90, 90}, {90, 90}}}, 90, 90, 90, 90,
     {{{42, 90}}}},
    {"Brok", kaapio, 40, 20, 20, 40, 90, {{{50, 50}, {50, 50}, {90, 90}, {80, 50}}}, 40, 90, 60, 90,
     {{{15, 70}}}},
    {"Zl'z", liskomies, 30, 30, 20, 40, 90, {{{90, 90}, {60, 60}, {60, 60}, {60, 60}}}, 60, 30, 70, 70,
     {{{21, 70}}}},
    {"Kreetan Härkä", minotauri, 60, 20, 10, 40, 90, {{{50, 50}, {40, 40}, {70, 70}, {80, 80}}}, 20, 20, 60, 60,
     {}},
    {"Tuk", munkki, 30, 20, 30, 30, 90, {{{80, 80}, {70, 70}, {70, 70}, {80, 80}}}, 80, 80, 80, 80,
     {{{12, 80}, {41, 80}}}},
    {"Muinainen Kalmo", muumio, 30, 10, 30, 50, 90, {{{70, 70}, {70, 70}, {70, 70}, {70, 70}}}, 50, 50, 60, 90,
     {{{32, 90}, {46, 90}}}},
    {"Kirigi", ninja, 30, 40, 20, 30, 90, {{{90, 90}, {90, 90}, {90, 90}, {90, 90}}}, 90, 90, 90, 90, {}},
    {"Baba Yaga", noita, 20, 10, 50, 30, 60, {{{50, 50}, {50, 50}, {50, 50}, {50, 50}}}, 50, 50, 50, 90,
     {{{5, 90}, {37, 90}, {24, 90}, {45, 90}}}},
    {"Lancelot", ritari, 30, 30, 20, 30, 90, {{{80, 80}, {90, 90}, {80, 80}, {80, 80}}}, 80, 80, 80, 70,
     {{{41, 70}}}},
    {"Robin Hood", rosvo, 30, 30, 20, 30, 90, {{{90, 90}, {90, 90}, {80, 80}, {80, 80}}}, 90, 80, 90, 70, {}},
    {"Tunturi-Taisto", sumo, 50, 20, 20, 40, 90, {{{40, 40}, {40, 40}, {40, 40}, {40, 40}}}, 50, 40, 50, 60,
     {{{22, 60}}}},
}};

// Builds the hero on a zeroed Gladiaattori, so every field the row does not set starts at zero.
Gladiaattori sankari(const Rivi& rivi) {
  Gladiaattori g{};
  g.nimi = Teksti<20>{rivi.nimi};
  g.rotu = rivi.rotu;
  g.voima = rivi.voima;
  g.nopeus = rivi.nopeus;
  g.mana = rivi.mana;
  g.kesto = rivi.kesto;
  // The fist has only an attack value; its parry stays zero here.
  g.kyky[kyky_hyokkays][laji_nyrkki] = rivi.nyrkki;
  // The four melee classes fill kyky columns 1..4 in the row's order Keihäs, Miekka, Kirves,
  // Nuija, each with both attack and parry.
  for (std::size_t i = 0; i < rivi.lahiaseet.size(); ++i) {
    g.kyky[kyky_hyokkays][i + 1] = rivi.lahiaseet[i].hyokkays;
    g.kyky[kyky_torjunta][i + 1] = rivi.lahiaseet[i].torjunta;
  }
  // Bow, crossbow and vaisto exist only in the attack row; vaisto sits in its own column
  // kyky_vaisto.
  g.kyky[kyky_hyokkays][laji_jousi] = rivi.jousi;
  g.kyky[kyky_hyokkays][laji_varsijousi] = rivi.varsijousi;
  g.kyky[kyky_hyokkays][kyky_vaisto] = rivi.vaisto;
  g.loitsunvastustus = rivi.vastustus;
  // Row slot i goes to loitsut[i + 1], whose entry 1 is the spell number and entry 2 the skill;
  // index 0 of loitsut stays unused.
  for (std::size_t i = 0; i < rivi.loitsut.size(); ++i) {
    g.loitsut[i + 1][1] = rivi.loitsut[i].numero;
    g.loitsut[i + 1][2] = rivi.loitsut[i].taito;
  }
  return g;
}

// Whether at least one hero number 1..sankareita is in no team; uusiSankari needs this so its
// rolling loop has a number it can stop on.
bool jokuVapaana(const Maailma& maailma) {
  for (int16_t n = 1; n <= sankareita; ++n) {
    if (!sankariJoukkueessa(maailma, n)) return true;
  }
  return false;
}

}  // namespace

Sankaritaulukko alustaSankarit() {
  Sankaritaulukko sankarit{};
  // Array entry i holds hero number i + 1, which is why uusiSankari reads entry n - 1.
  for (std::size_t i = 0; i < rivit.size(); ++i) sankarit[i] = sankari(rivit[i]);
  return sankarit;
}

// Only teams 1..joukkueita are searched, so a hero sitting in scratch team 0 does not count as
// taken.
bool sankariJoukkueessa(const Maailma& maailma, int16_t n) {
  for (int16_t t = 1; t <= joukkueita; ++t) {
    const Joukkue& joukkue = maailma.joukkueet[t];
    // The scan stops at maksimijoukkue as well as at lkm, so an lkm above the slot count reads no
    // further than the last slot.
    for (int16_t g = 1; g <= joukkue.lkm && g <= maksimijoukkue; ++g) {
      if (joukkue.gladiaattorit[g].sankari == n) return true;
    }
  }
  return false;
}

std::optional<Gladiaattori> uusiSankari(Peli& peli) {
  if (!jokuVapaana(peli.maailma)) return std::nullopt;
  int16_t n = 0;
  // Rolls hero numbers until one is in no team; jokuVapaana has already shown such a number
  // exists, so the loop ends.
  do {
    n = peli.noppa.noppa(sankareita);
  } while (sankariJoukkueessa(peli.maailma, n));

  // The hero is built in scratch slot 0 of team 0, the same slot the recruit rolls use, and is
  // left there after the copy is returned.
  Gladiaattori& g = peli.maailma.joukkueet[0].gladiaattorit[0];
  g = peli.luettelot.sankarit[static_cast<std::size_t>(n - 1)];
  // The sankari field marks him as a hero: sankariJoukkueessa finds him by it, and the gladiator
  // sheet shows his name in dark red and his age as unknown.
  g.sankari = n;
  // He starts with full endurance and mana.
  g.kesto_nyt = g.kesto;
  g.mana_nyt = g.mana;
  annaAlokkaanVarusteet(g);
  tarjous(g) = ei_tarjousta;
  tarjoaja(g) = ei_tarjousta;
  // At the year end he turns 36, past the retirement age, so he serves one year only.
  g.ika = elakeika;
  // The salary is computed after his equipment is given.
  g.palkka = static_cast<int16_t>(laskePalkka(g) + sankarin_palkkalisa);

  peli.esitys.naytaViesti(
      "Värväystä odottavien gladiaattorien joukossa on YKSI YLITSE MUIDEN, legendaarinen SANKARI nimeltä " +
      g.nimi.trimmattu() + ".");
  // Returns a copy; the caller decides where it goes in the pool.
  return g;
}

}  // namespace ulvera
