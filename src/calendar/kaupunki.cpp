// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/kaupunki.h"

#include <string>

#include "battle/kuukauden_rotu.h"
#include "calendar/cup.h"
#include "calendar/kuukausi.h"
#include "calendar/muodostelma.h"
#include "calendar/muut_joukkueet.h"
#include "calendar/ottelupaiva.h"
#include "calendar/pelaajat.h"
#include "calendar/sarja.h"
#include "calendar/sarjasivut.h"
#include "calendar/talous.h"
#include "core/teksti.h"
#include "economy/huutokauppa.h"
#include "economy/kauppa_lista.h"
#include "economy/koulu.h"
#include "economy/maagi.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/otsikkorivi.h"
#include "peli/peli.h"
#include "peli/sallitut.h"

namespace ulvera {
namespace {

// The team whose turn it is, by maailma.nykyjoukkue.
const Joukkue& nykyinen(const Peli& peli) { return peli.maailma.joukkueet[peli.maailma.nykyjoukkue]; }

std::string joukkueenNimi(const Maailma& m, int16_t joukkue) { return m.joukkueet[joukkue].nimi.trimmattu(); }

// The month's opponent of the current team, or 0.
int16_t kuukaudenVastustaja(const Maailma& m) {
  // A month outside 1..12 (such as 0 or 13) has no opponent; a break month also gives 0.
  const int16_t kk = m.kuukausi;
  if (kk < 1 || kk > 12) return 0;
  if (kuukausityyppi[kk] == kuukausi_sarja) return sarjavastustaja(m, m.nykyjoukkue, kk);
  if (kuukausityyppi[kk] == kuukausi_cup) return cupvastustaja(m, m.nykyjoukkue, kk);
  return 0;
}

// cityb(6): the month's opponent, or why there is none.
void kuvaaVastustajanappi(Peli& peli) {
  const Maailma& m = peli.maailma;
  Nappi& nappi = peli.naytto.kaupunki.nappi(kaupunginnappi::vastustaja);
  const int16_t kk = m.kuukausi;
  // The same guard turns an invalid month into a break, so the button falls to the winter-break
  // text.
  const int16_t tyyppi = kk >= 1 && kk <= 12 ? kuukausityyppi[kk] : kuukausi_tauko;
  if (tyyppi == kuukausi_sarja) {
    nappi.teksti = "Näytä sarjaottelun vastustajasi " + joukkueenNimi(m, kuukaudenVastustaja(m));
    nappi.kaytossa = true;
  } else if (tyyppi == kuukausi_cup && onCupissa(m, m.nykyjoukkue, kk)) {
    nappi.teksti = "Näytä CUP-ottelu vastustajasi " + joukkueenNimi(m, kuukaudenVastustaja(m));
    nappi.kaytossa = true;
  } else if (tyyppi == kuukausi_cup) {
    nappi.teksti = "Joukkueesi on tippunut CUPIsta";
    nappi.kaytossa = false;
  } else {
    nappi.teksti = "On talvitauko";
    nappi.kaytossa = false;
  }
}

void kuvaaMajatalo(Peli& peli) {
  const Maailma& m = peli.maailma;
  Nappi& nappi = peli.naytto.kaupunki.nappi(kaupunginnappi::majatalo);
  // varvays == 1 means recruiting runs; the caption shows tarjouskierros of tarjouskierroksia, and
  // the button turns bold once recruiting is over.
  const bool kaynnissa = m.varvays == 1;
  nappi.teksti = kaynnissa ? "Värväys (" + muunna(m.tarjouskierros) + "/" + luku(tarjouskierroksia) + ")"
                           : "Värväys (ohi)";
  nappi.lihava = !kaynnissa;
}

// The buttons that need at least one gladiator.
bool onGladiaattoreita(Peli& peli) {
  // Used by the shop, school and magician buttons: with no gladiators it tells the player why and
  // refuses.
  if (nykyinen(peli).lkm > 0) return true;
  peli.esitys.naytaViesti("Joukkueessasi ei ole yhtään gladiaattoria.");
  return false;
}

// A toggle. While someone is being viewed (katseltava != 0), lepotila brings back the own team and
// rewrites the button. Otherwise the opponent's sheet opens at gladiator 1 with the gladiator menu
// disabled. With no opponent this month nothing changes.
void vaihdaVastustajanNakyma(Peli& peli) {
  Maailma& m = peli.maailma;
  if (peli.naytto.katseltava != 0) {
    lepotila(peli);
    return;
  }
  const int16_t vastustaja = kuukaudenVastustaja(m);
  if (vastustaja == 0) return;
  peli.naytto.valikkoKaytossa(Valikkonumero::Gladiaattori) = false;
  peli.naytto.katseltava = vastustaja;
  naytaLomake(peli, vastustaja, 1);
  peli.naytto.kaupunki.nappi(kaupunginnappi::vastustaja).teksti = "Näytä OMA joukkueesi";
}

}  // namespace

// vuoro.koodi is set to Kaupunki first; lepotila checks this code before it resets the viewed team
// and the opponent button.
void naytaKaupunki(Peli& peli) {
  Naytto& n = peli.naytto;
  peli.vuoro.koodi = Ruutu::Kaupunki;
  n.kaupunki.nappi(kaupunginnappi::lopetus).teksti = lopetusnapinTeksti(peli.maailma);
  kuvaaMajatalo(peli);
  kuvaaVastustajanappi(peli);
  n.paneeli = Paneeli::Kaupunki;
  n.ikkuna = Ikkuna::Paa;
  naytaKommentti(peli, nykyinen(peli).lkm > 0 ? kuukaudenRotuTeksti(peli)
                                               : "Palkkaa Majatalosta vähintään yksi gladiaattori joukkueeseesi.");
  johtoporrasTeksti(peli, peli.maailma.nykyjoukkue);
}

// Does nothing once the game has stopped. The gladiator menu is enabled only for a team with
// gladiators while no matches run. On the formation screen the own team is shown instead, and in
// the city katseltava is reset and the opponent button rebuilt, undoing the "Näytä OMA joukkueesi"
// caption.
void lepotila(Peli& peli) {
  Maailma& m = peli.maailma;
  if (!m.kaynnissa) return;
  // While the matches run the team stays as it went in.
  peli.naytto.valikkoKaytossa(Valikkonumero::Gladiaattori) = nykyinen(peli).lkm > 0 && !ottelutKaynnissa(peli);
  if (peli.vuoro.koodi == Ruutu::Muodostelma) return naytaOmaJoukkue(peli);
  naytaLomake(peli, m.nykyjoukkue, m.nykyglad);
  if (peli.vuoro.koodi == Ruutu::Kaupunki) {
    peli.naytto.katseltava = 0;
    kuvaaVastustajanappi(peli);
  }
}

// Both checks always run, so a team with no gladiators and negative money sees both messages; it
// is refused if either check fails.
bool vuoronLopetusSallittu(Peli& peli, int16_t joukkue) {
  const Joukkue& j = peli.maailma.joukkueet[joukkue];
  const std::string otsikko = j.nimi.trimmattu();
  const std::string seuraus = "olet epäonnistunut valmentajana eikä sinulla ole muuta mahdollisuutta kuin erota tehtävästäsi.";
  bool sallittu = true;
  if (j.lkm == 0) {
    peli.esitys.naytaViesti("Joukkueessa täytyy olla vähintään yksi gladiaattori, jotta voit lopettaa tältä kuukaudelta.\n\n"
                            "Jos et pysty mitenkään hankkimaan edes yhtä gladiaattoria, " + seuraus,
                            otsikko);
    sallittu = false;
  }
  if (j.rahat < 0) {
    peli.esitys.naytaViesti("Sinun täytyy maksaa velkasi johtoportaalle ennen kuin voit lopettaa tältä kuukaudelta.\n\n"
                            " Jos et pysty mitenkään saamaan rahoja plussan puolelle, " + seuraus,
                            otsikko);
    sallittu = false;
  }
  return sallittu;
}

// The opponent button is handled before lepotila, which would otherwise reset the very view it
// toggles; every other button first brings the screen back to rest.
void cityNappi(Peli& peli, int16_t i) {
  using namespace kaupunginnappi;
  if (!sallittu(peli, Syote::Kaupunki)) return;
  if (i == vastustaja) return vaihdaVastustajanNakyma(peli);
  lepotila(peli);
  switch (i) {
    case lopetus:
      return lopetaVuoro(peli);
    case kauppa:
      if (onGladiaattoreita(peli)) avaaKauppa(peli);
      return;
    case majatalo:
      // The auction opens only while varvattavia > 0.
      if (peli.maailma.varvattavia > 0) return naytaHuutokauppa(peli);
      return peli.esitys.naytaViesti("Et löydä yhtään uutta gladiaattoria liittymään joukkueeseesi.");
    case koulu:
      if (onGladiaattoreita(peli)) avaaKoulu(peli);
      return;
    case maagi:
      if (onGladiaattoreita(peli)) avaaMaagi(peli);
      return;
    case otteluohjelma:
      return naytaOtteluohjelma(peli);
    case sarjataulukot:
      return naytaSarjataulukot(peli);
    case muut_joukkueet:
      return avaaMuutJoukkueet(peli);
    case cup:
      return peli.esitys.naytaCup(paivitaCupnimet(peli.maailma), cupIkkunanOtsikko(peli.maailma));
    default:
      return;
  }
}

namespace {

// The auction question; true when the month's matches may start.
bool huutokauppaSaaJaada(Peli& peli) {
  // Returns true at once when recruiting is over. Otherwise the players are asked; a no keeps them
  // in the month, and a yes plays the remaining bidding turns before the matches may start.
  if (peli.maailma.varvays != 1) return true;
  const bool yksin = ihmispelaajia(peli.maailma) == 1;
  const std::string kysymys =
      "Tämän kuukauden VÄRVÄYSVAIHE on vielä kesken.\n\n" +
      std::string{yksin ? " Haluatko JÄTTÄÄ KÄYTTÄMÄTTÄ tämän kuukauden värväyksesi?"
                        : " Haluavatko pelaajat JÄTTÄÄ KÄYTTÄMÄTTÄ tämän kuukauden värväyksensä?"};
  if (!peli.esitys.kysy(kysymys)) return false;
  pelaaLoputTarjousvuorot(peli);
  return true;
}

// Switching team also selects its first gladiator, drops any opponent view and updates the title.
void teeNykyiseksi(Peli& peli, int16_t joukkue) {
  peli.maailma.nykyjoukkue = joukkue;
  peli.maailma.nykyglad = 1;
  peli.naytto.katseltava = 0;
  naytaOtsikossa(peli, joukkue);
}

// ALOITA TAISTELUT: every human team must be able to end its turn.
void aloitaTaistelutKaikille(Peli& peli) {
  // Every human team is checked, so each refusal is shown, and the last refused team is made
  // current with its city and sheet. Example: teams 3 and 7 both in debt give two messages, then
  // team 7 is shown and the matches wait.
  int16_t viimeinenHylatty = 0;
  for (int16_t t = 1; t <= joukkueita; ++t) {
    if (peli.maailma.joukkueet[t].tietokone == 0 && !vuoronLopetusSallittu(peli, t)) viimeinenHylatty = t;
  }
  if (viimeinenHylatty != 0) {
    teeNykyiseksi(peli, viimeinenHylatty);
    naytaKaupunki(peli);
    naytaLomake(peli, viimeinenHylatty, 1);
    return;
  }
  if (huutokauppaSaaJaada(peli)) aloitaOttelut(peli);
}

}  // namespace

// With one human player the turn goes straight to the auction question and the matches; with more,
// the player choice dialog decides.
void lopetaVuoro(Peli& peli) {
  if (!vuoronLopetusSallittu(peli, peli.maailma.nykyjoukkue)) return;
  if (ihmispelaajia(peli.maailma) > 1) return valitsePelaaja(peli);
  if (huutokauppaSaaJaada(peli)) aloitaOttelut(peli);
}

// Lists at most four human teams in team order. A choice of 1..maara makes that team current: in
// the auction it reopens the auction for it, otherwise the city. Any other answer starts the
// matches for all from the city, and does nothing more in the auction. The player menu is
// refreshed only while the game still runs.
void valitsePelaaja(Peli& peli) {
  std::array<std::string, 4> nimet{};
  std::array<int16_t, 4> joukkueet{};
  std::size_t maara = 0;
  for (int16_t t = 1; t <= joukkueita && maara < nimet.size(); ++t) {
    if (peli.maailma.joukkueet[t].tietokone != 0) continue;
    nimet[maara] = peli.maailma.joukkueet[t].nimi.trimmattu();
    joukkueet[maara++] = t;
  }
  const bool huutokaupassa = peli.vuoro.koodi == Ruutu::Huutokauppa;
  const int valinta = peli.esitys.valitse("", nimet, huutokaupassa ? "PERUUTA" : "ALOITA TAISTELUT");
  if (valinta >= 1 && static_cast<std::size_t>(valinta) <= maara) {
    const int16_t joukkue = joukkueet[static_cast<std::size_t>(valinta - 1)];
    teeNykyiseksi(peli, joukkue);
    if (huutokaupassa) {
      naytaHuutokauppa(peli);
    } else {
      naytaKaupunki(peli);
      naytaLomake(peli, joukkue, 1);
    }
  } else if (!huutokaupassa) {
    aloitaTaistelutKaikille(peli);
  }
  if (peli.maailma.kaynnissa) paivitaPelaajavalikko(peli);
}

}  // namespace ulvera
