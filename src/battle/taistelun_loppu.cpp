// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/taistelun_loppu.h"

#include <algorithm>
#include <string>

#include "battle/areena.h"
#include "battle/kunto.h"
#include "core/laskenta.h"
#include "core/teksti.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/otsikkorivi.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

// Skill gain by the marks earned.
int16_t kykylisays(int merkit) {
  // Called only with positive marks: 1..4 give 1, 5..8 give 2, 9 or more give 3.
  if (merkit <= 4) return 1;
  if (merkit <= 8) return 2;
  return 3;
}

std::string lajisana(std::size_t k, std::size_t c) {
  // Kind 7 reports no hit or parry word; for the others k 1 is hitting and k 2 parrying.
  if (c == 7) return "";
  return k == 1 ? "osuminen" : "torjuminen";
}

// One gladiator's marks into skills; returns his report lines.
std::string kehitaGladiaattoria(Peli& peli, Gladiaattori& g) {
  std::string raportti;
  for (std::size_t k = 1; k <= 2; ++k) {
    for (std::size_t c = 0; c <= 7; ++c) {
      const int merkit = g.kokemus[k][c];
      if (merkit <= 0) continue;
      // Only positive marks roll; zero or negative marks are left as they are.
      const int heitto = peli.noppa.noppa(100) + merkit;
      const int nopeusbonus = g.nopeus - 10;
      int16_t& kyky = g.kyky[k][c];
      // The roll, the marks and the speed bonus must beat the skill; e.g. skill 70, 6 marks, speed
      // 12, roll 63: 63 + 6 + 2 = 71 > 70, so the skill rises by 2, though never past maksimikyky.
      if (kyky < heitto + nopeusbonus && kyky < maksimikyky) {
        const int16_t lisays = kykylisays(merkit);
        kyky = static_cast<int16_t>(std::min<int>(kyky + lisays, maksimikyky));
        raportti += g.nimi.trimmattu() + ", " + std::string(lajinimet[c]) + " : " + lajisana(k, c) + " +" +
                    luku(lisays) + ".\n";
      }
      // Positive marks are spent whether or not the skill rose.
      g.kokemus[k][c] = 0;
    }
  }
  return raportti;
}

std::string nimi(const Peli& peli, int16_t joukkue) {
  return peli.maailma.joukkueet[joukkue].nimi.trimmattu();
}

// The result for both sides' eyes: the loser learns it before his skill report
// as the winner does before his bonus.
void kerroVoittaja(Peli& peli, int16_t voittaja, int16_t haviaja, Ratkaisu ratkaisu) {
  const std::string julistus = "Ottelun voittaja on " + nimi(peli, voittaja) + ".";
  switch (ratkaisu) {
    // Only the knock-out shows its box here; the jury and the lot have already shown theirs in
    // kierrosrajaTaynna.
    case Ratkaisu::Kaatuminen: {
      const std::string syy = "Joukkueen " + nimi(peli, haviaja) + " gladiaattoreista yksikään ei enää pysy pystyssä.";
      naytaKommentti(peli, "Ottelu on päättynyt! " + julistus + "\n" + syy);
      peli.esitys.naytaViesti(syy + "\n\n" + julistus, "Ottelu on päättynyt");
      break;
    }
    case Ratkaisu::Tuomarit:
      naytaKommentti(peli, "Ottelu on päättynyt tuomarineuvoston päätöksellä. " + julistus);
      break;
    case Ratkaisu::Arpa: naytaKommentti(peli, "Ottelu on päättynyt arvalla. " + julistus); break;
  }
}

}  // namespace

void taisteluVoitettu(Peli& peli, int16_t voittaja, int16_t haviaja, Ratkaisu ratkaisu) {
  Taistelutila& taistelu = peli.maailma.taistelu;
  // The actor's frame is cleared before the winner is announced.
  toimijanKehys(peli, false);
  taistelu.voittaja = voittaja;
  taistelu.haviaja = haviaja;
  // Ending a quick round and dropping a pending OK stop the battle from taking more commands.
  taistelu.pikakierros = 0;
  peli.vuoro.ok_odottaa = false;
  kerroVoittaja(peli, voittaja, haviaja, ratkaisu);
  // The match day records the result at once and goes on, up to the next battle's
  // first OK or the month end.
  if (peli.vuoro.taistelun_jatko != nullptr) peli.vuoro.taistelun_jatko(peli, voittaja, haviaja);
}

void kierrosrajaTaynna(Peli& peli) {
  const auto& puolet = peli.maailma.taistelu.taistelupuolet;
  // Slots 1 and 2 of taistelupuolet hold the two fighting teams.
  const int16_t eka = puolet[1];
  const int16_t toka = puolet[2];
  const bool eka_kone = peli.maailma.joukkueet[eka].tietokone != 0;
  const bool toka_kone = peli.maailma.joukkueet[toka].tietokone != 0;
  const std::string alku = "Joukkueiden " + nimi(peli, eka) + " ja " + nimi(peli, toka) + " välinen ottelu on ratkaistu ";
  bool eka_voittaa = false;
  std::string teksti;
  if (eka_kone || toka_kone) {
    // The computer side wins by the jury; when both sides are computers the first one wins.
    eka_voittaa = eka_kone;
    teksti = alku + "TUOMARINEUVOSTON PÄÄTÖKSELLÄ, koska taistelulle varattu aika on loppunut ja toinen " +
             "joukkueista VIIVYTTI OTTELUA TAHALLAAN.";
  } else {
    // Between two human teams a d2 picks the winner, 1 for the first side.
    eka_voittaa = peli.noppa.noppa(2) == 1;
    teksti = alku + "arvalla, koska taistelulle varattu aika on loppunut.";
  }
  const int16_t voittaja = eka_voittaa ? eka : toka;
  const int16_t haviaja = eka_voittaa ? toka : eka;
  peli.esitys.naytaViesti(teksti + "\n\nOttelun voittaja on " + nimi(peli, voittaja) + ".");
  taisteluVoitettu(peli, voittaja, haviaja, eka_kone || toka_kone ? Ratkaisu::Tuomarit : Ratkaisu::Arpa);
}

void ottelunJalkeen(Peli& peli, int16_t voittaja, int16_t haviaja) {
  const auto muuta = [&peli](int16_t joukkue, int16_t moraali) {
    Joukkue& j = peli.maailma.joukkueet[joukkue];
    for (int16_t g = 1; g <= j.lkm; ++g) {
      // Only the picked gladiators of each side get the morale change.
      if (j.gladiaattorit[g].valittu == 1) moraalimuutos(peli, joukkue, g, moraali);
    }
  };
  kasvata(peli.maailma.joukkueet[voittaja].voittoja);
  kasvata(peli.maailma.joukkueet[haviaja].tappioita);
  muuta(voittaja, moraali_voittaja);
  muuta(haviaja, moraali_haviaja);
}

void kehitaKykyja(Peli& peli, int16_t joukkue) {
  Joukkue& j = peli.maailma.joukkueet[joukkue];
  std::string raportti;
  for (int16_t g = 1; g <= j.lkm; ++g) {
    Gladiaattori& gl = j.gladiaattorit[g];
    // Heroes are skipped, so their marks stay unspent.
    if (gl.sankari == 0) raportti += kehitaGladiaattoria(peli, gl);
  }
  // A computer team gains its skills but sees no report or form.
  if (j.tietokone != 0) return;
  naytaLomake(peli, joukkue, 1);
  naytaJoukkueenViesti(peli, joukkue, raportti.empty() ? "Asekyvyt eivät parantuneet." : raportti);
}

}  // namespace ulvera
