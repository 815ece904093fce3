// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/varusteet_tiedot.h"

#include "core/luettelot.h"
#include "core/teksti.h"
#include "economy/varusteet.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

constexpr std::string_view myyntikysymys = "HALUATKO MYYDÄ VARUSTEEN?";

// Shared head of both weapon texts: the class name looked up in lajinimet by laji, then the damage
// line built by vahinkoteksti.
std::string asetiedot(const Ase& ase, int16_t laji) {
  return "Aselaji : " + std::string{lajinimet[laji]} + "\nVahinko : " + vahinkoteksti(ase) + " pistettä\n";
}

// Used by weapon and armour boxes alike, so every price line reads the same.
std::string hintarivi(int16_t hinta) { return "Hinta :" + muunna(hinta) + " kr"; }

std::string lahiaseenTeksti(const Ase& ase, int16_t laji) {
  std::string teksti = asetiedot(ase, laji) + "Hyökkäysbonus (HB) :" + muunna(ase.hb) +
                       "\nPuolustusbonus (PB) :" + muunna(ase.pb) + "\n";
  // The fist's parry is fixed, so its line replaces the price it never has.
  if (laji == laji_nyrkki) return teksti + "Nyrkillä torjuntaprosentti on 10 eikä se kehity.";
  return teksti + hintarivi(ase.hinta);
}

// The price comes before the closing line here; any missile class other than laji_jousi gets the
// reload line.
std::string heittoaseenTeksti(const Ase& ase, int16_t laji) {
  const std::string teksti = asetiedot(ase, laji) + hintarivi(ase.hinta) + "\n";
  if (laji == laji_jousi) return teksti + "Jousella voi ampua joka vuoro.";
  return teksti + "Varsijousi täytyy ladata laukauksen jälkeen (kestää vuoron)" +
         " ennen kuin sillä voi ampua uudestaan.";
}

}  // namespace

// The fist is reported as row 1 of class 0 whatever row lahiase holds; any button other than 0 or
// 1 falls through to the armour.
Varuste napinVaruste(const Gladiaattori& gladiaattori, int16_t nappi) {
  if (nappi == varustenappi_lahiase) {
    if (gladiaattori.lahiase_laji == laji_nyrkki) return {laji_nyrkki, 1};
    return {gladiaattori.lahiase_laji, gladiaattori.lahiase};
  }
  if (nappi == varustenappi_heittoase) return {gladiaattori.heittoase_laji, gladiaattori.heittoase};
  return {laji_panssari, gladiaattori.panssari};
}

// Row 0 rules out both a missing missile weapon and "Vaatteet", and the class test rules out the
// fist.
bool myytavaVaruste(Varuste varuste) { return varuste.laji != laji_nyrkki && varuste.rivi != 0; }

Varustetieto varusteenTiedot(const Luettelot& luettelot, const Gladiaattori& gladiaattori, int16_t nappi) {
  const Varuste varuste = napinVaruste(gladiaattori, nappi);
  // Armour row 0 "Vaatteet" is read from the table like any other row, only marked unsellable.
  if (varuste.laji == laji_panssari) {
    const Panssari& panssari = luettelot.panssarit[varuste.rivi];
    return {panssari.nimi.trimmattu(), "Suojaa :" + muunna(panssari.pp) + " PP\n" + hintarivi(panssari.hinta),
            myytavaVaruste(varuste)};
  }
  // Handled before the table lookup, so the missing weapon's row 0 is never read from aseet.
  if (nappi == varustenappi_heittoase && varuste.rivi == 0) {
    return {"Heittoase", "Gladiaattorilla ei ole heittoasetta.", false};
  }
  const Ase& ase = luettelot.aseet[varuste.rivi][varuste.laji];
  const std::string teksti = onHeittoaselaji(varuste.laji) ? heittoaseenTeksti(ase, varuste.laji)
                                                           : lahiaseenTeksti(ase, varuste.laji);
  return {ase.nimi.trimmattu(), teksti, myytavaVaruste(varuste)};
}

bool naytaVarusteenTiedot(Peli& peli, int16_t nappi) {
  const Maailma& maailma = peli.maailma;
  const Gladiaattori& gladiaattori = lomakkeenGladiaattori(peli);
  const Varustetieto tieto = varusteenTiedot(peli.luettelot, gladiaattori, nappi);
  // Selling is offered only for the team whose turn it is and never on a battle screen; otherwise
  // the box only informs and the result is false.
  const bool voiMyyda =
      tieto.myytava && peli.naytto.lomake_joukkue == maailma.nykyjoukkue && !onTaisteluruutu(peli.vuoro.koodi);
  if (!voiMyyda) {
    peli.esitys.naytaViesti(tieto.teksti, tieto.otsikko);
    return false;
  }
  // The default answer is No, so dismissing the box does not sell.
  return peli.esitys.kysy(tieto.teksti + "\n\n\n" + std::string{myyntikysymys}, tieto.otsikko, Oletusvastaus::Ei);
}

}  // namespace ulvera
