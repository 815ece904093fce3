// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/kuukausi.h"

#include "calendar/kaupunki.h"
#include "liigakehys.h"
#include "../ui/nakyva.h"

namespace ulvera {
namespace {

// Month-change tests on the Liigakehys league, with a counter for shown messages.
class Kuukausi : public Liigakehys {
 protected:
  // Counts the shown Viesti texts that equal teksti exactly; a message that only contains it does
  // not count.
  int laske(const std::string& teksti) const {
    int maara = 0;
    for (const auto& v : viestit()) maara += v == teksti ? 1 : 0;
    return maara;
  }
};

// Month 0 stands for a fresh game. kuukaudenAlku moves it to January and charges no wages, so team
// 1 keeps all its money. It still fills the recruits, with a hero first, and draws each of the
// seven monthly offers in 1..10.
TEST_F(Kuukausi, UudenPelinEnsimmainenKuukausiEiMaksaPalkkoja) {
  rakenna(1, 0);
  const int32_t rahat = joukkue(1).rahat;
  kuukaudenAlku(peli);
  const Maailma& m = peli.maailma;
  EXPECT_EQ(m.kuukausi, 1);
  EXPECT_EQ(joukkue(1).rahat, rahat);
  ASSERT_GE(m.varvattavia, 4);
  EXPECT_NE(m.varvattavat[1].sankari, 0);  // January brings the year's hero
  EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.tekstit[1], "Tammikuu 900 AD");
  for (int i = 1; i <= 7; ++i) {
    EXPECT_GE(m.kuukauden_tarjoukset[static_cast<std::size_t>(i)], 1);
    EXPECT_LE(m.kuukauden_tarjoukset[static_cast<std::size_t>(i)], 10);
  }
  EXPECT_FALSE(esitys.odotuskursoriPaalla);
}

// From month 11 the new month is 12, the winter break. One notice replaces the wages, and the
// selection flags are cleared on a computer team too.
TEST_F(Kuukausi, TalvitauollaEiPalkkojaJaValinnatNollataan) {
  rakenna(1, 11);
  joukkue(5).gladiaattorit[1].valittu = 1;
  const int32_t rahat = joukkue(1).rahat;
  kuukaudenAlku(peli);
  EXPECT_EQ(laske("Gladiaattoreille ei makseta palkkaa talvitauon aikana."), 1);
  EXPECT_EQ(joukkue(1).rahat, rahat);
  EXPECT_EQ(joukkue(5).gladiaattorit[1].valittu, 0);
  EXPECT_EQ(peli.maailma.kuukausi, 12);
}

// From December the month wraps to 1 and the year grows by one. Year 30000 wraps to 1 instead and
// shows one notice; 29999 reaches 30000 silently.
TEST_F(Kuukausi, VuodenVaihdeJaAjanlaskunAlku) {
  struct Tapaus {
    int16_t vuosi, seuraava;
    int viesteja;
  };
  // Each case rebuilds the league and clears the events, so laske counts only that case's notice.
  for (const Tapaus t : {Tapaus{900, 901, 0}, Tapaus{29999, 30000, 0}, Tapaus{30000, 1, 1}}) {
    rakenna(1, 12);
    esitys.tapahtumat.clear();
    peli.maailma.vuosi = t.vuosi;
    kuukaudenAlku(peli);
    EXPECT_EQ(peli.maailma.kuukausi, 1) << t.vuosi;
    EXPECT_EQ(peli.maailma.vuosi, t.seuraava) << t.vuosi;
    EXPECT_EQ(laske("Ajanlasku alkoi alusta!"), t.viesteja) << t.vuosi;
  }
}

// kuukaudenLoppu heals kesto_nyt to kesto and mana_nyt to mana, refills ammunition to 20 and
// clears lataamatta. It lowers an injury by one, 2 → 1, wipes the effects and moves month 2 to 3.
TEST_F(Kuukausi, KuukaudenLoppuParantaaJaLaskeeLoukkaantumisia) {
  rakenna(1, 2);
  Gladiaattori& g = joukkue(3).gladiaattorit[1];
  g.kesto_nyt = -4;
  g.mana = 12;
  g.mana_nyt = 0;
  g.ammukset = 3;
  g.lataamatta = 1;
  g.loukkaantunut = 2;
  g.vaikutus[2] = {0, 7, 5, 2};
  kuukaudenLoppu(peli);
  EXPECT_EQ(g.kesto_nyt, g.kesto);
  EXPECT_EQ(g.mana_nyt, 12);
  EXPECT_EQ(g.ammukset, 20);
  EXPECT_EQ(g.lataamatta, 0);
  EXPECT_EQ(g.loukkaantunut, 1);
  EXPECT_EQ(g.vaikutus, (decltype(g.vaikutus){}));
  EXPECT_EQ(peli.maailma.kuukausi, 3);
}

class Kaupunki : public Liigakehys {};

// Both rules are checked and both messages are shown, not just the first failure. The messages are
// titled with the team's name.
TEST_F(Kaupunki, VuoronLopetusVaatiiGladiaattorinJaVelattomuuden) {
  rakenna(1, 2);
  joukkue(1).lkm = 0;
  joukkue(1).rahat = -5;
  EXPECT_FALSE(vuoronLopetusSallittu(peli, 1));
  const auto v = viestit();
  ASSERT_EQ(v.size(), 2U);
  EXPECT_EQ(v[0],
            "Joukkueessa täytyy olla vähintään yksi gladiaattori, jotta voit lopettaa tältä kuukaudelta.\n\n"
            "Jos et pysty mitenkään hankkimaan edes yhtä gladiaattoria, olet epäonnistunut valmentajana eikä "
            "sinulla ole muuta mahdollisuutta kuin erota tehtävästäsi.");
  EXPECT_EQ(v[1],
            "Sinun täytyy maksaa velkasi johtoportaalle ennen kuin voit lopettaa tältä kuukaudelta.\n\n"
            " Jos et pysty mitenkään saamaan rahoja plussan puolelle, olet epäonnistunut valmentajana eikä "
            "sinulla ole muuta mahdollisuutta kuin erota tehtävästäsi.");
  EXPECT_EQ(esitys.tapahtumat[0].otsikko, "Joukkue 1");
}

// Alone with the recruiting still open, ending the turn first asks once. Answering No leaves the
// month at 2.
TEST_F(Kaupunki, YksinPelatessaKeskenJaavaHuutokauppaKysytaan) {
  rakenna(1, 2);
  peli.maailma.varvays = 1;
  esitys.kyllaEi = {false};
  lopetaVuoro(peli);
  EXPECT_EQ(peli.maailma.kuukausi, 2);  // No keeps the turn
  ASSERT_EQ(esitys.tekstitLajia(SkriptattuEsitys::Laji::Kysymys).size(), 1U);
  EXPECT_EQ(esitys.tekstitLajia(SkriptattuEsitys::Laji::Kysymys)[0],
            "Tämän kuukauden VÄRVÄYSVAIHE on vielä kesken.\n\n"
            " Haluatko JÄTTÄÄ KÄYTTÄMÄTTÄ tämän kuukauden värväyksesi?");
}

// Button 6 depends on the month: month 1 shows the league opponent, month 3 the cup opponent, and
// month 11 is the disabled winter break. With one player, button 0 only starts the battles.
TEST_F(Kaupunki, VastustajanappiKuukaudenMukaan) {
  struct Tapaus {
    int16_t kuukausi;
    const char* alku;
    bool kaytossa;
  };
  const Tapaus tapaukset[] = {{1, "Näytä sarjaottelun vastustajasi ", true},
                              {3, "Näytä CUP-ottelu vastustajasi ", true},
                              {11, "On talvitauko", false}};
  for (const auto& t : tapaukset) {
    rakenna(1, t.kuukausi);
    naytaKaupunki(peli);
    const Nappi& nappi = peli.naytto.kaupunki.cityb[6];
    EXPECT_EQ(nappi.teksti.rfind(t.alku, 0), 0U) << nappi.teksti;
    EXPECT_EQ(nappi.kaytossa, t.kaytossa) << t.kuukausi;
    EXPECT_EQ(peli.naytto.kaupunki.cityb[0].teksti, "Aloita Taistelut");
  }
  // The league opponent of team 1 (place 4 of division 4) in round 1 is place 1: team 4.
  rakenna(2, 1);
  // With two human teams, button 0 also offers the next player.
  naytaKaupunki(peli);
  EXPECT_EQ(peli.naytto.kaupunki.cityb[6].teksti, "Näytä sarjaottelun vastustajasi Joukkue 4");
  EXPECT_EQ(peli.naytto.kaupunki.cityb[0].teksti, "Seuraava pelaaja / Aloita Taistelut");
}

// Month 5 plays cup round 2. The draw filled only round 1, so team 1 counts as knocked out and the
// button is disabled.
TEST_F(Kaupunki, CupistaPudonnutEiNaeVastustajaa) {
  rakenna(1, 5);  // cup round 2: nobody has reached it
  naytaKaupunki(peli);
  EXPECT_EQ(peli.naytto.kaupunki.cityb[6].teksti, "Joukkueesi on tippunut CUPIsta");
  EXPECT_FALSE(peli.naytto.kaupunki.cityb[6].kaytossa);
}

// During recruiting, button 2 shows the offer round out of 3 in plain text. Once recruiting has
// ended it reads "ohi" in bold.
TEST_F(Kaupunki, MajatalonTekstiHuutokaupanMukaan) {
  rakenna(1, 2);
  peli.maailma.varvays = 1;
  peli.maailma.tarjouskierros = 2;
  naytaKaupunki(peli);
  EXPECT_EQ(peli.naytto.kaupunki.cityb[2].teksti, "Värväys ( 2/3)");
  EXPECT_FALSE(peli.naytto.kaupunki.cityb[2].lihava);
  peli.maailma.varvays = 0;
  naytaKaupunki(peli);
  EXPECT_EQ(peli.naytto.kaupunki.cityb[2].teksti, "Värväys (ohi)");
  EXPECT_TRUE(peli.naytto.kaupunki.cityb[2].lihava);
}

// Team 2 is in debt and team 3 has no gladiators. Choosing ALOITA TAISTELUT from the player list
// cannot start the battles.
TEST_F(Kaupunki, PelaajavalintaNakyyUseallaPelaajalla) {
  rakenna(3, 2);
  joukkue(2).rahat = -1;
  joukkue(3).lkm = 0;
  esitys.valinnat = {5};  // ALOITA TAISTELUT
  lopetaVuoro(peli);
  ASSERT_EQ(valinnat().size(), 1U);
  EXPECT_EQ(valinnat()[0], "Joukkue 1\nJoukkue 2\nJoukkue 3\nALOITA TAISTELUT");
  // Two teams cannot end their turns: the last of them is shown and the month goes on.
  EXPECT_EQ(peli.maailma.nykyjoukkue, 3);
  EXPECT_EQ(peli.maailma.kuukausi, 2);
}

// Choosing entry 2 switches to team 2 and its city screen. Its name appears in the header after a
// leading space.
TEST_F(Kaupunki, PelaajavalintaVaihtaaJoukkueen) {
  rakenna(2, 2);
  esitys.valinnat = {2};
  lopetaVuoro(peli);
  EXPECT_EQ(peli.maailma.nykyjoukkue, 2);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Kaupunki);
  EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.tekstit[0], " Joukkue 2");
}

}  // namespace
}  // namespace ulvera
