// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/pelaajat.h"

#include <array>
#include <optional>
#include <string>

#include "calendar/kaupunki.h"
#include "core/ohjelma.h"
#include "core/teksti.h"
#include "economy/huutokauppa.h"
#include "economy/manageri.h"
#include "economy/varusteet.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/nimikysely.h"
#include "peli/otsikkorivi.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

constexpr int nimen_pituus = 16;
constexpr std::array<Komento, enintaan_pelaajia> pelaajakomennot = {Komento::Pelaaja1, Komento::Pelaaja2,
                                                                    Komento::Pelaaja3, Komento::Pelaaja4};
// A newcomer's capital by division 1..4.
constexpr std::array<int32_t, 5> tulokkaan_rahat = {0, 10000, 5000, 2000, 1000};
// The worth of a gladiator's contract: five monthly salaries.
constexpr int32_t palkkojen_arvo = 5;

bool onJoukkue(int16_t joukkue) { return joukkue >= 1 && joukkue <= joukkueita; }

bool onIhminen(const Maailma& m, int16_t joukkue) {
  return onJoukkue(joukkue) && m.joukkueet[joukkue].tietokone == 0;
}

// During a battle or a formation the current team is the one acting; another
// player's team must not step in.
bool vaihtoSallittu(const Peli& peli) {
  const Ruutu koodi = peli.vuoro.koodi;
  return peli.maailma.kaynnissa && !peli.vuoro.ottelut_kaynnissa && !onTaisteluruutu(koodi) &&
         koodi != Ruutu::Muodostelma;
}

// The name to store, or nothing when the player gives none.
std::optional<std::string> kysyJoukkueenNimi(Peli& peli, std::string oletus) {
  const std::string kehote = std::string{"Kirjoita joukkueesi uusi nimi."} + "\n\n" + "(Max. 16 merkkiä.)";
  return kysyNimi(peli, kehote, std::move(oletus), nimen_pituus, Tyhjana::Peruu);
}

// The computer never takes a team over at a loss: what the team owns and its money
// together are at least a new computer team's starting money.
void tasaaRahat(const Luettelot& luettelot, Joukkue& joukkue) {
  const int32_t arvo = joukkueenArvo(luettelot, joukkue);
  const int32_t alku = aloitusrahat(joukkue.divisioona);
  if (arvo + joukkue.rahat < alku) joukkue.rahat = alku - arvo;
}

// After a player has gone the screen belongs to a remaining one: the bidder whose
// turn it is, otherwise the first human team.
void naytaJaljellaOleva(Peli& peli) {
  Maailma& m = peli.maailma;
  if (onIhminen(m, m.nykyjoukkue)) return;
  const bool vuorossa = huutokauppaKaynnissa(m) && onIhminen(m, m.tarjousvuoro);
  m.nykyjoukkue = vuorossa ? m.tarjousvuoro : ensimmainenJoukkue(m, 0);
  m.nykyglad = 1;
  peli.naytto.katseltava = 0;
  naytaOtsikossa(peli, m.nykyjoukkue);
  if (peli.vuoro.koodi == Ruutu::Huutokauppa) {
    naytaHuutokauppa(peli);
  } else if (peli.vuoro.koodi == Ruutu::Kaupunki) {
    naytaKaupunki(peli);
    lepotila(peli);
  } else {
    naytaLomake(peli, m.nykyjoukkue, m.nykyglad);
  }
}

// The newcomer's team: the computer teams of the lowest division that holds a human
// team, in team order; 0 when he cancels.
int16_t valitseTulokkaanJoukkue(Peli& peli) {
  const Maailma& m = peli.maailma;
  int16_t alin = 0;
  for (int16_t t = 1; t <= joukkueita; ++t) {
    if (onIhminen(m, t) && m.joukkueet[t].divisioona > alin) alin = m.joukkueet[t].divisioona;
  }
  std::array<std::string, enintaan_pelaajia> nimet{};
  std::array<int16_t, enintaan_pelaajia> joukkueet{};
  std::size_t maara = 0;
  for (int16_t t = 1; t <= joukkueita && maara < nimet.size(); ++t) {
    if (onIhminen(m, t) || m.joukkueet[t].divisioona != alin) continue;
    nimet[maara] = m.joukkueet[t].nimi.trimmattu();
    joukkueet[maara++] = t;
  }
  const int valinta = peli.esitys.valitse("VALITSE UUDEN PELAAJAN JOUKKUE", nimet, "PERUUTUS");
  if (valinta < 1 || static_cast<std::size_t>(valinta) > maara) return 0;
  return joukkueet[static_cast<std::size_t>(valinta - 1)];
}

}  // namespace

int16_t ihmisjoukkue(const Maailma& maailma, int n) {
  int loydetty = 0;
  for (int16_t t = 1; t <= joukkueita; ++t) {
    if (maailma.joukkueet[t].tietokone == 0 && ++loydetty == n) return t;
  }
  return 0;
}

std::string lopetusnapinTeksti(const Maailma& maailma) {
  return ihmispelaajia(maailma) == 1 ? "Aloita Taistelut" : "Seuraava pelaaja / Aloita Taistelut";
}

void paivitaPelaajavalikko(Peli& peli) {
  const Maailma& m = peli.maailma;
  for (int i = 1; i <= enintaan_pelaajia; ++i) {
    Valikkotila& tila = peli.naytto.tila(pelaajakomennot[static_cast<std::size_t>(i - 1)]);
    const int16_t t = ihmisjoukkue(m, i);
    tila.kaytossa = t != 0;
    tila.rastitettu = t != 0 && t == m.nykyjoukkue;
    tila.teksti = t != 0 ? m.joukkueet[t].nimi.trimmattu() : luku(i) + ". pelaajan joukkue";
  }
}

void vaihdaPelaaja(Peli& peli, int16_t joukkue) {
  Maailma& m = peli.maailma;
  if (!onIhminen(m, joukkue) || joukkue == m.nykyjoukkue) return;
  m.nykyjoukkue = joukkue;
  m.nykyglad = 1;
  paivitaPelaajavalikko(peli);
  naytaOtsikossa(peli, joukkue);
  if (peli.vuoro.koodi == Ruutu::Huutokauppa) {
    peli.naytto.valikkoKaytossa(Valikkonumero::Gladiaattori) = false;
    naytaHuutokauppa(peli);
    return;
  }
  if (peli.vuoro.koodi == Ruutu::Kaupunki) {
    naytaKaupunki(peli);
    lepotila(peli);  // the sheet, the gladiator menu and the opponent button of the new team
  } else {
    naytaLomake(peli, joukkue, m.nykyglad);
  }
}

void pelaajavalikko(Peli& peli, int n) {
  if (!vaihtoSallittu(peli)) return;
  if (peli.vuoro.koodi == Ruutu::MuutJoukkueet) lepotila(peli);
  const int16_t joukkue = ihmisjoukkue(peli.maailma, n);
  if (joukkue == 0) return;
  vaihdaPelaaja(peli, joukkue);
  paivitaPelaajavalikko(peli);
}

void uusiPelaaja(Peli& peli) {
  if (!vaihtoSallittu(peli)) return;
  Maailma& m = peli.maailma;
  if (ihmispelaajia(m) >= enintaan_pelaajia) {
    peli.esitys.naytaViesti("Pelissä voi olla enintään neljä pelaajaa.");
    return;
  }
  const int16_t t = valitseTulokkaanJoukkue(peli);
  if (t == 0) return;
  Joukkue& joukkue = m.joukkueet[t];
  joukkue.tietokone = 0;
  joukkue.pelaaja = 0;
  joukkue.rahat = tulokkaan_rahat[static_cast<std::size_t>(joukkue.divisioona)];
  m.nykyjoukkue = t;
  m.nykyglad = 1;
  peli.naytto.katseltava = 0;
  naytaKaupunki(peli);  // also re-captions cityb(0) for one more player
  lepotila(peli);
  naytaOtsikossa(peli, t);
  paivitaPelaajavalikko(peli);
}

PelinJatko eroa(Peli& peli) {
  if (!vaihtoSallittu(peli)) return PelinJatko::Jatkuu;
  const int16_t t = peli.maailma.nykyjoukkue;
  if (!onIhminen(peli.maailma, t)) return PelinJatko::Jatkuu;
  if (!peli.esitys.kysy("Haluatko todella EROTA tehtävästäsi? Tämä peli loppuisi osaltasi tähän!",
                        peli.maailma.joukkueet[t].nimi.trimmattu())) {
    return PelinJatko::Jatkuu;
  }
  return pelaajaPoistuu(peli, t, Pelaajavalinta::Avataan);
}

PelinJatko pelaajaPoistuu(Peli& peli, int16_t joukkue, Pelaajavalinta valinta) {
  Maailma& m = peli.maailma;
  if (!onIhminen(m, joukkue)) return PelinJatko::Jatkuu;
  m.joukkueet[joukkue].tietokone = 1;
  m.joukkueet[joukkue].pelaaja = 0;
  if (ihmispelaajia(m) == 0) return pelinLoppu(peli);

  tasaaRahat(peli.luettelot, m.joukkueet[joukkue]);
  // The new computer manager outfits the team as at a month start, before its bid.
  kuukausivarustelu(peli, joukkue);
  if (huutokauppaKaynnissa(m) && m.tarjousvuoro == joukkue) tietokoneJatkaaVuoroa(peli);
  peli.naytto.kaupunki.nappi(kaupunginnappi::lopetus).teksti = lopetusnapinTeksti(m);
  if (valinta == Pelaajavalinta::Ohitetaan) {
    paivitaPelaajavalikko(peli);
    return PelinJatko::Jatkuu;
  }
  naytaJaljellaOleva(peli);
  paivitaPelaajavalikko(peli);
  valitsePelaaja(peli);
  return PelinJatko::Jatkuu;
}

PelinJatko pelinLoppu(Peli& peli) {
  const std::string kysymys = std::string{"Mukana ei ole enää yhtään pelaajaa."} + "\n" + "Tämä peli loppui tähän!" +
                              "\n\n" + "Haluatko aloittaa uuden pelin?";
  // A new game cancelled half-way asks again: a game without players cannot go on.
  for (;;) {
    if (!peli.esitys.kysy(kysymys) || !peli.kulku.uusi_peli) {
      peli.maailma.kaynnissa = false;
      peli.naytto.ohjelma_loppuu = true;
      return PelinJatko::Loppuu;
    }
    if (peli.kulku.uusi_peli(peli)) return PelinJatko::UusiPeli;
  }
}

int32_t joukkueenArvo(const Luettelot& luettelot, const Joukkue& joukkue) {
  int32_t arvo = 0;
  for (int g = 1; g <= joukkue.lkm && g < static_cast<int>(joukkue.gladiaattorit.size()); ++g) {
    const Gladiaattori& glad = joukkue.gladiaattorit[static_cast<std::size_t>(g)];
    if (glad.lahiase_laji != 0) arvo += esineenHinta(luettelot, glad.lahiase_laji, glad.lahiase);
    if (glad.heittoase != 0) arvo += esineenHinta(luettelot, glad.heittoase_laji, glad.heittoase);
    if (glad.panssari != 0) arvo += esineenHinta(luettelot, laji_panssari, glad.panssari);
    arvo += palkkojen_arvo * glad.palkka;
    for (int s = 1; s <= maksimiloitsut; ++s) {
      const int16_t loitsu = glad.loitsut[static_cast<std::size_t>(s)][1];
      if (loitsu >= 1 && loitsu <= loitsuja) arvo += loitsukerroin * luettelot.loitsukirja[loitsu].arvo;
    }
  }
  return arvo;
}

int32_t aloitusrahat(int16_t divisioona) { return 9000 - 2000 * divisioona; }

void nimeaJoukkue(Peli& peli) {
  Maailma& m = peli.maailma;
  const int16_t t = m.nykyjoukkue;
  if (!m.kaynnissa || !onIhminen(m, t)) return;  // in a battle the acting team may be the computer's
  if (peli.vuoro.ottelut_kaynnissa) return;      // the match day's results name the teams as they stand
  const auto nimi = kysyJoukkueenNimi(peli, m.joukkueet[t].nimi.trimmattu());
  if (!nimi) return;
  m.joukkueet[t].nimi.aseta(*nimi);
  // The cup bracket takes its names from the teams whenever it is shown.
  naytaOtsikossa(peli);
  paivitaPelaajavalikko(peli);
  paivitaLomakeJosJoukkue(peli, t);
}

}  // namespace ulvera
