// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/ottelupaiva.h"

#include "calendar/muodostelma.h"
#include "battle/vuorot.h"
#include "calendar/kaupunki.h"
#include "calendar/kuukausi.h"
#include "liigakehys.h"
#include "kulku/komennot.h"

namespace ulvera {
namespace {

// Builds a league with the given number of human teams in the given month. The first gladiator of
// every team gets voima and nopeus 12.
class Ottelupaiva : public Liigakehys {
 protected:
  void rakennaOttelupaiva(int pelaajia, int16_t kuukausi) {
    rakenna(pelaajia, kuukausi);
    for (int16_t t = 1; t <= joukkueita; ++t) {
      Gladiaattori& g = joukkue(t).gladiaattorit[1];
      g.voima = g.nopeus = 12;
    }
  }

  // Fights the battles that wait, by quick rounds, until the month has turned.
  void taistele() {
    // The 20000-step cap keeps a stuck battle from looping forever. Each step answers a pending OK
    // or else plays a quick round, until the screen is no longer a battle screen.
    for (int i = 0; i < 20000 && onTaisteluruutu(peli.vuoro.koodi); ++i) {
      if (okOdottaa(peli)) {
        taisteluOk(peli);
      } else {
        pikakierros(peli);
      }
    }
  }

  // Every human team that is asked confirms the automatic formation.
  void vahvistaMuodostelmat() {
    // At most four human teams can be asked. For each, button 3 accepts the formation and
    // taisteluAlkakoon starts the next step.
    for (int i = 0; i < 4 && peli.vuoro.koodi == Ruutu::Muodostelma; ++i) {
      fosaNappi(peli, 3);
      taisteluAlkakoon(peli);
    }
  }

  // rfind(alku, 0) == 0 tests that a message starts with alku, so laske counts messages by prefix,
  // not exact text.
  int laske(const std::string& alku) const {
    int maara = 0;
    for (const auto& v : viestit()) maara += v.rfind(alku, 0) == 0 ? 1 : 0;
    return maara;
  }

  // Each league match of round 1 has one winner and one loser, and the winner's side is noted.
  void tarkistaSarjakierros() {
    // otteluohjelma is indexed [side][match][round][division], and sarja_voittaja[match][division]
    // names the winning side as 1 or 2. A winner's sarjatulos[1] is 1 and a loser's is 2. Four
    // divisions with two matches each give the 8 wins counted.
    int voittoja = 0;
    for (int16_t d = 1; d <= 4; ++d) {
      for (int16_t n = 1; n <= 2; ++n) {
        const int16_t p1 = peli.maailma.otteluohjelma[1][n][1][d];
        const int16_t p2 = peli.maailma.otteluohjelma[2][n][1][d];
        const int16_t puoli = peli.maailma.sarja_voittaja[n][d];
        ASSERT_TRUE(puoli == 1 || puoli == 2) << d << "/" << n;
        const int16_t voittaja = puoli == 1 ? p1 : p2;
        const int16_t haviaja = puoli == 1 ? p2 : p1;
        EXPECT_EQ(joukkue(voittaja).sarjatulos[1], 1);
        EXPECT_EQ(joukkue(haviaja).sarjatulos[1], 2);
        EXPECT_EQ(joukkue(voittaja).sarjavoitot, 1);
        EXPECT_EQ(joukkue(voittaja).voittoja + joukkue(haviaja).tappioita, 2);
        EXPECT_EQ(peli.maailma.sarja_pelattu[n][d], 1);
        ++voittoja;
      }
    }
    EXPECT_EQ(voittoja, 8);
  }
};

TEST_F(Ottelupaiva, YksiPelaajaPelaaSarjakuukaudenLoppuunJaSeuraavaAlkaa) {
  rakennaOttelupaiva(1, 1);
  peli.maailma.sarja_voittaja[2][3] = 2;  // last month's table must not leak into this month
  lopetaVuoro(peli);
  ASSERT_EQ(peli.vuoro.koodi, Ruutu::Muodostelma);
  EXPECT_TRUE(ottelutKaynnissa(peli));
  // Team 1 sits at place 4 of division 4, and round 1 pairs place 1 (team 4) with place 4.
  EXPECT_EQ(peli.naytto.muodostelma.osalabel[1].teksti, "Vastustajasi on Joukkue 4.");
  vahvistaMuodostelmat();
  ASSERT_EQ(peli.vuoro.koodi, Ruutu::Taistelu);
  EXPECT_EQ(peli.maailma.taistelu.taistelupuolet[1], 4);  // place 1 of the division is side 1
  EXPECT_EQ(peli.naytto.areena.tausta, joukkue(4).divisioona);  // a league match: the division's arena
  EXPECT_EQ(joukkue(1).gladiaattorit[1].otteluja, 1);
  EXPECT_EQ(laske("Joukkue Joukkue 1 saa lipputuloja"), 1);
  // After the month the money is this plus the 75 bonus on a win, less the wage of 40. For
  // example, 1000 becomes 1035 after a win and 960 after a loss.
  const int32_t rahat_ennen = joukkue(1).rahat;
  taistele();

  EXPECT_EQ(peli.maailma.kuukausi, 2);
  EXPECT_FALSE(ottelutKaynnissa(peli));
  EXPECT_TRUE(peli.naytto.tila(Komento::Tallenna).kaytossa);
  const bool voitti = joukkue(1).sarjatulos[1] == 1;
  // A win leaves satisfaction at 73 and a loss at 67; the forfeit test below also expects 67 after
  // a loss.
  EXPECT_EQ(joukkue(1).tyytyvaisyys, voitti ? 73 : 67);
  EXPECT_EQ(laske("Johtoporras maksaa 75 kultarahan voittobonuksen."), voitti ? 1 : 0);
  // The month start paid the wage of the picked gladiator in full.
  EXPECT_EQ(joukkue(1).rahat, rahat_ennen + (voitti ? 75 : 0) - 40);
  tarkistaSarjakierros();
  // Picked fighters of the computer matches played too, and their ticket income came in.
  EXPECT_EQ(joukkue(16).gladiaattorit[1].otteluja, 1);
  // Teams 16 and 13 have no human, so positive money shows that ticket income was also paid in the
  // computer-only match of division 1.
  EXPECT_GT(joukkue(16).rahat + joukkue(13).rahat, 0);
}

// Team 1 confirms its formation first, then team 2. Team 2 is at place 3 of division 4 and meets
// place 2, team 3, in round 1's pairing 2 v 3.
TEST_F(Ottelupaiva, KaksiPelaajaaTekevatMuodostelmatJaTaistelevatPerakkain) {
  rakennaOttelupaiva(2, 1);
  lopetaVuoro(peli);  // the player choice answers ALOITA TAISTELUT by default
  ASSERT_EQ(peli.vuoro.koodi, Ruutu::Muodostelma);
  EXPECT_EQ(peli.maailma.nykyjoukkue, 1);
  fosaNappi(peli, 3);
  taisteluAlkakoon(peli);
  ASSERT_EQ(peli.vuoro.koodi, Ruutu::Muodostelma);
  EXPECT_EQ(peli.maailma.nykyjoukkue, 2);
  EXPECT_EQ(peli.naytto.muodostelma.osalabel[1].teksti, "Vastustajasi on Joukkue 3.");
  fosaNappi(peli, 3);
  taisteluAlkakoon(peli);
  ASSERT_EQ(peli.vuoro.koodi, Ruutu::Taistelu);
  // Team 1 stands on side 2 against team 4, so its battle is the first one played.
  EXPECT_EQ(peli.maailma.taistelu.taistelupuolet[2], 1);
  // Each battle's first OK comes before anything of the next one.
  for (int i = 0; i < 20000 && peli.maailma.taistelu.taistelupuolet[2] == 1 && onTaisteluruutu(peli.vuoro.koodi); ++i) {
    // The loop stops as soon as side 2 is no longer team 1, that is, when the next battle has been
    // set up.
    okOdottaa(peli) ? taisteluOk(peli) : pikakierros(peli);
  }
  ASSERT_EQ(peli.vuoro.koodi, Ruutu::Taistelu);
  // The second battle is team 3 on side 1, with its start still pending. Only match 1 of division
  // 4 is marked as played so far; match 2 is not.
  EXPECT_EQ(peli.maailma.taistelu.taistelupuolet[1], 3);
  EXPECT_EQ(peli.maailma.taistelu.aloitus_odottaa, 1);
  EXPECT_EQ(peli.maailma.kierros, 1);
  EXPECT_EQ(peli.maailma.sarja_pelattu[1][4], 1);
  EXPECT_EQ(peli.maailma.sarja_pelattu[2][4], 0);
  taistele();
  EXPECT_EQ(peli.maailma.kuukausi, 2);
  tarkistaSarjakierros();
}

// In month 3, round 1 of the cup pairs 1 v 2, 3 v 4 and so on. Arena background 0 is used for the
// cup, while a league match shows its division's arena.
TEST_F(Ottelupaiva, CupinOttelutTaistellaanCupinAreenalla) {
  rakennaOttelupaiva(1, 3);
  for (int16_t n = 1; n <= 8; ++n) {
    peli.maailma.cupkaavio[1][n][1] = static_cast<int16_t>(2 * n - 1);
    peli.maailma.cupkaavio[2][n][1] = static_cast<int16_t>(2 * n);
  }
  lopetaVuoro(peli);
  vahvistaMuodostelmat();
  ASSERT_EQ(peli.vuoro.koodi, Ruutu::Taistelu);
  EXPECT_EQ(peli.naytto.areena.tausta, 0);
}

TEST_F(Ottelupaiva, CupkuukausiIlmanIhmisiaRatkeaaIlmanTaistelua) {
  // Round 2 pairs 5 v 6, 7 v 8, 9 v 10 and 11 v 12. No human team plays, so ending the turn
  // settles the whole month without a battle screen, and the month moves from 5 to 6.
  rakennaOttelupaiva(1, 5);  // round 2: team 1 is out
  for (int16_t n = 1; n <= 4; ++n) {
    peli.maailma.cupkaavio[1][n][2] = static_cast<int16_t>(2 * n + 3);
    peli.maailma.cupkaavio[2][n][2] = static_cast<int16_t>(2 * n + 4);
  }
  // Both single gladiators of match 4 are injured, so that match is decided by lot.
  joukkue(11).gladiaattorit[1].loukkaantunut = 1;
  joukkue(12).gladiaattorit[1].loukkaantunut = 2;  // match 4: nobody on either side
  lopetaVuoro(peli);
  EXPECT_EQ(peli.maailma.kuukausi, 6);
  EXPECT_EQ(laske("CUP-ottelun Joukkue 11 vastaan Joukkue 12 voittaja ratkaistiin arvalla, koska kumpikaan "
                  "joukkue ei saanut jalkeille yhtään gladiaattoria."),
            1);
  EXPECT_EQ(laske("Joukkue Joukkue 1"), 0);
  for (int16_t n = 1; n <= 4; ++n) {
    const int16_t p1 = peli.maailma.cupkaavio[1][n][2];
    const int16_t p2 = peli.maailma.cupkaavio[2][n][2];
    // The winner of match n goes to round 3 match (n+1)/2, on side 1 when n is odd and side 2 when
    // it is even. For example, n = 3 lands on side 1 of match 2.
    const int16_t jatkaja = peli.maailma.cupkaavio[n % 2 == 1 ? 1 : 2][(n + 1) / 2][3];
    EXPECT_TRUE(jatkaja == p1 || jatkaja == p2) << n;
    // cup[2][3] holds the round-2 result, 1 for the team that goes on and 2 for the one that is
    // out.
    EXPECT_EQ(joukkue(jatkaja).cup[2][3], 1);
    EXPECT_EQ(joukkue(jatkaja == p1 ? p2 : p1).cup[2][3], 2);
  }
  // A lot counts no win or loss.
  EXPECT_EQ(joukkue(11).voittoja + joukkue(11).tappioita + joukkue(12).voittoja + joukkue(12).tappioita, 0);
  // The one who sat out lost morale; team 1 had no match and its gladiator was not picked.
  EXPECT_EQ(joukkue(1).gladiaattorit[1].moraali, -1.0F);
}

// Team 1's only gladiator is injured. In the first case team 4 can fight, so team 1 forfeits; in
// the second, team 4's gladiator also has kesto_nyt 0, so the match goes by lot.
TEST_F(Ottelupaiva, LuovutusJaArpaKertovatSyynsa) {
  struct Tapaus {
    bool vastustaja_loukkaantunut;
    const char* viesti;
  };
  const Tapaus tapaukset[] = {
      {false, "Joukkue 1 joutui luovuttamaan ottelunsa joukkuetta Joukkue 4 vastaan, koska ei saanut yhtään "
              "gladiaattoria jalkeille!"},
      {true, "Joukkueiden Joukkue 4 ja Joukkue 1 on peruutettu, koska kumpikaan joukkue ei saanut jalkeille yhtään "
             "gladiaattoria! \n\nOttelun voittajaksi on ratkaistu arvalla Joukkue "},
  };
  for (const auto& t : tapaukset) {
    // Events, world and display are reset so the first case's finished month does not carry into
    // the second.
    esitys.tapahtumat.clear();
    peli.maailma = Maailma{};
    peli.naytto = Naytto{};
    rakennaOttelupaiva(1, 1);
    joukkue(1).gladiaattorit[1].loukkaantunut = 1;
    if (t.vastustaja_loukkaantunut) joukkue(4).gladiaattorit[1].kesto_nyt = 0;
    lopetaVuoro(peli);
    ASSERT_EQ(peli.vuoro.koodi, Ruutu::Muodostelma);
    fosaNappi(peli, 3);
    // With no fit gladiator, the automatic formation leaves place 1 empty.
    EXPECT_EQ(joukkue(1).muodostelma[1], 0);
    taisteluAlkakoon(peli);
    EXPECT_EQ(laske("Joudut luovuttamaan ottelun, koska kaikki gladiaattorisi ovat loukkaantuneet!"), 1);
    EXPECT_EQ(laske(t.viesti), 1) << t.viesti;
    EXPECT_EQ(peli.maailma.kuukausi, 2);
    if (!t.vastustaja_loukkaantunut) {
      EXPECT_EQ(joukkue(1).sarjatulos[1], 2);
      EXPECT_EQ(joukkue(4).sarjatulos[1], 1);
      EXPECT_EQ(joukkue(1).tyytyvaisyys, 67);
    }
    // A forfeit and a lot both leave one result 1 and one result 2, so the sum is 3 either way.
    EXPECT_EQ(joukkue(1).sarjatulos[1] + joukkue(4).sarjatulos[1], 3);
  }
}

// During the formation screen, commands that change players, team names or the turn must be
// refused without asking anything.
TEST_F(Ottelupaiva, JoukkueitaJaVuoroaMuuttavatKomennotTorjutaan) {
  rakennaOttelupaiva(2, 1);
  lopetaVuoro(peli);
  ASSERT_EQ(peli.vuoro.koodi, Ruutu::Muodostelma);
  fosaNappi(peli, 1);  // the opponent's team, and back
  fosaNappi(peli, 1);
  EXPECT_FALSE(peli.naytto.valikkoKaytossa(Valikkonumero::Gladiaattori));
  EXPECT_FALSE(peli.naytto.valikkoKaytossa(Valikkonumero::Pelaaja));
  esitys.tapahtumat.clear();
  esitys.tekstit = {"Uusi nimi"};
  esitys.kyllaEi = {true};
  for (Komento k : {Komento::Pelaaja2, Komento::JoukkueenNimi, Komento::Eroa, Komento::UusiPelaaja,
                    Komento::GladiaattorinNimi}) {
    valikkokomento(peli, k);
  }
  // No command asked a question or showed a message, so each was refused before any dialog.
  EXPECT_TRUE(esitys.tapahtumat.empty());
  EXPECT_EQ(peli.maailma.nykyjoukkue, 1);
  EXPECT_EQ(joukkue(1).tietokone, 0);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Muodostelma);
  EXPECT_FALSE(peli.naytto.valikkoKaytossa(Valikkonumero::Gladiaattori));
  // Back in the city the month's matches have not started and everything is allowed again.
  fosaNappi(peli, 0);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Kaupunki);
  EXPECT_FALSE(ottelutKaynnissa(peli));
  EXPECT_TRUE(peli.naytto.tila(Komento::Avaa).kaytossa);
  valikkokomento(peli, Komento::Pelaaja2);
  EXPECT_EQ(peli.maailma.nykyjoukkue, 2);
}

}  // namespace
}  // namespace ulvera
