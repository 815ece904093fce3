// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/pelaajat.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "economy/varusteet.h"
#include "liigakehys.h"
#include "../ui/nakyva.h"

namespace ulvera {
namespace {

// One player-menu entry as the tests see it. The defaulted == and the printer below let gtest
// compare whole arrays and show both sides on failure.
struct Valikkorivi {
  bool kaytossa;
  bool rastitettu;
  std::string teksti;
  bool operator==(const Valikkorivi&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Valikkorivi& r) {
  return os << "{" << r.kaytossa << ", " << r.rastitettu << ", " << r.teksti << "}";
}

class Pelaajat : public Liigakehys {
 protected:
  // Reads the four player-menu entries, Pelaaja1..Pelaaja4, in order.
  std::array<Valikkorivi, 4> valikkorivit() const {
    std::array<Valikkorivi, 4> rivit;
    const Komento komennot[] = {Komento::Pelaaja1, Komento::Pelaaja2, Komento::Pelaaja3, Komento::Pelaaja4};
    for (std::size_t i = 0; i < rivit.size(); ++i) {
      const Valikkotila& tila = peli.naytto.tila(komennot[i]);
      rivit[i] = {tila.kaytossa, tila.rastitettu, tila.teksti};
    }
    return rivit;
  }

  // Only the yes/no questions, skipping plain messages.
  std::vector<std::string> kysymykset() const { return esitys.tekstitLajia(SkriptattuEsitys::Laji::Kysymys); }

  // The question asked once no human player is left.
  static constexpr const char* loppukysymys =
      "Mukana ei ole enää yhtään pelaajaa.\nTämä peli loppui tähän!\n\nHaluatko aloittaa uuden pelin?";
};

using Rivit = std::array<Valikkorivi, 4>;

// Team 1 is human from the build and team 3 is made human and current. The rows with no team stay
// disabled under their default label.
TEST_F(Pelaajat, ValikkoNimeaaPelaajatJaRastittaaNykyisen) {
  rakenna(1, 2);
  joukkue(3).tietokone = 0;
  peli.maailma.nykyjoukkue = 3;
  paivitaPelaajavalikko(peli);
  EXPECT_EQ(valikkorivit(), (Rivit{{{true, false, "Joukkue 1"},
                                      {true, true, "Joukkue 3"},
                                      {false, false, "3. pelaajan joukkue"},
                                      {false, false, "4. pelaajan joukkue"}}}));
}

// Three human teams, and team 2 resigns. It turns into a computer team and team 3 moves up into
// the second menu row. The scripted choice 2 picks the second remaining player, team 3, to go on.
TEST_F(Pelaajat, ErotessaSeuraavatPelaajatSiirtyvatYlos) {
  rakenna(3, 2);
  peli.maailma.nykyjoukkue = 2;
  esitys.kyllaEi = {true};
  esitys.valinnat = {2};
  EXPECT_EQ(eroa(peli), PelinJatko::Jatkuu);
  EXPECT_EQ(kysymykset(), std::vector<std::string>{"Haluatko todella EROTA tehtävästäsi? Tämä peli loppuisi osaltasi tähän!"});
  EXPECT_EQ(esitys.tapahtumat[0].otsikko, "Joukkue 2");
  EXPECT_EQ(joukkue(2).tietokone, 1);
  // The remaining players choose who goes on; the second of them is now team 3.
  EXPECT_EQ(valinnat(), std::vector<std::string>{"Joukkue 1\nJoukkue 3\nALOITA TAISTELUT"});
  EXPECT_EQ(peli.maailma.nykyjoukkue, 3);
  EXPECT_EQ(valikkorivit(), (Rivit{{{true, false, "Joukkue 1"},
                                      {true, true, "Joukkue 3"},
                                      {false, false, "3. pelaajan joukkue"},
                                      {false, false, "4. pelaajan joukkue"}}}));
  EXPECT_EQ(peli.naytto.kaupunki.nappi(kaupunginnappi::lopetus).teksti,
            "Seuraava pelaaja / Aloita Taistelut");
}

// No yes is scripted, so the resign question is not confirmed: the team stays human and no choice
// of the next player is offered.
TEST_F(Pelaajat, KieltaytyessaEroaEiTapahdu) {
  rakenna(2, 2);
  EXPECT_EQ(eroa(peli), PelinJatko::Jatkuu);
  EXPECT_EQ(joukkue(1).tietokone, 0);
  EXPECT_TRUE(valinnat().empty());
}

TEST_F(Pelaajat, TietokoneOttaaJoukkueenReiluinEhdoin) {
  // Team 13 (division 1, starting money 7000) has a well-equipped gladiator.
  const Luettelot& l = peli.luettelot;
  const int16_t loitsu = 5;
  // The team's value is the prices of sword 3, bow 2 and armour 4, plus 5 * 40, plus 100 times the
  // value of spell 5.
  const int32_t arvo = esineenHinta(l, laji_miekka, 3) + esineenHinta(l, laji_jousi, 2) +
                       esineenHinta(l, laji_panssari, 4) + 5 * 40 + 100 * l.loitsukirja[loitsu].arvo;
  struct Tapaus {
    int32_t rahat;
    int32_t jalkeen;
  };
  // Money below 7000 - arvo is raised to exactly that, from -500 or from one short alike. Money
  // above it, such as one over or 9000, is kept as it is.
  const Tapaus tapaukset[] = {{-500, 7000 - arvo}, {7000 - arvo - 1, 7000 - arvo}, {7000 - arvo + 1, 7000 - arvo + 1}, {9000, 9000}};
  for (const auto& t : tapaukset) {
    rakenna(1, 2);
    Joukkue& j = joukkue(13);
    j.tietokone = 0;
    Gladiaattori& g = j.gladiaattorit[1];
    g.lahiase_laji = laji_miekka;
    g.lahiase = 3;
    g.heittoase_laji = laji_jousi;
    g.heittoase = 2;
    g.panssari = 4;
    g.loitsut[1][1] = loitsu;
    EXPECT_EQ(joukkueenArvo(l, j), arvo);
    j.rahat = t.rahat;
    esitys.valinnat = {1};
    EXPECT_EQ(pelaajaPoistuu(peli, 13, Pelaajavalinta::Avataan), PelinJatko::Jatkuu);
    EXPECT_EQ(j.rahat, t.jalkeen) << t.rahat;
  }
}

// Team 1 leaves on its own bidding turn in an auction round. The computer takes over, the turn
// passes to team 2 in round 2, and the only remaining player is offered with PERUUTA.
TEST_F(Pelaajat, ErotessaOmallaTarjousvuorollaTietokoneJatkaa) {
  rakenna(2, 2);
  Maailma& m = peli.maailma;
  peli.vuoro.koodi = Ruutu::Huutokauppa;
  m.varvays = 1;
  m.tarjouskierros = 1;
  m.tarjousvuoro = 1;  // rank 16: the turn goes round to team 2 at rank 15
  EXPECT_EQ(pelaajaPoistuu(peli, 1, Pelaajavalinta::Avataan), PelinJatko::Jatkuu);
  EXPECT_EQ(m.tarjousvuoro, 2);
  EXPECT_EQ(m.tarjouskierros, 2);
  EXPECT_EQ(m.nykyjoukkue, 2);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Huutokauppa);
  EXPECT_EQ(valinnat(), std::vector<std::string>{"Joukkue 2\nPERUUTA"});
}

// A newcomer is offered the three computer teams of one division. For example, with humans 10 and
// 16 the offer is teams 9, 11 and 12 of division 2, and choice 3 gives team 12. The team's 15000
// is replaced with 1000, 2000, 5000 or 10000 for divisions 4 down to 1.
TEST_F(Pelaajat, TulokasSaaAlimmanDivisioonanTietokonejoukkueen) {
  struct Tapaus {
    std::vector<int16_t> ihmiset;
    int valinta;
    std::string tarjotut;
    int16_t joukkue;
    int32_t rahat;
  };
  const Tapaus tapaukset[] = {
      {{1, 6}, 2, "Joukkue 2\nJoukkue 3\nJoukkue 4\nPERUUTUS", 3, 1000},
      {{6}, 1, "Joukkue 5\nJoukkue 7\nJoukkue 8\nPERUUTUS", 5, 2000},
      {{10, 16}, 3, "Joukkue 9\nJoukkue 11\nJoukkue 12\nPERUUTUS", 12, 5000},
      {{13}, 1, "Joukkue 14\nJoukkue 15\nJoukkue 16\nPERUUTUS", 14, 10000},
  };
  for (const auto& t : tapaukset) {
    rakenna(0, 2);
    for (int16_t ihminen : t.ihmiset) joukkue(ihminen).tietokone = 0;
    peli.maailma.nykyjoukkue = t.ihmiset.front();
    joukkue(t.joukkue).rahat = 15000;  // replaced even when the team had more
    esitys.tapahtumat.clear();
    esitys.valinnat = {t.valinta};
    uusiPelaaja(peli);
    EXPECT_EQ(valinnat(), std::vector<std::string>{t.tarjotut});
    EXPECT_EQ(esitys.tapahtumat.back().otsikko, "VALITSE UUDEN PELAAJAN JOUKKUE");
    EXPECT_EQ(joukkue(t.joukkue).tietokone, 0);
    EXPECT_EQ(joukkue(t.joukkue).rahat, t.rahat);
    EXPECT_EQ(joukkue(t.joukkue).lkm, 1);
    EXPECT_EQ(peli.maailma.nykyjoukkue, t.joukkue);
    EXPECT_EQ(peli.vuoro.koodi, Ruutu::Kaupunki);
    EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.tekstit[0], " Joukkue " + std::to_string(t.joukkue));
    EXPECT_EQ(peli.naytto.kaupunki.nappi(kaupunginnappi::lopetus).teksti,
              "Seuraava pelaaja / Aloita Taistelut");
    EXPECT_TRUE(peli.naytto.tila(Komento::Pelaaja1).kaytossa);
    EXPECT_TRUE(peli.naytto.tila(Komento::Pelaaja2).kaytossa);
  }
}

// A cancelled choice adds nobody and leaves team 2's money at 3000. With four humans there is only
// the limit message and no choice.
TEST_F(Pelaajat, TulokasPeruuTaiPelaajiaOnJoNelja) {
  rakenna(1, 2);
  esitys.valinnat = {valinta_peruuta};
  uusiPelaaja(peli);
  EXPECT_EQ(ihmispelaajia(peli.maailma), 1);
  EXPECT_EQ(joukkue(2).rahat, 3000);

  rakenna(4, 2);
  esitys.tapahtumat.clear();
  uusiPelaaja(peli);
  EXPECT_EQ(viestit(), std::vector<std::string>{"Pelissä voi olla enintään neljä pelaajaa."});
  EXPECT_TRUE(valinnat().empty());
}

// Yes to resigning and no to a new game ends the program, and the game is no longer running.
TEST_F(Pelaajat, ViimeisenErotessaKysytaanUuttaPelia) {
  rakenna(1, 2);
  esitys.kyllaEi = {true, false};
  EXPECT_EQ(eroa(peli), PelinJatko::Loppuu);
  EXPECT_EQ(kysymykset().back(), loppukysymys);
  EXPECT_TRUE(peli.naytto.ohjelma_loppuu);
  EXPECT_FALSE(peli.maailma.kaynnissa);
}

// The game starts again at month 0, with team 1 renamed "Uudet" and human. No choice of the next
// player is asked.
TEST_F(Pelaajat, ViimeisenJalkeenUusiPeliAlkaaAlusta) {
  rakenna(1, 6);
  esitys.kyllaEi = {true, true, false};  // resign, a new game, no ready-made squad
  esitys.tekstit = {"1", "Uudet"};
  EXPECT_EQ(eroa(peli), PelinJatko::UusiPeli);
  EXPECT_FALSE(peli.naytto.ohjelma_loppuu);
  EXPECT_TRUE(peli.maailma.kaynnissa);
  EXPECT_EQ(peli.maailma.kuukausi, 0);
  EXPECT_EQ(joukkue(1).nimi.trimmattu(), "Uudet");
  EXPECT_EQ(joukkue(1).tietokone, 0);
  EXPECT_TRUE(valinnat().empty());
}

// No text answers are scripted, so the new game is left unfinished. The end question is asked
// again, and the third answer, no, ends the program.
TEST_F(Pelaajat, KeskenJaanytUusiPeliKysytaanUudelleen) {
  rakenna(1, 2);
  esitys.kyllaEi = {true, true, false};  // resign, a new game (then cancelled), then quit
  EXPECT_EQ(eroa(peli), PelinJatko::Loppuu);
  EXPECT_EQ(kysymykset(), (std::vector<std::string>{
                              "Haluatko todella EROTA tehtävästäsi? Tämä peli loppuisi osaltasi tähän!",
                              loppukysymys, loppukysymys}));
  EXPECT_TRUE(peli.naytto.ohjelma_loppuu);
}

// Switching players works in the city, the auction and the shop, but not in a battle, when picking
// a spell target or on the formation screen; the screen code stays the same either way.
TEST_F(Pelaajat, VaihtoNayttaaValitunJoukkueenRuudun) {
  struct Tapaus {
    Ruutu koodi;
    bool vaihtuu;
  };
  const Tapaus tapaukset[] = {
      {Ruutu::Kaupunki, true}, {Ruutu::Huutokauppa, true}, {Ruutu::Kauppa, true},
      {Ruutu::Taistelu, false}, {Ruutu::LoitsuKohde, false}, {Ruutu::Muodostelma, false},
  };
  for (const auto& t : tapaukset) {
    rakenna(2, 2);
    peli.vuoro.koodi = t.koodi;
    paivitaPelaajavalikko(peli);
    pelaajavalikko(peli, 2);
    const int16_t odotettu = t.vaihtuu ? 2 : 1;
    EXPECT_EQ(peli.maailma.nykyjoukkue, odotettu) << static_cast<int>(t.koodi);
    EXPECT_EQ(peli.vuoro.koodi, t.koodi);
    EXPECT_EQ(peli.naytto.tila(Komento::Pelaaja2).rastitettu, t.vaihtuu);
    if (t.vaihtuu) {
      EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.tekstit[0], " Joukkue 2");
    }
    if (t.koodi == Ruutu::Huutokauppa) {
      // After switching during the auction, the gladiator menu still stays disabled.
      EXPECT_FALSE(peli.naytto.valikkoKaytossa(Valikkonumero::Gladiaattori));
    }
  }
}

// With two humans, menu entry 3 has no team, so the current team stays 1.
TEST_F(Pelaajat, PelaajaaIlmanJoukkuettaEiVoiValita) {
  rakenna(2, 2);
  pelaajavalikko(peli, 3);
  EXPECT_EQ(peli.maailma.nykyjoukkue, 1);
}

// The first name holds a character that cannot be saved, so it is refused and the prompt is shown
// again. The second is cut to its first 16 characters, "Lumiukkojen Kuni", which the title bar and
// the player menu then show.
TEST_F(Pelaajat, JoukkueenNimiKatkaistaanJaTallentumatonMerkkiTorjutaan) {
  rakenna(2, 2);
  esitys.tekstit = {"Lumiukot ☃", "Lumiukkojen Kuningaskunta"};
  nimeaJoukkue(peli);
  const std::string kehote = "Kirjoita joukkueesi uusi nimi.\n\n(Max. 16 merkkiä.)";
  EXPECT_EQ(esitys.tekstitLajia(SkriptattuEsitys::Laji::Tekstikysely), (std::vector<std::string>{kehote, kehote}));
  EXPECT_EQ(esitys.tapahtumat[0].otsikko, "Ulvera 5");
  EXPECT_EQ(viestit(),
            std::vector<std::string>{"Nimessä on merkki, jota peli ei osaa tallentaa. Kirjoita nimi ilman sitä."});
  EXPECT_EQ(joukkue(1).nimi.trimmattu(), "Lumiukkojen Kuni");
  EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.tekstit[0], " Lumiukkojen Kuni");
  EXPECT_EQ(peli.naytto.tila(Komento::Pelaaja1).teksti, "Lumiukkojen Kuni");

  // An empty or blank answer leaves the name unchanged.
  for (const char* tyhja : {"", "   "}) {
    esitys.tekstit = {tyhja};
    nimeaJoukkue(peli);
    EXPECT_EQ(joukkue(1).nimi.trimmattu(), "Lumiukkojen Kuni");
  }
}

}  // namespace
}  // namespace ulvera
