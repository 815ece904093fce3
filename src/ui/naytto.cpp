// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/naytto.h"

namespace ulvera {
namespace {

Nappi nappi(std::string teksti) { return Nappi{std::move(teksti), true, true, false}; }

}  // namespace

Lomakemalli::Lomakemalli() {
  // Captions that stand on the sheet as designed; values are filled for each gladiator.
  const std::pair<int, const char*> kiinteat[] = {
      {1, "Rotu"},        {59, "Palkka"},       {57, "Ikä"},     {55, "Loukkaantunut"}, {41, "Kaadot"},
      {54, "Otteluja"},   {16, "Kesto"},        {7, "Voima"},    {8, "Nopeus"},         {15, "Mana"},
      {3, "Moraali"},     {5, "Kunto"},         {13, "Loitsut"}, {210, "Nyrkki"},       {43, "10"},
      {21, "Keihäs"},     {22, "Miekka"},       {23, "Kirves"},  {24, "Nuija"},         {25, "Jousi"},
      {26, "Varsijousi"}, {14, "Väistö"},       {10, "Loitsunvastustus"}};
  for (const auto& [indeksi, teksti] : kiinteat) cotsikot[static_cast<std::size_t>(indeksi)].teksti = teksti;
  loitsu_label[0].teksti = "Osatut loitsut (loitsun heittotaito)";
  loitsu_label[1].teksti = "Varusteet";
  vaikuttavat_loitsut = nappi("Gladiaattoriin vaikuttavat loitsut (Ei ole)");
}

Komentopaneeli::Komentopaneeli() {
  isonappi = nappi("OK");
  isonappi.nakyva = false;
  shoot = {nappi("Ammu"), nappi(""), nappi("Pikakierros"), nappi("Seuraava")};
  shoot[1].nakyva = shoot[3].nakyva = false;
  const std::array<const char*, 9> suunnat = {"", "", "", "", "Pass", "", "", "", ""};
  for (std::size_t i = 0; i < suunnat.size(); ++i) suuntanappi[i] = nappi(suunnat[i]);
  loitsinappi = Label{"Loitsi", musta, false};
  for (auto& c : casting) c.nakyva = false;
  loppuun = nappi("Taistele loppuun");
}

Muodostelmapaneeli::Muodostelmapaneeli() {
  fosa_nappi = {nappi("Takaisin Päävalikkoon"), nappi("Katso vastustajan joukkuetta"), nappi("Tyhjennä muodostelma"),
                nappi("Tee muodostelma automaattisesti")};
  command1 = nappi("Taistelu Alkakoon!");
  osalabel[2].teksti = "Taistelusta sivuun jääville gladiaattoreille maksetaan vain puolet palkasta.";
}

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
