// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/loitsinta.h"

#include <gtest/gtest.h>

#include "battle/kunto.h"
#include "sivut/lomake.h"
#include "loitsukehys.h"
#include "kulku/nappaimet.h"

namespace ulvera {
namespace {

using namespace loitsunro;

// Prompt shown while a spell waits for its target. Several tests expect it at the end of the
// commentary or as the last message.
constexpr const char* valintakehote = "Valitse kohde hiirellä tai paina ESC peruaksesi.";

// aseta is made public so that the capture-free lambdas in TarpeettomanLoitsunTorjunnat, converted
// to plain function pointers, can call it through a Loitsinta reference.
class Loitsinta : public Loitsukehys {
 public:
  using Loitsukehys::aseta;
};

// The first d100 (≤ 60) is the pre-roll. The second (> 60) together with a d3 of 1 raises the
// skill from 60 to 61. The cost of 5 is charged only after the target is clicked: 30 before, 25
// after. Ace at 17 is healed 25, but his health stops at the maximum of 20.
TEST_F(Loitsinta, ParannusKerrotaanAlustaLoppuunJaTaitoKehittyy) {
  opeta(1, tosi_terveys, 60);
  ace().kesto_nyt = 17;
  // Pre-roll within 60; learning roll above 60 with a 1 on the d3.
  kylva(siemenJolle([](Noppa& d) { return d.noppa(100) <= 60 && d.noppa(100) > 60 && d.noppa(3) == 1; }));
  loitsi(0);
  EXPECT_EQ(kommentti(), std::string("Borin heittää loitsua nimeltä Tosi Terveys.\nLoitsu (60) onnistui.\n") +
                             valintakehote);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::LoitsuKohde);
  EXPECT_TRUE(peli.naytto.tahtayskursori);
  EXPECT_EQ(borin().mana_nyt, 30) << "no mana before the target";

  klikkaa(oma, 2);
  EXPECT_EQ(kommentti(),
            "Ace parannettiin 25 pisteen edestä.\n\nBorin kehittyi loitsun nimeltä Tosi Terveys heittämisessä.\n"
            "Loitsun onnistumisprosentti on nyt 61.");
  EXPECT_EQ(ace().kesto_nyt, 20);
  EXPECT_EQ(borin().mana_nyt, 25);
  EXPECT_EQ(borin().loitsut[1][2], 61);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Taistelu);
  EXPECT_FALSE(peli.naytto.tahtayskursori);
  EXPECT_TRUE(okNakyy());
  EXPECT_EQ(efekti(oma, 2).sarja, Efektikuva::Sarja::Loitsuef);
  EXPECT_EQ(efekti(oma, 2).kuva, tyyppi_parannus - 1);
}

TEST_F(Loitsinta, HyokkaysVastustetaanJaKerrotaan) {
  opeta(2, valovasama, 50);
  crane().loitsunvastustus = 70;
  // Any pre-roll; the resistance roll within 30; three 3s; no learning (d3 not 1).
  kylva(siemenJolle([](Noppa& d) {
    d.noppa(100);
    // Three d3s of 3 make 9 damage, so Crane goes from 20 to 11. The cost is 3 (30 → 27). The
    // final d100 and a d3 other than 1 keep Borin from learning.
    return d.noppa(100) <= 30 && d.noppa(3) == 3 && d.noppa(3) == 3 && d.noppa(3) == 3 && (d.noppa(100), d.noppa(3) != 1);
  }));
  loitsi(1);
  EXPECT_EQ(kommentti(), std::string("Borin heittää loitsua nimeltä Valovasama.\n") + valintakehote)
      << "a resisted spell is never pre-rolled";
  klikkaa(kone, 1);
  EXPECT_EQ(kommentti(),
            "Borin heittää loitsun Valovasama (50).\nCrane vastustaa loitsua (70).\n"
            "=> Loitsun onnistumismahdollisuus on 30%.\nLoitsu onnistuu ja tekee 9 pistettä vahinkoa.\n"
            "Crane kärsii 9 pistettä vahinkoa ja on siten " + kuntosana(crane()) +
                ".\n\nBorin ei kehittynyt loitsun heittämisessä.");
  EXPECT_EQ(crane().kesto_nyt, 11);
  EXPECT_EQ(borin().mana_nyt, 27);
  EXPECT_EQ(efekti(kone, 1).sarja, Efektikuva::Sarja::Efekti) << "the wound picture, not the spell picture";
}

TEST_F(Loitsinta, VastustettuLoitsuOpettaaKohdetta) {
  opeta(1, paha_silma, 50);
  crane().loitsunvastustus = 70;
  // The first d100 is consumed without being reported. The second, above 30, makes the spell fail.
  // Then a d100 above Crane's 70 and a d2 of 1 raise his resistance to 71. The cost of 2 is
  // charged anyway.
  kylva(siemenJolle([](Noppa& d) { return (d.noppa(100), d.noppa(100) > 30) && d.noppa(100) > 70 && d.noppa(2) == 1; }));
  loitsi(0);
  klikkaa(kone, 1);
  EXPECT_EQ(kommentti(),
            "Borin heittää loitsun Paha Silmä (50).\nCrane vastustaa loitsua (70).\n"
            "=> Loitsun onnistumismahdollisuus on 30%.\nLoitsu epäonnistuu.\n\n"
            "Crane kehittyi loitsujen vastustuksessa.\nLoitsujen vastustamiskyky on nyt 71.");
  EXPECT_EQ(crane().vaikutus[vaikutus_kirous][1], 0);
  EXPECT_EQ(crane().loitsunvastustus, 71);
  EXPECT_EQ(borin().mana_nyt, 28) << "the mana goes even when resisted";
  EXPECT_EQ(efekti(kone, 1).kuva, static_cast<int16_t>(Efektilaji::Loitsu2) + 2);
}

TEST_F(Loitsinta, OnnistumismahdollisuusTaitoaJaVastustustaVastaan) {
  struct Tapaus {
    int16_t taito, vastustus;
    const char* rivi;
  };
  // The three cases show the chance held between 10 and 90. No seed is set, because only the
  // chance line is checked. Mana and the waiting flag are reset because each cast uses them up.
  for (const Tapaus t : {Tapaus{50, 70, "on 30%."}, Tapaus{95, 0, "on 90%."}, Tapaus{10, 90, "on 10%."}}) {
    opeta(1, haava, t.taito);
    crane().loitsunvastustus = t.vastustus;
    borin().mana_nyt = 30;
    peli.vuoro.ok_odottaa = false;
    loitsi(0);
    klikkaa(kone, 1);
    EXPECT_NE(kommentti().find(std::string("=> Loitsun onnistumismahdollisuus ") + t.rivi), std::string::npos)
        << t.taito << " vs " << t.vastustus;
  }
}

// Every effect type on its main path; Borin's skill 90 against no resistance and
// low rolls make every spell work.
TEST_F(Loitsinta, VaikutuksetTyypeittain) {
  struct Tapaus {
    int16_t loitsu;
    int16_t kohde_t, kohde_s;
    const char* teksti;       // the effect's own part of the commentary
    // The expected effect slot is vaikutus[paikka]: [1] holds the spell, [2] the rounds left, [3]
    // the multiplier (1 here; 2 when the month's race casts).
    int16_t paikka, kierroksia;  // the effect slot it fills, 0 for one that acts at once
  };
  const Tapaus tapaukset[] = {
      {tosi_panssari, oma, 2, "Ace sai 4 pisteen suojaloitsun.", vaikutus_suojaus, 10},
      {nikotuskohtaus, kone, 1, "Loitsu onnistuu.\nCrane on hämääntynyt 2 kierroksen ajan.", vaikutus_hamays, 2},
      {voiman_tunto, oma, 1, "Borin sai 10 pisteen voimakkuusloitsun.", vaikutus_voimakkuus, 10},
      {tervalatakko, kone, 2, "Loitsu onnistuu.\nDrake on jumissa 4 kierroksen ajan.", vaikutus_pysaytys, 4},
      {janiksenkapala, oma, 2, "Ace sai 10 pisteen siunausloitsun.", vaikutus_siunaus, 10},
      {paha_silma, kone, 1, "Loitsu onnistuu.\nCrane sai 10 pisteen kirousloitsun.", vaikutus_kirous, 10},
      {lieva_manaimu, kone, 1,
       "Loitsu onnistuu ja imee 10 manaa.\nCrane menettää 10 manaa, jäljelle jää 20 manaa.\n"
       "Borin saa 10 lisää manaa, yhteensä manaa on 38.",
       0, 0},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.loitsu);
    // Effects, mana and resistance are reset for all four gladiators. A case's effect or drain
    // would otherwise block or change the next case.
    for (auto* gl : {&borin(), &ace(), &crane(), &drake()}) {
      gl->vaikutus = {};
      gl->mana_nyt = 30;
      gl->loitsunvastustus = 0;
    }
    peli.vuoro.ok_odottaa = false;
    opeta(1, t.loitsu, 90);
    kylva(matalat(2, 50));
    loitsi(0);
    klikkaa(t.kohde_t, t.kohde_s);
    EXPECT_NE(kommentti().find(t.teksti), std::string::npos) << kommentti();
    const Gladiaattori& kohde = g(t.kohde_t, t.kohde_s);
    if (t.paikka != 0) {
      EXPECT_EQ(kohde.vaikutus[t.paikka][1], t.loitsu);
      EXPECT_EQ(kohde.vaikutus[t.paikka][2], t.kierroksia);
      EXPECT_EQ(kohde.vaikutus[t.paikka][3], 1);
    }
    EXPECT_EQ(efekti(t.kohde_t, t.kohde_s).sarja, Efektikuva::Sarja::Loitsuef);
  }
}

TEST_F(Loitsinta, PoistaTaikuusTyhjentaaVastustajankin) {
  crane().vaikutus[vaikutus_siunaus] = {0, janiksenkapala, 5, 1};
  crane().vaikutus[vaikutus_suojaus] = {0, sateensuoja, 3, 2};
  opeta(1, loitsutuho, 90);
  kylva(matalat(2, 50));
  loitsi(0);
  klikkaa(kone, 1);
  // Only the text before the first blank line is the spell's own report; anything after it
  // concerns learning. Both of Crane's effects are removed, including the protection in slot
  // vaikutus_suojaus.
  EXPECT_EQ(kommentti().substr(0, kommentti().find("\n\n")), "Gladiaattoriin Crane vaikuttaneet loitsut tuhoutuivat.");
  EXPECT_FALSE(onVaikutuksia(peli, kone, 1));
  EXPECT_EQ(crane().vaikutus[vaikutus_suojaus], (std::array<int16_t, 4>{}));
}

TEST_F(Loitsinta, SuojausLoitsuTorjuuVahingon) {
  opeta(1, haava, 90);
  crane().vaikutus[vaikutus_suojaus] = {0, tosi_panssari, 5, 1};
  kylva(matalat(2, 50));
  loitsi(0);
  klikkaa(kone, 1);
  EXPECT_NE(kommentti().find("vahinkoa.\nSuojausloitsu suojaa 4 pisteen verran. Crane ei kärsi vahinkoa."),
            std::string::npos)
      << kommentti();
  // The protection spell stops 4 points, which covers all of haava's damage here. Crane's health
  // stays at 20.
  EXPECT_EQ(crane().kesto_nyt, 20);
  EXPECT_EQ(efekti(kone, 1).kuva, 9) << "the no-damage picture";
}

TEST_F(Loitsinta, KestonImuEiYlitaLoitsijanMaksimia) {
  opeta(1, ikava_vampyrismi, 90);
  borin().kesto_nyt = 18;
  kylva(siemenJolle([](Noppa& d) {
    // Three d2s of 2 drain 6 health. Crane goes from 20 to 14, but Borin at 18 gains only 2 before
    // reaching his maximum of 20.
    return d.noppa(100) <= 90 && d.noppa(100) <= 90 && d.noppa(2) == 2 && d.noppa(2) == 2 && d.noppa(2) == 2;
  }));
  loitsi(0);
  klikkaa(kone, 1);
  EXPECT_NE(kommentti().find("Loitsu onnistuu ja imee 6 pistettä kestoa.\nCrane menettää 6 pistettä kestoa ja on "
                             "siten terve.\nBorin saa 2 kestoa."),
            std::string::npos)
      << kommentti();
  EXPECT_EQ(crane().kesto_nyt, 14);
  EXPECT_EQ(borin().kesto_nyt, 20);
}

TEST_F(Loitsinta, ManaImuOttaaVainSenMitaOn) {
  opeta(1, tosi_manaimu, 90);
  crane().mana_nyt = 12;
  borin().mana = 60;
  kylva(matalat(2, 50));
  loitsi(0);
  klikkaa(kone, 1);
  // The spell's 30 is limited to Crane's 12. Borin: 30 − 6 (cost) + 12 = 36, still below his
  // maximum of 60.
  EXPECT_NE(kommentti().find("imee 30 manaa.\nCrane menettää 12 manaa, jäljelle jää 0 manaa.\n"
                             "Borin saa 12 lisää manaa, yhteensä manaa on 36."),
            std::string::npos)
      << kommentti();
}

TEST_F(Loitsinta, HyokkaysKaataaJaKirjaaKaadon) {
  opeta(1, synkka_tuomio, 90);
  crane().kesto_nyt = 3;
  kylva(matalat(2, 50));
  loitsi(0);
  klikkaa(kone, 1);
  // From 3, any damage leaves Crane below 1. That is counted as a knockdown for Borin and leaves
  // an injury and a lying figure.
  EXPECT_LT(crane().kesto_nyt, 1);
  EXPECT_EQ(borin().kaadot, 1);
  EXPECT_GE(crane().loukkaantunut, 1);
  EXPECT_TRUE(peli.naytto.areena.se[static_cast<std::size_t>(hahmo(kone, 1))].makaa);
}

TEST_F(Loitsinta, KuukaudenRotuTuplaa) {
  peli.maailma.kuukauden_rotu = borin().rotu;
  struct Tapaus {
    int16_t loitsu, kohde_t, kohde_s;
    const char* teksti;
    int16_t paikka, kierroksia;
  };
  // Durations double (2 → 4, 4 → 8) and protection points double (4 → 8), but the protection's 10
  // rounds stay. The multiplier slot [3] becomes 2, and each cast adds one god message. Afterwards
  // Ace's effect list names the spell with the prefix Siunattu.
  for (const Tapaus t : {Tapaus{nikotuskohtaus, kone, 1, "hämääntynyt 4 kierroksen ajan.", vaikutus_hamays, 4},
                         Tapaus{tervalatakko, kone, 2, "jumissa 8 kierroksen ajan.", vaikutus_pysaytys, 8},
                         Tapaus{tosi_panssari, oma, 2, "Ace sai 8 pisteen suojaloitsun.", vaikutus_suojaus, 10},
                         Tapaus{henkinen, oma, 2, "Ace parannettiin 20 pisteen edestä.", 0, 0}}) {
    SCOPED_TRACE(t.loitsu);
    ace().kesto_nyt = 5;
    borin().mana_nyt = 30;
    peli.vuoro.ok_odottaa = false;
    opeta(1, t.loitsu, 90);
    kylva(matalat(2, 50));
    const std::size_t ennen = viestit().size();
    loitsi(0);
    klikkaa(t.kohde_t, t.kohde_s);
    EXPECT_NE(kommentti().find(t.teksti), std::string::npos) << kommentti();
    ASSERT_EQ(viestit().size(), ennen + 1) << "the god's blessing";
    if (t.paikka != 0) {
      EXPECT_EQ(g(t.kohde_t, t.kohde_s).vaikutus[t.paikka][2], t.kierroksia);
      EXPECT_EQ(g(t.kohde_t, t.kohde_s).vaikutus[t.paikka][3], 2);
    }
  }
  EXPECT_NE(vaikuttavatLoitsutTeksti(peli.luettelot, ace()).find("Siunattu Tosi Panssari, kestää vielä 10 kierrosta."),
            std::string::npos);
}

TEST_F(Loitsinta, VaikutusKuluuOmillaVuoroillaJaLoppuu) {
  opeta(1, tervalatakko, 90);
  kylva(matalat(2, 50));
  loitsi(0);
  klikkaa(kone, 1);
  ASSERT_EQ(crane().vaikutus[vaikutus_pysaytys][2], 4);
  // Each call takes one round off: 4 → 3 → 2 → 1. The next call clears the whole slot, not just
  // its count.
  for (int kierros = 3; kierros >= 1; --kierros) {
    kulutaVaikutukset(peli, kone, 1);
    EXPECT_EQ(crane().vaikutus[vaikutus_pysaytys][2], kierros);
  }
  kulutaVaikutukset(peli, kone, 1);
  EXPECT_EQ(crane().vaikutus[vaikutus_pysaytys], (std::array<int16_t, 4>{}));
}

TEST_F(Loitsinta, EsiheittoEpaonnistuuJaManaMenee) {
  opeta(1, tosi_terveys, 10);
  ace().kesto_nyt = 10;
  kylva(siemenJolle([](Noppa& d) { return d.noppa(100) > 10; }));
  loitsi(0);
  // The pre-roll above 10 fails at once, without asking for a target. The cost of 5 is still
  // charged and the turn ends with OK.
  EXPECT_EQ(kommentti(), "Borin heittää loitsua nimeltä Tosi Terveys.\nLoitsu (10) epäonnistui.");
  EXPECT_EQ(borin().mana_nyt, 25);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Taistelu);
  EXPECT_TRUE(okNakyy());
}

TEST_F(Loitsinta, EscPeruuIlmaiseksiJaVuoroJaa) {
  opeta(1, tosi_terveys, 90);
  ace().kesto_nyt = 10;
  kylva(matalat(1, 50));
  loitsi(0);
  ASSERT_EQ(peli.vuoro.koodi, Ruutu::LoitsuKohde);
  // A second spell button press while choosing only repeats the prompt; it neither casts nor
  // cancels.
  loitsi(0);
  EXPECT_EQ(viestit().back(), valintakehote) << "a second spell button while choosing";
  EXPECT_TRUE(nappainPainettu(peli, Nappain::Esc));
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Taistelu);
  EXPECT_FALSE(peli.naytto.tahtayskursori);
  EXPECT_EQ(kommentti(), "No ei sitten, jos kerran muutit mielesi.");
  // Cancelling costs nothing, shows no OK and keeps the turn, so the same caster can start another
  // spell.
  EXPECT_EQ(borin().mana_nyt, 30);
  EXPECT_FALSE(okNakyy());
  kylva(matalat(1, 50));
  loitsi(0);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::LoitsuKohde) << "the caster may act again";
}

TEST_F(Loitsinta, TarpeettomanLoitsunTorjunnat) {
  struct Tapaus {
    int16_t loitsu;
    void (*valmistele)(Loitsinta&);
    const char* viesti;
  };
  const Tapaus tapaukset[] = {
      {tosi_terveys, [](Loitsinta& k) { k.borin().mana_nyt = 4; }, "Ei ole tarpeeksi manaa loitsun heittämiseen."},
      {tosi_terveys, [](Loitsinta& k) { k.drake().kesto_nyt = 0; },
       "Yksikään gladiaattoreistasi ei tarvitse parannusloitsua.\n(Tajuttomia ei voi parantaa.)"},
      {sateensuoja,
       [](Loitsinta& k) {
         k.borin().vaikutus[vaikutus_suojaus] = {0, sateensuoja, 4, 1};
         k.ace().vaikutus[vaikutus_suojaus] = {0, sateensuoja, 4, 1};
       },
       "Kaikilla taistelukykyisillä gladiaattoreillasi on jo suojausloitsu."},
      {nikotuskohtaus,
       [](Loitsinta& k) {
         k.crane().vaikutus[vaikutus_hamays] = {0, nikotuskohtaus, 1, 1};
         k.drake().kesto_nyt = -2;
       },
       "Kaikki vastustajan taistelukykyiset gladiaattorit ovat jo hämääntyneitä."},
      {loitsutuho, [](Loitsinta& k) { k.drake().kesto_nyt = 0; k.drake().vaikutus[vaikutus_siunaus] = {0, janiksenkapala, 3, 1}; },
       "Kenelläkään taistelukykyisellä gladiaattorilla ei ole vaikuttavia loitsuja mitä tuhota."},
      {lieva_manaimu, [](Loitsinta& k) { k.crane().mana_nyt = k.drake().mana_nyt = 0; },
       "Kenelläkään vastustajan taistelukykyisellä gladiaattorilla ei ole MANAA jäljellä."},
      {haava, [](Loitsinta& k) { k.aseta(kone, 1, 2, 2); },
       "Borin on vihollisen kanssa lähitaistelussa, eikä siksi voi heittää loitsuja."},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.viesti);
    for (auto* gl : {&borin(), &ace(), &crane(), &drake()}) {
      gl->vaikutus = {};
      gl->mana_nyt = 30;
      gl->kesto_nyt = 20;
    }
    // The last case moves Crane next to Borin. Every case first puts him back at (2,8), away from
    // melee.
    aseta(kone, 1, 2, 8);
    opeta(1, t.loitsu, 90);
    t.valmistele(*this);
    const int16_t mana = borin().mana_nyt;
    const std::string ennen = kommentti();
    loitsi(0);
    ASSERT_FALSE(viestit().empty());
    EXPECT_EQ(viestit().back(), t.viesti);
    EXPECT_EQ(peli.vuoro.koodi, Ruutu::Taistelu);
    // A refusal before targeting leaves mana, commentary and screen unchanged and waits for no OK.
    EXPECT_EQ(borin().mana_nyt, mana);
    EXPECT_EQ(kommentti(), ennen);
    EXPECT_FALSE(okNakyy());
  }
}

TEST_F(Loitsinta, KohteenTorjunnatPitavatValinnanAuki) {
  struct Tapaus {
    int16_t loitsu;
    int16_t kohde_t, kohde_s;
    const char* viesti;
  };
  ace().kesto_nyt = 15;
  ace().vaikutus[vaikutus_suojaus] = {0, sateensuoja, 4, 1};
  crane().vaikutus[vaikutus_kirous] = {0, paha_silma, 4, 1};
  drake().mana_nyt = 0;
  const Tapaus tapaukset[] = {
      {valovasama, oma, 2, "Mutta sehän on joukkuetoveri."},
      {tosi_manaimu, kone, 2, "Valitsemallasi gladiaattorilla ei ole manaa mitä imeä."},
      {tosi_terveys, kone, 1, "Mutta sehän on vastustaja."},
      {tosi_terveys, oma, 1, "Valitsemasi gladiaattori ei ole haavoittunut."},
      {loitsutuho, oma, 1, "Valitsemallasi gladiaattorilla ei ole vaikuttavia loitsuja."},
      {sateensuoja, oma, 2, "Gladiaattoriin nimeltä Ace vaikuttaa jo ennestään Suojaus-tyyppinen loitsu."},
      {paha_silma, kone, 1, "Gladiaattoriin nimeltä Crane vaikuttaa jo ennestään Kirous-tyyppinen loitsu."},
  };
  for (const Tapaus& t : tapaukset) {
    SCOPED_TRACE(t.viesti);
    opeta(1, t.loitsu, 90);
    kylva(matalat(1, 50));
    loitsi(0);
    ASSERT_EQ(peli.vuoro.koodi, Ruutu::LoitsuKohde);
    klikkaa(t.kohde_t, t.kohde_s);
    EXPECT_EQ(viestit().back(), t.viesti);
    EXPECT_EQ(peli.vuoro.koodi, Ruutu::LoitsuKohde);
    EXPECT_EQ(borin().mana_nyt, 30);
    EXPECT_FALSE(okNakyy());
    // Each refused target keeps the selection open, so Esc is needed to leave it before the next
    // case.
    nappainPainettu(peli, Nappain::Esc);
  }
  drake().kesto_nyt = 0;
  opeta(1, haava, 90);
  loitsi(0);
  klikkaa(kone, 2);
  // An unconscious target is refused whether friend or foe, and the selection stays open here too.
  EXPECT_EQ(viestit().back(), "Tajuttomiin ei voi heittää loitsuja.");
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::LoitsuKohde);
}

TEST_F(Loitsinta, SankariEiKehity) {
  borin().sankari = 1;
  crane().sankari = 1;
  opeta(1, haava, 50);
  // Rolls that would teach anybody else: the caster's and, resisted, the target's.
  kylva(siemenJolle([](Noppa& d) {
    d.noppa(100);
    // The second d100 (≤ 50) lets the spell through, which would normally teach Borin. The d100
    // above 50 with a d3 of 1 would teach a resisting target. Gladiators with sankari set learn
    // nothing from either.
    return d.noppa(100) <= 50 && (d.noppa(3), d.noppa(100) > 50) && d.noppa(3) == 1;
  }));
  loitsi(0);
  klikkaa(kone, 1);
  EXPECT_NE(kommentti().find("\n\nBorin ei kehittynyt loitsun heittämisessä."), std::string::npos) << kommentti();
  EXPECT_EQ(borin().loitsut[1][2], 50);
}

TEST_F(Loitsinta, TaitoEiNouseYliMaksimin) {
  opeta(1, auttava_kasi, 90);
  ace().kesto_nyt = 10;
  borin().mana = 100;  // mana far above 10 makes learning certain but for the d3
  // A d100 within 90 passes the pre-roll and a d3 of 1 would raise the skill. Because the skill
  // already stands at 90, it stays there and the commentary says it can rise no further.
  kylva(siemenJolle([](Noppa& d) { return d.noppa(100) <= 90 && (d.noppa(100), d.noppa(3) == 1); }));
  loitsi(0);
  klikkaa(oma, 2);
  EXPECT_NE(kommentti().find("Borin ei voi enää kehittyä tämän loitsun heittämisessä."), std::string::npos)
      << kommentti();
  EXPECT_EQ(borin().loitsut[1][2], 90);
}

}  // namespace
}  // namespace ulvera
