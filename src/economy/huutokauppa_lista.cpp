// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/huutokauppa_lista.h"

#include <array>

#include "calendar/kaupunki.h"
#include "core/luettelot.h"
#include "core/teksti.h"
#include "economy/huutokauppa.h"
#include "economy/huutokauppa_saannot.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

// Entries of kauppab from this index on are the shop's category buttons; the auction screen uses
// only the first three (bid, pass, leave) and hides the rest.
constexpr int ensimmainen_kategorianappi = 3;

// The columns start at characters 1, 19, 32, 41 and 50.
std::string rivi(std::initializer_list<std::string> solut) { return listarivi({1, 19, 32, 41, 50}, solut); }

// Any index from 0 to joukkueita is accepted; any other index gives an empty name instead of
// indexing joukkueet.
std::string joukkueenNimi(const Maailma& m, int16_t t) {
  return t >= 0 && t <= joukkueita ? m.joukkueet[t].nimi.trimmattu() : std::string{};
}

// The upper bound is exclusive here, unlike the team check: a race index equal to rotuja gives an
// empty name.
std::string rodunNimi(const Luettelot& luettelot, int16_t rotu) {
  return rotu >= 0 && rotu < rotuja ? luettelot.rodut[rotu].nimi.trimmattu() : std::string{};
}

// The recruit on the sheet: the sheet shows scratch team 0's slot 0.
void naytaVarvattava(Peli& peli, int16_t i) {
  // Each call overwrites team 0's slot 0 with a copy of pool entry i; pool entries are 1-based, so
  // list row r shows entry r+1.
  peli.maailma.joukkueet[0].gladiaattorit[0] = peli.maailma.varvattavat[i];
  naytaLomake(peli, 0, 0);
}

// List rows are 0-based: with 3 recruits the valid rows are 0..2, while their pool entries are
// 1..3.
bool onRivi(const Maailma& m, int rivi) { return rivi >= 0 && rivi < m.varvattavia; }

}  // namespace

std::string varvattavienOtsikko() { return rivi({"NIMI", "ROTU", "VAATIMUS", "TARJOUS", "JOUKKUE"}); }

// The demand column is palkkakerroin times the salary, the least first bid; the bid and team
// columns stay "-" until onTarjottu holds.
std::string varvattavanRivi(const Peli& peli, int16_t i) {
  const Maailma& m = peli.maailma;
  const Gladiaattori& r = m.varvattavat[i];
  const bool tarjottu = onTarjottu(r);
  return rivi({r.nimi.trimmattu(), rodunNimi(peli.luettelot, r.rotu),
               luku(int32_t{palkkakerroin} * r.palkka) + " kr", tarjottu ? luku(tarjous(r)) + " kr" : "-",
               tarjottu ? joukkueenNimi(m, tarjoaja(r)) : "-"});
}

void paivitaVarvattavat(Peli& peli) {
  // The screen code must already be Huutokauppa, which is why naytaHuutokauppa sets it before
  // calling this.
  if (peli.vuoro.koodi != Ruutu::Huutokauppa) return;
  Listapaneeli& lista = peli.naytto.lista;
  lista.kauppalista.clear();
  // No rows are built while tekstit_luetaan is false, so the list stays empty then.
  for (int16_t i = 1; i <= peli.maailma.varvattavia && peli.naytto.tekstit_luetaan; ++i)
    lista.kauppalista.push_back(varvattavanRivi(peli, i));
  // A selection outside the pool falls back to row 0, or to -1 when the pool is empty;
  // naytaHuutokauppa then skips the sheet.
  if (!onRivi(peli.maailma, lista.valittu_rivi)) lista.valittu_rivi = peli.maailma.varvattavia > 0 ? 0 : -1;
}

void paivitaTarjousnapit(Peli& peli) {
  const Maailma& m = peli.maailma;
  const bool omaVuoro = huutokauppaKaynnissa(m) && m.tarjousvuoro == m.nykyjoukkue;
  auto& napit = peli.naytto.lista.kauppab;
  // On the team's own turn the label carries the round number; otherwise the button shows the
  // plain text and is disabled.
  napit[tarjousnappi] =
      Nappi{omaVuoro ? "Tee" + muunna(m.tarjouskierros) + ". tarjouksesi" : "Tee tarjous", omaVuoro};
  napit[ohitusnappi] = Nappi{"Jätä tarjousvuoro väliin", omaVuoro};
}

std::string huutokaupanVihje(const Maailma& m) {
  if (!huutokauppaKaynnissa(m)) {
    return "Tämän kuukauden tarjousvaihe on päättynyt ja värvätyt gladiaattorit ovat liittyneet uusiin "
           "joukkueisiinsa.";
  }
  // The round is shown against the total, for example 2/3 in the second of three rounds.
  return "Nyt on menossa tarjouskierros" + muunna(m.tarjouskierros) + "/" + luku(tarjouskierroksia) +
         " ja tarjousvuorossa oleva joukkue on " + joukkueenNimi(m, m.tarjousvuoro) + "." + "\n\n" +
         "Listassa ovat tarjouksia odottavat gladiaattorit." + "\n\n" +
         "Tee tarjoukset haluamallesi gladiaatoreille tai jätä tarjousvuorosi väliin. Taistelut voi aloittaa "
         "vasta kun kaikki tämän kuukauden tarjouskierrokset on käyty läpi.";
}

void naytaHuutokauppa(Peli& peli) {
  Naytto& n = peli.naytto;
  // This is set first, because paivitaVarvattavat returns at once unless the screen is
  // Huutokauppa.
  peli.vuoro.koodi = Ruutu::Huutokauppa;
  n.paneeli = Paneeli::Lista;
  // The gladiator menu stays off while the inn is open; palaaKaupunkiin turns it back on only for
  // a team with gladiators.
  n.valikkoKaytossa(Valikkonumero::Gladiaattori) = false;
  Listapaneeli& lista = n.lista;
  lista.saalis = "VÄRVÄTTÄVÄT GLADIAATTORIT";
  lista.kauppaselo = varvattavienOtsikko();
  for (std::size_t i = ensimmainen_kategorianappi; i < lista.kauppab.size(); ++i)
    lista.kauppab[i].nakyva = false;
  paivitaTarjousnapit(peli);
  lista.kauppab[poistumisnappi] = Nappi{"Pois"};
  // Resetting to row 0 lets paivitaVarvattavat change it to -1 when the pool is empty.
  lista.valittu_rivi = 0;
  paivitaVarvattavat(peli);
  // Row 0 is pool entry 1, so the first recruit goes on the sheet only when a row exists.
  if (lista.valittu_rivi >= 0) naytaVarvattava(peli, 1);
  naytaKommentti(peli, huutokaupanVihje(peli.maailma));
}

void valitseVarvattava(Peli& peli, int rivi) {
  // Clicks are ignored off the auction screen and on any row outside the pool.
  if (peli.vuoro.koodi != Ruutu::Huutokauppa || !onRivi(peli.maailma, rivi)) return;
  peli.naytto.lista.valittu_rivi = rivi;
  naytaVarvattava(peli, static_cast<int16_t>(rivi + 1));
}

void palaaKaupunkiin(Peli& peli) {
  Maailma& m = peli.maailma;
  if (m.joukkueet[m.nykyjoukkue].lkm > 0) peli.naytto.valikkoKaytossa(Valikkonumero::Gladiaattori) = true;
  // The sheet goes back from scratch team 0's recruit to the team's own slot 1.
  m.nykyglad = 1;
  naytaLomake(peli, m.nykyjoukkue, 1);
  naytaKaupunki(peli);
}

}  // namespace ulvera
