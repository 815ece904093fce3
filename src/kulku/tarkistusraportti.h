// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The world check's report: every broken rule as its kind and a text that names
// the place, the field and the value, e.g. "joukkue 3 glad 2: ika 40 ei ole välillä 20..35".

#include <cstddef>
#include <limits>
#include <string>
#include <type_traits>
#include <string_view>
#include <utility>
#include <vector>

#include "core/kiintea_teksti.h"
#include "kulku/maailman_tarkistus.h"
#include "peli/nimikysely.h"

namespace ulvera {

inline bool valilla(long long arvo, long long ala, long long yla) { return arvo >= ala && arvo <= yla; }

std::string tarkistusteksti(long long arvo);
std::string liukulukuteksti(float arvo);

// Where a check looks, e.g. "joukkue 3 glad 2": kept as names and numbers and made
// into text only for a report, so a world that keeps every rule costs no texts.
class Kohde {
 public:
  Kohde(const char* nimi) : nimi_(nimi) {}  // implicit: a bare "tila" or "pooli" is a place too
  Kohde(const char* nimi, long long numero) : nimi_(nimi), numero_(numero) {}
  Kohde(const char* nimi, long long numero, const char* tarkenne, long long tarkenteenNumero = ei_numeroa)
      : nimi_(nimi), numero_(numero), tarkenne_(tarkenne), tarkenteenNumero_(tarkenteenNumero) {}

  std::string teksti() const;
  friend std::string operator+(const Kohde& kohde, const std::string& loppu) { return kohde.teksti() + loppu; }
  friend std::string operator+(const Kohde& kohde, const char* loppu) { return kohde.teksti() + loppu; }

 private:
  static constexpr long long ei_numeroa = std::numeric_limits<long long>::min();
  const char* nimi_;
  long long numero_ = ei_numeroa;
  const char* tarkenne_ = nullptr;
  long long tarkenteenNumero_ = ei_numeroa;
};

inline Kohde gladiaattorinKohde(int16_t joukkue, int16_t glad) { return {"joukkue", joukkue, "glad", glad}; }

// A stored name: not blank, every byte a character the lists can show.
template <std::size_t N>
bool kelpaaTallennetuksiNimeksi(const Teksti<N>& nimi) {
  const std::string_view tavut{nimi.tavut().data(), N};
  return tavut.find_first_not_of(' ') != std::string_view::npos && kelpaaNimenTavuiksi(tavut);
}

// A field's name as text: given as it is, or built by a function only when a check
// fails, so that a world that keeps every rule costs no texts.
template <class Nimi>
std::string nimena(const Nimi& nimi) {
  if constexpr (std::is_invocable_v<const Nimi&>) {
    return nimi();
  } else {
    return std::string{nimi};
  }
}

class Raportti {
 public:
  void lisaa(Invariantti laji, std::string kuvaus) { rikkomukset_.push_back({laji, std::move(kuvaus)}); }

  template <class Nimi>
  void rajat(Invariantti laji, const Kohde& kohde, const Nimi& kentta, long long arvo, long long ala,
             long long yla) {
    if (valilla(arvo, ala, yla)) return;
    lisaa(laji, kohde + ": " + nimena(kentta) + " " + tarkistusteksti(arvo) + " ei ole välillä " +
                    tarkistusteksti(ala) + ".." + tarkistusteksti(yla));
  }

  template <class Nimi>
  void sama(Invariantti laji, const Kohde& kohde, const Nimi& kentta, long long arvo, long long odotettu) {
    if (arvo == odotettu) return;
    lisaa(laji, kohde + ": " + nimena(kentta) + " " + tarkistusteksti(arvo) + ", pitäisi olla " +
                    tarkistusteksti(odotettu));
  }

  std::vector<Rikkomus> tulos() && { return std::move(rikkomukset_); }

 private:
  std::vector<Rikkomus> rikkomukset_;
};

// A gladiator in a team or the pool, or his copy on the all-time list.
enum class Kopio : uint8_t { Elava, Listalla };

// What every copy of a gladiator record keeps, in a team, the recruit pool or the
// all-time list: race, name, attributes, skills, spells, equipment, age, counters.
void tarkistaGladiaattori(Raportti& r, const Luettelot& l, const Gladiaattori& g, const Kohde& kohde,
                          Kopio kopio = Kopio::Elava);

// Healed, re-equipped and without marks: true of every gladiator between the month
// start and the matches (not of an all-time list entry frozen when he left).
void tarkistaKunto(Raportti& r, const Gladiaattori& g, const Kohde& kohde);

}  // namespace ulvera
