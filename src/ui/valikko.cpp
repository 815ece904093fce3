// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/valikko.h"

namespace ulvera {
namespace {

using K = Komento;

// File menu rows in display order; each row holds a control name, a caption, a shortcut (empty
// here) and a command, and a "-" caption paired with Komento::Erotin gives a separator line rather
// than a command.
constexpr Valikkorivi tiedosto[] = {
    {"uusi_peli", "Uusi peli", "", K::UusiPeli},
    {"load", "Avaa...", "", K::Avaa},
    {"save_as", "Tallenna...", "", K::Tallenna},
    {"tyhja", "-", "", K::Erotin},
    {"quit", "Lopeta", "", K::Lopeta},
};

// Difficulty menu: the control name suffixes 0 to 3 follow the same order as VaikeusHelppo to
// VaikeusMahdoton.
constexpr Valikkorivi vaikeustaso[] = {
    {"menu_vaikeus_0", "Helppo", "", K::VaikeusHelppo},
    {"menu_vaikeus_1", "Normaali", "", K::VaikeusNormaali},
    {"menu_vaikeus_2", "Vaikea", "", K::VaikeusVaikea},
    {"menu_vaikeus_3", "Mahdoton", "", K::VaikeusMahdoton},
};

// Player menu: F5 to F8 pick players 1 to 4. Each of the three separators still has its own
// control name, different from the others in this menu.
constexpr Valikkorivi pelaaja[] = {
    {"menu_pelaaja_0", "Pelaaja 1", "F5", K::Pelaaja1},
    {"menu_pelaaja_1", "Pelaaja 2", "F6", K::Pelaaja2},
    {"menu_pelaaja_2", "Pelaaja 3", "F7", K::Pelaaja3},
    {"menu_pelaaja_3", "Pelaaja 4", "F8", K::Pelaaja4},
    {"tyhma", "-", "", K::Erotin},
    {"menu_jounimi", "Vaihda joukkueen nimi", "", K::JoukkueenNimi},
    {"tyhmin", "-", "", K::Erotin},
    {"menu_eroa", "Jätä eroanomus", "", K::Eroa},
    {"noaikatyhma", "-", "", K::Erotin},
    {"menu_uusipelaaja", "Uusi pelaaja", "", K::UusiPelaaja},
};

// Gladiator menu: three commands, split by two separators.
constexpr Valikkorivi gladiaattori[] = {
    {"menu_uusinimi", "Vaihda gladiaattorin nimi", "", K::GladiaattorinNimi},
    {"menu_seppe", "-", "", K::Erotin},
    {"menu_unohdaloitsu", "Unohda loitsu", "", K::UnohdaLoitsu},
    {"menu_viiva", "-", "", K::Erotin},
    {"menu_annapotkut", "Anna potkut", "", K::AnnaPotkut},
};

// Statistics menu: 29 rows in groups split by separators, and only some rows carry a Ctrl
// shortcut. Control names are used exactly as written, including the non-ASCII one
// "menu_kyvytväistö".
constexpr Valikkorivi tilastot[] = {
    {"menu_kaikkikaadot", "Kaikkien aikojen kaadot", "Ctrl+A", K::KaikkienAikojenKaadot},
    {"menu_tt", "-", "", K::Erotin},
    {"menu_kaadot", "Kaadot", "Ctrl+K", K::Kaadot},
    {"menu_moraali", "Moraali", "", K::Moraali},
    {"menu_kovvuuss", "Kovuus", "Ctrl+U", K::Kovuus},
    {"menu_palkka", "Palkka", "Ctrl+P", K::Palkka},
    {"menu_kaadototte", "Kaatoja / ottelu", "Ctrl+O", K::KaatojaOttelu},
    {"menu_otteluja", "Otteluja", "Ctrl+T", K::Otteluja},
    {"menu_varpar", "Kalleimmat varusteet", "Ctrl+V", K::KalleimmatVarusteet},
    {"menu_t1t", "-", "", K::Erotin},
    {"menu_voima", "Voima", "", K::Voima},
    {"menu_nopeus", "Nopeus", "", K::Nopeus},
    {"menu_mana", "Mana", "", K::Mana},
    {"menu_kesto", "Kesto", "", K::Kesto},
    {"menu_tt1", "-", "", K::Erotin},
    {"menu_kyvytmelee", "Meleehyökkäys", "", K::Meleehyokkays},
    {"menu_kyvyttorjunta", "Torjunta", "", K::Torjunta},
    {"menu_kyvytheitto", "Heittoasehyökkäys", "", K::Heittoasehyokkays},
    {"menu_kyvytväistö", "Väistö", "", K::Vaisto},
    {"menu_loheta", "Loitsun heittotaito", "", K::LoitsunHeittotaito},
    {"menu_kyvytlv", "Loitsujen vastustamiskyky", "", K::LoitsujenVastustamiskyky},
    {"menu_t", "-", "", K::Erotin},
    {"menu_mestaruus", "Mestaruudet", "", K::Mestaruudet},
    {"menu_cupvoitot", "CUP-voitot", "", K::CupVoitot},
    {"menu_jouvoittoind", "Joukkueiden voittoprosentit", "", K::Voittoprosentit},
    {"menu_joukovuus", "Joukkueiden kovuusindeksit", "Ctrl+J", K::Kovuusindeksit},
    {"menu_joupalkka", "Joukkueiden palkkamenot", "Ctrl+Y", K::Palkkamenot},
    {"menu_th", "-", "", K::Erotin},
    {"menu_historia", "Historia", "Ctrl+H", K::Historia},
};

// Help menu: F1 opens the help, and two separators set the race table apart.
constexpr Valikkorivi apua[] = {
    {"apumenu_helppitiedosto", "Ohje", "F1", K::Ohje},
    {"menuseparoija", "-", "", K::Erotin},
    {"apumenu_rotuomin", "Rotujen ominaisuudet", "", K::Rotutaulu},
    {"menunseparaattorihantaa", "-", "", K::Erotin},
    {"abouts", "Tietoja...", "", K::Tietoja},
};

// The six menus appear in the same order as Valikkonumero, from Tiedosto to Apua, so casting a
// Valikkonumero to an index selects its menu. Each rivit span is built from one of the arrays
// above. The & in a caption marks its mnemonic letter.
constexpr Valikko valikot[] = {
    {"filemenu", "&Tiedosto", tiedosto},
    {"menunimi_vaikeustaso", "&Vaikeustaso", vaikeustaso},
    {"menunimi_pelaaja", "&Pelaaja", pelaaja},
    {"menunimi_gladiaattori", "&Gladiaattori", gladiaattori},
    {"menunimi_tilastot", "T&ilastot", tilastot},
    {"menunimi_apua", "&Apua", apua},
};

}  // namespace

// Returns a span over the constexpr table, which has static storage, so the span stays valid for
// the whole program.
std::span<const Valikko> valikkopalkki() { return valikot; }

}  // namespace ulvera
