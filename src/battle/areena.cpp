// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/areena.h"

#include <string>

#include "battle/kuukauden_rotu.h"
#include "battle/vuorot.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/otsikkorivi.h"
#include "peli/peli.h"
#include "ui/joukkuevarit.h"

namespace ulvera {
namespace {

// aloitaTaistelu resets the battle state and the arena model. asetaPuoli then puts each picked
// gladiator on the start square of his formation place and moves his figure there; every unpicked
// one is sent off the arena. Figures are indexed 0..11: side 1's places 1..6 become 0..5 and side
// 2's become 6..11. hahmoindeksi and hahmonGladiaattori convert between figure and gladiator
// through the team's muodostelma and taistelupuolet, so both need the sides set first. Square
// queries scan a team's picked gladiators by position, and naytaEfekti chooses an overlay picture
// from the effect kind and its value.
const Gladiaattori& glad_(const Maailma& m, int16_t joukkue, int16_t glad) {
  return m.joukkueet[static_cast<std::size_t>(joukkue)].gladiaattorit[static_cast<std::size_t>(glad)];
}

// efekti(n) of a wound by its damage.
int16_t haavakuva(int vahinko) {
  // Damage 10 falls in 8..12 and gives picture 1; damage below 1 or above 24 gives picture 4.
  if (vahinko >= 1 && vahinko <= 3) return 0;
  if (vahinko >= 4 && vahinko <= 7) return 11;
  if (vahinko >= 8 && vahinko <= 12) return 1;
  if (vahinko >= 13 && vahinko <= 17) return 2;
  if (vahinko >= 18 && vahinko <= 24) return 3;
  return 4;
}

// efekti(n) of a lying figure by its kesto_nyt.
int16_t makuukuva(int kesto) {
  // kesto_nyt -5 gives 5, -15 gives 12, -25 gives 10.
  if (kesto >= -10) return 5;
  if (kesto >= -20) return 12;
  return 10;
}

// Places a side on the arena; a picked gladiator without a formation place is reported.
void asetaPuoli(Peli& peli, int16_t puoli_nro, int16_t joukkue) {
  Joukkue& j = peli.maailma.joukkueet[joukkue];
  for (int16_t g = 1; g <= j.lkm; ++g) {
    Gladiaattori& gl = j.gladiaattorit[g];
    // Unpicked gladiators get the off-arena square, so they hold no arena square.
    if (gl.valittu != 1) {
      gl.paikka_x = gl.paikka_y = poissa_areenalta;
      continue;
    }
    const int16_t paikka = muodostelmapaikka(j, g);
    // A picked gladiator missing from the formation keeps his old square and gets no figure.
    if (paikka == 0) {
      peli.esitys.naytaViesti("Joukkueen " + std::to_string(puoli_nro) + " Formaatiobugi!!");
      continue;
    }
    const Ruutupari ruutu = aloitusruutu(puoli_nro, paikka);
    gl.paikka_x = ruutu.x;
    gl.paikka_y = ruutu.y;
    const int f = hahmoindeksi(peli.maailma, joukkue, g);
    if (f < 0) continue;
    Hahmokuva& kuva = peli.naytto.areena.se[static_cast<std::size_t>(f)];
    kuva.rotu = gl.rotu;
    kuva.nakyva = true;
    siirraKuva(peli, joukkue, g);
  }
}

}  // namespace

Ruutupari aloitusruutu(int16_t puoli_nro, int16_t paikka) {
  // Column 2..4: places 1 and 4 give 2, 2 and 5 give 3, 3 and 6 give 4. Side 1's front row is y 2
  // and its back row y 1; side 2's are 7 and 8.
  const int16_t x = static_cast<int16_t>(2 + (paikka - 1) % 3);
  const bool etu = paikka <= 3;  // the front row faces the enemy
  if (puoli_nro == 1) return {x, static_cast<int16_t>(etu ? 2 : 1)};
  return {x, static_cast<int16_t>(etu ? 7 : 8)};
}

void aloitaTaistelu(Peli& peli, int16_t puoli1, int16_t puoli2) {
  aloitaTaistelu(peli, puoli1, puoli2, peli.maailma.joukkueet[puoli1].divisioona, nullptr);
}

void aloitaTaistelu(Peli& peli, int16_t puoli1, int16_t puoli2, int16_t areena, Taistelunjatko jatko) {
  Maailma& m = peli.maailma;
  Taistelutila& t = m.taistelu;
  // Each battle starts from a default Taistelutila, so nothing from the previous battle carries
  // over.
  t = Taistelutila{};
  t.areena = areena;
  peli.vuoro.taistelun_jatko = jatko;
  m.kierros = 0;
  t.taistelupuolet[1] = puoli1;
  t.taistelupuolet[2] = puoli2;
  m.nykyjoukkue = puoli1;
  m.vastustaja = puoli2;
  m.nykyglad = 0;

  Naytto& n = peli.naytto;
  n.areena = Areenamalli{};
  n.areena.tausta = t.areena;
  // puoli1 is taken as the human side unless it is computer-controlled; then puoli2 is taken
  // without checking it.
  const int16_t ihminen = m.joukkueet[puoli1].tietokone == 0 ? puoli1 : puoli2;
  naytaOtsikossa(peli, ihminen);
  n.komennot.battlejoukkueet = m.joukkueet[puoli1].nimi.trimmattu() + " vs.\n" + m.joukkueet[puoli2].nimi.trimmattu();
  n.areena.puolen_nimi = {m.joukkueet[puoli1].nimi.trimmattu(), m.joukkueet[puoli2].nimi.trimmattu()};
  n.areena.puolen_vari = {joukkueenVari(m, puoli1), joukkueenVari(m, puoli2)};
  // taistelupuolet is already set here, which hahmoindeksi needs through puoli when asetaPuoli
  // places the figures.
  asetaPuoli(peli, 1, puoli1);
  asetaPuoli(peli, 2, puoli2);
  // The sheet opens on the human team's first slot unless it already shows that team.
  if (!n.lomake_nakyva || peli.naytto.lomake_joukkue != ihminen) naytaLomake(peli, ihminen, 1);

  n.paneeli = Paneeli::Areena;
  peli.vuoro.koodi = Ruutu::Taistelu;
  n.tahtayskursori = false;
  t.pikakierros = 0;
  // The round is started before aloitus_odottaa is set, and the battle then waits for OK.
  aloitaKierros(peli);
  t.aloitus_odottaa = 1;
  // The race line without the city's second paragraph about doubled deeds.
  const std::string rotu = kuukaudenRotuTeksti(peli);
  // With no blank line, find returns npos and substr keeps the whole text.
  naytaKommentti(peli, "Paina OK aloittaaksesi taistelun!\n\n" + rotu.substr(0, rotu.find("\n\n")));
  peli.vuoro.ok_odottaa = true;
}

int16_t puoli(const Maailma& maailma, int16_t joukkue) {
  // Any team that is not side 1 counts as side 2, even one that is not in this battle.
  return joukkue == maailma.taistelu.taistelupuolet[1] ? int16_t{1} : int16_t{2};
}

int16_t muodostelmapaikka(const Joukkue& joukkue, int16_t glad) {
  for (int16_t p = 1; p <= muodostelmapaikkoja; ++p) {
    if (joukkue.muodostelma[static_cast<std::size_t>(p)] == glad) return p;
  }
  return 0;
}

int16_t gladRuudussa(const Maailma& maailma, int16_t joukkue, int x, int y) {
  if (joukkue < 1 || !areenalla(x, y)) return 0;
  const Joukkue& j = maailma.joukkueet[static_cast<std::size_t>(joukkue)];
  for (int16_t g = 1; g <= j.lkm; ++g) {
    const Gladiaattori& gl = j.gladiaattorit[static_cast<std::size_t>(g)];
    if (gl.valittu == 1 && gl.paikka_x == x && gl.paikka_y == y) return g;
  }
  return 0;
}

int16_t kukaRuudussa(const Maailma& maailma, int x, int y) {
  // The enemy is searched first and returned as a positive slot; only then is the own team
  // searched, and a hit there is negated.
  if (const int16_t vihollinen = gladRuudussa(maailma, maailma.vastustaja, x, y)) return vihollinen;
  return static_cast<int16_t>(-gladRuudussa(maailma, maailma.nykyjoukkue, x, y));
}

int16_t hahmoRuudussa(const Maailma& maailma, int x, int y, int16_t* joukkue) {
  for (std::size_t p = 1; p <= 2; ++p) {
    const int16_t t = maailma.taistelu.taistelupuolet[p];
    if (const int16_t g = gladRuudussa(maailma, t, x, y)) {
      if (joukkue != nullptr) *joukkue = t;
      return g;
    }
  }
  return 0;
}

int hahmoindeksi(const Maailma& maailma, int16_t joukkue, int16_t glad) {
  if (joukkue < 1 || glad < 1) return -1;
  const int16_t p = muodostelmapaikka(maailma.joukkueet[static_cast<std::size_t>(joukkue)], glad);
  if (p == 0) return -1;
  // Side 1 place 3 gives figure 2; side 2 place 3 gives figure 8.
  return puoli(maailma, joukkue) == 1 ? p - 1 : p + 5;
}

bool hahmonGladiaattori(const Maailma& maailma, int f, int16_t& joukkue, int16_t& glad) {
  if (f < 0 || f >= taistelupaikkoja) return false;
  const bool ensimmainen = f < muodostelmapaikkoja;
  joukkue = maailma.taistelu.taistelupuolet[ensimmainen ? 1U : 2U];
  if (joukkue < 1) return false;
  // The reverse of hahmoindeksi: figure 8 is side 2 place 3. A muodostelma entry of 0 means an
  // empty place and returns false.
  const int paikka = ensimmainen ? f + 1 : f - 5;
  glad = maailma.joukkueet[static_cast<std::size_t>(joukkue)].muodostelma[static_cast<std::size_t>(paikka)];
  return glad >= 1;
}

bool onPystyssa(const Maailma& maailma, int16_t joukkue) {
  const Joukkue& j = maailma.joukkueet[static_cast<std::size_t>(joukkue)];
  for (int16_t g = 1; g <= j.lkm; ++g) {
    const Gladiaattori& gl = j.gladiaattorit[static_cast<std::size_t>(g)];
    if (gl.valittu == 1 && gl.kesto_nyt > 0) return true;
  }
  return false;
}

void siirraKuva(Peli& peli, int16_t joukkue, int16_t glad) {
  const int f = hahmoindeksi(peli.maailma, joukkue, glad);
  if (f < 0) return;
  const Gladiaattori& g = glad_(peli.maailma, joukkue, glad);
  Hahmokuva& kuva = peli.naytto.areena.se[static_cast<std::size_t>(f)];
  kuva.x = g.paikka_x;
  kuva.y = g.paikka_y;
}

void naytaEfekti(Peli& peli, int f, Efektilaji laji, int arvo) {
  int16_t joukkue = 0;
  int16_t glad = 0;
  if (!hahmonGladiaattori(peli.maailma, f, joukkue, glad)) return;
  if (glad_(peli.maailma, joukkue, glad).valittu != 1) return;
  Efektikuva& ef = peli.naytto.areena.ef[static_cast<std::size_t>(f)];
  ef.sarja = Efektikuva::Sarja::Efekti;
  // Only the lying picture stays (ohimeneva false); every other overlay is passing.
  ef.ohimeneva = laji != Efektilaji::Makaa;
  switch (laji) {
    case Efektilaji::Haava: ef.kuva = haavakuva(arvo); break;
    case Efektilaji::Makaa: ef.kuva = makuukuva(arvo); break;
    case Efektilaji::Loitsu:
      ef.sarja = Efektikuva::Sarja::Loitsuef;
      // Spell pictures 1..11 map to 0..10 in the Loitsuef series.
      ef.kuva = static_cast<int16_t>(arvo - 1);
      break;
    case Efektilaji::Ohi: ef.kuva = 6; break;
    case Efektilaji::Torjuttu: ef.kuva = 7; break;
    case Efektilaji::Loitsu2: ef.kuva = 8; break;
    case Efektilaji::Loitsu3: ef.kuva = 9; break;
  }
  ef.nakyva = true;
  // naytetty rises on every call, even when the same picture is shown again.
  ++ef.naytetty;
  // Only the lying kind marks the figure itself as lying.
  if (laji == Efektilaji::Makaa) peli.naytto.areena.se[static_cast<std::size_t>(f)].makaa = true;
}

void naytaEfekti(Peli& peli, int16_t joukkue, int16_t glad, Efektilaji laji, int arvo) {
  naytaEfekti(peli, hahmoindeksi(peli.maailma, joukkue, glad), laji, arvo);
}

void toimijanKehys(Peli& peli, bool paalla) {
  // With no actor (nykyglad 0) hahmoindeksi gives -1 and no border changes.
  const int f = hahmoindeksi(peli.maailma, peli.maailma.nykyjoukkue, peli.maailma.nykyglad);
  if (f >= 0) peli.naytto.areena.se[static_cast<std::size_t>(f)].kehys = paalla;
}

}  // namespace ulvera
