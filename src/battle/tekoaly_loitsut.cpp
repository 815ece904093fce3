// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/tekoaly_loitsut.h"

#include <functional>
#include <string>
#include <vector>

#include "battle/ammunta.h"
#include "battle/loitsinta.h"
#include "battle/tekoaly.h"
#include "magic/loitsukirja.h"
#include "magic/vaikutukset.h"
#include "peli/peli.h"
#include "races/alokas.h"

namespace ulvera {
namespace {

using Ehto = std::function<bool(const Gladiaattori&)>;
using Arvo = std::function<int(int16_t, const Gladiaattori&)>;

// Counts picked gladiators whether or not they are conscious. The healing target search uses this
// and then ranks the unconscious last.
bool taistelee(const Gladiaattori& g) { return g.valittu == 1; }
bool pystyssa(const Gladiaattori& g) { return g.valittu == 1 && g.kesto_nyt > 0; }

const Joukkue& joukkue_(const Peli& peli, int16_t joukkue) {
  return peli.maailma.joukkueet[static_cast<std::size_t>(joukkue)];
}

// A fighting, conscious gladiator of the team meets the condition.
bool jokuPystyssa(const Peli& peli, int16_t joukkue, const Ehto& ehto) {
  const Joukkue& j = joukkue_(peli, joukkue);
  for (int16_t s = 1; s <= j.lkm; ++s) {
    const Gladiaattori& g = j.gladiaattorit[static_cast<std::size_t>(s)];
    if (pystyssa(g) && ehto(g)) return true;
  }
  return false;
}

// The slot with the highest (suurin) or lowest value among those meeting the
// condition; a later slot wins only with a strictly better value. 0 for none.
struct Paras {
  int16_t glad = 0;
  int arvo = 0;
};
// The first qualifying slot is always taken. A later slot replaces it only on a strictly better
// value, so with suurin and values 5, 7, 7 the result is slot 2. When nobody qualifies, glad and
// arvo stay 0.
Paras parasEhdokas(const Peli& peli, int16_t joukkue, const Ehto& ehto, const Arvo& arvo, bool suurin) {
  const Joukkue& j = joukkue_(peli, joukkue);
  Paras p;
  for (int16_t s = 1; s <= j.lkm; ++s) {
    const Gladiaattori& g = j.gladiaattorit[static_cast<std::size_t>(s)];
    if (!ehto(g)) continue;
    const int v = arvo(s, g);
    if (p.glad == 0 || (suurin ? v > p.arvo : v < p.arvo)) p = {s, v};
  }
  return p;
}

int16_t tyyppi_(const Peli& peli, int16_t loitsu) {
  // A spell number outside 1..loitsuja gets type 0. Every switch here treats type 0 as its
  // default: not useful, no message and an empty target.
  if (loitsu < 1 || loitsu > loitsuja) return 0;
  return peli.luettelot.loitsukirja[static_cast<std::size_t>(loitsu)].tyyppi;
}

// Conscious and free of the type's effect: the candidates of the lasting types.
Ehto ilmanVaikutusta(const Peli& peli, int16_t tyyppi) {
  // The condition holds a reference to peli, so it must not be used after that Peli is gone.
  return [&peli, tyyppi](const Gladiaattori& g) {
    return pystyssa(g) && vaikuttavaLoitsu(peli.luettelot, g, tyyppi) == 0;
  };
}

const char* tarpeettomuus(int16_t tyyppi) {
  switch (tyyppi) {
    case tyyppi_parannus:
      return "Yksikään gladiaattoreistasi ei tarvitse parannusloitsua.\n(Tajuttomia ei voi parantaa.)";
    case tyyppi_suojaus: return "Kaikilla taistelukykyisillä gladiaattoreillasi on jo suojausloitsu.";
    case tyyppi_hamays: return "Kaikki vastustajan taistelukykyiset gladiaattorit ovat jo hämääntyneitä.";
    case tyyppi_voimakkuus: return "Kaikilla taistelukykyisillä gladiaattoreillasi on jo voimakkuusloitsu.";
    case tyyppi_pysaytys: return "Kaikilla taistelukykyisillä vastustajan gladiaattoreilla on jo Pysäytysloitsu.";
    case tyyppi_poista_taikuus:
      return "Kenelläkään taistelukykyisellä gladiaattorilla ei ole vaikuttavia loitsuja mitä tuhota.";
    case tyyppi_ime_mana: return "Kenelläkään vastustajan taistelukykyisellä gladiaattorilla ei ole MANAA jäljellä.";
    case tyyppi_siunaus: return "Kaikilla taistelukykyisillä gladiaattoreillasi on jo siunausloitsu.";
    case tyyppi_kirous: return "Kaikilla taistelukykyisillä vastustajan gladiaattoreilla on jo kirousloitsu.";
    // Types without a message here, such as attack, give nullptr, and the human then gets no
    // message box.
    default: return nullptr;
  }
}

// The answer without its message. Every test asks for a conscious gladiator, the
// same one the target choice then looks for, so a usable spell always has a target:
// a dispel whose only worthwhile targets lie unconscious is not usable.
bool tarpeen(const Peli& peli, int16_t joukkue, int16_t glad, int16_t toinen, int16_t loitsu, bool kone) {
  const int16_t tyyppi = tyyppi_(peli, loitsu);
  const int a = tyyppi == 0 ? 0 : peli.luettelot.loitsukirja[static_cast<std::size_t>(loitsu)].arvo;
  const auto vapaa = [&](int16_t t) { return ilmanVaikutusta(peli, t); };
  switch (tyyppi) {
    case tyyppi_hyokkays:
    case tyyppi_ime_kesto:
      // A human may always cast an attack or a kesto drain. The computer does so only when some
      // enemy stands.
      return !kone || jokuPystyssa(peli, toinen, [](const Gladiaattori&) { return true; });
    case tyyppi_parannus: {
      // The computer heals only a team-mate missing more than a * parannuskerroin kesto. With that
      // product at 6 and kesto 20, only kesto_nyt 13 or lower qualifies.
      const int puute = kone ? a * parannuskerroin : 0;
      return jokuPystyssa(peli, joukkue, [puute](const Gladiaattori& g) { return g.kesto_nyt < g.kesto - puute; });
    }
    case tyyppi_suojaus:
    case tyyppi_voimakkuus:
    // Buffs need a conscious team-mate without that effect. Hexes need such an enemy.
    case tyyppi_siunaus: return jokuPystyssa(peli, joukkue, vapaa(tyyppi));
    case tyyppi_hamays:
    case tyyppi_pysaytys:
    case tyyppi_kirous: return jokuPystyssa(peli, toinen, vapaa(tyyppi));
    case tyyppi_poista_taikuus: {
      // For the human, a dispel is useful when any conscious gladiator on either side carries any
      // effect.
      if (!kone) {
        const auto vaikutuksia = [](const Gladiaattori& g) {
          for (std::size_t s = 1; s <= vaikutuspaikkoja; ++s) {
            if (g.vaikutus[s][vaikutuksen_loitsu] != 0) return true;
          }
          return false;
        };
        return jokuPystyssa(peli, joukkue, vaikutuksia) || jokuPystyssa(peli, toinen, vaikutuksia);
      }
      // The computer dispels when its own worst effect sum is below 0 or the enemies' best is
      // above 0. A side with nobody conscious yields arvo 0 and never qualifies.
      return parasEhdokas(peli, joukkue, pystyssa, [&](int16_t s, const Gladiaattori&) {
               return vaikutusarvo(peli, joukkue, s);
             }, false).arvo < 0 ||
             parasEhdokas(peli, toinen, pystyssa, [&](int16_t s, const Gladiaattori&) {
               return vaikutusarvo(peli, toinen, s);
             }, true).arvo > 0;
    }
    case tyyppi_ime_mana: {
      if (!kone) return jokuPystyssa(peli, toinen, [](const Gladiaattori& g) { return g.mana_nyt > 0; });
      const Gladiaattori& c = joukkue_(peli, joukkue).gladiaattorit[static_cast<std::size_t>(glad)];
      // The computer's mana drain needs room for the whole amount in the caster's mana pool and an
      // enemy holding at least that amount.
      const int maara = a * manaimukerroin;
      return c.mana - c.mana_nyt >= maara &&
             jokuPystyssa(peli, toinen, [maara](const Gladiaattori& g) { return g.mana_nyt >= maara; });
    }
    default: return false;
  }
}

}  // namespace

bool loitsuTarpeen(Peli& peli, int16_t joukkue, int16_t glad, int16_t toinen, int16_t loitsu,
                   bool tietokonekysyy) {
  if (tarpeen(peli, joukkue, glad, toinen, loitsu, tietokonekysyy)) return true;
  const char* syy = tarpeettomuus(tyyppi_(peli, loitsu));
  // The computer's refusal is always silent. The human sees a message only for types that have
  // one.
  if (!tietokonekysyy && syy != nullptr) peli.esitys.naytaViesti(syy);
  return false;
}

// The slot number is the effect kind. Buffs add rounds times the spell's arvo, confusion subtracts
// 4 per round, stopping subtracts 1 per round, and a curse subtracts rounds times arvo. For
// example, protection of arvo 3 with 2 rounds left together with 1 round of confusion gives 6 - 4
// = 2.
int vaikutusarvo(const Peli& peli, int16_t joukkue, int16_t glad) {
  const Gladiaattori& g = joukkue_(peli, joukkue).gladiaattorit[static_cast<std::size_t>(glad)];
  int summa = 0;
  for (std::size_t s = 1; s <= vaikutuspaikkoja; ++s) {
    const int16_t loitsu = g.vaikutus[s][vaikutuksen_loitsu];
    // Empty or out-of-range spell numbers are skipped before loitsukirja is indexed.
    if (loitsu < 1 || loitsu > loitsuja) continue;
    const int d = g.vaikutus[s][vaikutuksen_kierrokset];
    const int a = peli.luettelot.loitsukirja[static_cast<std::size_t>(loitsu)].arvo;
    switch (static_cast<int16_t>(s)) {
      case vaikutus_suojaus:
      case vaikutus_voimakkuus:
      case vaikutus_siunaus: summa += d * a; break;
      case vaikutus_hamays: summa -= 4 * d; break;
      case vaikutus_pysaytys: summa -= d; break;
      case vaikutus_kirous: summa -= d * a; break;
      default: break;
    }
  }
  return summa;
}

int loitsuarvo(Peli& peli, int16_t joukkue, int16_t glad, int16_t& tietokoneen_loitsu) {
  const Gladiaattori& g = joukkue_(peli, joukkue).gladiaattorit[static_cast<std::size_t>(glad)];
  int paras = ei_arvoa;
  // The slot is reset first, so the caller sees 0 when nothing is usable.
  tietokoneen_loitsu = 0;
  for (int16_t i = 1; i <= maksimiloitsut; ++i) {
    const auto& paikka = g.loitsut[static_cast<std::size_t>(i)];
    const int16_t loitsu = paikka[1];
    if (loitsu < 1 || loitsu > loitsuja) continue;
    const int a = peli.luettelot.loitsukirja[static_cast<std::size_t>(loitsu)].arvo;
    // A spell whose arvo exceeds the current mana is skipped before the costlier usefulness test
    // runs.
    if (g.mana_nyt < a) continue;
    if (!loitsuTarpeen(peli, joukkue, glad, peli.maailma.vastustaja, loitsu, true)) continue;
    // For example, arvo 5 with paikka[2] = 3 is worth 30. Because the test is >=, a later slot
    // wins a tie, and the first usable spell always replaces ei_arvoa.
    const int v = a * 2 * paikka[2];
    if (v >= paras) {
      paras = v;
      tietokoneen_loitsu = i;
    }
  }
  return paras;
}

Loitsunkohde loitsunKohde(Peli& peli, int16_t loitsu) {
  const Maailma& m = peli.maailma;
  const int16_t oma = m.nykyjoukkue;
  const int16_t toinen = m.vastustaja;
  const int16_t tyyppi = tyyppi_(peli, loitsu);
  const int a = tyyppi == 0 ? 0 : peli.luettelot.loitsukirja[static_cast<std::size_t>(loitsu)].arvo;
  const auto vastustus = [](int16_t, const Gladiaattori& g) { return static_cast<int>(g.loitsunvastustus); };
  switch (tyyppi) {
    case tyyppi_hyokkays:
    // Damaging spells take the same pick as shooting, but they weigh spell resistance instead of
    // dodge.
    case tyyppi_ime_kesto: return {toinen, ammuttava(peli, ammuttava_loitsu)};
    case tyyppi_parannus: {
      // An unconscious team-mate cannot be healed, so he comes last.
      const auto puute = [](int16_t, const Gladiaattori& g) {
        // Kesto 20 at 15 scores 5, and kesto 20 at 0 scores -980. A conscious team-mate at full
        // health (0) still ranks above an unconscious one.
        return g.kesto - g.kesto_nyt - (g.kesto_nyt > 0 ? 0 : 1000);
      };
      return {oma, parasEhdokas(peli, oma, taistelee, puute, true).glad};
    }
    case tyyppi_suojaus: {
      std::vector<int16_t> ehdokkaat;
      const Joukkue& j = joukkue_(peli, oma);
      const Ehto vapaa = ilmanVaikutusta(peli, tyyppi_suojaus);
      for (int16_t s = 1; s <= j.lkm; ++s) {
        if (vapaa(j.gladiaattorit[static_cast<std::size_t>(s)])) ehdokkaat.push_back(s);
      }
      if (ehdokkaat.empty()) return {oma, 0};
      // The roll n picks ehdokkaat[n - 1], so the die is expected to give 1..size.
      const int n = peli.noppa.noppa(static_cast<int>(ehdokkaat.size()));
      return {oma, ehdokkaat[static_cast<std::size_t>(n - 1)]};
    }
    // The confusion target is the free enemy with the lowest spell resistance.
    case tyyppi_hamays: return {toinen, parasEhdokas(peli, toinen, ilmanVaikutusta(peli, tyyppi), vastustus, false).glad};
    case tyyppi_voimakkuus: {
      const auto voima = [](int16_t, const Gladiaattori& g) { return static_cast<int>(g.voima); };
      return {oma, parasEhdokas(peli, oma, ilmanVaikutusta(peli, tyyppi), voima, true).glad};
    }
    case tyyppi_pysaytys: {
      // A strong enemy who must still walk to his foe is the one worth holding.
      const auto uhka = [&peli, toinen](int16_t s, const Gladiaattori& g) {
        // An enemy already in close combat has 10 taken off his effective strength. Otherwise the
        // strongest free enemy is held.
        return tehollinenVoima(peli.luettelot, g) - (lahitaistelussa(peli.maailma, toinen, s) ? 10 : 0);
      };
      return {toinen, parasEhdokas(peli, toinen, ilmanVaikutusta(peli, tyyppi), uhka, true).glad};
    }
    case tyyppi_poista_taikuus: {
      const Paras omat = parasEhdokas(peli, oma, pystyssa, [&](int16_t s, const Gladiaattori&) {
        return vaikutusarvo(peli, oma, s);
      }, false);
      const Paras viholliset = parasEhdokas(peli, toinen, pystyssa, [&](int16_t s, const Gladiaattori&) {
        return -vaikutusarvo(peli, toinen, s);
      }, false);
      // The enemy side wins only when its best sum outweighs the harm on the own side. Own worst
      // -4 against enemy best +6 compares -6 < -4, so the enemy is chosen. Ties go to the own
      // side, and with nobody conscious on either side the result is {oma, 0}.
      if (viholliset.glad != 0 && (omat.glad == 0 || viholliset.arvo < omat.arvo)) return {toinen, viholliset.glad};
      return {oma, omat.glad};
    }
    case tyyppi_ime_mana: {
      const int maara = a * manaimukerroin;
      const Ehto manaa = [maara](const Gladiaattori& g) { return pystyssa(g) && g.mana_nyt >= maara; };
      // Among the enemies holding enough mana, the one with the lowest resistance is chosen.
      return {toinen, parasEhdokas(peli, toinen, manaa, vastustus, false).glad};
    }
    case tyyppi_siunaus: {
      const auto kovuus = [&peli](int16_t, const Gladiaattori& g) {
        return static_cast<int>(kovuusVarusteineen(peli.luettelot, g));
      };
      // The blessing goes to the free team-mate with the highest hardness including equipment.
      return {oma, parasEhdokas(peli, oma, ilmanVaikutusta(peli, tyyppi), kovuus, true).glad};
    }
    // The curse target is the free enemy with the lowest spell resistance, as with confusion.
    case tyyppi_kirous: return {toinen, parasEhdokas(peli, toinen, ilmanVaikutusta(peli, tyyppi), vastustus, false).glad};
    default: return {};
  }
}

}  // namespace ulvera
