#include "ui/naytto.h"

namespace ulvera {
namespace {

Nappi nappi(std::string teksti) { return Nappi{std::move(teksti), true, true}; }

}  // namespace

Naytto::Naytto() {
  // Design-time captions; the panels re-caption them as their screens open.
  const std::array<const char*, 12> city = {
      "Seuraava pelaaja / Aloita Taistelut", "Kauppa", "Majatalo", "Koulu", "Maagi",
      "Vuoden otteluohjelma", "Kuukauden vastustaja", "Sarjataulukot", "", "", "Muut joukkueet",
      "CUP-taulukko"};
  for (std::size_t i = 0; i < city.size(); ++i) kaupunki.cityb[i] = nappi(city[i]);
  kaupunki.cityb[8].nakyva = kaupunki.cityb[9].nakyva = false;  // no such buttons

  const std::array<const char*, 11> kauppa = {
      "Tee 20. tarjouksesi", "Jätä tarjousuvuoro väliin", "Pois", "Keihäät", "Miekat", "Kirveet",
      "Nuijat", "Varsijouset", "Jouset", "Haarniskat", "Tarjoukset"};
  for (std::size_t i = 0; i < kauppa.size(); ++i) lista.kauppab[i] = nappi(kauppa[i]);

  koulu.advbutton.push_back(nappi("Pakenette kaupunkiin."));
  tila(Komento::VaikeusNormaali).rastitettu = true;
}

}  // namespace ulvera
