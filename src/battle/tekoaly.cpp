// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/tekoaly.h"

#include "battle/ammunta.h"
#include "battle/lahitaistelu.h"
#include "battle/polku.h"
#include "battle/vuorot.h"
#include "core/laskenta.h"
#include "core/luettelot.h"
#include "peli/peli.h"
#include "battle/loitsinta.h"
#include "battle/tekoaly_loitsut.h"

namespace ulvera {
namespace {

constexpr int vahva_ampuja = 250;  // a missile value above this needs a far better melee value
// Subtracted from the melee value when the shot is worth more than vahva_ampuja, so walking to
// strike must then beat the shot by this margin: a shot of 300 against a melee value of 900 leaves
// melee at 150, and the shot wins.
constexpr int ampujan_etu = 750;

// The middle of the weapon's damage range: between n + b and n * s + b.
int keskivahinko(const Ase& ase) {
  // Indices 1 to 3 of vahinkonoppa are read as the count, the sides and the bonus of the damage
  // roll.
  const int n = ase.vahinkonoppa[1];
  const int s = ase.vahinkonoppa[2];
  const int b = ase.vahinkonoppa[3];
  // The least and greatest rolls are averaged and rounded down: n = 2, s = 6, b = 1 gives (13 + 3)
  // / 2 = 8, while n = 1, s = 4, b = 0 gives 2.5, which becomes 2.
  return alaspain(((n * s + b) + (n + b)) / 2.0);
}

// Effect slots 1 to vaikutuspaikkoja are checked, and slot 0 is not. Any occupied slot whose spell
// is of the stopping type makes the result true.
bool pysaytysPaalla(const Peli& peli, const Gladiaattori& g) {
  for (int16_t s = 1; s <= vaikutuspaikkoja; ++s) {
    const int16_t loitsu = g.vaikutus[static_cast<std::size_t>(s)][vaikutuksen_loitsu];
    if (loitsu != 0 &&
        peli.luettelot.loitsukirja[static_cast<std::size_t>(loitsu)].tyyppi == tyyppi_pysaytys) {
      return true;
    }
  }
  return false;
}

}  // namespace

int16_t vastapuoli(const Maailma& maailma, int16_t joukkue) {
  const auto& puolet = maailma.taistelu.taistelupuolet;
  // Any team other than side 1, even one not in this battle, gets side 1 back.
  return joukkue == puolet[1] ? puolet[2] : puolet[1];
}

int vihollistenPanssari(const Peli& peli, int16_t joukkue) {
  const Joukkue& v = peli.maailma.joukkueet[static_cast<std::size_t>(vastapuoli(peli.maailma, joukkue))];
  int summa = 0;
  int maara = 0;
  for (int16_t s = 1; s <= v.lkm; ++s) {
    const Gladiaattori& e = v.gladiaattorit[static_cast<std::size_t>(s)];
    if (e.valittu != 1 || e.kesto_nyt <= 0) continue;
    summa += peli.luettelot.panssarit[static_cast<std::size_t>(e.panssari)].pp;
    ++maara;
  }
  // The check for no counted enemy avoids dividing by zero. Otherwise the mean is rounded down, so
  // armour 3 and 4 give 3.
  return maara == 0 ? 0 : alaspain(static_cast<double>(summa) / maara);
}

int lahiarvo(const Peli& peli, int16_t joukkue, int16_t glad) {
  const Gladiaattori& g = peli.maailma.gladiaattori(joukkue, glad);
  const auto c = static_cast<std::size_t>(g.lahiase_laji);
  // The skill is the mean of attack and parry for the melee weapon's kind, rounded down: 60 and 45
  // give 52.
  const int taito = alaspain((g.kyky[kyky_hyokkays][c] + g.kyky[kyky_torjunta][c]) / 2.0);
  const int vahinko =
      keskivahinko(kaytettavaAse(peli.luettelot, g, isku_lahi)) + voimabonus(peli.luettelot, g);
  // With 52 skill, middle damage plus strength of 10 and enemy armour 3, the value is 52 * 7 =
  // 364. It turns negative when the armour exceeds the damage.
  return taito * (vahinko - vihollistenPanssari(peli, joukkue));
}

int ampumisarvo(Peli& peli, int16_t joukkue, int16_t glad) {
  // A gladiator who cannot shoot gets ei_arvoa before his skill or weapon is read.
  if (!voiAmpua(peli, joukkue, glad, false)) return ei_arvoa;
  const Gladiaattori& g = peli.maailma.gladiaattori(joukkue, glad);
  const int taito = g.kyky[kyky_hyokkays][static_cast<std::size_t>(g.heittoase_laji)];
  return taito *
         (keskivahinko(kaytettavaAse(peli.luettelot, g, isku_ammus)) - vihollistenPanssari(peli, joukkue));
}

int16_t ammuttava(const Peli& peli, int16_t laji) {
  const Joukkue& v = peli.maailma.joukkueet[static_cast<std::size_t>(peli.maailma.vastustaja)];
  int16_t paras = 0;
  int paras_pisteet = 0;
  for (int16_t s = 1; s <= v.lkm; ++s) {
    const Gladiaattori& e = v.gladiaattorit[static_cast<std::size_t>(s)];
    if (e.valittu != 1 || e.kesto_nyt <= 0) continue;
    // A shot weighs the enemy's dodge skill. Any other kind weighs his spell resistance.
    const int x = laji == ammuttava_ammus ? e.kyky[kyky_hyokkays][kyky_vaisto] : e.loitsunvastustus;
    const int pisteet =
        e.kesto_nyt + peli.luettelot.panssarit[static_cast<std::size_t>(e.panssari)].pp + alaspain(x / 3.0);
    // The strict comparison keeps the earlier slot on equal scores. For example, kesto_nyt 10,
    // armour 2 and dodge 9 score 10 + 2 + 3 = 15.
    if (paras == 0 || pisteet < paras_pisteet) {
      paras = s;
      paras_pisteet = pisteet;
    }
  }
  return paras;
}

void vuoroOhi(Peli& peli) {
  // During a quick round, the pikakierros loop moves on to the next actor itself.
  if (peli.maailma.taistelu.pikakierros == 0) seuraavaVuoro(peli);
}

void tietokoneToimii(Peli& peli) {
  Maailma& m = peli.maailma;
  // When the actor is already in close combat, haePolku is called at once, and no shot or spell is
  // weighed.
  if (lahitaistelussa(m, m.nykyjoukkue, m.nykyglad)) return haePolku(peli);

  // An action without a target is never chosen: no enemy within reach leaves the
  // walk out, no enemy standing leaves the shot out.
  int lahi = vihollinenTavoitettavissa(m) ? lahiarvo(peli, m.nykyjoukkue, m.nykyglad) : ei_arvoa;
  const int ampuminen =
      ammuttava(peli, ammuttava_ammus) != 0 ? ampumisarvo(peli, m.nykyjoukkue, m.nykyglad) : ei_arvoa;
  int16_t tietokoneen_loitsu = 0;
  const int loitsu = loitsuarvo(peli, m.nykyjoukkue, m.nykyglad, tietokoneen_loitsu);
  const bool pysaytetty = pysaytysPaalla(peli, peli.maailma.gladiaattori(m.nykyjoukkue, m.nykyglad));
  // A stopped gladiator cannot walk, so his melee value drops to 0. He then passes the turn only
  // when both the shot and the spell are worth less than 0.
  if (pysaytetty) lahi = 0;
  if (ampuminen > vahva_ampuja) lahi -= ampujan_etu;

  // Melee is chosen only when it is strictly above both the shot and the spell, so ties go to
  // shooting or casting.
  if (ampuminen < lahi && loitsu < lahi) {
    if (pysaytetty) return vuoroOhi(peli);
    return haePolku(peli);
  }
  // The shot wins only when it is strictly above the spell. With both at ei_arvoa, the flow falls
  // through to the spell slot check.
  if (loitsu < ampuminen) return tietokoneAmpuu(peli);
  // A spell is cast when its value is at least the shot's and loitsuarvo found a usable slot. A
  // slot of 0 means no spell was usable.
  if (tietokoneen_loitsu != 0) return tietokoneLoitsii(peli, tietokoneen_loitsu);
  vuoroOhi(peli);  // nothing at all to do
}

}  // namespace ulvera
