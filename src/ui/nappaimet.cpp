#include "ui/nappaimet.h"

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

}  // namespace

bool nappainPainettu(Peli& peli, Nappain nappain) {
  if (nappain == Nappain::Esc) return peruKohteenValinta(peli);
  return false;
}

}  // namespace ulvera
