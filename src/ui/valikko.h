// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu bar of the main window as data: every menu and entry in order, with its
// control name, caption, shortcut and the command it gives. The desktop game builds
// its menus from this table, so the entries exist in one place only.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace ulvera {

enum class Komento : int16_t {
  UusiPeli,
  Avaa,
  Tallenna,
  Lopeta,
  VaikeusHelppo,
  VaikeusNormaali,
  VaikeusVaikea,
  VaikeusMahdoton,
  Pelaaja1,
  Pelaaja2,
  Pelaaja3,
  Pelaaja4,
  JoukkueenNimi,
  Eroa,
  UusiPelaaja,
  GladiaattorinNimi,
  UnohdaLoitsu,
  AnnaPotkut,
  KaikkienAikojenKaadot,
  Kaadot,
  Moraali,
  Kovuus,
  Palkka,
  KaatojaOttelu,
  Otteluja,
  KalleimmatVarusteet,
  Voima,
  Nopeus,
  Mana,
  Kesto,
  Meleehyokkays,
  Torjunta,
  Heittoasehyokkays,
  Vaisto,
  LoitsunHeittotaito,
  LoitsujenVastustamiskyky,
  Mestaruudet,
  CupVoitot,
  Voittoprosentit,
  Kovuusindeksit,
  Palkkamenot,
  Historia,
  Ohje,
  Rotutaulu,
  Tietoja,
  Erotin,  // a separator line, not a command
};
inline constexpr int komentoja = static_cast<int>(Komento::Erotin);

struct Valikkorivi {
  std::string_view kontrolli;  // control name, e.g. "menu_kaadot"
  std::string_view teksti;     // caption; "-" for a separator
  std::string_view pikanappain;  // "F5", "Ctrl+K" or empty
  Komento komento;
};

struct Valikko {
  std::string_view kontrolli;  // e.g. "filemenu"
  std::string_view teksti;     // caption with its mnemonic, e.g. "&Tiedosto"
  std::span<const Valikkorivi> rivit;
};

enum class Valikkonumero : int16_t { Tiedosto, Vaikeustaso, Pelaaja, Gladiaattori, Tilastot, Apua };

// The six menus of the menu bar, in order.
std::span<const Valikko> valikkopalkki();

}  // namespace ulvera
