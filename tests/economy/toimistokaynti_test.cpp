// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/toimistokaynti.h"

#include <gtest/gtest.h>

#include "../calendar/liigakehys.h"

namespace ulvera {
namespace {

class Toimistokaynti : public Liigakehys {
 protected:
  // Each test here starts from rakenna(2, 3); the team numbers and names the expectations rely on,
  // such as "Joukkue 1", "Joukkue 15" and teams 13..16, come from that setup.
  void SetUp() override { rakenna(2, 3); }
};

// varustepyynto builds a sentence from the gladiator's three equipment rows. In every case shown,
// merkki 1 ends it with a full stop and merkki 2 with an exclamation mark, while sana varies the
// wording. The slot named is the lowest row: {3, 0, 2} names the missile weapon, {3, 4, 0} the
// armour and {1, 5, 5} the melee weapon. In the tied cases shown, melee wins over missile and
// missile over armour. All three at 10 give a sentence naming no slot.
TEST_F(Toimistokaynti, VarustepyyntoHeikoimmastaPaikasta) {
  struct Tapaus {
    int16_t lahi, heitto, panssari, sana, merkki;
    const char* pyynto;
  };
  for (const Tapaus t : {
           Tapaus{10, 10, 10, 1, 1, "Varusteeni ovat huippuluokkaa."},
           Tapaus{10, 10, 10, 3, 2, "Varusteeni ovat huippuluokkaa!"},
           Tapaus{3, 0, 2, 2, 2, "Heittoaseelle olisi käyttöä!"},
           Tapaus{1, 0, 0, 2, 1, "Heittoaseelle olisi käyttöä."},  // missile before armour
           Tapaus{3, 4, 0, 1, 1, "Tarvitsen ehdottomasti haarniskan."},
           Tapaus{3, 3, 3, 4, 1, "Vaadin paremman melee-aseen."},  // melee first on equal rows
           Tapaus{5, 2, 2, 3, 2, "Ansaitsen paremman heittoaseen!"},
           Tapaus{5, 6, 4, 2, 1, "Haluan paremman haarniskan."},
           Tapaus{1, 5, 5, 1, 2, "Tarvitsen paremman melee-aseen!"},  // the fist is row 1
       }) {
    Gladiaattori g;
    g.lahiase = t.lahi;
    g.heittoase = t.heitto;
    g.panssari = t.panssari;
    // All cases run in one test, so the three rows are streamed to tell which case failed.
    EXPECT_EQ(varustepyynto(g, t.sana, t.merkki), t.pyynto) << t.lahi << t.heitto << t.panssari;
  }
}

// jutustelu(peli, 1, g, c) returns a sentence chosen by c, and each row pairs c with the fields
// its sentence depends on. For example, lkm 3, 4, 8 and 9 go with c 41 to 45, kills this year with
// c 11 to 15, and age 33 with c 101, which gives two years.
TEST_F(Toimistokaynti, JutustelunHaarat) {
  struct Tapaus {
    int16_t c;
    int16_t ika, kaadot, loitsu, lkm;
    const char* juttu;
  };
  // This is the shared tail of both retirement sentences below, which differ only in the years
  // left: age 30 gives 5 years and age 35 the end of this year.
  const std::string talo = " niin ostan oman talon ja vietän pimeät talvi-illat takan ääressä hyviä kirjoja lukien.";
  for (const Tapaus t : {
           Tapaus{1, 25, 0, 0, 1, "Haluaisin oppia taikomaan!"},
           Tapaus{5, 25, 0, 7, 1, "En pääse käyttämään taikojani tarpeeksi usein!"},
           Tapaus{6, 25, 0, 0, 1, "Katsojat solvaavat minua jatkuvasti, se on sietämätöntä!"},
           Tapaus{9, 25, 0, 0, 1, "Joku katsoo minua pahalla silmällä katsomosta."},
           Tapaus{11, 25, 0, 0, 1,
                  "Toivottavasti saan edes yhden kaadon tänä vuonna, itsetuntoni vaatii sitä."},
           Tapaus{15, 25, 1, 0, 1, "Vasta yksi kaato tänä vuonna, tarvitsen enemmän vastuuta!"},
           Tapaus{12, 25, 4, 0, 1, "Olen saanut tehtyä pari maukasta kaatoa tänä vuonna!"},
           Tapaus{13, 25, 10, 0, 1,
                  "Kaatoja on tullut tänä vuonna niin paljon, että saan kulkea rauhassa myös pimeillä sivukujilla."},
           Tapaus{14, 25, 11, 0, 1, "Olen mestarikaataja, maailma ei riitä minulle!"},
           Tapaus{26, 25, 0, 0, 1, "Olen elämäni kunnossa!"},
           Tapaus{35, 25, 0, 0, 1, "Ilmojakin on pidellyt."},
           Tapaus{38, 25, 0, 0, 1, "Tunnen itseni ylirasittuneeksi kaikesta tästä melskeestä."},
           Tapaus{39, 25, 0, 0, 1, "Välillä tuntuu siltä, että elämäni on alituista taistelua."},
           Tapaus{40, 25, 0, 0, 1, "Hei, tämä on joukkuelaji! En edes minä pärjää yksin!"},
           Tapaus{41, 25, 0, 0, 3,
                  "Oletko harkinnut uusien gladiaattorien palkkaamista joukkueeseen? Eihän meillä ole edes täyttä "
                  "taisteluvahvuutta!"},
           Tapaus{42, 25, 0, 0, 4, "Joukkomme on vajaalukuinen, annamme vastustajille turhaan tasoitusta."},
           Tapaus{43, 25, 0, 0, 8, "Meitä on moneksi."},
           Tapaus{45, 25, 0, 0, 9, "Oletko huomannut, että joukkueessamme on eräs aivan turha gladiaattori?"},
           Tapaus{46, 25, 0, 0, 1, "Seuraavassa ottelussa aion näyttää todellisen osaamiseni."},
           Tapaus{55, 25, 0, 0, 1, "Olen rotuni valioyksilö, tiedä se."},
           Tapaus{60, 25, 0, 0, 1,
                  "Joukkueen hieroja karkasi taas! Pitäisiköhän niille alkaa maksamaan palkkaakin?"},
           Tapaus{61, 25, 0, 0, 1,
                  "Tiesitkö, että ennen ulverat olivat pienempiä ja niille mahtui vain neljä gladiaattoria per "
                  "joukkue?"},
           Tapaus{70, 25, 0, 0, 1, "Voin pahoin aina kun näen verta."},
           Tapaus{71, 25, 0, 0, 1, "Juuri nyt kaipaan perusteellista hierontaa."},
           Tapaus{80, 25, 0, 0, 1, "Olet paras manageri, joka minulla on koskaan ollut. Tosin myös ainoa."},
           Tapaus{85, 25, 0, 0, 1, "Tässä ammatissa on myös varjopuolensa."},
           Tapaus{86, 25, 0, 0, 1, "Olenhan joukkueemme tähtigladiaattori, olenhan?"},
           Tapaus{95, 25, 0, 0, 1,
                  "Horoskooppini mukaan minulla on tässä kuussa onnea rakkaudessa mutta epäonnea taistelussa."},
           Tapaus{100, 25, 0, 0, 1, "Et taida arvostaa taitojani tarpeeksi."},
           Tapaus{101, 33, 0, 0, 1, "TJ 2 vuotta!"},
           Tapaus{105, 35, 0, 0, 1, "Nämä hommat ei kuules enää juuri nappaa."},
       }) {
    // Team 1 persists across iterations, so its count is set on every row; otherwise a row's
    // team-size sentence would see the previous row's count.
    joukkue(1).lkm = t.lkm;
    Gladiaattori g;
    g.ika = t.ika;
    g.vuoden_kaadot = t.kaadot;
    g.loitsut[4][1] = t.loitsu;
    EXPECT_EQ(jutustelu(peli, 1, g, t.c), t.juttu) << t.c;
  }
  // These two are kept out of the table because each expected text is built by concatenation
  // rather than being a fixed string.
  Gladiaattori g;
  g.ika = 30;
  EXPECT_EQ(jutustelu(peli, 1, g, 16), "Kun pääsen eläkkeelle 5 vuoden kuluttua," + talo);
  g.ika = 35;
  EXPECT_EQ(jutustelu(peli, 1, g, 20), "Kun pääsen eläkkeelle tämän vuoden lopussa," + talo);
}

// Only team 15 of teams 13..16 has anybody, so the idol is always his.
TEST_F(Toimistokaynti, IdoliTyhjastaJoukkueestaEiTule) {
  // Zeroing all four counts before raising team 15's to 1 leaves no other gladiator in that range,
  // whatever rakenna(2, 3) put there.
  for (int16_t t = 13; t <= 16; ++t) joukkue(t).lkm = 0;
  joukkue(15).lkm = 1;
  joukkue(15).gladiaattorit[1].nimi.aseta("Idoli");
  // Twenty calls cycle c through 21 to 25, four times each; every call must give the same
  // sentence, so no c in that range can name anyone else.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(jutustelu(peli, 1, joukkue(1).gladiaattorit[1], static_cast<int16_t>(21 + i % 5)),
              "Suuri esikuvani ja idolini on joukkueen Joukkue 15 gladiaattori Idoli!");
  }
}

// kayntiteksti puts the name first, then a verb phrase picked by the number (7 gives "eksyy", 1
// gives "tulee"), then ":\n" and the given text unchanged.
TEST_F(Toimistokaynti, Kayntiteksti) {
  Gladiaattori g;
  g.nimi.aseta("Aku");
  EXPECT_EQ(kayntiteksti(g, 7, "Meitä on moneksi."), "Aku eksyy toimistoosi ja sanoo:\nMeitä on moneksi.");
  EXPECT_EQ(kayntiteksti(g, 1, "x"), "Aku tulee toimistoosi ja sanoo:\nx");
}

// Slot 1 is injured and slot 2 is a sankari, so in 20 draws only slot 3 may be chosen; cutting lkm
// to 2 or 0 leaves no candidate and the result is 0.
TEST_F(Toimistokaynti, VierailijaOnTerveTavallinenGladiaattori) {
  Joukkue& j = joukkue(1);
  j.lkm = 3;
  j.gladiaattorit[1].loukkaantunut = 2;
  j.gladiaattorit[2].sankari = 4;
  // Slot 3 copies slot 1 and then clears only the injury, so that flag alone is what sets the two
  // apart.
  j.gladiaattorit[3] = j.gladiaattorit[1];
  j.gladiaattorit[3].loukkaantunut = 0;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(valitseVierailija(peli, 1), 3);
  j.lkm = 2;
  EXPECT_EQ(valitseVierailija(peli, 1), 0);
  j.lkm = 0;
  EXPECT_EQ(valitseVierailija(peli, 1), 0);
}

// Two human teams: about four months in five one of them is visited, never a computer team.
TEST_F(Toimistokaynti, KaynnitVainIhmisjoukkueisiin) {
  int kaynnit = 0;
  for (int i = 0; i < 2000; ++i) {
    // Events are cleared on every pass so that each call's events are counted once.
    esitys.tapahtumat.clear();
    toimistokaynti(peli);
    for (const auto& t : esitys.tapahtumat) {
      ++kaynnit;
      EXPECT_TRUE(t.otsikko == "Joukkue 1" || t.otsikko == "Joukkue 2") << t.otsikko;
      EXPECT_EQ(t.teksti.rfind("Taistelija ", 0), 0U) << t.teksti;
    }
  }
  // Four in five of 2000 calls is 1600, and the tolerance of 80 is 4% of that.
  EXPECT_NEAR(kaynnit, 1600, 80);

  // With slot 1 of both teams ineligible, 200 calls must give no visit, so in this setup neither
  // team has another candidate; loukkaantunut 1 counts as injured just like the 2 used above.
  joukkue(1).gladiaattorit[1].loukkaantunut = 1;
  joukkue(2).gladiaattorit[1].sankari = 1;
  esitys.tapahtumat.clear();
  for (int i = 0; i < 200; ++i) toimistokaynti(peli);
  EXPECT_TRUE(esitys.tapahtumat.empty());
}

}  // namespace
}  // namespace ulvera
