// SPDX-License-Identifier: GPL-3.0-or-later
#include "sivut/lomake.h"

#include <gtest/gtest.h>

#include <set>

#include "../ui/nakyva.h"
#include "economy/varusteet.h"
#include "lomakekehys.h"
#include "magic/loitsukirja.h"
#include "magic/vaikutukset.h"

namespace ulvera {
namespace {

constexpr int16_t haava = 1;
constexpr int16_t voiman_tunto = 20;  // strength, value 2
constexpr int16_t neliapila = 41;     // blessing, value 3
constexpr int16_t paha_silma = 44;    // curse, value 2

using Lomake = Lomakekehys;

// The expected labels fit these fields: 17 and 18 show strength and speed with their modifiers, 19
// mana_nyt/mana with mana minus 10, 20 kesto_nyt/kesto, 56 vuoden_kaadot/kaadot, 64 the wage and
// 65 the match count.
TEST_F(Lomake, KokoLomakeYhdelleGladiaattorille) {
  Gladiaattori& g = glad(oma, 1);
  g.lahiase_laji = laji_miekka;
  g.lahiase = 1;  // Tikari
  g.heittoase_laji = laji_jousi;
  g.heittoase = 3;  // Pitkäjousi
  g.ammukset = 17;
  g.panssari = 1;
  g.kaadot = 7;
  g.vuoden_kaadot = 2;
  g.otteluja = 12;
  g.voima = 15;
  g.nopeus = 8;
  g.mana = 12;
  g.mana_nyt = 7;
  g.kesto_nyt = 13;
  g.moraali = 3.0F;
  g.loitsunvastustus = 33;
  // Class index 0 is the fist and 1..7 the weapon classes, so each label below can be traced to
  // one cell: kyky[1][laji] is 30 + laji and kyky[2][laji] is 50 + laji.
  for (int16_t laji = 0; laji <= 7; ++laji) {
    g.kyky[1][laji] = static_cast<int16_t>(30 + laji);
    g.kyky[2][laji] = static_cast<int16_t>(50 + laji);
  }
  // Slot i of loitsut shows in loitsunamiska[i - 1], with the third value in parentheses: slot 1
  // gives "Haava (45)", and the empty slots 2 and 4 give "Ei ole".
  g.loitsut[1] = {0, haava, 45};
  g.loitsut[3] = {0, neliapila, 30};

  naytaLomake(peli, oma, 1);

  struct Odotus {
    int indeksi;
    const char* teksti;
    Vari vari;
  };
  // Only the rows of the wielded classes are red: Miekka (22, 29, 37) for the sword in hand and
  // Jousi (25, 32) for the bow.
  const Odotus odotukset[] = {
      {0, "Borin", tummansininen}, {1, "Rotu", musta},      {2, "Kääpiö", musta},   {64, "120 kr", musta},
      {58, "24/35", musta},        {42, "Ei ole", musta},   {56, "2/7", musta},     {65, "12", musta},
      {20, "13/20", musta},        {17, "15 (+2)", musta},  {18, "8 (-2)", musta},  {19, "7/12 (+2)", musta},
      {210, "Nyrkki", musta},      {27, "30", musta},       {43, "10", musta},      {21, "Keihäs", musta},
      {28, "31", musta},           {36, "51", musta},       {22, "Miekka", punainen}, {29, "32", punainen},
      {37, "52", punainen},        {24, "Nuija", musta},    {31, "34", musta},      {39, "54", musta},
      {25, "Jousi", punainen},     {32, "35", punainen},    {26, "Varsijousi", musta}, {33, "36", musta},
      {45, "37", musta},           {12, "33", musta},       {4, "+3", musta},       {9, "(Tyydyttävä)", musta},
      {6, "-10", musta},           {11, "(Vakavia vammoja)", musta}, {44, "0", musta},
  };
  for (const auto& o : odotukset) {
    SCOPED_TRACE(o.indeksi);
    EXPECT_EQ(c(o.indeksi).teksti, o.teksti);
    EXPECT_EQ(c(o.indeksi).vari, o.vari);
  }
  const Lomakemalli& lomake = peli.naytto.lomake;
  // The total of the ability factors is the morale label plus the condition label: +3 and -10 give
  // -7.
  EXPECT_EQ(lomake.loitsu_label[2].teksti, "Kykyihin vaikuttavat tekijät: -7");
  EXPECT_EQ(lomake.varustenappi[0].teksti, "Tikari");
  // The missile weapon's button adds the ammunition count, 17, in parentheses.
  EXPECT_EQ(lomake.varustenappi[1].teksti, "Pitkäjousi (17)");
  EXPECT_EQ(lomake.varustenappi[2].teksti, "Nahkanuttu");
  EXPECT_EQ(lomake.loitsunamiska[0].teksti, "Haava (45)");
  EXPECT_EQ(lomake.loitsunamiska[1].teksti, "Ei ole");
  EXPECT_EQ(lomake.loitsunamiska[2].teksti, "Neliapila (30)");
  EXPECT_EQ(lomake.loitsunamiska[3].teksti, "Ei ole");
  EXPECT_EQ(lomake.vaikuttavat_loitsut.teksti, "Gladiaattoriin vaikuttavat loitsut (Ei ole)");
  EXPECT_TRUE(peli.naytto.lomake_nakyva);
  EXPECT_EQ(peli.naytto.lomake_joukkue, oma);
  EXPECT_EQ(peli.naytto.lomake_glad, 1);
}

TEST_F(Lomake, OminaisuudetJaMuuttujat) {
  struct Tapaus {
    int16_t voima, nopeus;
    const char* voimateksti;
    const char* nopeusteksti;
  };
  // The strength modifier rounds down: 7 gives -2, not -1.
  const Tapaus tapaukset[] = {
      {15, 14, "15 (+2)", "14 (+4)"}, {9, 8, "9 (-1)", "8 (-2)"}, {10, 10, "10 (0)", "10 (0)"},
      {11, 11, "11 (0)", "11 (+1)"},  {7, 3, "7 (-2)", "3 (-7)"},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.voimateksti);
    // The same gladiator is reused, so each case overwrites the previous case's values before the
    // sheet is redrawn.
    glad(oma, 1).voima = t.voima;
    glad(oma, 1).nopeus = t.nopeus;
    naytaLomake(peli, oma, 1);
    EXPECT_EQ(c(17).teksti, t.voimateksti);
    EXPECT_EQ(c(17).vari, musta);
    EXPECT_EQ(c(18).teksti, t.nopeusteksti);
  }
}

TEST_F(Lomake, VoimaloitsuNostaaVoimanPunaiseksiJaMuuttujanSenMukaan) {
  Gladiaattori& g = glad(oma, 1);
  g.voima = 15;
  struct Tapaus {
    int16_t loitsu, kerroin;
    const char* teksti;
    Vari vari;
  };
  // With strength 15, multiplier 1 shows 25, which is 15 + 10, and its modifier is (25 - 10) / 2
  // rounded down, 7. Multiplier 2 shows 35 and +12. The last case empties the slot, so the red
  // colour must go away again.
  const Tapaus tapaukset[] = {
      {voiman_tunto, 1, "25 (+7)", punainen},
      {voiman_tunto, 2, "35 (+12)", punainen},
      {0, 0, "15 (+2)", musta},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.teksti);
    // Every case writes effect slot 3, so the empty last case also removes the spell that the case
    // before it set.
    g.vaikutus[3] = {0, t.loitsu, 5, t.kerroin};
    naytaLomake(peli, oma, 1);
    EXPECT_EQ(c(17).teksti, t.teksti);
    EXPECT_EQ(c(17).vari, t.vari);
  }
}

TEST_F(Lomake, KadessaOlevaAseKorostuuEikaEdellinenKorostusJaa) {
  struct Tapaus {
    const char* nimi;
    int16_t lahilaji, lahi, heittolaji, heitto;
    const char* lahiteksti;
    const char* heittoteksti;
    std::set<int> punaiset;
  };
  // A weapon number of 0 means there is no weapon, so that class is not highlighted even when its
  // kind is set: the bow in the first case and the crossbow in the third.
  const Tapaus tapaukset[] = {
      {"nyrkki", laji_nyrkki, 1, laji_jousi, 0, "Ei lähitaisteluasetta", "Ei heittoasetta", {27, 43}},
      {"nuija ja varsijousi", laji_nuija, 3, laji_varsijousi, 3, "Nuija", "Varsijousi (20)", {24, 31, 39, 26, 33}},
      {"keihäs, varsijousi myyty", laji_keihas, 1, laji_varsijousi, 0, "Terävä keppi", "Ei heittoasetta",
       {21, 28, 36}},
      {"nyrkki ja jousi", laji_nyrkki, 1, laji_jousi, 1, "Ei lähitaisteluasetta", "Lyhytjousi (20)",
       {27, 43, 25, 32}},
  };
  // These are all the weapon-class labels; each one must be black unless the current case lists
  // it, which catches a highlight left over from the previous case.
  const int taulukko[] = {27, 43, 21, 22, 23, 24, 28, 29, 30, 31, 36, 37, 38, 39, 25, 26, 32, 33, 210};
  Gladiaattori& g = glad(oma, 1);
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    g.lahiase_laji = t.lahilaji;
    g.lahiase = t.lahi;
    g.heittoase_laji = t.heittolaji;
    g.heittoase = t.heitto;
    naytaLomake(peli, oma, 1);
    EXPECT_EQ(nakyvaNaytto(peli).lomake.varustenappi[0].teksti, t.lahiteksti);
    EXPECT_EQ(nakyvaNaytto(peli).lomake.varustenappi[1].teksti, t.heittoteksti);
    // tavallinen sets no armour, so the armour button shows the clothes.
    EXPECT_EQ(nakyvaNaytto(peli).lomake.varustenappi[2].teksti, "Vaatteet");
    for (const int i : taulukko) {
      SCOPED_TRACE(i);
      EXPECT_EQ(c(i).vari, t.punaiset.count(i) != 0 ? punainen : musta);
    }
  }
}

TEST_F(Lomake, SankariVammaJaKuukaudenRotu) {
  Gladiaattori& g = glad(oma, 2);
  g.sankari = 7;
  g.loukkaantunut = 2;
  // Making the gladiator's race the race of the month colours his race label red.
  peli.maailma.kuukauden_rotu = g.rotu;
  naytaLomake(peli, oma, 2);
  EXPECT_EQ(c(0).teksti, "Ace");
  EXPECT_EQ(c(0).vari, tummanpunainen);
  EXPECT_EQ(c(58).teksti, "Ei tiedossa");
  EXPECT_EQ(c(42).teksti, "2 kk");
  EXPECT_EQ(c(42).vari, punainen);
  EXPECT_EQ(c(2).teksti, "Örkki");
  EXPECT_EQ(c(2).vari, punainen);

  // Showing another gladiator must put back the default colours of the name, injury and race
  // labels.
  naytaLomake(peli, oma, 1);
  EXPECT_EQ(c(0).vari, tummansininen);
  EXPECT_EQ(c(42).vari, musta);
  EXPECT_EQ(c(2).vari, musta);
}

TEST_F(Lomake, LoitsujenJaKunnonJaMoraalinTekijat) {
  Gladiaattori& g = glad(oma, 1);
  g.moraali = -2.0F;
  g.kesto_nyt = 1;
  g.vaikutus[5] = {0, neliapila, 4, 1};   // +15
  g.vaikutus[6] = {0, paha_silma, 3, 2};  // -20
  // The spell label is the sum of the effects, +15 and -20, which gives -5. The ability total adds
  // morale -2 and condition -20, which gives -27. While any effect is active, the "(Ei ole)"
  // suffix is dropped.
  naytaLomake(peli, oma, 1);
  EXPECT_EQ(c(4).teksti, "-2");
  EXPECT_EQ(c(9).teksti, "(Heikko)");
  EXPECT_EQ(c(6).teksti, "-20");
  EXPECT_EQ(c(11).teksti, "(Pahoja vammoja)");
  EXPECT_EQ(c(44).teksti, "-5");
  EXPECT_EQ(nakyvaNaytto(peli).lomake.loitsu_label[2].teksti, "Kykyihin vaikuttavat tekijät: -27");
  EXPECT_EQ(nakyvaNaytto(peli).lomake.vaikuttavat_loitsut.teksti, "Gladiaattoriin vaikuttavat loitsut");
  EXPECT_EQ(loitsumuutos(peli, oma, 1), -5);
}

TEST_F(Lomake, MuotokuvatRastitJaKehys) {
  glad(oma, 3).loukkaantunut = 1;
  naytaLomake(peli, oma, 2);
  const auto& kuvat = nakyvaNaytto(peli).lomake.hkuvat;
  // The own team has three members, so only portraits 1..3 are visible; the frame marks the slot
  // shown and the cross marks the injured member.
  for (int16_t i = 1; i <= 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kuvat[i].nakyva, i <= 3);
    EXPECT_EQ(kuvat[i].kehys, i == 2);
    EXPECT_EQ(kuvat[i].ruksi, i == 3);
  }
  EXPECT_EQ(kuvat[1].rotu, rotunro::kaapio);
  EXPECT_EQ(kuvat[3].rotu, rotunro::haltia);
}

TEST_F(Lomake, KoneenMuotokuvatPiilossaVainTaistelussa) {
  // The lambda counts over the whole portrait array, so stray visible portraits beyond the team
  // size are counted too.
  auto nakyvia = [this] {
    int maara = 0;
    for (const auto& kuva : nakyvaNaytto(peli).lomake.hkuvat) maara += kuva.nakyva ? 1 : 0;
    return maara;
  };
  naytaLomake(peli, kone, 1);
  EXPECT_EQ(nakyvia(), 2);
  // In the battle screens the computer team's portraits are hidden, yet its sheet is still filled
  // in. The own team's portraits show again right after.
  for (const Ruutu koodi : {Ruutu::Taistelu, Ruutu::AmpumisKohde, Ruutu::LoitsuKohde}) {
    peli.vuoro.koodi = koodi;
    naytaLomake(peli, kone, 1);
    EXPECT_EQ(nakyvia(), 0);
    EXPECT_EQ(c(0).teksti, "Crane");
    naytaLomake(peli, oma, 1);
    EXPECT_EQ(nakyvia(), 3);
  }
}

TEST_F(Lomake, HuutokaupanAlokasNakyyViidennessaKuvassa) {
  peli.vuoro.koodi = Ruutu::Huutokauppa;
  // In the auction the recruit lives in team 0, slot 0, and the sheet shows it in portrait 5
  // alone, with no frame.
  peli.maailma.joukkueet[0].gladiaattorit[0] = tavallinen("Thorinn", rotunro::kaapiovelho);
  naytaLomake(peli, 0, 0);
  EXPECT_TRUE(peli.naytto.lomake_nakyva);
  EXPECT_EQ(c(0).teksti, "Thorinn");
  EXPECT_EQ(c(2).teksti, "Kääpiövelho");
  for (int16_t i = 1; i <= 9; ++i) {
    SCOPED_TRACE(i);
    const Muotokuva& kuva = nakyvaNaytto(peli).lomake.hkuvat[i];
    EXPECT_EQ(kuva.nakyva, i == 5);
    EXPECT_FALSE(kuva.kehys);
  }
  EXPECT_EQ(nakyvaNaytto(peli).lomake.hkuvat[5].rotu, rotunro::kaapiovelho);
  EXPECT_EQ(peli.naytto.lomake_joukkue, 0);
}

TEST_F(Lomake, LiianSuuriPaikkaNayttaaEnsimmaisenTaiTaistelussaViimeisenValitun) {
  // A slot beyond the team's three members falls back to slot 1, and that slot's portrait gets the
  // frame.
  naytaLomake(peli, oma, 5);
  EXPECT_EQ(peli.naytto.lomake_glad, 1);
  EXPECT_EQ(c(0).teksti, "Borin");
  EXPECT_TRUE(nakyvaNaytto(peli).lomake.hkuvat[1].kehys);

  // In battle an out-of-range slot goes to a selected gladiator: with slots 1 and 2 both selected,
  // slot 2 is shown. With none selected, it falls back to slot 1.
  peli.vuoro.koodi = Ruutu::Taistelu;
  glad(oma, 1).valittu = 1;
  glad(oma, 2).valittu = 1;
  naytaLomake(peli, oma, 5);
  EXPECT_EQ(peli.naytto.lomake_glad, 2);
  EXPECT_EQ(c(0).teksti, "Ace");

  glad(oma, 1).valittu = glad(oma, 2).valittu = 0;
  naytaLomake(peli, oma, 5);
  EXPECT_EQ(peli.naytto.lomake_glad, 1);
}

TEST_F(Lomake, TyhjaJoukkuePiilottaaKehyksen) {
  naytaLomake(peli, oma, 2);
  // An empty team hides the sheet but leaves the team and slot of the last sheet in place.
  naytaLomake(peli, tyhja, 1);
  EXPECT_FALSE(peli.naytto.lomake_nakyva);
  EXPECT_EQ(peli.naytto.lomake_joukkue, oma);
  EXPECT_EQ(peli.naytto.lomake_glad, 2);
}

TEST_F(Lomake, TaistelunKomentonapitVainVuorossaOlevalle) {
  // The panel as the player sees it after each look at the sheet.
  const Komentopaneeli& komennot = peli.naytto.komennot;
  const auto nayta = [this](int16_t paikka) {
    naytaLomake(peli, oma, paikka);
    paivitaNaytto(peli);
  };
  // Gladiator 1 is the actor, since the fixture sets nykyglad to 1.
  Gladiaattori& g = glad(oma, 1);
  g.heittoase_laji = laji_varsijousi;
  g.heittoase = 1;
  g.lataamatta = 1;
  g.loitsut[1] = {0, haava, 45};
  g.loitsut[3] = {0, neliapila, 30};

  nayta(1);  // outside a battle the commands stay as they were
  EXPECT_FALSE(komennot.casting[0].nakyva);
  EXPECT_FALSE(komennot.loitsinappi.nakyva);

  peli.vuoro.koodi = Ruutu::Taistelu;
  nayta(1);
  // An unloaded crossbow turns the shoot button into a load command, and each casting button
  // mirrors the spell slot one above it, hidden when the slot is empty.
  EXPECT_TRUE(komennot.shoot[0].nakyva);
  EXPECT_EQ(komennot.shoot[0].teksti, "Lataa varsijousi");
  EXPECT_EQ(komennot.casting[0].teksti, "Haava");
  EXPECT_TRUE(komennot.casting[0].nakyva);
  EXPECT_EQ(komennot.casting[1].teksti, "");
  EXPECT_FALSE(komennot.casting[1].nakyva);
  EXPECT_EQ(komennot.casting[2].teksti, "Neliapila");
  EXPECT_TRUE(komennot.casting[2].nakyva);
  EXPECT_FALSE(komennot.casting[3].nakyva);
  EXPECT_TRUE(komennot.loitsinappi.nakyva);

  nayta(2);  // a team-mate looked at: the actor's buttons stay
  EXPECT_TRUE(komennot.loitsinappi.nakyva);
  EXPECT_TRUE(komennot.shoot[0].nakyva);

  g.lataamatta = 0;
  nayta(1);
  EXPECT_EQ(komennot.shoot[0].teksti, "Ammu");

  // Once gladiator 2 is the actor, his own sheet has no spells and no missile weapon, so every
  // command button hides.
  peli.maailma.nykyglad = 2;
  nayta(2);
  EXPECT_FALSE(komennot.shoot[0].nakyva);
  for (const Nappi& nappi : komennot.casting) EXPECT_FALSE(nappi.nakyva);
  EXPECT_FALSE(komennot.loitsinappi.nakyva);
}

TEST_F(Lomake, OtsikkoPaivittyyVainVuorossaOlevanIhmisjoukkueenLomakkeella) {
  // The computer team's sheet leaves the title row empty. The own team's sheet fills it with a
  // leading-space team name and the money.
  naytaLomake(peli, kone, 1);
  EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.tekstit[0], "");
  naytaLomake(peli, oma, 1);
  EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.tekstit[0], " Karhut");
  EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.tekstit[2], "Rahat 1500 kr");
}

}  // namespace
}  // namespace ulvera
