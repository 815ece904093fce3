// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/vuorot.h"

#include <utility>

#include "battle/ammunta.h"
#include "battle/areena.h"
#include "battle/liike.h"
#include "battle/loitsinta.h"
#include "battle/taistelun_loppu.h"
#include "battle/tekoaly.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/otsikkorivi.h"
#include "peli/peli.h"
#include "peli/sallitut.h"

namespace ulvera {
namespace {

bool hamatty(const Gladiaattori& g) { return g.vaikutus[vaikutus_hamays][vaikutuksen_loitsu] != 0; }

bool tietokoneella(const Peli& peli, int16_t joukkue) {
  return peli.maailma.joukkueet[joukkue].tietokone != 0;
}

// The first place from `alku` on whose gladiator can act; 0 when none. A confused
// gladiator passed over loses his turn: his effects count down.
int16_t etsiPaikka(Peli& peli, int16_t joukkue, int alku) {
  const Joukkue& j = peli.maailma.joukkueet[joukkue];
  for (int p = alku; p <= muodostelmapaikkoja; ++p) {
    const int16_t g = j.muodostelma[static_cast<std::size_t>(p)];
    if (g < 1 || g > j.lkm) continue;
    const Gladiaattori& gl = j.gladiaattorit[g];
    if (gl.valittu != 1 || gl.kesto_nyt <= 0) continue;
    if (hamatty(gl)) {
      kulutaVaikutukset(peli, joukkue, g);
      continue;
    }
    return static_cast<int16_t>(p);
  }
  return 0;
}

int16_t toimijanPaikka(const Maailma& m) {
  if (m.nykyglad == 0) return 0;
  return muodostelmapaikka(m.joukkueet[m.nykyjoukkue], m.nykyglad);
}

// Finds the next actor, beginning new rounds while a whole round passes without
// anyone able to act (everybody confused). False when the round limit decided.
bool etsiToimija(Peli& peli) {
  while (!seuraavaToimija(peli)) {
    if (!aloitaKierros(peli)) return false;
  }
  return true;
}

// The found actor takes his turn: true when the computer is to act for him.
bool vuoroAlkaa(Peli& peli) {
  const Maailma& m = peli.maailma;
  toimijanKehys(peli, true);
  if (tietokoneella(peli, m.nykyjoukkue)) return true;
  peli.vuoro.ok_odottaa = false;
  naytaLomake(peli, m.nykyjoukkue, m.nykyglad);
  return false;
}

// The actor's turn is over: his effects lose a round, the win is checked and the
// next actor found. True when the computer is to act next.
bool luovutaVuoro(Peli& peli) {
  Maailma& m = peli.maailma;
  toimijanKehys(peli, false);
  kulutaVaikutukset(peli, m.nykyjoukkue, m.nykyglad);
  if (!onPystyssa(m, m.vastustaja)) {
    taisteluVoitettu(peli, m.nykyjoukkue, m.vastustaja);
    return false;
  }
  if (!etsiToimija(peli)) return false;
  return vuoroAlkaa(peli);
}

// Computer actors act one after another until a human's command or the OK button
// waits, or the battle ends. A computer step asks for the pass through
// seuraavaVuoro, which inside this loop only sets a flag, so no call nests.
void tietokoneidenVuorot(Peli& peli, bool kone) {
  Taistelutila& t = peli.maailma.taistelu;
  t.vuoro_silmukassa = 1;
  while (kone && taisteluKaynnissa(peli)) {
    t.vuoro_pyydetty = 0;
    tietokoneToimii(peli);
    if (!taisteluKaynnissa(peli) || (okOdottaa(peli) && t.vuoro_pyydetty == 0)) break;
    // An action that neither waits for OK nor passed still ends the turn, so the battle never stalls.
    kone = luovutaVuoro(peli);
  }
  t.vuoro_silmukassa = 0;
  t.vuoro_pyydetty = 0;
}

}  // namespace

void kulutaVaikutukset(Peli& peli, int16_t joukkue, int16_t glad) {
  if (joukkue < 1 || glad < 1) return;
  Gladiaattori& g = peli.maailma.gladiaattori(joukkue, glad);
  for (std::size_t s = 1; s <= vaikutuspaikkoja; ++s) {
    auto& v = g.vaikutus[s];
    if (v[vaikutuksen_loitsu] <= 0 || v[vaikutuksen_kierrokset] <= 0) continue;
    --v[vaikutuksen_kierrokset];
    if (v[vaikutuksen_kierrokset] == 0) v[vaikutuksen_loitsu] = v[vaikutuksen_kerroin] = 0;
  }
}

bool voiToimia(const Peli& peli, int16_t joukkue, int16_t glad) {
  const Gladiaattori& g = peli.maailma.joukkueet[joukkue].gladiaattorit[glad];
  return g.valittu == 1 && g.kesto_nyt > 0 && !hamatty(g);
}

bool seuraavaToimija(Peli& peli) {
  Maailma& m = peli.maailma;
  auto& viimeksi = m.taistelu.viimeksi_toiminut;
  const int16_t oma = puoli(m, m.nykyjoukkue);
  const int16_t toinen = puoli(m, m.vastustaja);
  if (const int16_t p = etsiPaikka(peli, m.vastustaja, viimeksi[toinen] + 1)) {
    viimeksi[oma] = toimijanPaikka(m);
    std::swap(m.nykyjoukkue, m.vastustaja);
    m.nykyglad = m.joukkueet[m.nykyjoukkue].muodostelma[p];
    return true;
  }
  viimeksi[toinen] = muodostelmapaikkoja;
  viimeksi[oma] = toimijanPaikka(m);
  if (const int16_t p = etsiPaikka(peli, m.nykyjoukkue, viimeksi[oma] + 1)) {
    m.nykyglad = m.joukkueet[m.nykyjoukkue].muodostelma[p];
    return true;
  }
  return false;
}

bool aloitaKierros(Peli& peli) {
  Maailma& m = peli.maailma;
  Taistelutila& t = m.taistelu;
  m.nykyjoukkue = t.taistelupuolet[1];
  m.vastustaja = t.taistelupuolet[2];
  m.nykyglad = 0;
  t.viimeksi_toiminut[1] = t.viimeksi_toiminut[2] = 0;
  ++m.kierros;
  if (onTaisteluruutu(peli.vuoro.koodi)) naytaOtsikossa(peli);
  if (m.kierros < kierrosraja) return true;
  kierrosrajaTaynna(peli);
  return false;
}

void seuraavaVuoro(Peli& peli) {
  if (valitaanKohdetta(peli.vuoro.koodi)) return peli.esitys.naytaViesti("Valitse kohde hiirellä.");
  Taistelutila& t = peli.maailma.taistelu;
  if (t.vuoro_silmukassa != 0) {
    t.vuoro_pyydetty = 1;
    return;
  }
  if (!taisteluKaynnissa(peli)) return;
  tietokoneidenVuorot(peli, luovutaVuoro(peli));
}

void naytaOk(Peli& peli) {
  if (peli.maailma.taistelu.pikakierros != 0) return;
  peli.vuoro.ok_odottaa = true;
}

bool okOdottaa(const Peli& peli) { return peli.vuoro.ok_odottaa; }

void taisteluOk(Peli& peli) {
  if (valitaanKohdetta(peli.vuoro.koodi)) return peli.esitys.naytaViesti("Valitse kohde hiirellä.");
  if (!sallittu(peli, Syote::TaistelunOk)) return;
  peli.vuoro.ok_odottaa = false;
  Taistelutila& t = peli.maailma.taistelu;
  if (t.aloitus_odottaa != 0) {
    naytaKommentti(peli, "Taistelu alkaa!");
    t.aloitus_odottaa = 0;
  }
  seuraavaVuoro(peli);
}

void suuntanappi(Peli& peli, int suunta) {
  if (sallittu(peli, Syote::Taistelukomento)) liiku(peli, suunta);
}

void ammuNappi(Peli& peli) {
  if (sallittu(peli, Syote::Taistelukomento)) ammu(peli);
}

void loitsiNappi(Peli& peli, int i) {
  if (valitaanKohdetta(peli.vuoro.koodi)) return peli.esitys.naytaViesti(kohdeohje);
  if (sallittu(peli, Syote::Taistelukomento)) loitsukomento(peli, i);
}

void pikakierros(Peli& peli) {
  if (valitaanKohdetta(peli.vuoro.koodi)) return peli.esitys.naytaViesti("Valitse kohde hiirellä.");
  if (!sallittu(peli, Syote::Taistelukomento)) return;
  Maailma& m = peli.maailma;
  Taistelutila& t = m.taistelu;
  toimijanKehys(peli, false);
  t.pikakierros = 1;
  t.vuoro_silmukassa = 1;  // nothing inside passes the turn on; this loop does
  do {
    tietokoneToimii(peli);
    kulutaVaikutukset(peli, m.nykyjoukkue, m.nykyglad);
    if (!onPystyssa(m, m.vastustaja)) {
      t.vuoro_silmukassa = 0;
      t.vuoro_pyydetty = 0;
      // The match day may open its next battle from here: nothing of this one follows.
      return taisteluVoitettu(peli, m.nykyjoukkue, m.vastustaja);
    }
  } while (seuraavaToimija(peli));
  // The next round is played by the normal rules, so a computer actor's blow waits
  // for OK and his step passes the turn on by itself.
  t.pikakierros = 0;
  t.vuoro_silmukassa = 0;
  t.vuoro_pyydetty = 0;
  if (!taisteluKaynnissa(peli) || !aloitaKierros(peli) || !etsiToimija(peli)) return;
  tietokoneidenVuorot(peli, vuoroAlkaa(peli));
}

void taisteleLoppuun(Peli& peli) {
  if (valitaanKohdetta(peli.vuoro.koodi)) return peli.esitys.naytaViesti("Valitse kohde hiirellä.");
  bool alussa = true;
  while (taisteluKaynnissa(peli)) {
    if (okOdottaa(peli)) {
      // A battle that waits for its first OK after ours has begun is the next one.
      if (!alussa && peli.maailma.taistelu.aloitus_odottaa != 0) return;
      taisteluOk(peli);
    } else if (sallittu(peli, Syote::Taistelukomento)) {
      pikakierros(peli);
    } else {
      return;
    }
    alussa = false;
  }
}

void hahmoaKlikattu(Peli& peli, int f) {
  int16_t joukkue = 0;
  int16_t glad = 0;
  if (!taisteluKaynnissa(peli) || !hahmonGladiaattori(peli.maailma, f, joukkue, glad)) return;
  switch (peli.vuoro.koodi) {
    case Ruutu::Taistelu: naytaLomake(peli, joukkue, glad); break;
    case Ruutu::AmpumisKohde: ammuKohteeseen(peli, f); break;
    case Ruutu::LoitsuKohde:
      if (peli.maailma.gladiaattori(joukkue, glad).kesto_nyt <= 0) {
        peli.esitys.naytaViesti("Tajuttomiin ei voi heittää loitsuja.");
      } else {
        valitseLoitsunKohde(peli, joukkue, glad);
      }
      break;
    default: break;
  }
}

}  // namespace ulvera
