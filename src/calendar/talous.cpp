// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/talous.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "calendar/cup.h"
#include "peli/otsikkorivi.h"
#include "core/laskenta.h"
#include "peli/peli.h"
#include "core/teksti.h"

namespace ulvera {
namespace {

// The computer teams' monthly allowance by division 1..4.
constexpr std::array<int32_t, 5> avustus = {0, 2000, 1000, 500, 0};
// Ticket income of a cup match by round 1..4: the later the round, the bigger the crowd.
constexpr std::array<double, 5> cupyleiso = {1.0, 0.8, 0.9, 1.1, 1.3};
// Cup round 4 is the final: it caps the crowd table index and pays no win bonus.
constexpr int16_t cupfinaali = 4;

// Twenty moods from worst to best, one for each five points of satisfaction: index arvo / 5,
// capped at 19, so 0..4 gives the first mood and 95..100 the last.
constexpr std::array<std::string_view, 20> johtoportaan_mielialat = {
    "lähettämässä palkkamurhaajan matkaan",
    "palkannut palkkamurhaajan",
    "etsimässä palkkamurhaajaa",
    "raivoissaan",
    "kauhuissaan",
    "suunniltaan",
    "vihainen",
    "todella huolestunut",
    "huolestunut",
    "epäluuloinen",
    "tyytymätön",
    "levoton",
    "varautunut",
    "tyyni",
    "toiveikas",
    "tyytyväinen",
    "mielissään",
    "haltioitunut",
    "innoissaan",
    "ekstaasissa",
};

int16_t kuukaudenTyyppi(int16_t kuukausi) {
  // A month outside 1..12 counts as a winter-break month.
  return kuukausi >= 1 && kuukausi <= 12 ? kuukausityyppi[static_cast<std::size_t>(kuukausi)] : kuukausi_tauko;
}

int valittuja(const Joukkue& joukkue) {
  int maara = 0;
  // Counts the gladiators whose valittu is 1, the ones picked to fight.
  for (int g = 1; g <= joukkue.lkm; ++g) maara += joukkue.gladiaattorit[static_cast<std::size_t>(g)].valittu == 1;
  return maara;
}

// velka is the deficit given as a positive number.
std::string lainaviesti(int32_t velka) {
  return std::string{"Rahat eivät riittäneet gladiaattorien palkkoihin!"} + "\n\n" +
         "Johtoporras lainaa puuttuvat palkanmaksurahat (" + luku(velka) + " kr)." +
         " Mutta jollet pysty maksamaan lainaa takaisin" +
         " (eli saamaan rahavarasi vähintään nollaan kultarahaan) " +
         "ennen seuraaviin taisteluihin osallistumista, niin" + " valmentajan urasi loppuu siihen!" + "\n\n" +
         "Johtoporras muistuttaa, ettei mielellään lainaile rahojaan.";
}

// A computer team gets its allowance even in a month it paid no salaries, but
// never hoards more than the cap.
void tietokoneenPalkat(Joukkue& joukkue, bool maksaa) {
  if (maksaa) joukkue.rahat -= palkkamenot(joukkue);
  // The division is clamped to 0..4 for the table lookup. Divisions 0 and 4 get no allowance.
  joukkue.rahat += avustus[static_cast<std::size_t>(rajaa<int16_t>(joukkue.divisioona, 0, 4))];
  // For example, 19500 plus the 2000 allowance of division 1 is capped at 20000.
  joukkue.rahat = std::min(joukkue.rahat, tietokoneen_rahakatto);
}

// False when the game ended with the assassinated manager.
bool ihmisenPalkat(Peli& peli, int16_t t) {
  // The bill is computed before the assassin check, so if the computer takes the team over, the
  // same amount is still charged.
  const int32_t menot = palkkamenot(peli.maailma.joukkueet[t]);
  // A new game or a closing program stops the payments at once, and maksaPalkat returns false.
  if (salamurhatarkistus(peli, t) != PelinJatko::Jatkuu) return false;
  Joukkue& joukkue = peli.maailma.joukkueet[t];
  if (joukkue.tietokone != 0) {
    // The manager is dead: the salaries are paid from what is now the computer's
    // money, with nobody left to tell or to lend to.
    joukkue.rahat -= menot;
    return true;
  }
  naytaJoukkueenViesti(peli, t, "Gladiaattorien palkkoihin menee" + muunna(menot) + " kr.");
  joukkue.rahat -= menot;
  if (joukkue.rahat < 0) {
    // The board lends the deficit: the money stays negative and the board's satisfaction falls by
    // one.
    naytaJoukkueenViesti(peli, t, lainaviesti(-joukkue.rahat), Viestikuvake::Huomio);
    johtoporrasMuutos(joukkue, -1);
  }
  naytaOtsikossa(peli, t);
  return true;
}

int32_t vaikeuskorjattu(int32_t tulot, int16_t vaikeus) {
  switch (vaikeus) {
    case vaikeus_helppo:
      // Easy gives 1.5 times, hard 0.75 and impossible 0.5, each rounded down. For example, 850 on
      // easy gives 1275.
      return alaspain(tulot * 1.5);
    case vaikeus_vaikea:
      return alaspain(tulot * 0.75);
    case vaikeus_mahdoton:
      return alaspain(tulot * 0.5);
    default:
      return tulot;
  }
}

// The gate before the variation: the more fighters and the higher the divisions,
// the more people come.
int32_t lipputulojenPohja(const Maailma& m, int taistelijoita, int16_t a, int16_t b) {
  // League gate: for example, 8 fighters with a in division 2 give 8 / 4 x (170 - 40) = 260. Only
  // a's division counts here.
  if (kuukaudenTyyppi(m.kuukausi) != kuukausi_cup) return pyorista(taistelijoita / 4.0 * (170 - 20 * a));
  // Cup base: with both teams in division 1, sqrt(16 x 50) = 28.28 rounds down to 28, and 28 x 10
  // + 50 = 330.
  const int32_t pohja = alaspain(std::sqrt((5 - a) * (5 - b) * 50.0)) * 10 + 50;
  const int32_t tulot = pyorista(taistelijoita / 4.0 * pohja);
  // The round is clamped to 0..4 so it can index cupyleiso.
  const int16_t kierros = rajaa<int16_t>(cupkierros(m.kuukausi), 0, cupfinaali);
  return alaspain(tulot * cupyleiso[static_cast<std::size_t>(kierros)]);
}

void kerroLipputulot(Peli& peli, int16_t t, int32_t tulot) {
  const Joukkue& joukkue = peli.maailma.joukkueet[t];
  // Computer teams are told nothing.
  if (joukkue.tietokone != 0) return;
  naytaJoukkueenViesti(peli, t, "Joukkue " + joukkue.nimi.trimmattu() + " saa lipputuloja" + muunna(tulot) + " kultarahaa.");
  naytaOtsikossa(peli);
}

}  // namespace

int32_t palkkamenot(const Joukkue& joukkue) {
  int32_t menot = 0;
  for (int g = 1; g <= joukkue.lkm; ++g) {
    const Gladiaattori& glad = joukkue.gladiaattorit[static_cast<std::size_t>(g)];
    // For example, a reserve whose salary is 25 costs 12.
    menot += glad.valittu == 1 ? glad.palkka : alaspain(glad.palkka / 2.0);
  }
  return menot;
}

bool maksaPalkat(Peli& peli) {
  Maailma& m = peli.maailma;
  const int16_t tyyppi = kuukaudenTyyppi(m.kuukausi);
  // Nothing is paid after a winter-break month.
  if (tyyppi == kuukausi_tauko) return true;
  for (int16_t t = 1; t <= joukkueita; ++t) {
    // Each team becomes current while it is handled. nykyjoukkue is left at the last team handled,
    // or at the team where the game ended.
    m.nykyjoukkue = t;
    // Out of the cup: no match, no pay.
    const bool maksaa = tyyppi != kuukausi_cup || onCupissa(m, t, m.kuukausi);
    if (m.joukkueet[t].tietokone != 0) {
      // A computer team gets its allowance even in a month it pays no salaries.
      tietokoneenPalkat(m.joukkueet[t], maksaa);
    } else if (maksaa && !ihmisenPalkat(peli, t)) {
      return false;
    }
  }
  return true;
}

PelinJatko salamurhatarkistus(Peli& peli, int16_t joukkue) {
  const Joukkue& j = peli.maailma.joukkueet[joukkue];
  // At 10 or more, the board never acts.
  if (j.tyytyvaisyys >= salamurharaja) return PelinJatko::Jatkuu;
  // A roll not above the satisfaction spares the manager, so the lower the satisfaction, the
  // likelier the assassin.
  if (peli.noppa.noppa(20) <= j.tyytyvaisyys) return PelinJatko::Jatkuu;
  naytaJoukkueenViesti(
      peli, joukkue,
      std::string{"Olet saanut sellaisen vaikutelman, että johtoporras on lopullisesti pettynyt joukkueesi "
                  "tuloksiin."} +
          "\n\n" + "Seuraavana yönä tunnet terävän piston sydämessäsi." + "\n\n" +
          "Palkkamurhaajan myrkytetyn veitsen piston...");
  // The player choice is skipped because the payments are still running.
  return pelaajaPoistuu(peli, joukkue, Pelaajavalinta::Ohitetaan);
}

int32_t lipputulot(Peli& peli, int16_t p, int16_t q) {
  Maailma& m = peli.maailma;
  Joukkue& jp = m.joukkueet[p];
  Joukkue& jq = m.joukkueet[q];
  int32_t tulot = lipputulojenPohja(m, valittuja(jp) + valittuja(jq), jp.divisioona, jq.divisioona);
  // The variation is rolled from up to a fifth of the base.
  const int32_t vaihtelu = peli.noppa.noppa(alaspain(tulot / 5.0));
  // Adds a tenth of the base and subtracts the roll. For example, a base of 260 gives 286 minus a
  // roll of up to 52.
  tulot = tulot + alaspain(tulot / 10.0) - vaihtelu;
  tulot = vaikeuskorjattu(tulot, m.vaikeus);
  // Both teams get the same amount, whether human or computer.
  jp.rahat += tulot;
  jq.rahat += tulot;
  kerroLipputulot(peli, p, tulot);
  kerroLipputulot(peli, q, tulot);
  return tulot;
}

void voittobonus(Peli& peli, int16_t joukkue) {
  Joukkue& j = peli.maailma.joukkueet[joukkue];
  const int16_t kuukausi = peli.maailma.kuukausi;
  int32_t bonus = 0;
  if (kuukaudenTyyppi(kuukausi) == kuukausi_sarja) {
    // League bonus: 150 in division 1, falling by 25 per division to 75 in division 4.
    bonus = 175 - 25 * j.divisioona;
  } else if (kuukaudenTyyppi(kuukausi) == kuukausi_cup) {
    const int16_t kierros = cupkierros(kuukausi);
    // Cup rounds 1..3 pay 100, 150 and 200.
    bonus = kierros < cupfinaali ? 50 * kierros + 50 : 0;  // the final has its own prize
  }
  // A winter-break month or the cup final pays nothing and shows no message.
  if (bonus == 0) return;
  j.rahat += bonus;
  if (j.tietokone != 0) return;
  naytaJoukkueenViesti(peli, joukkue, "Johtoporras maksaa" + muunna(bonus) + " kultarahan voittobonuksen.");
  naytaOtsikossa(peli);
}

void johtoporrasMuutos(Joukkue& joukkue, int muutos) {
  // The sum is clamped in int to 1..100 before it is narrowed back to int16_t.
  joukkue.tyytyvaisyys =
      static_cast<int16_t>(rajaa<int>(joukkue.tyytyvaisyys + muutos, tyytyvaisyys_ala, tyytyvaisyys_yla));
}

std::string johtoporrasTeksti(int16_t tyytyvaisyys) {
  // A value outside 0..100 is clamped before it indexes the moods.
  const int16_t arvo = rajaa<int16_t>(tyytyvaisyys, 0, 100);
  const auto sana = johtoportaan_mielialat[static_cast<std::size_t>(std::min(arvo / 5, 19))];
  return "Johtoporras on " + std::string{sana} + " (" + luku(arvo) + ").";
}

void johtoporrasTeksti(Peli& peli, int16_t joukkue) {
  peli.naytto.kaupunki.johtop_labeli = johtoporrasTeksti(peli.maailma.joukkueet[joukkue].tyytyvaisyys);
}

}  // namespace ulvera
