// SPDX-License-Identifier: GPL-3.0-or-later
#include "peli/sallitut.h"

#include "peli/peli.h"

namespace ulvera {
namespace {

// While the month's matches run no file is opened or saved, no player steps in and
// no gladiator is renamed, made to forget or dismissed, whatever a menu shows.
bool ottelujenAikanaKielletty(Komento komento) {
  // Any command not listed here stays allowed during the matches as far as the menus allow it.
  switch (komento) {
    case Komento::Avaa:
    case Komento::Tallenna:
    case Komento::Pelaaja1:
    case Komento::Pelaaja2:
    case Komento::Pelaaja3:
    case Komento::Pelaaja4:
    case Komento::JoukkueenNimi:
    case Komento::Eroa:
    case Komento::UusiPelaaja:
    case Komento::GladiaattorinNimi:
    case Komento::UnohdaLoitsu:
    case Komento::AnnaPotkut:
      return true;
    default:
      return false;
  }
}

bool valikostaKaytossa(const Naytto& naytto, Komento komento) {
  // Every menu row holding the command is checked: one disabled menu, or the command's own
  // disabled state, refuses it, and a command in no menu at all is allowed.
  for (const Valikko& valikko : valikkopalkki()) {
    for (const Valikkorivi& rivi : valikko.rivit) {
      if (rivi.komento != komento) continue;
      // The menu's place in the bar, taken from its address, indexes naytto.valikot_kaytossa.
      const auto v = static_cast<std::size_t>(&valikko - valikkopalkki().data());
      if (!naytto.valikot_kaytossa[v] || !naytto.tila(komento).kaytossa) return false;
    }
  }
  return true;
}

bool ihmisenGladiaattoriToimii(const Maailma& m) {
  // nykyglad 0 means no gladiator is acting; otherwise the acting gladiator's team must have
  // tietokone 0.
  return m.nykyglad != 0 && m.joukkueet[m.nykyjoukkue].tietokone == 0;
}

}  // namespace

bool taisteluKaynnissa(const Peli& peli) {
  const Taistelutila& t = peli.maailma.taistelu;
  // All three must hold: a second side is set, no winner yet, and the wait code is a battle
  // screen.
  return t.taistelupuolet[1] != 0 && t.voittaja == 0 && onTaisteluruutu(peli.vuoro.koodi);
}

bool sallittu(const Peli& peli, Syote syote) {
  const Vuoro& v = peli.vuoro;
  switch (syote) {
    case Syote::Kaupunki:
      return v.koodi == Ruutu::Kaupunki;
    case Syote::Koulu:
      return v.koodi == Ruutu::Koulu;
    case Syote::Muodostelma:
      return v.koodi == Ruutu::Muodostelma;
    case Syote::Taistelunappaimet:
      // Exact equality with Ruutu::Taistelu, unlike the onTaisteluruutu test behind the two cases
      // below, so these keys stop on any other screen code.
      return v.koodi == Ruutu::Taistelu;
    case Syote::TaistelunOk:
      // ok_odottaa splits the two battle inputs: while OK is awaited no command is taken, and the
      // other way round.
      return taisteluKaynnissa(peli) && v.ok_odottaa;
    case Syote::Taistelukomento:
      return taisteluKaynnissa(peli) && !v.ok_odottaa && ihmisenGladiaattoriToimii(peli.maailma);
    case Syote::KohteenPeruutus:
      return valitaanKohdetta(v.koodi);
  }
  // Reached only by a value outside the enum.
  return false;
}

bool sallittu(const Peli& peli, Komento komento) {
  // The match-time ban comes first, so it refuses a command even when its menu entry is enabled.
  if (peli.vuoro.ottelut_kaynnissa && ottelujenAikanaKielletty(komento)) return false;
  return valikostaKaytossa(peli.naytto, komento);
}

}  // namespace ulvera
