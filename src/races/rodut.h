// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The race catalogue: the dice of a race's attributes, its size and its fixed
// bonuses. Built once at start-up; a gladiator refers to his race by number.

#include <array>
#include <cstdint>

#include "core/kiintea_teksti.h"
#include "core/vakiot.h"

namespace ulvera {

struct Luettelot;
struct Peli;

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

// The 36 races with their dice, sizes and bonuses.
Rotutaulukko alustaRodut();

// Race numbers in the alphabetical order of their names, compared as the stored
// 20-character Windows-1252 fields byte by byte ("Jänis" before "Jäämies", "Örkki" last).
std::array<int16_t, rotuja> rotujenJarjestys(const Rotutaulukko& rodut);

// One roll of attribute k (1..4) for the race, without kestolisa.
int16_t heitaOminaisuus(Peli& peli, int16_t rotu, int k);

// The largest value attribute k can have for the race; Kesto includes kestolisa.
int16_t rodunMaksimi(const Luettelot& luettelot, int16_t rotu, int k);

}  // namespace ulvera
