// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/kauppa_lista.h"

#include <array>
#include <string_view>

#include "core/luettelot.h"
#include "peli/peli.h"
#include "core/teksti.h"
#include "economy/huutokauppa_lista.h"
#include "economy/kauppa.h"
#include "economy/varusteet.h"

namespace ulvera {
namespace {

// Hints indexed by category number 1..8, so entry 0 is an empty placeholder and never shown;
// kaupanVihje reads it only after onKategoria has accepted the number.
constexpr std::array<std::string_view, 9> vihjeet = {
    "",
    "Keihäät ovat halpoja, mutta niiden iskut eivät tönäise kohdetta.",
    "Miekan isku voi tönäistä jonkin verran.",
    "Kunnon kirveenisku tönäisee vastustajan kauaksi.",
    "Nuija tönäisee aseista parhaiten, mutta mokomat ovat melko kalliita.",
    "Jousella voi ampua joka vuoro, niin kauan kuin ammuksia (20 kpl) riittää.",
    "Varsijousi täytyy ladata, jotta sillä voi ampua toistamiseen.",
    "Kunnon panssarit pitävät joukkueen ja gladiaattorit koossa.",
    "Tarjouksessa (10%) olevat varusteet on merkitty listoissaan T:llä.",
};

// Labels in category order 1..8; naytaKauppa writes label i to kauppab[kategorianapit_alkaen + i],
// so button 3 opens category 1 and button 10 opens the offers.
constexpr std::array<std::string_view, 8> kategorianapit = {
    "Keihäs", "Miekka", "Kirves", "Nuija", "Jousi", "Varsijousi", "Panssarit", "Tarjoukset"};

// Appended to the price of the row that is this month's offer in its class.
constexpr std::string_view tarjousmerkki = " (T)";

// Valid categories run from 1 up to kauppa_tarjoukset, the offers being the last one; 0 and
// anything above are rejected.
bool onKategoria(int16_t k) { return k >= 1 && k <= kauppa_tarjoukset; }

// The month's offer row for a class, read from the world by class number.
int16_t tarjousrivi(const Peli& peli, int16_t laji) {
  return peli.maailma.kuukauden_tarjoukset[static_cast<std::size_t>(laji)];
}

// The price is whatever maksettavaHinta returns for the row; the mark only tells the player that
// this row is the class's current offer.
std::string hinta(const Peli& peli, int16_t laji, int16_t rivi) {
  std::string teksti = luku(maksettavaHinta(peli.luettelot, peli.maailma, laji, rivi));
  if (tarjousrivi(peli, laji) == rivi) teksti += tarjousmerkki;
  return teksti;
}

// Melee classes get five columns, including HB and PB; every other class gets three. The column
// starts match kaupanOtsikko, so the rows line up under the header.
std::string aserivi(const Peli& peli, int16_t laji, int16_t rivi) {
  const Ase& ase = peli.luettelot.aseet[rivi][laji];
  if (onLahiaselaji(laji)) {
    return listarivi({1, 20, 30, 35, 40}, {ase.nimi.trimmattu(), vahinkoteksti(ase), luku(ase.hb),
                                           luku(ase.pb), hinta(peli, laji, rivi)});
  }
  return listarivi({1, 27, 37}, {ase.nimi.trimmattu(), vahinkoteksti(ase), hinta(peli, laji, rivi)});
}

// One row per class from laji_keihas to laji_panssari, in class order. ostaValittu reads offer row
// position n back as class n, so this order is what ties a row to its class.
std::vector<std::string> tarjousrivit(const Peli& peli) {
  std::vector<std::string> rivit;
  for (int16_t laji = laji_keihas; laji <= laji_panssari; ++laji) {
    const int16_t rivi = tarjousrivi(peli, laji);
    rivit.push_back(listarivi(
        {1, 26, 36}, {esineenNimi(peli.luettelot, laji, rivi), luku(tarjoushinta(peli.luettelot, laji, rivi)),
                      luku(esineenHinta(peli.luettelot, laji, rivi))}));
  }
  return rivit;
}

// Number of rows now listed; it bounds every row index that selection or buying accepts.
int rivimaara(const Peli& peli) { return static_cast<int>(peli.naytto.lista.kauppalista.size()); }

// The buy button: the selected row for the gladiator on the sheet.
void ostaValittu(Peli& peli) {
  // naytaKauppa sets this to -1, so a purchase before any click is refused here with a message.
  const int valittu = peli.naytto.lista.valittu_rivi;
  if (valittu < 0 || valittu >= rivimaara(peli)) {
    peli.esitys.naytaViesti("Valitse ensin listasta tavara, jonka haluat ostaa.");
    return;
  }
  const int16_t kategoria = peli.naytto.kauppatila;
  // List positions are 0-based and catalogue rows 1-based. Outside the offers this 1-based
  // position is used directly as the catalogue row.
  const auto n = static_cast<int16_t>(valittu + 1);
  int16_t laji = kategoria;
  int16_t rivi = n;
  int16_t hinta = maksettavaHinta(peli.luettelot, peli.maailma, laji, rivi);
  // In the offers, position n is the class itself; the row is that class's offer row and the price
  // is the offer price, replacing the price computed above.
  if (kategoria == kauppa_tarjoukset) {
    laji = n;
    rivi = tarjousrivi(peli, laji);
    hinta = tarjoushinta(peli.luettelot, laji, rivi);
  }
  const Maailma& m = peli.maailma;
  // Buys for the current team and the gladiator on the sheet; the computer managers call the same
  // ostaVaruste with false as the last argument.
  ostaVaruste(peli, m.nykyjoukkue, m.nykyglad, laji, rivi, hinta, true);
}

}  // namespace

// Any category that is not melee, throw or armour gets the offers header, including numbers
// outside 1..8.
std::string kaupanOtsikko(int16_t kategoria) {
  if (onLahiaselaji(kategoria))
    return listarivi({1, 20, 30, 35, 40}, {"NIMI", "VAHINKO", "HB", "PB", "HINTA"});
  if (onHeittoaselaji(kategoria)) return listarivi({1, 27, 37}, {"NIMI", "VAHINKO", "HINTA"});
  if (kategoria == laji_panssari) return listarivi({1, 31, 40}, {"NIMI", "PP", "HINTA"});
  return listarivi({1, 26, 36}, {"NIMI", "TARJOUS", "NORMAALIHINTA"});
}

// Returns an empty list for a category that is none of the known kinds.
std::vector<std::string> kaupanRivit(const Peli& peli, int16_t kategoria) {
  if (kategoria == kauppa_tarjoukset) return tarjousrivit(peli);
  std::vector<std::string> rivit;
  if (kategoria == laji_panssari) {
    for (int16_t rivi = 1; rivi <= panssareita; ++rivi) {
      const Panssari& panssari = peli.luettelot.panssarit[rivi];
      // Armour rows with no protection points are left out of the list.
      if (panssari.pp == 0) continue;
      rivit.push_back(listarivi(
          {1, 31, 40}, {panssari.nimi.trimmattu(), luku(panssari.pp), hinta(peli, laji_panssari, rivi)}));
    }
    return rivit;
  }
  if (!onLahiaselaji(kategoria) && !onHeittoaselaji(kategoria)) return rivit;
  for (int16_t rivi = 1; rivi <= aseita_lajissa; ++rivi) {
    // Weapon rows whose name trims to empty are left out.
    if (!peli.luettelot.aseet[rivi][kategoria].nimi.trimmattu().empty())
      rivit.push_back(aserivi(peli, kategoria, rivi));
  }
  return rivit;
}

std::string kaupanVihje(int16_t kategoria) {
  return onKategoria(kategoria) ? std::string{vihjeet[static_cast<std::size_t>(kategoria)]} : std::string{};
}

// The shop always opens on the offers category.
void avaaKauppa(Peli& peli) {
  naytaKommentti(peli, "Kauppias toivottaa sinulle hyvää päivää.");
  naytaKauppa(peli, kauppa_tarjoukset);
}

// An invalid category changes nothing. Setting vuoro.koodi to Ruutu::Kauppa is what lets
// kauppaNappi and the row handlers accept input.
void naytaKauppa(Peli& peli, int16_t kategoria) {
  if (!onKategoria(kategoria)) return;
  Naytto& n = peli.naytto;
  peli.naytto.kauppatila = kategoria;
  peli.vuoro.koodi = Ruutu::Kauppa;
  n.paneeli = Paneeli::Lista;
  Listapaneeli& lista = n.lista;
  lista.saalis = "KAUPPA";
  for (std::size_t i = 0; i < kategorianapit.size(); ++i)
    lista.kauppab[kategorianapit_alkaen + i] = Nappi{std::string{kategorianapit[i]}};
  lista.kauppab[ostonappi] = Nappi{"Osta valittu tavara"};
  lista.kauppab[kaupan_poistumisnappi] = Nappi{"Poistu kaupasta"};
  // The information button belongs to the mage and stays hidden in the shop.
  lista.kauppab[tietonappi].nakyva = false;
  lista.kauppaselo = kaupanOtsikko(kategoria);
  lista.kauppalista = kaupanRivit(peli, kategoria);
  // The rows have just been replaced, so an old selection would point at the wrong item.
  lista.valittu_rivi = -1;
  naytaKommentti(peli, kaupanVihje(kategoria));
}

// Ignored unless the shop is the active screen, because maagiNappi handles the same kauppab
// indexes for the mage. Example: i = 10 gives 10 − 3 + 1 = category 8, the offers.
void kauppaNappi(Peli& peli, int i) {
  if (peli.vuoro.koodi != Ruutu::Kauppa) return;
  if (i == ostonappi) return ostaValittu(peli);
  if (i == kaupan_poistumisnappi) return palaaKaupunkiin(peli);
  if (i >= kategorianapit_alkaen && i < kategorianapit_alkaen + kauppa_tarjoukset)
    naytaKauppa(peli, static_cast<int16_t>(i - kategorianapit_alkaen + 1));
}

// A row index outside the list is ignored and the earlier selection is kept.
void valitseKaupanRivi(Peli& peli, int rivi) {
  if (peli.vuoro.koodi != Ruutu::Kauppa || rivi < 0 || rivi >= rivimaara(peli)) return;
  peli.naytto.lista.valittu_rivi = rivi;
}

// Same checks as a single click; the row is selected first so that ostaValittu buys exactly this
// row.
void tuplaklikkaaKaupanRivia(Peli& peli, int rivi) {
  if (peli.vuoro.koodi != Ruutu::Kauppa || rivi < 0 || rivi >= rivimaara(peli)) return;
  peli.naytto.lista.valittu_rivi = rivi;
  ostaValittu(peli);
}

}  // namespace ulvera
