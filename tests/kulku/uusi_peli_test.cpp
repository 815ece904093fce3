// SPDX-License-Identifier: GPL-3.0-or-later
#include "kulku/uusi_peli.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "peli/peli.h"
#include "kulku/komennot.h"
#include "ui/skriptattu_esitys.h"
#include "../testipeli.h"

namespace ulvera {
namespace {

using Laji = SkriptattuEsitys::Laji;

// Remembers the pointer and the commentary line whenever a question is asked.
class KurkistavaEsitys : public SkriptattuEsitys {
 public:
  // Points at the game's display so kysy can read its commentary line; SetUp and the fresh-game
  // test set it before any question, because kysy dereferences it without a check.
  const Naytto* naytto = nullptr;
  // One entry per yes/no question, in order: whether the wait cursor was on, and the display text
  // at that moment.
  std::vector<std::pair<bool, std::string>> kysyttaessa;

  // Records first and then leaves the answer to the base class, so the scripted yes/no answers
  // still decide.
  bool kysy(const std::string& teksti, const std::string& otsikko, Oletusvastaus oletus) override {
    kysyttaessa.emplace_back(odotuskursoriPaalla, naytto->teksti);
    return SkriptattuEsitys::kysy(teksti, otsikko, oletus);
  }
};

// Compared whole with the first message, so any change to the intro text breaks
// KysymyksetJarjestyksessaJaKokonaisina.
const std::string esittely =
    "Mystisessä Riimukallion kaupungissa on jälleen alkamassa gladiaattori-joukkueiden koitos. Kuusitoista "
    "joukkuetta ottaa toisistaan mittaa sarjassa, jossa ei armoa tunneta.\n"
    "\n"
    "Kaikkien joukkueiden tavoite on voittaa arvostettu SARJAMESTARUUS.\n"
    "\n"
    "Muutaman joukkueen managerin paikka on yhä täyttämättä...";
const std::string maarakysymys = "Kuinka monta pelaajaa (1-4)?";
// Expected label of the city's end button when one human plays; monta is the label for two or
// more.
const std::string yksiPelaaja = "Aloita Taistelut";
const std::string monta = "Seuraava pelaaja / Aloita Taistelut";
const std::string tervetuloa = "Tervetuloa gladiaattoritaisteluiden hurjaan maailmaan!";
const std::string valmisJoukkue = "Haluatko että sinulle tehdään valmis joukkue?";

// Builds the name prompt for one player, e.g. nimikysymys(2) asks for the 2nd player's team name
// with the 16-character note.
std::string nimikysymys(int pelaaja) {
  return "Kirjoita " + std::to_string(pelaaja) + ". pelaajan joukkueen nimi.\n\n(Max. 16 merkkiä.)";
}

class UusiPeli : public ::testing::Test {
 protected:
  // Must run before any question is asked, since KurkistavaEsitys::kysy reads the display through
  // this pointer.
  void SetUp() override { esitys.naytto = &peli.naytto; }

  // Replaces any answers left from earlier, so each start sees only these; text answers and yes/no
  // answers are used in their own orders.
  void vastaa(std::vector<std::string> tekstit, std::vector<bool> kyllaEi = {}) {
    esitys.tekstit.assign(tekstit.begin(), tekstit.end());
    esitys.kyllaEi.assign(kyllaEi.begin(), kyllaEi.end());
  }

  // The running game of a test: two players, both with a ready-made team.
  void kaynnissaOlevaPeli() {
    // Player count, two names, then yes to a ready-made team for both.
    vastaa({"2", "Ensimmäiset", "Toiset"}, {true, true});
    ASSERT_TRUE(aloitaUusiPeli(peli));
    // Hard difficulty and the marker text are what the cancel tests check survive unchanged.
    valikkokomento(peli, Komento::VaikeusVaikea);
    peli.naytto.teksti = "kesken";
    // Clears the start's events so later checks count only what comes after.
    esitys.tapahtumat.clear();
  }

  std::vector<std::string> kysytytTekstit() const { return esitys.tekstitLajia(Laji::Tekstikysely); }

  // Indexes the team array directly with t; these tests use 1 to 16.
  Joukkue& joukkue(int t) { return peli.maailma.joukkueet[static_cast<std::size_t>(t)]; }

  KurkistavaEsitys esitys;
  // Declared after esitys so that esitys is already built when peli is given it.
  Peli peli{testiluettelot(), esitys, 11};
};

TEST_F(UusiPeli, YksiPelaajaAvaaPelinJaNaytonTilan) {
  // Leaves state a new game must reset: the impossible difficulty checked, Open and Save disabled
  // and the Gladiator menu off.
  valikkokomento(peli, Komento::VaikeusMahdoton);
  peli.naytto.tila(Komento::Avaa).kaytossa = false;
  peli.naytto.tila(Komento::Tallenna).kaytossa = false;
  peli.naytto.valikkoKaytossa(Valikkonumero::Gladiaattori) = false;
  vastaa({"1", "Leijonat"}, {true});

  ASSERT_TRUE(aloitaUusiPeli(peli));
  EXPECT_EQ(esitys.vastaamattomat, 0);
  const Maailma& m = peli.maailma;
  EXPECT_TRUE(m.kaynnissa);
  // A new game starts at month 0 of year 900 with difficulty 0, shown as Normal.
  EXPECT_EQ(m.kuukausi, 0);
  EXPECT_EQ(m.vuosi, 900);
  EXPECT_EQ(m.vaikeus, 0);
  EXPECT_TRUE(peli.naytto.tila(Komento::VaikeusNormaali).rastitettu);
  EXPECT_FALSE(peli.naytto.tila(Komento::VaikeusMahdoton).rastitettu);
  EXPECT_EQ(m.nykyjoukkue, 1);
  EXPECT_EQ(m.nykyglad, 1);

  const Naytto& n = peli.naytto;
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Huutokauppa);
  EXPECT_EQ(n.ikkuna, Ikkuna::Paa);
  EXPECT_EQ(n.teksti, tervetuloa);
  EXPECT_EQ(n.kaupunki.nappi(kaupunginnappi::lopetus).teksti, yksiPelaaja);
  EXPECT_TRUE(n.tila(Komento::Avaa).kaytossa);
  EXPECT_TRUE(n.tila(Komento::Tallenna).kaytossa);
  EXPECT_TRUE(peli.naytto.valikkoKaytossa(Valikkonumero::Gladiaattori));
  EXPECT_FALSE(esitys.odotuskursoriPaalla);
  // The squad question comes while the world is being built.
  EXPECT_EQ(esitys.kysyttaessa, (std::vector<std::pair<bool, std::string>>{{true, "Odota hetki..."}}));

  const std::vector<std::string> nimet = {
      "Leijonat",         "Malttamattomat", "Varomattomat",     "Tomunpurijat",
      "Hainhampaat",      "Harmaat Sudet",  "Verikoirat",       "Karhunkaatajat",
      "Valon Vartijat",   "Olorin Lordit",  "Sormusritarit",    "Synkät Valtiaat",
      "Pimeän Ruhtinaat", "Kuun Sotilaat",  "Auringon Soturit", "Kaaosvoima"};
  for (int t = 1; t <= 16; ++t) {
    EXPECT_EQ(joukkue(t).nimi.trimmattu(), nimet[static_cast<std::size_t>(t - 1)]);
    // Only team 1, the one human, has tietokone 0; teams 2 to 16 are played by the computer.
    EXPECT_EQ(joukkue(t).tietokone, t == 1 ? 0 : 1) << t;
  }
}

// A game started over a battle that waited for OK waits for nothing of the old one.
TEST_F(UusiPeli, EiPeriVanhanPelinOdotuksia) {
  // Both flags are set, as in a battle waiting for OK.
  peli.vuoro = Vuoro{Ruutu::Taistelu, true, true};
  vastaa({"1", "Leijonat"}, {true});
  ASSERT_TRUE(aloitaUusiPeli(peli));
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Huutokauppa);
  EXPECT_FALSE(peli.vuoro.ok_odottaa);
  EXPECT_FALSE(peli.vuoro.ottelut_kaynnissa);
}

TEST_F(UusiPeli, KysymyksetJarjestyksessaJaKokonaisina) {
  vastaa({"1", "Leijonat"}, {false});
  ASSERT_TRUE(aloitaUusiPeli(peli));
  const auto& t = esitys.tapahtumat;
  // Intro message, count question, name question, then the ready-team question titled with the
  // team's name, and nothing else.
  ASSERT_EQ(t.size(), 4U);
  EXPECT_EQ(t[0].laji, Laji::Viesti);
  EXPECT_EQ(t[0].teksti, esittely);
  EXPECT_EQ(t[0].otsikko, "Ulvera 5");
  EXPECT_EQ(t[1].laji, Laji::Tekstikysely);
  EXPECT_EQ(t[1].teksti, maarakysymys);
  EXPECT_EQ(t[1].otsikko, "Ulvera 5");
  EXPECT_EQ(t[2].teksti, nimikysymys(1));
  EXPECT_EQ(t[2].otsikko, "Ulvera 5");
  EXPECT_EQ(t[3].laji, Laji::Kysymys);
  EXPECT_EQ(t[3].teksti, valmisJoukkue);
  EXPECT_EQ(t[3].otsikko, "Leijonat");
}

TEST_F(UusiPeli, NeljaPelaajaaAlimmassaDivisioonassa) {
  // Alternating yes and no to the ready-made team: players 1 and 3 accept, 2 and 4 decline.
  vastaa({"4", "Aa", "Bee", "Cee", "Dee"}, {true, false, true, false});
  ASSERT_TRUE(aloitaUusiPeli(peli));
  EXPECT_EQ(esitys.vastaamattomat, 0);
  EXPECT_EQ(kysytytTekstit(), (std::vector<std::string>{maarakysymys, nimikysymys(1), nimikysymys(2),
                                                        nimikysymys(3), nimikysymys(4)}));
  EXPECT_EQ(esitys.tekstitLajia(Laji::Kysymys), std::vector<std::string>(4, valmisJoukkue));
  std::vector<std::string> otsikot;
  for (const auto& t : esitys.tapahtumat) {
    if (t.laji == Laji::Kysymys) otsikot.push_back(t.otsikko);
  }
  EXPECT_EQ(otsikot, (std::vector<std::string>{"Aa", "Bee", "Cee", "Dee"}));
  EXPECT_EQ(peli.naytto.kaupunki.nappi(kaupunginnappi::lopetus).teksti, monta);

  const std::vector<std::string> nimet = {"Aa", "Bee", "Cee", "Dee"};
  for (int t = 1; t <= 4; ++t) {
    EXPECT_EQ(joukkue(t).nimi.trimmattu(), nimet[static_cast<std::size_t>(t - 1)]);
    EXPECT_EQ(joukkue(t).tietokone, 0);
    EXPECT_EQ(joukkue(t).divisioona, 4);
    // Within the division places run backwards: team 1 gets place 4 and team 4 place 1.
    EXPECT_EQ(joukkue(t).sija, 5 - t);
  }
  // The ones who declined start bare with their full money.
  for (int t : {2, 4}) {
    EXPECT_EQ(joukkue(t).lkm, 0);
    EXPECT_EQ(joukkue(t).rahat, 1500);
  }
  for (int t : {1, 3}) EXPECT_GT(joukkue(t).lkm, 0);
  // The first team after the humans is again the computer's.
  EXPECT_EQ(joukkue(5).tietokone, 1);
  EXPECT_EQ(peli.maailma.nykyjoukkue, 1);
}

TEST_F(UusiPeli, DivisioonatSijatRahatJaJoukkueet) {
  vastaa({"1", "Yksin"}, {false});
  ASSERT_TRUE(aloitaUusiPeli(peli));
  int taysia = 0;
  for (int t = 1; t <= 16; ++t) {
    const Joukkue& j = joukkue(t);
    // Four teams per division from the bottom: teams 1-4 are in division 4, 5-8 in 3, 9-12 in 2,
    // 13-16 in 1.
    const int divisioona = 4 - (t - 1) / 4;
    EXPECT_EQ(j.divisioona, divisioona) << t;
    // Place counts down within each division: team 1 gives 4*(5-4)+1-1 = 4, team 4 gives 1, team 5
    // (division 3) gives 4*2+1-5 = 4.
    EXPECT_EQ(j.sija, 4 * (5 - divisioona) + 1 - t) << t;
    EXPECT_EQ(j.tyytyvaisyys, 70);
    EXPECT_EQ(j.tyyppiosuudet, (std::array<int16_t, 4>{0, 50, 25, 25}));

    // What the squad cost comes back to the starting money of the division.
    EXPECT_LE(j.lkm, 4) << t;
    std::set<int16_t> rodut;
    int32_t palkkiot = 0;
    for (int g = 1; g <= j.lkm; ++g) {
      // A repeated race would make insert report false, so no team holds two gladiators of one
      // race; gladiators are read from index 1.
      EXPECT_TRUE(rodut.insert(j.gladiaattorit[static_cast<std::size_t>(g)].rotu).second) << t;
      palkkiot += 5 * j.gladiaattorit[static_cast<std::size_t>(g)].palkka;
    }
    // Division 4 starts with 9000-2000*4 = 1000, division 1 with 7000; team 1, the human who
    // declined, keeps the human's 1500.
    const int32_t alkurahat = t == 1 ? 1500 : 9000 - 2000 * divisioona;
    EXPECT_EQ(j.rahat + palkkiot, alkurahat) << t;
    taysia += j.lkm == 4 ? 1 : 0;
  }
  EXPECT_EQ(joukkue(1).lkm, 0);
  // At least one computer team got a full squad of four.
  EXPECT_GT(taysia, 0);
}

TEST_F(UusiPeli, KelvotonPelaajamaaraKysytaanUudelleen) {
  // The same peli is started again on each pass, so each start also runs over the game the pass
  // before made.
  for (const std::string vastaus : {"0", "5", "kaksi", "2.5", "1,5", "-1", "12", "  "}) {
    esitys.tapahtumat.clear();
    vastaa({vastaus, "2", "Eka", "Toka"}, {false, false});
    ASSERT_TRUE(aloitaUusiPeli(peli)) << vastaus;
    EXPECT_EQ(esitys.vastaamattomat, 0) << vastaus;
    // The count is asked exactly twice: the refused answer, then "2".
    EXPECT_EQ(kysytytTekstit(),
              (std::vector<std::string>{maarakysymys, maarakysymys, nimikysymys(1), nimikysymys(2)}))
        << vastaus;
    EXPECT_EQ(ihmispelaajia(peli.maailma), 2) << vastaus;
  }
}

TEST_F(UusiPeli, PelaajamaaraLuetaanAlkavistaNumeroista) {
  struct Tapaus {
    std::string vastaus;
    int pelaajia;
  };
  // Together with the refused answers above: "2.5" and "1,5" are asked again while "4.0" and "1,"
  // are taken.
  for (const Tapaus& t : {Tapaus{"3 pelaajaa", 3}, Tapaus{" 2", 2}, Tapaus{"4.0", 4}, Tapaus{"1,", 1}}) {
    esitys.tapahtumat.clear();
    std::vector<std::string> vastaukset = {t.vastaus};
    for (int i = 1; i <= t.pelaajia; ++i) vastaukset.push_back("P" + std::to_string(i));
    // One name and one no per player, so every scripted answer is used.
    vastaa(vastaukset, std::vector<bool>(static_cast<std::size_t>(t.pelaajia), false));
    ASSERT_TRUE(aloitaUusiPeli(peli)) << t.vastaus;
    EXPECT_EQ(ihmispelaajia(peli.maailma), t.pelaajia) << t.vastaus;
    EXPECT_EQ(esitys.vastaamattomat, 0) << t.vastaus;
  }
}

// Each list ends with an empty answer at a different point; the yes given answers the menu's
// confirmation question.
TEST_F(UusiPeli, PeruttuUusiPeliJattaaKaynnissaOlevanEnnalleen) {
  kaynnissaOlevaPeli();
  const Maailma ennen = peli.maailma;
  const std::vector<std::vector<std::string>> peruutukset = {
      {""},                // at the player count
      {"7", ""},           // after a refused count
      {"3", "Uusi", ""},   // at the second name
      {"1", "Ωmega", ""},  // after a refused name
  };
  for (const auto& vastaukset : peruutukset) {
    vastaa(vastaukset, {true});
    EXPECT_FALSE(uusiPeliValikosta(peli)) << vastaukset.size();
    EXPECT_EQ(esitys.vastaamattomat, 0);
    // The whole world compares equal to the copy taken before, however far the questions got.
    EXPECT_TRUE(peli.maailma == ennen) << vastaukset.size();
    EXPECT_EQ(peli.naytto.kaupunki.nappi(kaupunginnappi::lopetus).teksti, monta);
    EXPECT_EQ(peli.naytto.teksti, "kesken");
    EXPECT_TRUE(peli.naytto.tila(Komento::VaikeusVaikea).rastitettu);
    EXPECT_EQ(peli.naytto.ikkuna, Ikkuna::Paa);
    EXPECT_FALSE(esitys.odotuskursoriPaalla);
  }
}

TEST_F(UusiPeli, PeruttuNimiIkkunastaJaaNimiIkkunaan) {
  // With no game running, the confirmation is not asked; the empty name cancels at the name
  // prompt.
  vastaa({"1", ""});
  EXPECT_FALSE(aloitaUusiPeli(peli));
  EXPECT_EQ(peli.naytto.ikkuna, Ikkuna::Nimi);
  // Cancelling leaves a default-constructed world behind.
  EXPECT_TRUE(peli.maailma == Maailma{});
  EXPECT_EQ(esitys.vastaamattomat, 0);
}

TEST_F(UusiPeli, ValikostaKysytaanEnsinJaEiEiMuutaMitaan) {
  kaynnissaOlevaPeli();
  const Maailma ennen = peli.maailma;
  vastaa({"1", "Ei kysytä"}, {false});
  EXPECT_FALSE(uusiPeliValikosta(peli));
  ASSERT_EQ(esitys.tapahtumat.size(), 1U);
  EXPECT_EQ(esitys.tapahtumat[0].laji, Laji::Kysymys);
  EXPECT_EQ(esitys.tapahtumat[0].teksti, "Haluatko varmasti aloittaa uuden pelin?");
  EXPECT_TRUE(peli.maailma == ennen);
  // Answering no ended the questions, so both scripted texts are still unused.
  EXPECT_EQ(esitys.tekstit.size(), 2U) << "nothing more was asked";

  // Yes to the confirmation, no to the ready-made team.
  vastaa({"1", "Uudet"}, {true, false});
  EXPECT_TRUE(uusiPeliValikosta(peli));
  EXPECT_EQ(joukkue(1).nimi.trimmattu(), "Uudet");
  EXPECT_EQ(peli.naytto.kaupunki.nappi(kaupunginnappi::lopetus).teksti, yksiPelaaja);
}

TEST_F(UusiPeli, NimiKatkaistaan16Merkkiin) {
  vastaa({"2", "Riimukallion Rautanyrkit", "Äärimmäiset Örkkiläiset"}, {false, false});
  ASSERT_TRUE(aloitaUusiPeli(peli));
  EXPECT_EQ(joukkue(1).nimi.trimmattu(), "Riimukallion Rau");
  // Both cut names are 16 characters, though the second takes more than 16 bytes in UTF-8.
  EXPECT_EQ(joukkue(2).nimi.trimmattu(), "Äärimmäiset Örkk") << "characters, not bytes";
}

TEST_F(UusiPeli, TallentumatonMerkkiKysytaanUudelleenSelityksella) {
  // The snowman lies beyond the 16 characters that are kept, so it does not matter.
  vastaa({"2", "Ωmega", "Omega", "Kuusitoista merk☃"}, {false, false});
  ASSERT_TRUE(aloitaUusiPeli(peli));
  EXPECT_EQ(esitys.vastaamattomat, 0);
  // Player 1's name is asked twice, the refused name then the accepted one, and player 2's only
  // once.
  EXPECT_EQ(kysytytTekstit(),
            (std::vector<std::string>{maarakysymys, nimikysymys(1), nimikysymys(1), nimikysymys(2)}));
  EXPECT_EQ(esitys.tekstitLajia(Laji::Viesti),
            (std::vector<std::string>{
                esittely, "Nimessä on merkki, jota peli ei osaa tallentaa. Kirjoita nimi ilman sitä."}));
  EXPECT_EQ(joukkue(1).nimi.trimmattu(), "Omega");
  EXPECT_EQ(joukkue(2).nimi.trimmattu(), "Kuusitoista merk");
}

TEST_F(UusiPeli, ToinenUusiPeliEiKannaMitaanEdellisesta) {
  kaynnissaOlevaPeli();
  // Traces a season would leave behind.
  Maailma& m = peli.maailma;
  for (int t = 1; t <= 16; ++t) {
    Joukkue& j = joukkue(t);
    j.voittoja = 5;
    j.tappioita = 3;
    j.mestaruudet = 1;
    j.cupvoitot = 2;
    j.cupmestari = 1;
    j.sarjavoitot = 4;
    j.sarjatulos[2] = 1;
    j.cup[1] = {0, 3, 1, 1};
    // A squad larger than a new game gives, so a leftover count would show.
    j.lkm = 9;
    for (auto& g : j.gladiaattorit) g.kaadot = 12;
  }
  m.kaikkien_aikojen[1].kaadot = 99;
  m.kaikkien_aikojen[1].lajittelu = 1.0F;  // frozen
  m.varvattavia = 6;
  m.varvattavat[3].kaadot = 8;
  m.kuukausi = 7;
  m.sarja_voittaja[1][2] = 2;

  // The second game must equal one made in a fresh program with the same dice.
  peli.noppa.kylva(99);
  vastaa({"1", "Paluu"}, {true});
  ASSERT_TRUE(aloitaUusiPeli(peli));

  // A second presenter with the same answers and seed; it too needs its display pointer, since
  // kysy reads it.
  KurkistavaEsitys toinenEsitys;
  Peli tuore{testiluettelot(), toinenEsitys, 99};
  toinenEsitys.naytto = &tuore.naytto;
  toinenEsitys.tekstit = {"1", "Paluu"};
  toinenEsitys.kyllaEi = {true};
  ASSERT_TRUE(aloitaUusiPeli(tuore));

  // Any field the new game fails to reset would make the two worlds differ.
  EXPECT_TRUE(peli.maailma == tuore.maailma);
  EXPECT_EQ(peli.naytto.kaupunki.nappi(kaupunginnappi::lopetus).teksti, yksiPelaaja);
  for (int t = 1; t <= 16; ++t) {
    EXPECT_EQ(joukkue(t).voittoja + joukkue(t).tappioita + joukkue(t).mestaruudet + joukkue(t).cupvoitot, 0);
    EXPECT_LE(joukkue(t).lkm, 4);
  }
  for (int i = 1; i <= 10; ++i) {
    // The all-time list holds no kill counts or sort keys from before.
    EXPECT_EQ(m.kaikkien_aikojen[static_cast<std::size_t>(i)].kaadot, 0) << i;
    EXPECT_EQ(m.kaikkien_aikojen[static_cast<std::size_t>(i)].lajittelu, 0.0F) << i;
  }
  EXPECT_EQ(m.varvattavia, 0);
}

TEST_F(UusiPeli, KaikkienAikojenListaSarjaJaCupValmiina) {
  vastaa({"1", "Yksin"}, {true});
  ASSERT_TRUE(aloitaUusiPeli(peli));
  const Maailma& m = peli.maailma;

  // Everybody has 0 kills, so the list fills with live entries of real gladiators.
  for (int i = 1; i <= 10; ++i) {
    const Gladiaattori& e = m.kaikkien_aikojen[static_cast<std::size_t>(i)];
    ASSERT_EQ(e.kaadot, 0) << i;
    // In these entries valittu indexes the team and loukkaantunut the gladiator within it; both
    // must point at a gladiator that exists.
    const Joukkue& j = m.joukkueet[static_cast<std::size_t>(e.valittu)];
    ASSERT_GE(e.loukkaantunut, 1);
    ASSERT_LE(e.loukkaantunut, j.lkm);
    EXPECT_EQ(e.nimi, j.gladiaattorit[static_cast<std::size_t>(e.loukkaantunut)].nimi);
  }

  for (int d = 1; d <= 4; ++d) {
    for (int p = 1; p <= 4; ++p) {
      // sarjapaikat[p][d] names the team at place p of division d, and that team's own division
      // and place must agree with it.
      const int16_t t = m.sarjapaikat[static_cast<std::size_t>(p)][static_cast<std::size_t>(d)];
      EXPECT_EQ(m.joukkueet[static_cast<std::size_t>(t)].divisioona, d);
      EXPECT_EQ(m.joukkueet[static_cast<std::size_t>(t)].sija, p);
    }
    // Round 1 of division 4: place 1 (team 4) against place 4 (team 1).
    EXPECT_NE(m.otteluohjelma[1][1][1][static_cast<std::size_t>(d)], 0);
  }
  EXPECT_EQ(m.otteluohjelma[1][1][1][4], 4);
  EXPECT_EQ(m.otteluohjelma[2][1][1][4], 1);

  std::set<int16_t> cupissa;
  for (int o = 1; o <= 8; ++o) {
    for (int s = 1; s <= 2; ++s)
      cupissa.insert(m.cupkaavio[static_cast<std::size_t>(s)][static_cast<std::size_t>(o)][1]);
  }
  // Eight matches with two slots each give 16 entries; 16 different nonzero teams means every team
  // is in the cup exactly once.
  EXPECT_EQ(cupissa.size(), 16U);
  EXPECT_FALSE(cupissa.contains(0));
}

}  // namespace
}  // namespace ulvera
