// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/naytto.h"

#include "core/luettelot.h"
#include "ui/lomakekentat.h"

namespace ulvera {
namespace {

// Builds a button that is enabled, visible and not bold, taking the caption by move; every button
// made in this file starts from it and only the fields changed afterwards differ.
Nappi nappi(std::string teksti) { return Nappi{std::move(teksti), true, true, false}; }

}  // namespace

// The constructor writes only the captions that never change; every other entry of cotsikot,
// hkuvat and the button arrays keeps its value-initialised default (empty text, black, visible
// Label; hidden portrait) until the rules fill it.
Lomakemalli::Lomakemalli() {
  // Captions that stand on the sheet as designed; values are filled for each gladiator.
  using namespace kentta;
  // Each pair is an index into cotsikot and the text placed there; the indices come from the
  // kentta namespace, the weapon captions through aseenNimi, so the sheet's layout, not this
  // list's order, decides where each text lands. Only the nyrkin_torjunta entry is a number rather
  // than a caption.
  const std::pair<std::size_t, const char*> kiinteat[] = {{rotu_otsikko, "Rotu"},
                                                          {palkka_otsikko, "Palkka"},
                                                          {ika_otsikko, "Ikä"},
                                                          {loukkaantunut_otsikko, "Loukkaantunut"},
                                                          {kaadot_otsikko, "Kaadot"},
                                                          {otteluja_otsikko, "Otteluja"},
                                                          {kesto_otsikko, "Kesto"},
                                                          {voima_otsikko, "Voima"},
                                                          {nopeus_otsikko, "Nopeus"},
                                                          {mana_otsikko, "Mana"},
                                                          {moraali_otsikko, "Moraali"},
                                                          {kunto_otsikko, "Kunto"},
                                                          {loitsut_otsikko, "Loitsut"},
                                                          {nyrkki_otsikko, "Nyrkki"},
                                                          {nyrkin_torjunta, "10"},
                                                          {aseenNimi(laji_keihas), "Keihäs"},
                                                          {aseenNimi(laji_miekka), "Miekka"},
                                                          {aseenNimi(laji_kirves), "Kirves"},
                                                          {aseenNimi(laji_nuija), "Nuija"},
                                                          {aseenNimi(laji_jousi), "Jousi"},
                                                          {aseenNimi(laji_varsijousi), "Varsijousi"},
                                                          {vaisto_otsikko, "Väistö"},
                                                          {loitsunvastustus_otsikko, "Loitsunvastustus"}};
  // Every index must be below cotsikot's 211 entries, because std::array's operator[] does not
  // check its argument.
  for (const auto& [indeksi, teksti] : kiinteat) cotsikot[indeksi].teksti = teksti;
  loitsu_label[0].teksti = "Osatut loitsut (loitsun heittotaito)";
  // loitsu_label[2] is left with empty text.
  loitsu_label[1].teksti = "Varusteet";
  vaikuttavat_loitsut = nappi("Gladiaattoriin vaikuttavat loitsut (Ei ole)");
}

// All of the panel's buttons are made through nappi; the lines below hide the ones not offered
// when a battle's commands are first shown.
Komentopaneeli::Komentopaneeli() {
  // OK stays hidden at first; in nappaimet.cpp Enter is taken as OK only while okOdottaa reports
  // it waiting, and every other battle key is refused then.
  isonappi = nappi("OK");
  isonappi.nakyva = false;
  // shoot holds four buttons; slot 1 has no caption, and slots 1 and 3 are hidden on the next
  // line.
  shoot = {nappi("Ammu"), nappi(""), nappi("Pikakierros"), nappi("Seuraava")};
  shoot[1].nakyva = shoot[3].nakyva = false;
  // The nine direction buttons form a 3 x 3 grid read row by row, matching suunta in
  // nappaimet.cpp: Home 0, Up 1, PageUp 2, Left 3, Clear 4, Right 5, End 6, Down 7, PageDown 8. So
  // Left gives suuntanappi[3], and only the middle one, index 4, carries a caption.
  const std::array<const char*, 9> suunnat = {"", "", "", "", "Pass", "", "", "", ""};
  for (std::size_t i = 0; i < suunnat.size(); ++i) suuntanappi[i] = nappi(suunnat[i]);
  // The spell caption is a Label, not a button, and starts hidden (the third field, nakyva, is
  // false).
  loitsinappi = Label{"Loitsi", musta, false};
  // All four spell buttons start hidden.
  for (auto& c : casting) c.nakyva = false;
  loppuun = nappi("Taistele loppuun");
}

Muodostelmapaneeli::Muodostelmapaneeli() {
  fosa_nappi = {nappi("Takaisin Päävalikkoon"), nappi("Katso vastustajan joukkuetta"), nappi("Tyhjennä muodostelma"),
                nappi("Tee muodostelma automaattisesti")};
  command1 = nappi("Taistelu Alkakoon!");
  // Only osalabel[2] gets text here; the other three labels stay empty.
  osalabel[2].teksti = "Taistelusta sivuun jääville gladiaattoreille maksetaan vain puolet palkasta.";
}

Naytto::Naytto() {
  // Design-time captions; the panels re-caption them as their screens open.
  const std::array<const char*, 12> city = {
      "Seuraava pelaaja / Aloita Taistelut", "Kauppa", "Majatalo", "Koulu", "Maagi",
      "Vuoden otteluohjelma", "Kuukauden vastustaja", "Sarjataulukot", "", "", "Muut joukkueet",
      "CUP-taulukko"};
  // The array's order must match the kaupunginnappi indices, e.g. kauppa = 1 opens "Kauppa" and
  // muut_joukkueet = 10 opens "Muut joukkueet".
  for (std::size_t i = 0; i < city.size(); ++i) kaupunki.cityb[i] = nappi(city[i]);
  kaupunki.cityb[8].nakyva = kaupunki.cityb[9].nakyva = false;  // no such buttons

  const std::array<const char*, 11> kauppa = {
      "Tee 20. tarjouksesi", "Jätä tarjousuvuoro väliin", "Pois", "Keihäät", "Miekat", "Kirveet",
      "Nuijat", "Varsijouset", "Jouset", "Haarniskat", "Tarjoukset"};
  // Eleven captions fill all eleven kauppab buttons, from the offer and skip buttons through the
  // weapon and armour categories to "Tarjoukset".
  for (std::size_t i = 0; i < kauppa.size(); ++i) lista.kauppab[i] = nappi(kauppa[i]);

  // advbutton starts empty, so this button becomes element 0, the way out of the school.
  koulu.advbutton.push_back(nappi("Pakenette kaupunkiin."));
  // A new screen model ticks Normaali, the entry that paivitaVaikeusvalikko ticks for difficulty
  // 0.
  tila(Komento::VaikeusNormaali).rastitettu = true;
}

void paivitaVaikeusvalikko(Naytto& naytto, int16_t vaikeus) {
  // The order runs from easy to impossible, so an entry's index is the difficulty plus one.
  constexpr std::array vaikeudet = {Komento::VaikeusHelppo, Komento::VaikeusNormaali, Komento::VaikeusVaikea,
                                    Komento::VaikeusMahdoton};
  for (std::size_t i = 0; i < vaikeudet.size(); ++i) {
    // Every entry is rewritten, so the previous tick is cleared. For vaikeus -1 only i = 0
    // (Helppo) is ticked; for 2 only i = 3 (Mahdoton). A value outside -1..2 leaves no entry
    // ticked.
    naytto.tila(vaikeudet[i]).rastitettu = static_cast<int>(i) - 1 == vaikeus;
  }
}

}  // namespace ulvera
