// SPDX-License-Identifier: GPL-3.0-or-later
#include "autopilotti.h"

#include "calendar/muodostelma.h"
#include "battle/vuorot.h"
#include "calendar/kaupunki.h"
#include "peli/otsikkorivi.h"
#include "calendar/pelaajat.h"
#include "calendar/talous.h"
#include "core/teksti.h"
#include "economy/huutokauppa.h"
#include "economy/huutokauppa_lista.h"
#include "economy/huutokauppa_saannot.h"
#include "economy/huutokauppa_tietokone.h"
#include "economy/kauppa.h"
#include "economy/manageri.h"
#include "economy/manageri_koulu.h"
#include "economy/varusteet.h"
#include "kulku/komennot.h"

namespace ulvera {
namespace {

// The wages the team owes at the next month start if every gladiator fights,
// counting the recruits it already holds in the auction.
int32_t palkkavaraus(const Maailma& m, int16_t joukkue) {
  const Joukkue& j = m.joukkueet[joukkue];
  int32_t summa = 0;
  for (int16_t g = 1; g <= j.lkm; ++g) summa += j.gladiaattorit[g].palkka;
  for (int16_t i = 1; i <= m.varvattavia; ++i) {
    const Gladiaattori& r = m.varvattavat[i];
    if (onTarjottu(r) && tarjoaja(r) == joukkue) summa += r.palkka;
  }
  return summa;
}

// The managers' rules see only the money above the wage reserve while it lives.
class Varaus {
 public:
  Varaus(Joukkue& joukkue, int32_t maara) : joukkue_(joukkue), maara_(maara) { joukkue_.rahat -= maara_; }
  ~Varaus() { joukkue_.rahat += maara_; }
  Varaus(const Varaus&) = delete;
  Varaus& operator=(const Varaus&) = delete;

 private:
  Joukkue& joukkue_;
  int32_t maara_;
};

bool voiLopettaa(const Joukkue& j) { return j.lkm > 0 && j.rahat >= 0; }

struct Myytava {
  int16_t laji = 0;
  int16_t rivi = 0;
};

// What the gladiator carries, the armour first: it is worth least in a fight.
std::array<Myytava, 3> varusteet(const Gladiaattori& g) {
  return {Myytava{g.panssari != 0 ? laji_panssari : int16_t{0}, g.panssari},
          Myytava{g.heittoase != 0 ? g.heittoase_laji : int16_t{0}, g.heittoase},
          Myytava{g.lahiase_laji, g.lahiase}};
}

}  // namespace

Autopilotti::Autopilotti(Peli& peli, SkriptattuEsitys& esitys, int16_t pelaajia)
    : peli_(peli), esitys_(esitys), pelaajia_(pelaajia) {}

bool Autopilotti::askel() {
  if (!peli_.maailma.kaynnissa || peli_.naytto.ohjelma_loppuu) return false;
  if (peli_.maailma.kuukausi != kuukausi_) uusiKuukausi();
  // Answers never carry over from one command to the next.
  esitys_.kyllaEi.clear();
  esitys_.tekstit.clear();
  esitys_.valinnat.clear();
  const Ruutu koodi = peli_.vuoro.koodi;
  if (onTaisteluruutu(koodi)) {
    taistelussa();
  } else if (koodi == Ruutu::Muodostelma) {
    muodostelmassa();
  } else if (koodi == Ruutu::Huutokauppa) {
    huutokaupassa();
  } else if (koodi == Ruutu::Kaupunki) {
    kaupungissa();
  } else {
    naytaKaupunki(peli_);
  }
  return peli_.maailma.kaynnissa && !peli_.naytto.ohjelma_loppuu;
}

void Autopilotti::uusiKuukausi() {
  kuukausi_ = peli_.maailma.kuukausi;
  hoidettu_ = {};
  tulokasYritetty_ = false;
}

void Autopilotti::taistelussa() {
  if (okOdottaa(peli_)) {
    if (peli_.maailma.taistelu.aloitus_odottaa != 0) ++taisteluja_;
    taisteluOk(peli_);
  } else {
    pikakierros(peli_);
  }
}

void Autopilotti::muodostelmassa() {
  fosaNappi(peli_, 3);
  taisteluAlkakoon(peli_);
}

void Autopilotti::huutokaupassa() {
  const Maailma& m = peli_.maailma;
  const int16_t t = m.nykyjoukkue;
  if (!huutokauppaKaynnissa(m) || m.tarjousvuoro != t) return kauppaNappiHuutokaupassa(peli_, poistumisnappi);
  const int16_t kierros = m.tarjouskierros;
  const int16_t i = tarjottava(t);
  if (i != 0) {
    valitseVarvattava(peli_, i - 1);
    esitys_.tekstit.push_back(luku(tietokoneenMaara(m.varvattavat[i])));
    kauppaNappiHuutokaupassa(peli_, tarjousnappi);
  }
  // A refused bid leaves the turn here; it is passed like a player would.
  if (huutokauppaKaynnissa(m) && m.tarjousvuoro == t && m.tarjouskierros == kierros)
    kauppaNappiHuutokaupassa(peli_, ohitusnappi);
}

// The computer manager's choice, if the team can pay it and still the wages.
int16_t Autopilotti::tarjottava(int16_t joukkue) const {
  const Maailma& m = peli_.maailma;
  const int16_t i = tietokoneenValinta(m, joukkue);
  if (i == 0) return 0;
  const Gladiaattori& r = m.varvattavat[i];
  const int32_t jaljella = m.joukkueet[joukkue].rahat - tietokoneenMaara(r);
  return jaljella >= palkkavaraus(m, joukkue) + r.palkka ? i : int16_t{0};
}

void Autopilotti::kaupungissa() {
  Maailma& m = peli_.maailma;
  const int16_t t = m.nykyjoukkue;
  if (!hoidettu_[t]) {
    hoidettu_[t] = true;
    return hoida(t);
  }
  if (ihmispelaajia(m) < pelaajia_ && !tulokasYritetty_) {
    // A newcomer takes the empty chair, as another player at the table would.
    tulokasYritetty_ = true;
    const int16_t ennen = ihmispelaajia(m);
    esitys_.valinnat.push_back(1);
    valikkokomento(peli_, Komento::UusiPelaaja);
    if (ihmispelaajia(m) > ennen) ++tulokkaita_;
    return;
  }
  if (!voiLopettaa(m.joukkueet[t])) return eroa();
  lopetaVuoro();
}

void Autopilotti::hoida(int16_t joukkue) {
  Joukkue& j = peli_.maailma.joukkueet[joukkue];
  myyVelkojenVerran(joukkue);
  {
    const Varaus varaus(j, palkkavaraus(peli_.maailma, joukkue));
    for (int16_t g = 1; g <= j.lkm; ++g) varustaGladiaattori(peli_, joukkue, g, Varustus::Tayta);
    parannuskierros(peli_, joukkue);
    tietokoneenKoulu(peli_, joukkue);
  }
  naytaOtsikossa(peli_, joukkue);
}

// A team in debt may not fight: it sells what its gladiators carry, the last
// slots first, until the board's loan is paid.
void Autopilotti::myyVelkojenVerran(int16_t joukkue) {
  Joukkue& j = peli_.maailma.joukkueet[joukkue];
  for (int16_t g = j.lkm; g >= 1 && j.rahat < 0; --g) {
    for (const Myytava& esine : varusteet(j.gladiaattorit[g])) {
      if (j.rahat >= 0) break;
      if (esine.laji == 0) continue;
      esitys_.kyllaEi.push_back(true);
      myyVaruste(peli_, joukkue, g, esine.laji, esine.rivi);
    }
  }
}

// Ends the current player's turn: with several players the choice dialog gets
// the next team that has not had its turn, and the matches start after the last.
void Autopilotti::lopetaVuoro() {
  esitys_.valinnat.push_back(pelaajanValinta(0));
  esitys_.kyllaEi.push_back(true);  // the rest of the auction may go
  ulvera::lopetaVuoro(peli_);
}

// Nothing left to sell and still in debt, or nobody to fight: the player resigns.
void Autopilotti::eroa() {
  ++eroja_;
  esitys_.kyllaEi.push_back(true);
  esitys_.valinnat.push_back(pelaajanValinta(peli_.maailma.nykyjoukkue));
  valikkokomento(peli_, Komento::Eroa);
}

// The player choice dialog lists the human teams in team order; `poistuva` is
// leaving and will not be listed.
int Autopilotti::pelaajanValinta(int16_t poistuva) const {
  const Maailma& m = peli_.maailma;
  int rivi = 0;
  for (int16_t t = 1; t <= joukkueita; ++t) {
    if (m.joukkueet[t].tietokone != 0 || t == poistuva) continue;
    ++rivi;
    if (!hoidettu_[t]) return rivi;
  }
  return valinta_peruuta;
}

}  // namespace ulvera
