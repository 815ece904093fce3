#include "ui/nappaimet.h"

#include "battle/vuorot.h"
#include "core/peli.h"

namespace ulvera {
namespace {

bool peruKohteenValinta(Peli& peli) {
  if (!valitaanKohdetta(peli.naytto.koodi)) return false;
  peli.naytto.koodi = Ruutu::Taistelu;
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
// only Enter does.
bool taistelunNappain(Peli& peli, Nappain nappain) {
  if (peli.naytto.koodi != Ruutu::Taistelu) return false;
  if (okOdottaa(peli)) {
    if (nappain != Nappain::Enter) return false;
    taisteluOk(peli);
    return true;
  }
  if (!komentoSallittu(peli)) return false;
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

}  // namespace

bool nappainPainettu(Peli& peli, Nappain nappain) {
  if (nappain == Nappain::Esc) return peruKohteenValinta(peli);
  return taistelunNappain(peli, nappain);
}

}  // namespace ulvera
