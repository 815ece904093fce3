// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/muodostelma.h"

#include "battle/konetaistelu.h"
#include "calendar/ottelupaiva.h"
#include "../calendar/liigakehys.h"

namespace ulvera {
namespace {

// Formation-screen tests on team 1, with team 2's gladiator as a template.
class Muodostelma : public Liigakehys {
 protected:
  // Team 1 with slots of the given salaries; every gladiator strong enough to count.
  void avaa(std::initializer_list<int16_t> palkat) {
    // The league is rebuilt and team 1 refilled: lkm starts at 0 and ++j.lkm fills slots 1..n with
    // copies of team 2's gladiator, each with the given wage.
    rakenna(1, 1);
    Joukkue& j = joukkue(1);
    j.lkm = 0;
    for (int16_t p : palkat) {
      Gladiaattori& g = j.gladiaattorit[static_cast<std::size_t>(++j.lkm)];
      g = joukkue(2).gladiaattorit[1];
      g.palkka = p;
      g.voima = g.nopeus = 10;
    }
    // The team is locked for the matches before its formation screen is opened.
    lukitseOttelujenAjaksi(peli);
    avaaMuodostelma(peli, 1);
  }
  // osalabel[3] shows the month's wage bill for the current formation.
  const std::string& palkkalabel() const { return peli.naytto.muodostelma.osalabel[3].teksti; }
};

// The labels fit full wages for fielded gladiators and half, rounded down, for the rest: 50+37+30
// = 117, then 101+37+30 = 168, and finally 50+75+30 = 155. Source 10+p is field place p, so 11 is
// place 1 and 15 is place 5.
TEST_F(Muodostelma, PudotuksetPitavatValinnatJaPalkanAjantasalla) {
  avaa({101, 75, 60});
  EXPECT_EQ(palkkalabel(), "Kuukauden palkkamenosi tällä taistelumuodostelmalla : 117 kr.");
  EXPECT_TRUE(peli.naytto.muodostelma.muotit[3].tyhja);
  EXPECT_FALSE(peli.naytto.muodostelma.muotit[3].kaytossa);
  pudotaPaikalle(peli, 1, 1);
  EXPECT_EQ(palkkalabel(), "Kuukauden palkkamenosi tällä taistelumuodostelmalla : 168 kr.");
  pudotaPaikalle(peli, 2, 1);  // already standing: ignored
  EXPECT_EQ(joukkue(1).muodostelma[2], 0);
  pudotaPaikalle(peli, 1, 2);  // replaces slot 1, who goes back to the bench
  EXPECT_EQ(joukkue(1).gladiaattorit[1].valittu, 0);
  EXPECT_EQ(joukkue(1).gladiaattorit[2].valittu, 1);
  pudotaPaikalle(peli, 5, 11);  // place 1 to the empty place 5
  EXPECT_EQ(joukkue(1).muodostelma[1], 0);
  EXPECT_EQ(joukkue(1).muodostelma[5], 2);
  EXPECT_TRUE(peli.naytto.muodostelma.muoto[0].tyhja);
  EXPECT_TRUE(peli.naytto.muodostelma.muoto[4].kaytossa);
  pudotaPaikalle(peli, 1, 3);
  pudotaPaikalle(peli, 1, 15);  // swap places 1 and 5
  EXPECT_EQ(joukkue(1).muodostelma[1], 2);
  EXPECT_EQ(joukkue(1).muodostelma[5], 3);
  pudotaPenkille(peli, 15);
  EXPECT_EQ(joukkue(1).gladiaattorit[3].valittu, 0);
  EXPECT_EQ(joukkue(1).muodostelma[5], 0);
  EXPECT_EQ(palkkalabel(), "Kuukauden palkkamenosi tällä taistelumuodostelmalla : 155 kr.");
}

// Slot 2 is injured and slot 4 has no kesto_nyt left. Both are marked (cross, disabled), cannot be
// dropped on a place and are passed over by fosaNappi(3), which fills places 1..4 with 1, 3, 5 and
// 6. fosaNappi(2) empties the formation and clears every selection.
TEST_F(Muodostelma, PoissaOlevaOnRuksattuEikaAutomaattiValitseHanta) {
  avaa({10, 10, 10, 10, 10, 10});
  joukkue(1).gladiaattorit[2].loukkaantunut = 1;
  joukkue(1).gladiaattorit[4].kesto_nyt = 0;
  avaaMuodostelma(peli, 1);
  EXPECT_TRUE(peli.naytto.muodostelma.muotit[1].ruksi);
  EXPECT_FALSE(peli.naytto.muodostelma.muotit[3].kaytossa);
  pudotaPaikalle(peli, 1, 2);
  EXPECT_EQ(joukkue(1).muodostelma[1], 0);
  fosaNappi(peli, 3);
  EXPECT_EQ(joukkue(1).muodostelma, (std::array<int16_t, 7>{0, 1, 3, 5, 6, 0, 0}));
  fosaNappi(peli, 2);
  EXPECT_EQ(joukkue(1).muodostelma, (std::array<int16_t, 7>{}));
  for (const auto& g : joukkue(1).gladiaattorit) EXPECT_EQ(g.valittu, 0);
}

// kesto runs 11..18 by slot. Slot 1's race is the month's race, so its 11 counts as 22; picking
// six then leaves out slots 2 and 3, whose 12 and 13 are the lowest.
TEST_F(Muodostelma, AutomaattiValitseeKovimmatJaKuukaudenRodunTuplana) {
  avaa({10, 10, 10, 10, 10, 10, 10, 10});
  Joukkue& j = joukkue(1);
  for (int16_t g = 1; g <= j.lkm; ++g) j.gladiaattorit[g].kesto = static_cast<int16_t>(10 + g);
  j.gladiaattorit[1].rotu = peli.maailma.kuukauden_rotu = 30;
  automaattinenMuodostelma(peli, 1, 6);
  // The weakest but blessed slot 1 counts double; slots 2 and 3 stay out.
  for (std::size_t g : {2U, 3U}) EXPECT_EQ(j.gladiaattorit[g].valittu, 0) << g;
  int valittuja = 0;
  for (int16_t p = 1; p <= 6; ++p) valittuja += j.muodostelma[p] != 0 ? 1 : 0;
  EXPECT_EQ(valittuja, 6);
}

// All 16 teams are computer teams. Teams 5 and 6 get six equal gladiators each; team 5 fields
// three and team 6 six.
TEST_F(Muodostelma, KoneottelussaTyhjaJoukkueHaviaaJaHaviajatLoukkaantuvat) {
  rakenna(0, 1);
  for (int16_t t = 5; t <= 6; ++t) {
    Joukkue& j = joukkue(t);
    j.lkm = 6;
    for (int16_t g = 1; g <= 6; ++g) {
      j.gladiaattorit[g] = joukkue(t).gladiaattorit[1];
      j.gladiaattorit[g].voima = j.gladiaattorit[g].nopeus = 12;
    }
  }
  automaattinenMuodostelma(peli, 5, 3);
  automaattinenMuodostelma(peli, 6, 6);
  joukkue(5).gladiaattorit[1].sankari = 1;
  const auto loitsutaito = joukkue(5).gladiaattorit[1].loitsut;
  // Team 7 has no formation, so team 6 wins by default (result 1); team 6's formation is then
  // chosen again for the series.
  EXPECT_EQ(tietokoneottelu(peli, 6, 7), 1);  // team 7 fields nobody
  automaattinenMuodostelma(peli, 6, 6);
  // Injuries are cleared before each of 20 matches so every pick can play. Result 1 means the
  // first team won, and every fielded gladiator of the loser ends up injured.
  for (int kierros = 0; kierros < 20; ++kierros) {
    for (auto& g : joukkue(5).gladiaattorit) g.loukkaantunut = 0;
    for (auto& g : joukkue(6).gladiaattorit) g.loukkaantunut = 0;
    const int16_t tulos = tietokoneottelu(peli, 5, 6);
    const Joukkue& haviaja = joukkue(tulos == 1 ? 6 : 5);
    for (int16_t g = 1; g <= haviaja.lkm; ++g) {
      if (haviaja.gladiaattorit[g].valittu == 1) {
        EXPECT_GE(haviaja.gladiaattorit[g].loukkaantunut, 1);
      }
    }
  }
  // A legendary hero gains nothing.
  EXPECT_EQ(joukkue(5).gladiaattorit[1].loitsut, loitsutaito);
  // Slot 1 is a hero, so its spells and experience stay as they were after all the matches.
  EXPECT_EQ(joukkue(5).gladiaattorit[1].kokemus, (decltype(Gladiaattori::kokemus){}));
}

}  // namespace
}  // namespace ulvera
