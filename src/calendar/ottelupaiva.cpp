// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/ottelupaiva.h"

#include <string>

#include "battle/areena.h"
#include "battle/konetaistelu.h"
#include "battle/kunto.h"
#include "calendar/muodostelma.h"
#include "battle/taistelun_loppu.h"
#include "calendar/cup.h"
#include "calendar/kuukausi.h"
#include "calendar/sarja.h"
#include "calendar/talous.h"
#include "core/laskenta.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

// Result codes stored in sarjatulos and in cup[r][3]: 1 for a win, 2 for a loss.
constexpr int16_t voitto = 1;
constexpr int16_t tappio = 2;
// Board change for a human winner; a human loser has the same amount taken off.
constexpr int johtoporras_voitosta = 3;
// League matches per division each month, used both for the month's count and to split a match
// index.
constexpr int16_t sarjaotteluja = 2;

int16_t kuukaudenLaji(int16_t kuukausi) {
  // A month outside 1..12 counts as the break, so it has no matches.
  return kuukausi >= 1 && kuukausi <= 12 ? kuukausityyppi[static_cast<std::size_t>(kuukausi)] : kuukausi_tauko;
}

bool onCupkuukausi(const Maailma& m) { return kuukaudenLaji(m.kuukausi) == kuukausi_cup; }

std::size_t i_(int16_t arvo) { return static_cast<std::size_t>(arvo); }

bool ihminen(const Maailma& m, int16_t t) { return m.joukkueet[i_(t)].tietokone == 0; }

std::string nimi(const Maailma& m, int16_t t) { return m.joukkueet[i_(t)].nimi.trimmattu(); }

// The team fields somebody: one of its gladiators stands in the formation.
bool kentalla(const Maailma& m, int16_t t) {
  const Joukkue& j = m.joukkueet[i_(t)];
  // Gladiator slots run 1..lkm; valittu 1 marks one standing on a formation place.
  for (int16_t g = 1; g <= j.lkm; ++g) {
    if (j.gladiaattorit[i_(g)].valittu == 1) return true;
  }
  return false;
}

bool pelattu(const Maailma& m, const Ottelu& o) {
  // Cup matches are told apart by number alone, league matches by number and division, the same
  // keys merkitsePelatuksi writes.
  return o.onCup() ? m.cup_pelattu[i_(o.numero)] != 0 : m.sarja_pelattu[i_(o.numero)][i_(o.divisioona)] != 0;
}

void merkitsePelatuksi(Maailma& m, const Ottelu& o) {
  if (o.onCup()) {
    m.cup_pelattu[i_(o.numero)] = 1;
  } else {
    m.sarja_pelattu[i_(o.numero)][i_(o.divisioona)] = 1;
  }
}

void ottelujaLisaa(Maailma& m, int16_t t) {
  Joukkue& j = m.joukkueet[i_(t)];
  // Each gladiator standing in the formation gets one more match counted; callers do this only
  // when both sides fielded someone.
  for (int16_t g = 1; g <= j.lkm; ++g) {
    if (j.gladiaattorit[i_(g)].valittu == 1) kasvata(j.gladiaattorit[i_(g)].otteluja);
  }
}

// League standing or cup result of a won match, with the board's win bonus.
void kirjaaSijoitus(Peli& peli, int16_t voittaja, int16_t haviaja, const Ottelu& o) {
  Maailma& m = peli.maailma;
  // The win bonus is paid before the standing, in both kinds of match.
  voittobonus(peli, voittaja);
  if (o.onCup()) {
    const int16_t r = cupkierros(m.kuukausi);
    m.joukkueet[i_(voittaja)].cup[i_(r)][3] = voitto;
    m.joukkueet[i_(haviaja)].cup[i_(r)][3] = tappio;
    // The winner moves on in the bracket from this round's match number.
    etene(peli, r, voittaja, o.numero);
  } else {
    const int16_t r = sarjakierros(m.kuukausi);
    kasvata(m.joukkueet[i_(voittaja)].sarjavoitot);
    m.joukkueet[i_(voittaja)].sarjatulos[i_(r)] = voitto;
    m.joukkueet[i_(haviaja)].sarjatulos[i_(r)] = tappio;
    // Which side won is kept as 1 or 2 per match and division, not as a team index.
    m.sarja_voittaja[i_(o.numero)][i_(o.divisioona)] = voittaja == o.puoli1 ? 1 : 2;
  }
}

// A match of two computer teams, settled at once.
void konematsi(Peli& peli, const Ottelu& o) {
  Maailma& m = peli.maailma;
  const bool k1 = kentalla(m, o.puoli1);
  const bool k2 = kentalla(m, o.puoli2);
  const auto lipputulotJaOttelut = [&] {
    // Ticket income and match counts only when both sides fielded someone; a one-sided match earns
    // neither.
    if (!k1 || !k2) return;
    lipputulot(peli, o.puoli1, o.puoli2);
    ottelujaLisaa(m, o.puoli1);
    ottelujaLisaa(m, o.puoli2);
  };
  // 0 means the match has no winner; it is still marked played at the end.
  int16_t puoli = 0;
  if (!o.onCup()) {
    // In the league the tickets are taken before the match, in the cup after it.
    lipputulotJaOttelut();
    if (k1 || k2) {
      puoli = tietokoneottelu(peli, o.puoli1, o.puoli2);
    } else {
      // Nobody came: both lose and nobody gets a point.
      const int16_t r = sarjakierros(m.kuukausi);
      // No winner here, so no bonus and no sarja_voittaja entry.
      m.joukkueet[i_(o.puoli1)].sarjatulos[i_(r)] = tappio;
      m.joukkueet[i_(o.puoli2)].sarjatulos[i_(r)] = tappio;
    }
  } else {
    if (k1 || k2) {
      puoli = tietokoneottelu(peli, o.puoli1, o.puoli2);
    } else {
      // The cup needs a winner for the next round, so a lot decides: a roll of 1 gives side 1, any
      // other nonzero roll side 2.
      puoli = peli.noppa.noppa(2);
      peli.esitys.naytaViesti("CUP-ottelun " + nimi(m, o.puoli1) + " vastaan " + nimi(m, o.puoli2) +
                              " voittaja ratkaistiin arvalla, koska kumpikaan joukkue " +
                              "ei saanut jalkeille yhtään gladiaattoria.");
    }
    lipputulotJaOttelut();
  }
  if (puoli != 0) {
    const int16_t voittaja = puoli == 1 ? o.puoli1 : o.puoli2;
    kirjaaSijoitus(peli, voittaja, puoli == 1 ? o.puoli2 : o.puoli1, o);
  }
  merkitsePelatuksi(m, o);
}

void tietokoneidenMuodostelmat(Peli& peli) {
  Maailma& m = peli.maailma;
  for (int i = 0; i < ottelujenMaara(m); ++i) {
    const Ottelu o = kuukaudenOttelu(m, i);
    // Each computer side of each match of the month gets the automatic formation on all places.
    for (int16_t t : {o.puoli1, o.puoli2}) {
      if (!ihminen(m, t)) automaattinenMuodostelma(peli, t, muodostelmapaikkoja);
    }
  }
}

void sivuunJaaneidenMoraali(Peli& peli) {
  for (int16_t t = 1; t <= joukkueita; ++t) {
    const Joukkue& j = peli.maailma.joukkueet[i_(t)];
    for (int16_t g = 1; g <= j.lkm; ++g) {
      // Every left-out gladiator of every team, human or computer, gets the morale change;
      // computer formations are set just before this pass, so their benches count too.
      if (j.gladiaattorit[i_(g)].valittu == 0) moraalimuutos(peli, t, g, moraali_sivussa);
    }
  }
}

void kuukausiPaattyy(Peli& peli) {
  vapautaLukitus(peli);
  kuukaudenLoppu(peli);
}

// A match with a human team: true when its battle is now waiting for the first OK;
// otherwise it was forfeited or drawn by lot and is recorded.
bool pelaaIhmisottelu(Peli& peli, const Ottelu& o) {
  Maailma& m = peli.maailma;
  const bool k1 = kentalla(m, o.puoli1);
  const bool k2 = kentalla(m, o.puoli2);
  if (k1 && k2) {
    ottelujaLisaa(m, o.puoli1);
    ottelujaLisaa(m, o.puoli2);
    // The arena first, so the ticket income is read over this battle, not over the
    // screen the previous team left behind. Neither step rolls a die.
    const int16_t areena = onCupissa(m, o.puoli1, m.kuukausi) ? int16_t{0} : m.joukkueet[o.puoli1].divisioona;
    // taistelunTulos is handed on and records the result once the battle is decided.
    aloitaTaistelu(peli, o.puoli1, o.puoli2, areena, taistelunTulos);
    lipputulot(peli, o.puoli1, o.puoli2);
    return true;
  }
  // With only one side fielding anybody that side wins; with neither, the lot below replaces this.
  int16_t voittaja = k1 ? o.puoli1 : o.puoli2;
  if (k1 || k2) {
    const int16_t haviaja = k1 ? o.puoli2 : o.puoli1;
    peli.esitys.naytaViesti(nimi(m, haviaja) + " joutui luovuttamaan ottelunsa joukkuetta " + nimi(m, voittaja) +
                            " vastaan, koska ei saanut yhtään gladiaattoria jalkeille!");
  } else {
    voittaja = peli.noppa.noppa(2) == 1 ? o.puoli1 : o.puoli2;
    peli.esitys.naytaViesti("Joukkueiden " + nimi(m, o.puoli1) + " ja " + nimi(m, o.puoli2) +
                            " on peruutettu, koska kumpikaan joukkue ei saanut jalkeille yhtään gladiaattoria! " +
                            "\n\nOttelun voittajaksi on ratkaistu arvalla " + nimi(m, voittaja) + ".");
  }
  // Formations are emptied only in these cases decided without a battle, before the result is
  // recorded.
  tyhjennaMuodostelma(m.joukkueet[i_(o.puoli1)]);
  tyhjennaMuodostelma(m.joukkueet[i_(o.puoli2)]);
  kirjaaTulos(peli, voittaja, voittaja == o.puoli1 ? o.puoli2 : o.puoli1, o);
  return false;
}

// Plays the month's remaining matches in order until a battle waits, then the month end.
void jatkaOtteluja(Peli& peli) {
  // Computer matches are already marked played, so only matches with a human team remain; the loop
  // stops at the first one that starts a battle, and taistelunTulos resumes it later.
  while (const auto ottelu = ensimmainenPelaamaton(peli.maailma)) {
    if (pelaaIhmisottelu(peli, *ottelu)) return;
  }
  kuukausiPaattyy(peli);
}

}  // namespace

int ottelujenMaara(const Maailma& maailma) {
  switch (kuukaudenLaji(maailma.kuukausi)) {
    case kuukausi_sarja: return divisioonia * sarjaotteluja;
    case kuukausi_cup: return cupotteluja(cupkierros(maailma.kuukausi));
    default: return 0;
  }
}

// Cup index i is match i + 1 of the round; a league index splits into division i / 2 + 1 and match
// i % 2 + 1, so i = 5 is division 3, match 2.
Ottelu kuukaudenOttelu(const Maailma& maailma, int i) {
  if (onCupkuukausi(maailma)) {
    const auto r = i_(cupkierros(maailma.kuukausi));
    const auto n = static_cast<std::size_t>(i + 1);
    return Ottelu{0, static_cast<int16_t>(n), maailma.cupkaavio[1][n][r], maailma.cupkaavio[2][n][r]};
  }
  const auto r = i_(sarjakierros(maailma.kuukausi));
  const auto d = static_cast<std::size_t>(i / sarjaotteluja + 1);
  const auto n = static_cast<std::size_t>(i % sarjaotteluja + 1);
  return Ottelu{static_cast<int16_t>(d), static_cast<int16_t>(n), maailma.otteluohjelma[1][n][r][d],
                maailma.otteluohjelma[2][n][r][d]};
}

std::optional<Ottelu> ensimmainenPelaamaton(const Maailma& maailma) {
  for (int i = 0; i < ottelujenMaara(maailma); ++i) {
    const Ottelu o = kuukaudenOttelu(maailma, i);
    if (!pelattu(maailma, o)) return o;
  }
  return std::nullopt;
}

bool pelaaKuukaudessa(const Maailma& maailma, int16_t joukkue) {
  for (int i = 0; i < ottelujenMaara(maailma); ++i) {
    const Ottelu o = kuukaudenOttelu(maailma, i);
    if (o.puoli1 == joukkue || o.puoli2 == joukkue) return true;
  }
  return false;
}

void lukitseOttelujenAjaksi(Peli& peli) {
  Naytto& n = peli.naytto;
  peli.vuoro.ottelut_kaynnissa = true;
  n.tila(Komento::Avaa).kaytossa = false;
  n.tila(Komento::Tallenna).kaytossa = false;
  n.valikkoKaytossa(Valikkonumero::Gladiaattori) = false;
  n.valikkoKaytossa(Valikkonumero::Pelaaja) = false;
}

void vapautaLukitus(Peli& peli) {
  Naytto& n = peli.naytto;
  peli.vuoro.ottelut_kaynnissa = false;
  n.tila(Komento::Avaa).kaytossa = true;
  n.tila(Komento::Tallenna).kaytossa = true;
  n.valikkoKaytossa(Valikkonumero::Gladiaattori) = true;
  n.valikkoKaytossa(Valikkonumero::Pelaaja) = true;
}

bool ottelutKaynnissa(const Peli& peli) { return peli.vuoro.ottelut_kaynnissa; }

void pelaaOttelut(Peli& peli) {
  Maailma& m = peli.maailma;
  tietokoneidenMuodostelmat(peli);
  sivuunJaaneidenMoraali(peli);
  // Played flags are cleared before the computer matches, which konematsi marks played;
  // ensimmainenPelaamaton then skips those.
  m.sarja_pelattu = {};
  m.sarja_voittaja = {};
  m.cup_pelattu = {};
  bool ihmisia = false;
  for (int i = 0; i < ottelujenMaara(m); ++i) {
    const Ottelu o = kuukaudenOttelu(m, i);
    // A match with a human team on either side is left for a battle; the rest are settled here in
    // order.
    if (ihminen(m, o.puoli1) || ihminen(m, o.puoli2)) {
      ihmisia = true;
    } else {
      konematsi(peli, o);
    }
  }
  // Without any human match the month ends at once and no battle is waited for.
  if (!ihmisia) return kuukausiPaattyy(peli);
  jatkaOtteluja(peli);
}

void kirjaaTulos(Peli& peli, int16_t voittaja, int16_t haviaja, const Ottelu& ottelu) {
  Maailma& m = peli.maailma;
  // Only human teams have the board changed: +3 for a win, -3 for a loss.
  if (ihminen(m, voittaja)) johtoporrasMuutos(m.joukkueet[i_(voittaja)], johtoporras_voitosta);
  if (ihminen(m, haviaja)) johtoporrasMuutos(m.joukkueet[i_(haviaja)], -johtoporras_voitosta);
  ottelunJalkeen(peli, voittaja, haviaja);
  // Standing follows ottelunJalkeen; both teams then gain skills, and marking it played last lets
  // the next search skip it.
  kirjaaSijoitus(peli, voittaja, haviaja, ottelu);
  kehitaKykyja(peli, voittaja);
  kehitaKykyja(peli, haviaja);
  merkitsePelatuksi(m, ottelu);
}

void taistelunTulos(Peli& peli, int16_t voittaja, int16_t haviaja) {
  // A battle decided while the match day is not running records nothing here.
  if (!ottelutKaynnissa(peli)) return;
  Maailma& m = peli.maailma;
  for (int i = 0; i < ottelujenMaara(m); ++i) {
    const Ottelu o = kuukaudenOttelu(m, i);
    // The decided pair is matched in either order to the first unplayed match of the month.
    const bool samat = (o.puoli1 == voittaja && o.puoli2 == haviaja) || (o.puoli1 == haviaja && o.puoli2 == voittaja);
    if (samat && !pelattu(m, o)) {
      kirjaaTulos(peli, voittaja, haviaja, o);
      // Then the day goes on to the next human match or to the month end.
      return jatkaOtteluja(peli);
    }
  }
}

}  // namespace ulvera
