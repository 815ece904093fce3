// SPDX-License-Identifier: GPL-3.0-or-later
#include "races/rodut.h"

#include <algorithm>
#include <string_view>

#include "core/luettelot.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

// Weapon classes of kykylisa and spell types of loitsulisa, as the tables below name them.
enum Laji : int { nyrkki, keihas, miekka, kirves, nuija, jousi, varsijousi, vaisto };
// Types are numbered from 1 (hyokkays) to 11 (kirous), matching loitsulisa's indices
// 1..loitsutyyppeja; Laji above starts at 0 with nyrkki and ends at 7 with vaisto.
enum Tyyppi : int {
  hyokkays = 1, parannus, suojaus, hamays, voimakkuus, pysaytys,
  poista_taikuus, ime_kesto, ime_mana, siunaus, kirous
};
// The row index of kykylisa: 1 holds attack bonuses and 2 parry bonuses, or dodge and spell
// resistance in the vaisto column.
constexpr int hyokkayslisa = 1;
constexpr int torjuntalisa = 2;

// A throw of `noppia` six-sided dice with `lisa` added.
struct Noppaheitto {
  int16_t noppia;
  int16_t lisa;
};

struct Rivi {
  std::string_view nimi;
  // Copied in this order into indices 1..4 of noppia, sivuja and lisa.
  std::array<Noppaheitto, 4> heitot;  // Voima, Nopeus, Mana, Kesto
  int16_t koko;
};

// Every die has six sides; the stored Kesto bonus leaves out kestolisa.
constexpr int16_t sivuja = 6;

// Row r fills rodut[r], and the bonus tables below reach races through rotunro numbers used as the
// same index, so a row's position must match its rotunro value. Example: Ritari's Voima {3, 2}
// rolls three dice plus 2, at most 3 * 6 + 2 = 20.
constexpr std::array<Rivi, rotuja> rivit = {{
    {"Ritari", {{{3, 2}, {3, 1}, {2, 3}, {2, 6}}}, 15},
    {"Haltia", {{{2, 0}, {3, 6}, {3, 2}, {2, 4}}}, 10},
    {"Kääpiö", {{{3, 2}, {2, 0}, {2, 0}, {3, 10}}}, 12},
    {"Hobitti", {{{1, 2}, {4, 4}, {2, 6}, {3, 0}}}, 8},
    {"Karhumies", {{{4, 0}, {1, 4}, {2, 0}, {3, 8}}}, 20},
    {"Liskomies", {{{3, 0}, {2, 0}, {2, 8}, {3, 4}}}, 18},
    {"Minotauri", {{{4, 10}, {1, 0}, {2, 0}, {3, 2}}}, 20},
    {"Örkki", {{{2, 4}, {3, 4}, {3, 0}, {2, 4}}}, 10},
    {"Goblin", {{{2, 0}, {4, 6}, {2, 4}, {2, 2}}}, 6},
    {"Gnolli", {{{4, 8}, {2, 0}, {1, 0}, {3, 4}}}, 18},
    {"Jäämies", {{{3, 0}, {1, 0}, {3, 6}, {3, 6}}}, 18},
    {"Kaamio", {{{2, 6}, {2, 0}, {2, 0}, {4, 6}}}, 19},
    {"Velhotar", {{{1, 0}, {3, 6}, {3, 6}, {3, 0}}}, 12},
    {"Velho", {{{2, 0}, {2, 0}, {4, 6}, {2, 6}}}, 13},
    {"Barbaari", {{{3, 4}, {3, 2}, {2, 0}, {2, 6}}}, 15},
    {"Jänis", {{{2, 0}, {4, 6}, {2, 0}, {2, 6}}}, 12},
    {"Druidi", {{{2, 0}, {2, 0}, {4, 6}, {2, 6}}}, 13},
    {"Kivihirviö", {{{5, 6}, {1, 0}, {1, 0}, {4, 6}}}, 25},
    {"Amatsoni", {{{3, 3}, {3, 3}, {2, 0}, {2, 6}}}, 14},
    {"Mystikko", {{{2, 0}, {2, 2}, {4, 4}, {2, 6}}}, 13},
    {"Goblinvelho", {{{1, 0}, {3, 6}, {4, 6}, {2, 0}}}, 6},
    {"Ninja", {{{2, 6}, {4, 0}, {2, 0}, {2, 6}}}, 15},
    {"Munkki", {{{2, 6}, {3, 0}, {2, 6}, {3, 0}}}, 17},
    {"Muumio", {{{2, 6}, {1, 0}, {2, 6}, {5, 0}}}, 20},
    {"Otus", {{{5, 6}, {1, 0}, {1, 0}, {3, 6}}}, 22},
    {"Noita", {{{2, 0}, {2, 0}, {4, 6}, {2, 6}}}, 14},
    {"Parantaja", {{{2, 0}, {3, 0}, {3, 6}, {2, 6}}}, 12},
    {"Kääpiövelho", {{{3, 0}, {1, 6}, {3, 4}, {3, 2}}}, 11},
    {"Peikko", {{{4, 6}, {2, 0}, {1, 0}, {3, 6}}}, 20},
    {"Rosvo", {{{2, 6}, {3, 4}, {2, 2}, {3, 0}}}, 14},
    {"Samooja", {{{2, 4}, {2, 4}, {2, 4}, {3, 0}}}, 15},
    {"Imp", {{{2, 0}, {3, 6}, {3, 6}, {2, 0}}}, 8},
    {"Tonttu", {{{1, 0}, {6, 8}, {2, 2}, {1, 2}}}, 2},
    {"Feenix", {{{2, 0}, {3, 0}, {3, 9}, {2, 3}}}, 13},
    {"Zombie", {{{4, 0}, {2, 0}, {1, 0}, {3, 12}}}, 17},
    {"Sumo", {{{3, 8}, {2, 0}, {2, 0}, {3, 4}}}, 23},
}};

// One skill bonus: `rivi` picks the kykylisa row and `laji` the column.
struct Taitolisa {
  int16_t rotu;
  int rivi;  // hyokkayslisa or torjuntalisa
  int laji;
  int16_t arvo;
};

// Weapon, dodge ([1][vaisto]) and spell resistance ([2][vaisto]) bonuses.
constexpr Taitolisa taitolisat[] = {
    {rotunro::ritari, hyokkayslisa, miekka, 10},     {rotunro::ritari, torjuntalisa, miekka, 5},
    {rotunro::haltia, hyokkayslisa, jousi, 10},      {rotunro::haltia, torjuntalisa, vaisto, 5},
    {rotunro::kaapio, hyokkayslisa, kirves, 10},     {rotunro::kaapio, hyokkayslisa, varsijousi, 5},
    {rotunro::hobitti, hyokkayslisa, jousi, 10},     {rotunro::hobitti, hyokkayslisa, vaisto, 5},
    {rotunro::karhumies, hyokkayslisa, nuija, 10},   {rotunro::karhumies, torjuntalisa, nuija, 5},
    {rotunro::liskomies, hyokkayslisa, keihas, 5},   {rotunro::liskomies, torjuntalisa, keihas, 10},
    {rotunro::minotauri, hyokkayslisa, nuija, 15},
    {rotunro::orkki, hyokkayslisa, miekka, 5},       {rotunro::orkki, torjuntalisa, miekka, 5},
    {rotunro::orkki, hyokkayslisa, jousi, 5},
    {rotunro::goblin, hyokkayslisa, jousi, 5},       {rotunro::goblin, hyokkayslisa, vaisto, 10},
    {rotunro::gnolli, hyokkayslisa, kirves, 10},     {rotunro::gnolli, torjuntalisa, kirves, 5},
    {rotunro::kaamio, hyokkayslisa, kirves, 10},     {rotunro::kaamio, torjuntalisa, vaisto, 5},
    {rotunro::barbaari, hyokkayslisa, keihas, 5},    {rotunro::barbaari, hyokkayslisa, miekka, 5},
    {rotunro::barbaari, hyokkayslisa, kirves, 5},    {rotunro::barbaari, hyokkayslisa, nuija, 5},
    {rotunro::janis, hyokkayslisa, miekka, 5},       {rotunro::janis, torjuntalisa, miekka, 5},
    {rotunro::janis, hyokkayslisa, jousi, 5},
    {rotunro::kivihirvio, hyokkayslisa, nyrkki, 10},
    {rotunro::amatsoni, hyokkayslisa, keihas, 5},    {rotunro::amatsoni, hyokkayslisa, miekka, 5},
    {rotunro::amatsoni, hyokkayslisa, kirves, 5},    {rotunro::amatsoni, hyokkayslisa, nuija, 5},
    {rotunro::goblinvelho, hyokkayslisa, vaisto, 5},
    {rotunro::ninja, hyokkayslisa, vaisto, 15},
    {rotunro::munkki, hyokkayslisa, nuija, 5},       {rotunro::munkki, torjuntalisa, nuija, 5},
    {rotunro::muumio, torjuntalisa, vaisto, 5},
    {rotunro::otus, hyokkayslisa, nyrkki, 15},
    {rotunro::kaapiovelho, hyokkayslisa, kirves, 5},
    {rotunro::peikko, hyokkayslisa, kirves, 5},      {rotunro::peikko, hyokkayslisa, nuija, 5},
    {rotunro::peikko, torjuntalisa, nuija, 5},
    {rotunro::rosvo, hyokkayslisa, miekka, 5},       {rotunro::rosvo, torjuntalisa, miekka, 5},
    {rotunro::rosvo, hyokkayslisa, varsijousi, 5},
    {rotunro::samooja, hyokkayslisa, miekka, 5},     {rotunro::samooja, hyokkayslisa, jousi, 5},
    {rotunro::imp, hyokkayslisa, vaisto, 10},        {rotunro::imp, torjuntalisa, vaisto, 5},
    {rotunro::tonttu, hyokkayslisa, vaisto, 15},
    {rotunro::zombie, hyokkayslisa, kirves, 15},
    {rotunro::sumo, hyokkayslisa, nyrkki, 15},
};

// One casting bonus: `tyyppi` picks the loitsulisa entry.
struct Loitsulisa {
  int16_t rotu;
  int tyyppi;
  int16_t arvo;
};

// Casting bonuses by spell type; Druidi's and Mystikko's blanket bonuses are set
// separately before these.
constexpr Loitsulisa loitsulisat[] = {
    {rotunro::jaamies, ime_kesto, 10},      {rotunro::jaamies, ime_mana, 10},
    {rotunro::velhotar, hyokkays, 5},       {rotunro::velhotar, parannus, 10},
    {rotunro::velhotar, suojaus, 10},       {rotunro::velhotar, voimakkuus, 10},
    {rotunro::velhotar, poista_taikuus, 10},
    {rotunro::velho, hyokkays, 10},         {rotunro::velho, hamays, 10},
    {rotunro::velho, pysaytys, 10},         {rotunro::velho, poista_taikuus, 10},
    {rotunro::mystikko, ime_mana, 10},
    {rotunro::goblinvelho, hyokkays, 10},   {rotunro::goblinvelho, hamays, 10},
    {rotunro::goblinvelho, pysaytys, 10},
    {rotunro::munkki, parannus, 5},
    {rotunro::muumio, hamays, 5},           {rotunro::muumio, ime_mana, 5},
    {rotunro::muumio, kirous, 5},
    {rotunro::noita, ime_kesto, 5},         {rotunro::noita, kirous, 15},
    {rotunro::parantaja, parannus, 15},     {rotunro::parantaja, siunaus, 5},
    {rotunro::kaapiovelho, suojaus, 10},
    {rotunro::samooja, parannus, 5},
    {rotunro::feenix, hyokkays, 15},
};

void asetaKaikkiLoitsulisat(Rotu& rotu, int16_t arvo) {
  // Writes types 1..loitsutyyppeja only; index 0 is left alone.
  for (int tyyppi = 1; tyyppi <= loitsutyyppeja; ++tyyppi) rotu.loitsulisa[tyyppi] = arvo;
}

// Unsigned byte order of the stored fields: the code page puts ä, ö and Ö after every
// plain letter.
bool aakkosissaEnnen(const Rotu& a, const Rotu& b) {
  // Compares byte by byte as unsigned values; when one name is a prefix of the other, the shorter
  // one comes first.
  return std::ranges::lexicographical_compare(a.nimi.tavut(), b.nimi.tavut(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

}  // namespace

Rotutaulukko alustaRodut() {
  // Starts value-initialized, so any bonus cell that no table names keeps that initial value.
  Rotutaulukko rodut{};
  for (std::size_t r = 0; r < rivit.size(); ++r) {
    const Rivi& rivi = rivit[r];
    Rotu& rotu = rodut[r];
    rotu.nimi = Teksti<20>{rivi.nimi};
    // k runs 1..4, so index 0 of noppia, sivuja and lisa is never set; heitot is 0-based, hence k
    // - 1.
    for (int k = 1; k <= 4; ++k) {
      const Noppaheitto& heitto = rivi.heitot[static_cast<std::size_t>(k - 1)];
      rotu.noppia[k] = heitto.noppia;
      rotu.sivuja[k] = sivuja;
      rotu.lisa[k] = heitto.lisa;
    }
    rotu.koko = rivi.koko;
  }
  // Assignment, not addition: a later entry for the same race, row and class would replace an
  // earlier one.
  for (const Taitolisa& t : taitolisat) rodut[t.rotu].kykylisa[t.rivi][t.laji] = t.arvo;
  // The blanket bonuses must come before loitsulisat, which overwrites single types: Mystikko's
  // ime_mana is first set to 5 and then to 10.
  asetaKaikkiLoitsulisat(rodut[rotunro::druidi], 5);
  asetaKaikkiLoitsulisat(rodut[rotunro::mystikko], 5);
  for (const Loitsulisa& l : loitsulisat) rodut[l.rotu].loitsulisa[l.tyyppi] = l.arvo;
  return rodut;
}

std::array<int16_t, rotuja> rotujenJarjestys(const Rotutaulukko& rodut) {
  std::array<int16_t, rotuja> jarjestys{};
  for (int16_t i = 0; i < rotuja; ++i) jarjestys[i] = i;
  // Sorts race numbers rather than races, and stable_sort keeps equal names in number order; the
  // table itself is left unchanged.
  std::ranges::stable_sort(jarjestys, [&](int16_t a, int16_t b) { return aakkosissaEnnen(rodut[a], rodut[b]); });
  return jarjestys;
}

int16_t heitaOminaisuus(Peli& peli, int16_t rotu, int k) {
  const Rotu& r = peli.luettelot.rodut[rotu];
  int summa = r.lisa[k];
  // Adds `noppia` throws of noppa(sivuja) to the bonus: Haltia's Nopeus {3, 6} with throws 4, 2
  // and 5 gives 17. Nothing here adds kestolisa.
  for (int i = 0; i < r.noppia[k]; ++i) summa += peli.noppa.noppa(r.sivuja[k]);
  return static_cast<int16_t>(summa);
}

int16_t rodunMaksimi(const Luettelot& luettelot, int16_t rotu, int k) {
  const Rotu& r = luettelot.rodut[rotu];
  // The highest possible throw, dice times sides plus the bonus, with kestolisa added for Kesto
  // alone. Kääpiö's Kesto {3, 10} gives 18 + 10 + kestolisa; k must be 1..4.
  const int maksimi = r.noppia[k] * r.sivuja[k] + r.lisa[k] + (k == ominaisuus_kesto ? kestolisa : 0);
  return static_cast<int16_t>(maksimi);
}

}  // namespace ulvera
