// SPDX-License-Identifier: GPL-3.0-or-later
#include "kulku/komennot.h"

#include <string>

#include "calendar/kaupunki.h"
#include "calendar/kuukausi.h"
#include "calendar/muut_joukkueet.h"
#include "calendar/ottelupaiva.h"
#include "calendar/pelaajat.h"
#include "core/ohjelma.h"
#include "core/vakiot.h"
#include "economy/huutokauppa.h"
#include "economy/kauppa_lista.h"
#include "economy/maagi.h"
#include "economy/potkut.h"
#include "kulku/automaattitallennus.h"
#include "kulku/tallennus.h"
#include "kulku/uusi_peli.h"
#include "peli/otsikkorivi.h"
#include "peli/peli.h"
#include "peli/sallitut.h"
#include "races/nimen_vaihto.h"
#include "races/rotutaulu.h"
#include "sivut/historia.h"
#include "sivut/tilastot.h"

namespace ulvera {
namespace {

// Asked only when quitting would lose something since the last save.
constexpr const char* lopetuskysymys =
    "Peliä ei ole tallennettu viimeisten muutosten jälkeen.\n\nHaluatko varmasti lopettaa?";

// Stores the difficulty in the world first, then refreshes the difficulty menu from that stored
// value, so the menu always shows what the world holds.
void asetaVaikeus(Peli& peli, int16_t vaikeus) {
  peli.maailma.vaikeus = vaikeus;
  paivitaVaikeusvalikko(peli.naytto, peli.maailma.vaikeus);
}

// A file gone since the title window opened fails like any file that will not load:
// the error, and the title window stays.
void jatka(Peli& peli) {
  // The button is hidden when no autosave loaded, and a hidden button does nothing here.
  if (!peli.naytto.nimiikkuna.jatka.nakyva) return;
  avaaNimiIkkunasta(peli, peli.naytto.nimiikkuna.jatkopolku);
  // The title window is rebuilt whether or not the open succeeded. If the file failed to load, the
  // autosaves are scanned again, so "Jatka" can disappear or point to another save.
  naytaNimiIkkuna(peli);
}

// The team whose turn the continued game starts with, as its header will show it.
std::string jatkonSeloste(const Maailma& m) {
  const std::string paivays = kuukausiJaVuosi(m.kuukausi, m.vuosi);
  // A turn index outside 1..joukkueita, such as 0, gives only the month and year. Checking the
  // range first keeps joukkueet from being indexed out of range.
  if (m.nykyjoukkue < 1 || m.nykyjoukkue > joukkueita) return paivays;
  return m.joukkueet[m.nykyjoukkue].nimi.trimmattu() + ", " + paivays;
}

}  // namespace

std::string tietojaTeksti() {
  // The version and the date are joined with no space between them.
  return ohjelmanOtsikko() + " " + std::string{ohjelman_versio} + std::string{ohjelman_paivays} +
         "\n\n"
         "Gladiaattoriliiga Riimukallion areenoilla.\n"
         "Tämä laitos on kirjoitettu uudelleen Qt 6:lla.\n"
         "\n"
         "Ohjelmointi: Ulveran kehitysryhmä\n"
         "Käyttöliittymä: Qt 6 (LGPL)\n"
         "Kuvat: game-icons.net (CC BY 3.0), värit muutettu;\n"
         "kuvien tekijät luetellaan ohjeessa (F1).";
}

void listanNappi(Peli& peli, int i) {
  // The shared list panel is routed by the screen now shown. Any other screen ignores the button.
  switch (peli.vuoro.koodi) {
    case Ruutu::Huutokauppa:
      return kauppaNappiHuutokaupassa(peli, i);
    case Ruutu::Kauppa:
      return kauppaNappi(peli, i);
    case Ruutu::Maagi:
      return maagiNappi(peli, i);
    case Ruutu::MuutJoukkueet:
      return muidenJoukkueidenNappi(peli, i);
    default:
      return;
  }
}

void listanRiviValittu(Peli& peli, int rivi) {
  switch (peli.vuoro.koodi) {
    case Ruutu::Huutokauppa:
      return valitseVarvattava(peli, rivi);
    case Ruutu::Kauppa:
      return valitseKaupanRivi(peli, rivi);
    case Ruutu::Maagi:
      return valitseLoitsurivi(peli, rivi);
    case Ruutu::MuutJoukkueet:
      return valitseMuuJoukkue(peli, rivi);
    default:
      return;
  }
}

// The mage has no double-click action of its own: the click already told the spell.
void listanRiviTuplaklikattu(Peli& peli, int rivi) {
  // Only three screens react here. The other-teams list has no double-click action.
  switch (peli.vuoro.koodi) {
    case Ruutu::Huutokauppa:
      return tuplaklikkaaVarvattavaa(peli, rivi);
    case Ruutu::Kauppa:
      return tuplaklikkaaKaupanRivia(peli, rivi);
    case Ruutu::Maagi:
      return valitseLoitsurivi(peli, rivi);
    default:
      return;
  }
}

void valikkokomento(Peli& peli, Komento komento) {
  // Refused commands stop here before any side effect, including the rest mode below.
  if (!sallittu(peli, komento)) return;
  switch (komento) {
    case Komento::UusiPeli:
      // Most commands put the screen to rest first. Difficulty, help, the name change, spells,
      // firing, the tables and About leave it as it is.
      lepotila(peli);
      // The month starts only when a new game was really made. A cancelled dialog keeps the old
      // game running untouched.
      if (uusiPeliValikosta(peli)) {
        vapautaLukitus(peli);  // the old game's matches are gone with it
        kuukaudenAlku(peli);
      }
      return;
    case Komento::Avaa:
      lepotila(peli);
      avaa(peli);
      return;
    case Komento::Tallenna:
      // Saving leaves the screen as it is, but for the other-teams list.
      if (peli.vuoro.koodi == Ruutu::MuutJoukkueet) lepotila(peli);
      return tallenna(peli);
    case Komento::Pelaaja1:
    case Komento::Pelaaja2:
    case Komento::Pelaaja3:
    case Komento::Pelaaja4:
      if (peli.vuoro.koodi == Ruutu::MuutJoukkueet) lepotila(peli);
      // The four player commands map to 1..4 by their distance from Pelaaja1, for example Pelaaja3
      // gives 3. This relies on the four enum values being consecutive.
      return pelaajavalikko(peli, static_cast<int>(komento) - static_cast<int>(Komento::Pelaaja1) + 1);
    case Komento::JoukkueenNimi:
      lepotila(peli);
      return nimeaJoukkue(peli);
    case Komento::Eroa:
      lepotila(peli);
      // Only a resignation that ends in a new game starts a month. Otherwise the game carries on
      // where it was.
      if (eroa(peli) == PelinJatko::UusiPeli) kuukaudenAlku(peli);
      return;
    case Komento::UusiPelaaja:
      lepotila(peli);
      return uusiPelaaja(peli);
    case Komento::VaikeusHelppo:
      return asetaVaikeus(peli, vaikeus_helppo);
    case Komento::VaikeusNormaali:
      return asetaVaikeus(peli, vaikeus_normaali);
    case Komento::VaikeusVaikea:
      return asetaVaikeus(peli, vaikeus_vaikea);
    case Komento::VaikeusMahdoton:
      return asetaVaikeus(peli, vaikeus_mahdoton);
    case Komento::Lopeta:
      lepotila(peli);
      // The question is asked only when there are unsaved changes, and its default answer is "Ei".
      // Answering no returns before the quit flag is set.
      if (tallentamattomiaMuutoksia(peli) && !peli.esitys.kysy(lopetuskysymys, {}, Oletusvastaus::Ei)) return;
      peli.naytto.ohjelma_loppuu = true;
      return;
    case Komento::Ohje:
      return peli.esitys.naytaOhje();
    case Komento::GladiaattorinNimi:
      return vaihdaNimi(peli);
    case Komento::UnohdaLoitsu:
      return unohdaLoitsu(peli);
    case Komento::AnnaPotkut:
      return annaPotkut(peli);
    case Komento::Rotutaulu:
      return naytaRotutaulu(peli);
    case Komento::Historia:
      return naytaHistoria(peli);
    case Komento::Tietoja:
      return peli.esitys.naytaViesti(tietojaTeksti(), "Tietoja...");
    default:
      // Every command not handled above falls through to the statistics view.
      naytaTilasto(peli, komento);  // the statistics menu; nothing else is left
      return;
  }
}

void nimiIkkunanNappi(Peli& peli, NimiIkkunanNappi nappi) {
  switch (nappi) {
    case NimiIkkunanNappi::UusiPeli:
      if (aloitaUusiPeli(peli)) kuukaudenAlku(peli);
      return;
    case NimiIkkunanNappi::AvaaPeli:
      // The main window opens only when a save was actually chosen and loaded. Otherwise the title
      // window stays.
      if (avaa(peli)) peli.naytto.ikkuna = Ikkuna::Paa;
      return;
    case NimiIkkunanNappi::Poistu:
      peli.naytto.ohjelma_loppuu = true;
      return;
    case NimiIkkunanNappi::Jatka:
      return jatka(peli);
  }
}

void naytaNimiIkkuna(Peli& peli) {
  Nimiikkunamalli& malli = peli.naytto.nimiikkuna;
  // When no autosave in the folder loads, the model gets empty text and an empty path along with
  // the hidden button.
  const auto jatko = jatkettavaPeli(peli.luettelot, peli.automaattikansio);
  malli.jatka.nakyva = jatko.has_value();
  malli.jatkettava = jatko ? jatkonSeloste(jatko->maailma) : std::string{};
  malli.jatkopolku = jatko ? jatko->polku : std::string{};
}

void avaaNimiIkkunasta(Peli& peli, const std::string& polku) {
  if (avaaPolusta(peli, polku)) peli.naytto.ikkuna = Ikkuna::Paa;
}

}  // namespace ulvera
