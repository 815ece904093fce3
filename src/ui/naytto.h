// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen model: what every window, panel and control shows right now. The
// rules write it; the desktop view only draws it, so tests can assert on what the
// player sees without a window.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/vakiot.h"
#include "core/vuoro.h"
#include "ui/valikko.h"

namespace ulvera {

// Screen codes: which working panel is active and how clicks and keys are read.
enum class Ikkuna : int16_t { Nimi, Paa };

// The working panel shown in the main window's stack.
enum class Paneeli : int16_t { Areena, Kaupunki, Lista, Koulu, Muodostelma };

struct Nappi {
  std::string teksti;
  bool kaytossa = true;
  bool nakyva = true;
  bool lihava = false;  // bold caption
};

struct Label {
  std::string teksti;
  Vari vari = musta;
  bool nakyva = true;
};

struct Valikkotila {
  bool kaytossa = true;
  bool rastitettu = false;
  std::string teksti;  // empty: the caption of the menu table
};

struct Otsikkorivi {
  std::array<std::string, 4> tekstit;  // team, date and round, money, race of the month
  std::array<Vari, 2> ruudut{vaaleanharmaa, vaaleanharmaa};  // the two small squares
  int16_t joukkue = 0;   // the team the strip speaks for
  bool puhuu = false;    // a team has been named: the texts are written (none before a game)
  bool ihminen = false;  // a human player's team
  Vari vari = musta;    // that team's colour
};

// The city buttons (cityb) by what they open; 8 and 9 stay hidden.
namespace kaupunginnappi {
inline constexpr int16_t lopetus = 0;  // "Seuraava pelaaja / Aloita Taistelut"
inline constexpr int16_t kauppa = 1;
inline constexpr int16_t majatalo = 2;
inline constexpr int16_t koulu = 3;
inline constexpr int16_t maagi = 4;
inline constexpr int16_t otteluohjelma = 5;
inline constexpr int16_t vastustaja = 6;
inline constexpr int16_t sarjataulukot = 7;
inline constexpr int16_t muut_joukkueet = 10;
inline constexpr int16_t cup = 11;
}  // namespace kaupunginnappi

// fcity
struct Kaupunkipaneeli {
  std::array<Nappi, 12> cityb;
  Nappi& nappi(int16_t i) { return cityb[static_cast<std::size_t>(i)]; }
  const Nappi& nappi(int16_t i) const { return cityb[static_cast<std::size_t>(i)]; }
  std::string johtop_labeli;
};

// fkauppa: the shop, inn and mage lists share it.
struct Listapaneeli {
  std::string saalis;
  std::string kauppaselo;
  std::vector<std::string> kauppalista;
  int valittu_rivi = -1;
  std::array<Nappi, 11> kauppab;
};

// fadv: the school's choices; advbutton(0) is the way out.
struct Koulupaneeli {
  std::vector<Nappi> advbutton;
  std::vector<std::string> hinnat;  // beside advbutton(i): what the choice costs now, "" for none
};

// One portrait hkuvat(i) of the sheet.
struct Muotokuva {
  bool nakyva = false;
  int16_t rotu = 0;      // the race picture
  bool kehys = false;    // the gladiator shown on the sheet
  bool ruksi = false;    // injured: two red lines across
};

// Frame1, the gladiator sheet. cotsikot holds every label of the sheet by its
// index, design-time captions included; only the ones the rules fill change.
struct Lomakemalli {
  Lomakemalli();

  std::array<Muotokuva, 10> hkuvat{};  // 1..9
  std::array<Label, 211> cotsikot{};
  std::array<Nappi, 3> varustenappi{};   // melee weapon, missile weapon, armour
  std::array<Nappi, 4> loitsunamiska{};  // spell slots 1..4
  std::array<Label, 3> loitsu_label{};
  Nappi vaikuttavat_loitsut;
};

// fcommands: the acting gladiator's commands during a battle.
struct Komentopaneeli {
  Komentopaneeli();

  std::string battlejoukkueet;
  Nappi isonappi;
  std::array<Nappi, 4> shoot{};
  std::array<Nappi, 9> suuntanappi{};
  Label loitsinappi;
  std::array<Nappi, 4> casting{};
  Nappi loppuun;  // "Taistele loppuun": quick rounds and OKs to the battle's end
};

// se(f): one battle figure, a race portrait on a square.
struct Hahmokuva {
  bool nakyva = false;
  int16_t rotu = 0;
  int16_t x = 0;  // square
  int16_t y = 0;
  bool kehys = false;  // the acting gladiator
  bool makaa = false;  // unconscious; ef(f) then shows the lying picture
};

// ef(f): the effect picture over figure f. A transient one is hidden again by the
// view 3200 ms after it was last shown; naytetty counts the showings so the view
// can restart its timer when the same picture comes again.
struct Efektikuva {
  enum class Sarja : int16_t { Efekti, Loitsuef };  // battleki.efekti(0..12) / loitsuef(0..10)
  bool nakyva = false;
  Sarja sarja = Sarja::Efekti;
  int16_t kuva = 0;
  bool ohimeneva = false;
  uint32_t naytetty = 0;
};

// What a figure's tooltip and endurance bar tell. Only the desktop view reads it,
// so it is filled on demand (paivitaHahmotiedot) rather than by every blow.
struct Hahmotieto {
  std::string nimi;
  std::string joukkue;
  std::string rotu;
  std::string kunto;                     // the condition word
  std::vector<std::string> vaikutukset;  // spells in effect, with their rounds left
  int16_t kesto_nyt = 0;
  int16_t kesto = 0;
  int16_t kuntoluokka = 0;  // 1 unhurt .. 5 unconscious, as the condition words go
};

// fbattle: the arena background ataustat(tausta) with the twelve figures.
// Figures 0..5 belong to side 1, 6..11 to side 2.
struct Areenamalli {
  int16_t tausta = 0;
  std::array<Hahmokuva, taistelupaikkoja> se{};
  std::array<Efektikuva, taistelupaikkoja> ef{};
  std::array<std::string, 2> puolen_nimi{};  // the teams of side 1 and side 2
  std::array<Vari, 2> puolen_vari{musta, musta};
  std::array<Hahmotieto, taistelupaikkoja> tiedot{};
};

// Every commentary text in order, the newest last, so the view can keep a log of
// them. A ring of the latest ones: the view catches up after each command.
struct Kommenttiloki {
  static constexpr std::size_t koko = 64;
  std::array<std::string, koko> rivit{};
  uint64_t yhteensa = 0;  // texts ever written; text n (0-based) sits at rivit[n % koko]

  void lisaa(const std::string& teksti) { rivit[yhteensa++ % koko] = teksti; }
};

// One picture of the formation panel: a race portrait, or battleki.sekakuvat(0)
// when empty. A picture that can be dragged carries its portrait as drag icon.
struct Muodostelmakuva {
  bool tyhja = true;
  int16_t rotu = 0;
  bool kaytossa = false;     // enabled and draggable
  bool ruksi = false;        // unavailable: two red lines across
  bool kohdistettu = false;  // the chosen gladiator (keys or a click), framed on the bench and on his place
  int16_t sijoitettu = 0;    // on the bench: the place 1..6 he stands on, 0 for none
};

// fosa, the formation panel. Drag tags: bench picture muotit(i) carries slot i + 1
// ("1".."9"), place muoto(k) carries k + 11 ("11".."16").
struct Muodostelmapaneeli {
  Muodostelmapaneeli();

  std::array<Muodostelmakuva, 6> muoto{};   // places 1..6; 0..2 the front row, facing the enemy
  std::array<Muodostelmakuva, 9> muotit{};  // the bench, slots 1..9
  std::array<Nappi, 4> fosa_nappi{};
  Nappi command1;                           // "Taistelu Alkakoon!"
  std::array<Label, 4> osalabel{};
  int16_t valinta = 0;  // the chosen bench slot 1..lkm, 0 when the bench is empty
  // The chosen one was picked up by a click: the next click on a place puts him there,
  // even where another stands.
  bool nostettu = false;
  std::string ohje;  // how the panel is used, under the bench
};

// Ulvera4, the title window: "Jatka" is offered while an autosave loads, with a
// line under it that tells whose game and which month it continues.
struct Nimiikkunamalli {
  Nappi jatka{"Jatka", true, false, false};
  std::string jatkettava;  // "Sudet, Maaliskuu 903 AD"
  std::string jatkopolku;  // the autosave "Jatka" opens
};

struct Naytto {
  Naytto();

  // Shown from the game's Vuoro (paivitaNaytto): the view reads the screen code here.
  Ruutu koodi = Ruutu::Huutokauppa;
  Ikkuna ikkuna = Ikkuna::Nimi;
  Paneeli paneeli = Paneeli::Kaupunki;
  bool lomake_nakyva = false;  // Frame1, the gladiator sheet
  bool tahtayskursori = false;  // crosshair while a target is chosen
  bool ohjelma_loppuu = false;  // the program is to close
  // Whether anybody reads the recruit list's rows. The simulator has no view and turns
  // it off, so they are not built; the state behind them is kept. (The sheet is written
  // only when a view refreshes the screens, which the simulator never does.)
  bool tekstit_luetaan = true;

  // What the screens are showing that the rules read back: the sheet's team and
  // slot, a team inspected instead of the own one (0: none), the shop list's
  // category. A new or loaded game starts them afresh (unohdaKatselu).
  int16_t lomake_joukkue = 0;
  int16_t lomake_glad = 0;
  int16_t katseltava = 0;
  int16_t kauppatila = 0;

  Otsikkorivi otsikkorivi;
  std::string teksti;  // the commentary line of Frame2
  Kommenttiloki loki;  // every text the commentary line has shown

  std::array<bool, 6> valikot_kaytossa{true, true, true, true, true, true};
  std::array<Valikkotila, komentoja> valikko{};

  Kaupunkipaneeli kaupunki;
  Listapaneeli lista;
  Koulupaneeli koulu;
  Lomakemalli lomake;
  Komentopaneeli komennot;
  Areenamalli areena;
  Muodostelmapaneeli muodostelma;
  Nimiikkunamalli nimiikkuna;

  void unohdaKatselu() { lomake_joukkue = lomake_glad = katseltava = kauppatila = 0; }
  Valikkotila& tila(Komento k) { return valikko[static_cast<std::size_t>(k)]; }
  const Valikkotila& tila(Komento k) const { return valikko[static_cast<std::size_t>(k)]; }
  bool& valikkoKaytossa(Valikkonumero v) { return valikot_kaytossa[static_cast<std::size_t>(v)]; }
};

// Ticks the menu entry of the difficulty level (-1 easy .. 2 impossible), no other.
void paivitaVaikeusvalikko(Naytto& naytto, int16_t vaikeus);

}  // namespace ulvera
