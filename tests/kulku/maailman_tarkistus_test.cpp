// SPDX-License-Identifier: GPL-3.0-or-later
// The long-run checks: a new game and the months played from it keep every rule,
// and each way of breaking one is caught as its own kind, naming team, slot and value.

#include "kulku/maailman_tarkistus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../calendar/kuukauden_pelaaja.h"
#include "calendar/kuukausi.h"
#include "core/kaikkien_aikojen.h"
#include "core/luettelot.h"
#include "peli/peli.h"
#include "kulku/uusi_peli.h"
#include "races/rodut.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

// Two human players with ready squads; the world stops at the first bidding turn of
// January 900, which is team 1's (the last place of division 4 bids first).
void aloitaPeli(Peli& peli, SkriptattuEsitys& esitys) {
  // Scripted inputs for the setup: the player count and then the two team names, read in order;
  // the two yes answers are used by the setup's yes/no questions in order.
  esitys.tekstit = {"2", "Ensimmäiset", "Toiset"};
  esitys.kyllaEi = {true, true};
  // An ASSERT in a void helper returns only from the helper, so after a failed setup the calling
  // test still goes on.
  ASSERT_TRUE(aloitaUusiPeli(peli));
  kuukaudenAlku(peli);
}

// Joins the reports as indented lines for a failure message; with no reports it gives an empty
// string.
std::string kuvaa(const std::vector<Rikkomus>& rikkomukset) {
  std::string teksti;
  for (const Rikkomus& r : rikkomukset) teksti += "\n  " + r.teksti;
  return teksti;
}

// Collapses the reports into the set of their kinds, so several reports of one kind count once and
// any second kind shows up.
std::set<Invariantti> lajit(const std::vector<Rikkomus>& rikkomukset) {
  std::set<Invariantti> tulos;
  for (const Rikkomus& r : rikkomukset) tulos.insert(r.laji);
  return tulos;
}

class InvariantitPelissa : public ::testing::TestWithParam<uint32_t> {
 protected:
  SkriptattuEsitys esitys;
  Peli peli{testiluettelot(), esitys, GetParam()};
};

// Two years and a month cross two year ends: retirements, promotions, the heroes.
TEST_P(InvariantitPelissa, UusiPeliJaPelatutKuukaudetPitavatKaikkiSaannot) {
  aloitaPeli(peli, esitys);
  const auto rikkomukset = etsiRikkomukset(peli.luettelot, peli.maailma);
  EXPECT_TRUE(rikkomukset.empty()) << "uusi peli:" << kuvaa(rikkomukset);
  // Twenty-six months from January 900 end in March 902: 900 and 901 take 24, and February and
  // March take the other two.
  for (int kuukausi = 1; kuukausi <= 26; ++kuukausi) {
    pelaaKuukausiPikakierroksin(peli, esitys);
    // Stops the loop if the game has ended, since later months would not be played.
    ASSERT_TRUE(peli.maailma.kaynnissa);
    const auto jalkeen = etsiRikkomukset(peli.luettelot, peli.maailma);
    EXPECT_TRUE(jalkeen.empty()) << "kuukausi " << peli.maailma.kuukausi << "/" << peli.maailma.vuosi << ":"
                                 << kuvaa(jalkeen);
  }
  EXPECT_EQ(peli.maailma.vuosi, 902);
  EXPECT_EQ(peli.maailma.kuukausi, 3);
}

INSTANTIATE_TEST_SUITE_P(Siemenet, InvariantitPelissa, ::testing::Values(1U, 7U, 2024U));

// --- Broken worlds: each starts from the valid new game and breaks one thing ---

Joukkue& joukkue1(Maailma& m) { return m.joukkueet[1]; }
Gladiaattori& glad(Maailma& m, int16_t s) { return m.joukkueet[1].gladiaattorit[s]; }

// Returns the lowest race that no gladiator in slots 1..lkm of team t has, or 0 when every race is
// taken.
int16_t vapaaRotu(const Maailma& m, int16_t t) {
  for (int16_t rotu = 0; rotu < rotuja; ++rotu) {
    bool kaytossa = false;
    for (int16_t s = 1; s <= m.joukkueet[t].lkm; ++s)
      kaytossa = kaytossa || m.joukkueet[t].gladiaattorit[s].rotu == rotu;
    if (!kaytossa) return rotu;
  }
  return 0;
}

// The gladiator becomes one of another race, with that race's top attributes.
void vaihdaRotu(Gladiaattori& g, int16_t rotu) {
  // The current mana and kesto are set equal to their new maxima, since a kesto_nyt below kesto is
  // itself reported (see Parantumatta).
  g.rotu = rotu;
  g.voima = rodunMaksimi(testiluettelot(), rotu, ominaisuus_voima);
  g.nopeus = rodunMaksimi(testiluettelot(), rotu, ominaisuus_nopeus);
  g.mana_nyt = g.mana = rodunMaksimi(testiluettelot(), rotu, ominaisuus_mana);
  g.kesto_nyt = g.kesto = rodunMaksimi(testiluettelot(), rotu, ominaisuus_kesto);
}

// Hero n with his template's race and attributes, at his age.
void teeSankariksi(Gladiaattori& g, int16_t n) {
  // Hero numbers start at 1, so hero n's template is at index n - 1; the age is elakeika because a
  // hero's age range is 35..35 in the reports below.
  const Gladiaattori& malli = testiluettelot().sankarit[static_cast<std::size_t>(n - 1)];
  g.sankari = n;
  g.ika = elakeika;
  g.rotu = malli.rotu;
  g.voima = malli.voima;
  g.nopeus = malli.nopeus;
  g.mana_nyt = g.mana = malli.mana;
  g.kesto_nyt = g.kesto = malli.kesto;
}

// Nine valid gladiators of nine races: copies of the first under other races.
void taytaJoukkue1(Maailma& m) {
  // Slots are 1-based: lkm is raised before the store, so each copy goes to the next free slot,
  // and each gets a race still unused so the squad keeps distinct races.
  Joukkue& j = joukkue1(m);
  while (j.lkm < maksimijoukkue) {
    Gladiaattori kopio = j.gladiaattorit[1];
    vaihdaRotu(kopio, vapaaRotu(m, 1));
    j.gladiaattorit[++j.lkm] = kopio;
  }
}

// A copy of a pool entry that nobody has bid on yet.
Gladiaattori vapaaKopio(const Maailma& m, int16_t i) {
  Gladiaattori kopio = m.varvattavat[i];
  tarjous(kopio) = ei_tarjousta;
  tarjoaja(kopio) = ei_tarjousta;
  return kopio;
}

// Team 1 holds pool entry 2 with a proper bid.
void varaa(Maailma& m, int16_t rotu) {
  // The bid is palkkakerroin times the wage and varatut is set to 1 together with it, so the
  // reservation matches the team's count; a count without a bid is its own case.
  Gladiaattori& r = m.varvattavat[2];
  vaihdaRotu(r, rotu);
  tarjous(r) = static_cast<int16_t>(palkkakerroin * r.palkka);
  tarjoaja(r) = 1;
  joukkue1(m).varatut = 1;
}

// One broken world: its test name, the only kind of report expected, a piece of text that at least
// one report must contain, and the change that breaks it.
struct Rikottu {
  const char* nimi;
  Invariantti laji;
  const char* teksti;  // a piece of one report, naming team, slot and value
  std::function<void(Maailma&)> riko;
};

const Rikottu rikotut[] = {
    {"Lkm10", Invariantti::Joukkuekoko, "joukkue 1: lkm 10 ei ole välillä 0..9",
     [](Maailma& m) {
       // Filled first to nine valid gladiators of distinct races, so the count of 10 is the rule
       // that breaks.
       taytaJoukkue1(m);
       joukkue1(m).lkm = 10;
     }},
    {"LkmJaVaratutYli9", Invariantti::Joukkuekoko, "joukkue 1: lkm + varatut 10",
     [](Maailma& m) {
       // Nine in the squad plus one reserved gives 10, though each count alone is within its
       // limit.
       taytaJoukkue1(m);
       varaa(m, vapaaRotu(m, 1));
     }},
    {"VaratutIlmanVarausta", Invariantti::Varaukset, "joukkue 1: varatut 2, pitäisi olla 0",
     [](Maailma& m) { joukkue1(m).varatut = 2; }},
    {"VaratutHuutokaupanJalkeen", Invariantti::Varaukset, "joukkue 1: varatut 1, pitäisi olla 0",
     [](Maailma& m) {
       varaa(m, vapaaRotu(m, 1));
       // varvays 0 ends the bidding while a reservation is still counted.
       m.varvays = 0;
     }},
    {"TyhjaNimi", Invariantti::Paikka, "joukkue 1 glad 2: nimi \"\" ei kelpaa",
     [](Maailma& m) { glad(m, 2).nimi.aseta(""); }},
    {"Rotu36", Invariantti::Paikka, "joukkue 1 glad 2: rotu 36 ei ole välillä 0..35",
     [](Maailma& m) { glad(m, 2).rotu = rotuja; }},
    {"PaikkaLkmnYlla", Invariantti::Paikka, "paikka lkm:n",
     [](Maailma& m) { glad(m, static_cast<int16_t>(joukkue1(m).lkm + 1)) = glad(m, 1); }},
    {"MuodostelmaTyhjallePaikalle", Invariantti::Muodostelma, "joukkue 1 muodostelmapaikka 3: paikka",
     [](Maailma& m) { joukkue1(m).muodostelma[3] = static_cast<int16_t>(joukkue1(m).lkm + 1); }},
    {"MuodostelmassaKahdesti", Invariantti::Muodostelma, "paikka 2 myös muodostelmapaikalla 1",
     [](Maailma& m) { joukkue1(m).muodostelma = {0, 2, 1, 2, 0, 0, 0}; }},
    {"ValittuKuunAlussa", Invariantti::Muodostelma, "joukkue 1 glad 1: valittu 1, pitäisi olla 0",
     [](Maailma& m) {
       // The gladiator is in the formation but flagged as chosen at a month start.
       joukkue1(m).muodostelma = {0, 1, 0, 0, 0, 0, 0};
       glad(m, 1).valittu = 1;
     }},
    {"ViisiJoukkuettaDivisioonassa", Invariantti::Sarja, "divisioona 3: joukkueita 5, pitäisi olla 4",
     [](Maailma& m) { joukkue1(m).divisioona = 3; }},
    {"SamaSijaKahdesti", Invariantti::Sarja, "divisioona 4 sija 4: 2 joukkuetta",
     [](Maailma& m) { m.joukkueet[2].sija = 4; }},
    {"Sarjapaikat", Invariantti::Sarja, "sarjapaikat(4,4)",
     [](Maailma& m) { std::swap(m.sarjapaikat[4][4], m.sarjapaikat[3][4]); }},
    {"Tyytyvaisyys0", Invariantti::Tyytyvaisyys, "joukkue 1: tyytyvaisyys 0 ei ole välillä 1..100",
     [](Maailma& m) { joukkue1(m).tyytyvaisyys = 0; }},
    {"Tyytyvaisyys101", Invariantti::Tyytyvaisyys, "tyytyvaisyys 101",
     [](Maailma& m) { joukkue1(m).tyytyvaisyys = 101; }},
    {"Moraali11", Invariantti::Moraali, "joukkue 1 glad 1: moraali 11 ei ole",
     [](Maailma& m) { glad(m, 1).moraali = 11.0F; }},
    {"MoraaliMurtoluku", Invariantti::Moraali, "joukkue 1 glad 1: moraali 2.5",
     [](Maailma& m) { glad(m, 1).moraali = 2.5F; }},
    {"Kyky91", Invariantti::Kyvyt, "joukkue 1 glad 1: kyky(1,2) 91 ei ole välillä 0..90",
     [](Maailma& m) { glad(m, 1).kyky[1][2] = 91; }},
    {"JaaneetKokemusmerkit", Invariantti::Kunto, "joukkue 1 glad 2: kokemus(2,3) 1, pitäisi olla 0",
     [](Maailma& m) { glad(m, 2).kokemus[2][3] = 1; }},
    {"Loitsunvastustus91", Invariantti::Kyvyt, "loitsunvastustus 91",
     [](Maailma& m) { glad(m, 1).loitsunvastustus = 91; }},
    {"Loitsu47", Invariantti::Loitsut, "loitsupaikka 1: loitsu 47 ei ole välillä 1..46",
     [](Maailma& m) {
       glad(m, 1).loitsut[1] = {0, loitsuja + 1, 30};
     }},
    {"Loitsutaito91", Invariantti::Loitsut, "loitsupaikka 1: taito 91 ei ole välillä -90..90",
     [](Maailma& m) {
       glad(m, 1).loitsut[1] = {0, 1, 91};
     }},
    {"AukkoLoitsuissa", Invariantti::Loitsut, "loitsupaikka 2 on tyhjän paikan jälkeen",
     [](Maailma& m) {
       // The expected report shows glad 1 opens with slot 1 empty, so filling slot 2 leaves a gap.
       glad(m, 1).loitsut[2] = {0, 1, 30};
     }},
    {"SamaLoitsuKahdesti", Invariantti::Loitsut, "loitsu 5 kahdesti (paikat 1 ja 2)",
     [](Maailma& m) {
       // Both slots are valid on their own; only the repeat breaks the rule.
       glad(m, 1).loitsut[1] = glad(m, 1).loitsut[2] = {0, 5, 30};
     }},
    {"Ika19", Invariantti::Ika, "joukkue 1 glad 1: ika 19 ei ole välillä 20..35",
     [](Maailma& m) { glad(m, 1).ika = 19; }},
    {"Ika36", Invariantti::Ika, "ika 36", [](Maailma& m) { glad(m, 1).ika = elakeika + 1; }},
    {"Vamma5", Invariantti::Kunto, "loukkaantunut 5 ei ole välillä 0..4",
     [](Maailma& m) { glad(m, 1).loukkaantunut = 5; }},
    {"Parantumatta", Invariantti::Kunto, "kesto_nyt",
     [](Maailma& m) { glad(m, 1).kesto_nyt = static_cast<int16_t>(glad(m, 1).kesto - 3); }},
    {"VaikutusJaljella", Invariantti::Kunto, "vaikutuspaikka 1 ei ole tyhjä",
     [](Maailma& m) {
       glad(m, 1).vaikutus[1] = {0, 13, 5, 1};
     }},
    {"Lahiaselaji5", Invariantti::Varusteet, "lähiase 5/1 ei ole luettelossa",
     [](Maailma& m) { glad(m, 1).lahiase_laji = 5; }},
    {"Nyrkkirivi0", Invariantti::Varusteet, "lähiase 0/0", [](Maailma& m) { glad(m, 1).lahiase = 0; }},
    {"Heittoaserivi11", Invariantti::Varusteet, "heittoase 5/11",
     [](Maailma& m) { glad(m, 1).heittoase = aseita_lajissa + 1; }},
    {"Panssari11", Invariantti::Varusteet, "panssari 11",
     [](Maailma& m) { glad(m, 1).panssari = panssareita + 1; }},
    {"KaksiSankaria", Invariantti::Sankari, "sarjassa 2 sankaria",
     [](Maailma& m) {
       // Heroes 1 and 2 on slots 1 and 2 put two heroes in the league at once.
       for (int16_t s = 1; s <= 2; ++s) teeSankariksi(glad(m, s), s);
     }},
    {"SankariNuorena", Invariantti::Sankari, "sankarin ika 30 ei ole välillä 35..35",
     [](Maailma& m) {
       teeSankariksi(glad(m, 1), 2);
       glad(m, 1).ika = 30;
     }},
    {"SamaRotuKahdesti", Invariantti::Rotu, "kahdesti (glad 1 ja glad 2)",
     [](Maailma& m) { vaihdaRotu(glad(m, 2), glad(m, 1).rotu); }},
    {"VarattuSamaaRotua", Invariantti::Rotu, "(glad 1 ja varattu alokas 2)",
     [](Maailma& m) { varaa(m, glad(m, 1).rotu); }},
    {"Pooli9", Invariantti::Pooli, "pooli: varvattavia 9 ei ole välillä 4..8",
     [](Maailma& m) {
       while (m.varvattavia < 9) m.varvattavat[++m.varvattavia] = vapaaKopio(m, 2);
     }},
    {"SankariPoolinToisena", Invariantti::Pooli, "pooli 2: sankari",
     [](Maailma& m) { m.varvattavat[2] = vapaaKopio(m, 1); }},
    {"TarjousIlmanTarjoajaa", Invariantti::Pooli, "pooli 3: tarjous 100 joukkueelta -99",
     [](Maailma& m) { tarjous(m.varvattavat[3]) = 100; }},
    {"KaatolistaEpajarjestyksessa", Invariantti::KaikkienAikojen,
     "kaikkien aikojen 3: kaadot 5 enemmän kuin edellisellä (0)",
     [](Maailma& m) {
       // Entry 3 gets more kills than entry 2 before it, breaking the descending order of the
       // list.
       m.kaikkien_aikojen[3].kaadot = 5;
       m.kaikkien_aikojen[3].otteluja = 5;
       m.kaikkien_aikojen[3].lajittelu = 1.0F;  // frozen: he need not be found in a team
     }},
    {"TyhjaKaatajaKeskella", Invariantti::KaikkienAikojen,
     "kaikkien aikojen 3: kaadot 0 enemmän kuin edellisellä (-1)",
     [](Maailma& m) { m.kaikkien_aikojen[2] = tyhjaKaataja(); }},
    {"ElavaKaatajaKadonnut", Invariantti::KaikkienAikojen,
     "kaikkien aikojen 1: ",
     [](Maailma& m) {
       // Entry 1 belongs to team 16; with 50 kills it no longer matches any gladiator there, and
       // unlike entry 3 above it is not frozen.
       m.kaikkien_aikojen[1].kaadot = 50;
       m.kaikkien_aikojen[1].otteluja = 50;
     }},
};

// Testipeli supplies the peli and esitys members the test uses.
class InvariantitRikottu : public ::testing::TestWithParam<Rikottu>, public Testipeli<99> {
 protected:
};

TEST_P(InvariantitRikottu, RaportoiJuuriRikotunSaannon) {
  aloitaPeli(peli, esitys);
  Maailma& m = peli.maailma;
  // The cases lean on the opening: team 1 has a squad and bids first, team 16
  // (first in division 1) heads the all-time list, January's hero is pool entry 1.
  ASSERT_GE(m.joukkueet[1].lkm, 2);
  ASSERT_LT(m.joukkueet[1].lkm, maksimijoukkue);
  ASSERT_EQ(m.varvays, 1);
  ASSERT_GE(m.varvattavia, 3);
  ASSERT_NE(m.varvattavat[1].sankari, 0);
  ASSERT_EQ(m.kaikkien_aikojen[1].valittu, 16);
  // The opening itself must be clean, so every report after the change comes from that change
  // alone.
  ASSERT_TRUE(etsiRikkomukset(peli.luettelot, m).empty());

  GetParam().riko(m);
  const auto rikkomukset = etsiRikkomukset(peli.luettelot, m);
  ASSERT_FALSE(rikkomukset.empty());
  // Exactly one kind may be reported: the change must not spill into other rules.
  EXPECT_EQ(lajit(rikkomukset), std::set<Invariantti>{GetParam().laji}) << kuvaa(rikkomukset);
  const auto nimeaa = [&](const Rikkomus& r) {
    return r.teksti.find(GetParam().teksti) != std::string::npos;
  };
  EXPECT_TRUE(std::any_of(rikkomukset.begin(), rikkomukset.end(), nimeaa)) << kuvaa(rikkomukset);
  // The text list from tarkistaInvariantit must begin with the same report as etsiRikkomukset, so
  // both give the reports in one order.
  EXPECT_EQ(tarkistaInvariantit(peli.luettelot, m).front(), rikkomukset.front().teksti);
}

INSTANTIATE_TEST_SUITE_P(Tapaukset, InvariantitRikottu, ::testing::ValuesIn(rikotut),
                         [](const ::testing::TestParamInfo<Rikottu>& tieto) {
                           // Each case is named by its nimi, so these names must be unique and
                           // made only of letters, digits and underscores.
                           return std::string{tieto.param.nimi};
                         });

// The cap binds only after a month whose salaries were paid: January follows the
// year end's prizes and the winter break, when nobody is paid.
TEST(InvariantitRahat, TietokoneenRahakattoVainPalkkakuukaudenJalkeen) {
  SkriptattuEsitys esitys;
  Peli peli{testiluettelot(), esitys, 5};
  aloitaPeli(peli, esitys);
  Maailma& m = peli.maailma;
  // One over the cap of 20000 named in the report below, yet January reports nothing.
  m.joukkueet[16].rahat = 20001;
  EXPECT_TRUE(etsiRikkomukset(peli.luettelot, m).empty());

  pelaaKuukausiPikakierroksin(peli, esitys);
  ASSERT_EQ(m.kuukausi, 2);
  // February's play must leave the world clean before the money is raised again.
  ASSERT_TRUE(etsiRikkomukset(peli.luettelot, m).empty());
  m.joukkueet[16].rahat = 20001;
  const auto rikkomukset = etsiRikkomukset(peli.luettelot, m);
  ASSERT_EQ(rikkomukset.size(), 1U) << kuvaa(rikkomukset);
  EXPECT_EQ(rikkomukset[0].laji, Invariantti::Rahat);
  EXPECT_EQ(rikkomukset[0].teksti, "joukkue 16: tietokoneen rahat 20001 yli katon 20000");
  // A rich manager assassinated at this month start leaves his money to the computer,
  // whose own payments cap it only next month.
  Tietokoneet edelliset = tietokoneidenJoukkueet(m);
  // Marking team 16 as not a computer team in the previous state exempts its money from the cap
  // this month.
  edelliset[16] = false;
  EXPECT_TRUE(etsiRikkomukset(peli.luettelot, m, &edelliset).empty());
  // tietokone 0 makes team 16 human, and no cap is checked for it.
  m.joukkueet[16].tietokone = 0;  // a human team may hold any amount
  EXPECT_TRUE(etsiRikkomukset(peli.luettelot, m).empty());
}

}  // namespace
}  // namespace ulvera
