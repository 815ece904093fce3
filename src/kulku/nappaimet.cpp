// SPDX-License-Identifier: GPL-3.0-or-later
#include "kulku/nappaimet.h"

#include "battle/vuorot.h"
#include "calendar/muodostelma.h"
#include "core/vakiot.h"
#include "peli/peli.h"
#include "peli/sallitut.h"

namespace ulvera {
namespace {

bool peruKohteenValinta(Peli& peli) {
  if (!sallittu(peli, Syote::KohteenPeruutus)) return false;
  peli.vuoro.koodi = Ruutu::Taistelu;
  peli.naytto.tahtayskursori = false;
  naytaKommentti(peli, "No ei sitten, jos kerran muutit mielesi.");
  return true;
}

// Direction 0..8 of a key, -1 for a key that is no direction. The view hands the
// keypad's digits in as the keys that share their direction.
int suunta(Nappain nappain) {
  switch (nappain) {
    case Nappain::Home: return 0;
    case Nappain::Ylos: return 1;
    case Nappain::PageUp: return 2;
    case Nappain::Vasen: return 3;
    case Nappain::Clear: return 4;
    case Nappain::Oikea: return 5;
    case Nappain::End: return 6;
    case Nappain::Alas: return 7;
    case Nappain::PageDown: return 8;
    default: return -1;
  }
}

// Battle keys act only while the battle waits for a command; while OK is shown
// only Enter does, and L, which presses OK itself.
bool taistelunNappain(Peli& peli, Nappain nappain) {
  if (!sallittu(peli, Syote::Taistelunappaimet)) return false;
  if (nappain == Nappain::L) {
    taisteleLoppuun(peli);
    return true;
  }
  if (okOdottaa(peli)) {
    if (nappain != Nappain::Enter) return false;
    taisteluOk(peli);
    return true;
  }
  if (!sallittu(peli, Syote::Taistelukomento)) return false;
  if (const int s = suunta(nappain); s >= 0) {
    suuntanappi(peli, s);
    return true;
  }
  if (nappain == Nappain::A) {
    ammuNappi(peli);
    return true;
  }
  if (nappain == Nappain::P) {
    pikakierros(peli);
    return true;
  }
  return false;
}

// Place 1..6 of a digit key, 0 for any other key.
int paikka(Nappain nappain) {
  const int n = static_cast<int>(nappain) - static_cast<int>(Nappain::Numero1) + 1;
  return n >= 1 && n <= muodostelmapaikkoja ? n : 0;
}

// How many bench pictures a key moves the formation's choice, 0 for a key that does not.
int penkkiaskel(Nappain nappain) {
  switch (nappain) {
    case Nappain::Vasen:
    case Nappain::Ylos: return -1;
    case Nappain::Oikea:
    case Nappain::Alas: return 1;
    case Nappain::Home: return -maksimijoukkue;
    case Nappain::End: return maksimijoukkue;
    default: return 0;
  }
}

// The formation panel's keys stand in for its drags: the arrows choose a gladiator
// on the bench, a digit puts him on that place, Delete takes him off. Enter is left
// to the focused button, which is "Taistelu Alkakoon!" as the panel opens.
bool muodostelmanNappain(Peli& peli, Nappain nappain) {
  if (!sallittu(peli, Syote::Muodostelma)) return false;
  if (const int p = paikka(nappain); p != 0) {
    asetaValittuPaikalle(peli, p);
  } else if (const int askel = penkkiaskel(nappain); askel != 0) {
    siirraPenkinValintaa(peli, askel);
  } else if (nappain == Nappain::Poisto) {
    poistaValittuPaikalta(peli);
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool nappainPainettu(Peli& peli, Nappain nappain) {
  if (nappain == Nappain::Esc) return peruKohteenValinta(peli);
  return taistelunNappain(peli, nappain) || muodostelmanNappain(peli, nappain);
}

}  // namespace ulvera
