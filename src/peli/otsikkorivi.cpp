// SPDX-License-Identifier: GPL-3.0-or-later
#include "peli/otsikkorivi.h"

#include <string>

#include "core/luettelot.h"
#include "peli/peli.h"
#include "core/teksti.h"
#include "ui/joukkuevarit.h"

namespace ulvera {
namespace {

std::string paivays(const Peli& peli) {
  const Maailma& maailma = peli.maailma;
  std::string teksti = kuukausiJaVuosi(maailma.kuukausi, maailma.vuosi);
  // The round is added only while the game waits on a battle screen; outside battles the header
  // shows the month and year alone.
  if (onTaisteluruutu(peli.vuoro.koodi)) {
    teksti += " (Kierros" + muunna(maailma.kierros) + "/" + luku(kierrosraja) + ")";
  }
  return teksti;
}

std::string kuukaudenRotu(const Peli& peli) {
  const int16_t rotu = peli.maailma.kuukauden_rotu;
  // A race number outside the table, negative included, leaves the label without a name instead of
  // indexing past rodut.
  if (rotu < 0 || rotu >= rotuja) return " Kuukauden rotu : ";
  return " Kuukauden rotu : " + peli.luettelot.rodut[rotu].nimi.trimmattu();
}

}  // namespace

std::string kuukausiJaVuosi(int16_t kuukausi, int16_t vuosi) {
  // A month outside the kuukaudet table leaves out the month and gives just the year with " AD".
  const bool kuukausi_kelpaa = kuukausi >= 0 && kuukausi < static_cast<int16_t>(kuukaudet.size());
  return (kuukausi_kelpaa ? trimmaa(kuukaudet[kuukausi]) : std::string{}) + muunna(vuosi) + " AD";
}

void naytaOtsikossa(Peli& peli, int16_t joukkue) {
  // Teams 0..joukkueita are taken and any other number is ignored, so the header keeps its
  // previous team; only the choice is stored here, and the texts follow in kirjoitaOtsikkorivi.
  if (joukkue < 0 || joukkue > joukkueita) return;
  peli.naytto.otsikkorivi.joukkue = joukkue;
  peli.naytto.otsikkorivi.puhuu = true;
}

void naytaOtsikossa(Peli& peli) {
  const Maailma& maailma = peli.maailma;
  int16_t joukkue = maailma.nykyjoukkue;
  // In a battle where the current team is run by the computer, the header turns to vastustaja, the
  // other side.
  if (onTaisteluruutu(peli.vuoro.koodi) && maailma.joukkue(joukkue).tietokone != 0) joukkue = maailma.vastustaja;
  naytaOtsikossa(peli, joukkue);
}

void kirjoitaOtsikkorivi(Peli& peli) {
  Otsikkorivi& rivi = peli.naytto.otsikkorivi;
  // puhuu stays false until some naytaOtsikossa call, so before that the strip's old texts are
  // left as they are.
  if (!rivi.puhuu) return;
  const Joukkue& tiedot = peli.maailma.joukkue(rivi.joukkue);
  rivi.tekstit[0] = " " + tiedot.nimi.trimmattu();
  rivi.tekstit[1] = paivays(peli);
  // A debt reads "Rahat -500 kr": the minus sign does not eat the blank.
  rivi.tekstit[2] = "Rahat " + luku(tiedot.rahat) + " kr";
  rivi.tekstit[3] = kuukaudenRotu(peli);
  rivi.ruudut = {otsikkorivin_ruutu, otsikkorivin_ruutu};
  // Team 0 never counts as human, whatever its tietokone value.
  rivi.ihminen = rivi.joukkue >= 1 && tiedot.tietokone == 0;
  rivi.vari = joukkueenVari(peli.maailma, rivi.joukkue);
}

void naytaJoukkueenViesti(Peli& peli, int16_t joukkue, const std::string& teksti, Viestikuvake kuvake) {
  naytaOtsikossa(peli, joukkue);
  // The title reads the name straight from joukkueet, so the caller must pass a team in range;
  // naytaOtsikossa would only ignore a bad one.
  peli.esitys.naytaViesti(teksti, peli.maailma.joukkueet[static_cast<std::size_t>(joukkue)].nimi.trimmattu(), kuvake);
}

}  // namespace ulvera
