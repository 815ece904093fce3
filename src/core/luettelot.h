// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogues' records (races, equipment, spells, heroes, name lists). They are
// built once at start-up (rakennaLuettelot) and only read afterwards, always as
// const Luettelot&; the rules over them live beside the rules of their topic.

#include <array>
#include <cstdint>

#include "core/kiintea_teksti.h"
#include "core/tietueet.h"
#include "core/vakiot.h"

namespace ulvera {

struct Rotu {
  Teksti<20> nimi;
  std::array<int16_t, 5> noppia{};  // attribute 1 Voima, 2 Nopeus, 3 Mana, 4 Kesto; index 0 unused
  std::array<int16_t, 5> sivuja{};
  std::array<int16_t, 5> lisa{};
  int16_t koko = 0;  // the part of a blow's damage that does not push
  // Laid out like a gladiator's kyky: [1 attack / 2 parry][weapon class 0..7];
  // [1][7] is the dodge bonus and [2][7] the spell resistance bonus.
  std::array<std::array<int16_t, 8>, 3> kykylisa{};
  std::array<int16_t, 12> loitsulisa{};  // casting-skill bonus of spell type 1..11

  bool operator==(const Rotu&) const = default;
};

using Rotutaulukko = std::array<Rotu, rotuja>;

// Race numbers. The name generator and the hero templates pick races by these.
namespace rotunro {
inline constexpr int16_t ritari = 0;
inline constexpr int16_t haltia = 1;
inline constexpr int16_t kaapio = 2;
inline constexpr int16_t hobitti = 3;
inline constexpr int16_t karhumies = 4;
inline constexpr int16_t liskomies = 5;
inline constexpr int16_t minotauri = 6;
inline constexpr int16_t orkki = 7;
inline constexpr int16_t goblin = 8;
inline constexpr int16_t gnolli = 9;
inline constexpr int16_t jaamies = 10;
inline constexpr int16_t kaamio = 11;
inline constexpr int16_t velhotar = 12;
inline constexpr int16_t velho = 13;
inline constexpr int16_t barbaari = 14;
inline constexpr int16_t janis = 15;
inline constexpr int16_t druidi = 16;
inline constexpr int16_t kivihirvio = 17;
inline constexpr int16_t amatsoni = 18;
inline constexpr int16_t mystikko = 19;
inline constexpr int16_t goblinvelho = 20;
inline constexpr int16_t ninja = 21;
inline constexpr int16_t munkki = 22;
inline constexpr int16_t muumio = 23;
inline constexpr int16_t otus = 24;
inline constexpr int16_t noita = 25;
inline constexpr int16_t parantaja = 26;
inline constexpr int16_t kaapiovelho = 27;
inline constexpr int16_t peikko = 28;
inline constexpr int16_t rosvo = 29;
inline constexpr int16_t samooja = 30;
inline constexpr int16_t imp = 31;
inline constexpr int16_t tonttu = 32;
inline constexpr int16_t feenix = 33;
inline constexpr int16_t zombie = 34;
inline constexpr int16_t sumo = 35;
}  // namespace rotunro

// Attribute numbers k of noppia, sivuja, lisa and heitaOminaisuus.
inline constexpr int ominaisuus_voima = 1;
inline constexpr int ominaisuus_nopeus = 2;
inline constexpr int ominaisuus_mana = 3;
inline constexpr int ominaisuus_kesto = 4;

// Weapon classes. The shop's categories are the classes 1..6 with armour as 7.
inline constexpr int16_t laji_nyrkki = 0;
inline constexpr int16_t laji_keihas = 1;
inline constexpr int16_t laji_miekka = 2;
inline constexpr int16_t laji_kirves = 3;
inline constexpr int16_t laji_nuija = 4;
inline constexpr int16_t laji_jousi = 5;
inline constexpr int16_t laji_varsijousi = 6;
inline constexpr int16_t laji_panssari = 7;
inline constexpr int16_t aselajeja = 7;     // classes 0..6
inline constexpr int16_t panssareita = 10;  // rows 1..10; row 0 is "Vaatteet"

struct Ase {
  Teksti<30> nimi;                        // blank: no weapon on this row
  std::array<int16_t, 4> vahinkonoppa{};  // [1] dice, [2] sides of a die, [3] fixed bonus
  int16_t hinta = 0;
  int16_t hb = 0;  // attack bonus
  int16_t pb = 0;  // parry bonus

  bool operator==(const Ase&) const = default;
};

struct Panssari {
  Teksti<30> nimi;
  int16_t hinta = 0;
  int16_t pp = 0;  // damage a hit loses to the armour

  bool operator==(const Panssari&) const = default;
};

using Asetaulu = std::array<std::array<Ase, aselajeja>, aseita_lajissa + 1>;  // [row][class]
using Panssaritaulu = std::array<Panssari, panssareita + 1>;

constexpr bool onLahiaselaji(int16_t laji) { return laji >= laji_keihas && laji <= laji_nuija; }
constexpr bool onHeittoaselaji(int16_t laji) { return laji == laji_jousi || laji == laji_varsijousi; }

// Spell types; type n is named loitsutyypit[n - 1].
inline constexpr int16_t tyyppi_hyokkays = 1;
inline constexpr int16_t tyyppi_parannus = 2;
inline constexpr int16_t tyyppi_suojaus = 3;
inline constexpr int16_t tyyppi_hamays = 4;
inline constexpr int16_t tyyppi_voimakkuus = 5;
inline constexpr int16_t tyyppi_pysaytys = 6;
inline constexpr int16_t tyyppi_poista_taikuus = 7;
inline constexpr int16_t tyyppi_ime_kesto = 8;
inline constexpr int16_t tyyppi_ime_mana = 9;
inline constexpr int16_t tyyppi_siunaus = 10;
inline constexpr int16_t tyyppi_kirous = 11;

// Effect slots of Gladiaattori::vaikutus held by the lasting types.
inline constexpr int16_t vaikutus_suojaus = 1;
inline constexpr int16_t vaikutus_hamays = 2;
inline constexpr int16_t vaikutus_voimakkuus = 3;
inline constexpr int16_t vaikutus_pysaytys = 4;
inline constexpr int16_t vaikutus_siunaus = 5;
inline constexpr int16_t vaikutus_kirous = 6;

struct Loitsu {
  Teksti<30> nimi;
  int16_t tyyppi = 0;
  int16_t arvo = 0;

  bool operator==(const Loitsu&) const = default;
};

// Row 0 is "Ei ole": spell number 0 in a record means no spell.
using Loitsukirja = std::array<Loitsu, loitsuja + 1>;

inline constexpr int16_t haltia_alkuja = 45;
inline constexpr int16_t haltia_loppuja = 36;
inline constexpr int16_t kaapionimia = 73;
inline constexpr int16_t yleisnimia = 584;

// Entries are numbered from 1, as the draws noppa(n) give them; entry 0 is blank.
struct Nimilistat {
  std::array<Teksti<20>, haltia_alkuja + 1> haltia_alut;
  std::array<Teksti<20>, haltia_loppuja + 1> haltia_loput;
  std::array<Teksti<20>, kaapionimia + 1> kaapionimet;
  std::array<Teksti<20>, yleisnimia + 1> yleisnimet;
};

// Hero n (1..17) is element n - 1. Fields a template does not name are 0, Kesto
// included: a hero's Kesto is final, he gets no kestolisa.
using Sankaritaulukko = std::array<Gladiaattori, sankareita>;

struct Luettelot {
  Asetaulu aseet{};           // [row 0..10][class 0..6]
  Panssaritaulu panssarit{};  // 0..10, row 0 "Vaatteet"
  Loitsukirja loitsukirja{};  // 0..46, row 0 "Ei ole"
  Nimilistat nimilistat{};
  Rotutaulukko rodut{};                         // 0..35
  std::array<int16_t, rotuja> rotujarjestys{};  // race numbers in alphabetical order
  Sankaritaulukko sankarit{};                   // hero n is element n - 1
};

}  // namespace ulvera
