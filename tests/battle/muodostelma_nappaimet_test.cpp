// SPDX-License-Identifier: GPL-3.0-or-later
// The formation made with the keyboard: every key must leave the team and the
// panel exactly as the drag it stands in for.

#include "../calendar/liigakehys.h"
#include "calendar/muodostelma.h"
#include "calendar/ottelupaiva.h"
#include "kulku/nappaimet.h"
#include "peli/lomakkeen_valinta.h"

namespace ulvera {
namespace {

using Paikat = std::array<int16_t, 7>;

class MuodostelmaNappaimin : public Liigakehys {
 protected:
  // Team 1 with slots of the given salaries; slot 4 is injured.
  void avaa(int pelaajia = 1) {
    rakenna(pelaajia, 1);
    Joukkue& j = joukkue(1);
    j.lkm = 0;
    for (const int16_t palkka : std::array<int16_t, 5>{101, 75, 60, 50, 44}) {
      Gladiaattori& g = j.gladiaattorit[static_cast<std::size_t>(++j.lkm)];
      g = joukkue(2).gladiaattorit[1];
      g.rotu = static_cast<int16_t>(j.lkm);
      g.palkka = palkka;
    }
    j.gladiaattorit[4].loukkaantunut = 2;
    for (int16_t t = static_cast<int16_t>(pelaajia + 1); t <= joukkueita; ++t) {
      peli.maailma.muodostelma_valmis[t] = 1;
    }
    lukitseOttelujenAjaksi(peli);
    naytaLomake(peli, 1, 1);
    avaaMuodostelma(peli, 1);
  }

  bool paina(Nappain n) { return nappainPainettu(peli, n); }

  // The cursor to a slot by the keys a player would press.
  void valitse(int16_t slot) {
    paina(Nappain::Home);
    for (int16_t i = 1; i < slot; ++i) paina(Nappain::Oikea);
    ASSERT_EQ(fosa().valinta, slot);
  }

  static Nappain numero(int paikka) {
    return static_cast<Nappain>(static_cast<int>(Nappain::Numero1) + paikka - 1);
  }

  const Muodostelmapaneeli& fosa() const { return peli.naytto.muodostelma; }
  const std::string& palkkalabel() const { return fosa().osalabel[3].teksti; }

  // What the player sees and what the battle reads: places, picks, pictures, wages.
  struct Tila {
    Paikat paikat;
    std::array<int16_t, 6> valitut;
    std::array<Muodostelmakuva, 6> kuvat;
    std::string palkka;
  };
  Tila tila() const {
    const Joukkue& j = peli.maailma.joukkueet[1];
    Tila t{j.muodostelma, {}, fosa().muoto, palkkalabel()};
    for (std::size_t g = 1; g < t.valitut.size(); ++g) t.valitut[g] = j.gladiaattorit[g].valittu;
    return t;
  }
  static void vertaa(const Tila& a, const Tila& b) {
    EXPECT_EQ(a.paikat, b.paikat);
    EXPECT_EQ(a.valitut, b.valitut);
    EXPECT_EQ(a.palkka, b.palkka);
    for (std::size_t k = 0; k < a.kuvat.size(); ++k) {
      EXPECT_EQ(a.kuvat[k].tyhja, b.kuvat[k].tyhja) << k;
      EXPECT_EQ(a.kuvat[k].rotu, b.kuvat[k].rotu) << k;
      EXPECT_EQ(a.kuvat[k].kaytossa, b.kuvat[k].kaytossa) << k;
      EXPECT_EQ(a.kuvat[k].kohdistettu, b.kuvat[k].kohdistettu) << k;
    }
  }

  // Runs the key, then from the same start the drag; both must end alike.
  template <typename Raahaus>
  Tila kuinRaahaus(Nappain nappain, Raahaus raahaus) {
    const Joukkue alku = joukkue(1);
    const Naytto naytto = peli.naytto;
    EXPECT_TRUE(paina(nappain));
    const Tila nappaimin = tila();
    joukkue(1) = alku;
    peli.naytto = naytto;
    raahaus();
    vertaa(nappaimin, tila());
    return nappaimin;
  }
};

TEST_F(MuodostelmaNappaimin, ValintaKulkeePenkillaJaPysahtyyPaihin) {
  avaa();
  EXPECT_EQ(fosa().valinta, 1);
  const struct {
    Nappain nappain;
    int16_t valinta;
  } askeleet[] = {
      {Nappain::Vasen, 1}, {Nappain::Oikea, 2}, {Nappain::Alas, 3}, {Nappain::Oikea, 4}, {Nappain::Oikea, 5},
      {Nappain::Oikea, 5}, {Nappain::Ylos, 4},  {Nappain::Home, 1}, {Nappain::End, 5},
  };
  for (const auto& a : askeleet) {
    EXPECT_TRUE(paina(a.nappain));
    ASSERT_EQ(fosa().valinta, a.valinta) << static_cast<int>(a.nappain);
    for (std::size_t i = 0; i < fosa().muotit.size(); ++i) {
      EXPECT_EQ(fosa().muotit[i].kohdistettu, static_cast<int16_t>(i + 1) == a.valinta) << i;
    }
    // His sheet follows, as a click on his portrait would show it.
    EXPECT_EQ(peli.naytto.lomake_glad, a.valinta);
    EXPECT_EQ(peli.maailma.nykyglad, a.valinta);
  }
}

TEST_F(MuodostelmaNappaimin, VastustajanLomakeJaaValinnanAjaksi) {
  avaa();
  fosaNappi(peli, 1);
  const int16_t vastustaja = peli.naytto.katseltava;
  ASSERT_NE(vastustaja, 0);
  paina(Nappain::Oikea);
  EXPECT_EQ(fosa().valinta, 2);
  EXPECT_EQ(peli.naytto.lomake_joukkue, vastustaja);
  EXPECT_EQ(peli.naytto.lomake_glad, 1);
}

TEST_F(MuodostelmaNappaimin, NumeroTekeeSamanKuinPudotus) {
  const struct {
    const char* kuvaus;
    std::vector<std::pair<int, int>> alku;  // drops before the key: place, tag
    int16_t valinta;
    int paikka;
    int lahde;  // the drag's tag: a bench slot, or place + 10
    Paikat odotettu;
  } tapaukset[] = {
      {"from the bench to an empty place", {}, 1, 3, 1, {0, 0, 0, 1, 0, 0, 0}},
      {"replaces the one standing there", {{1, 2}}, 3, 1, 3, {0, 3, 0, 0, 0, 0, 0}},
      {"a placed one moves", {{1, 2}}, 2, 5, 11, {0, 0, 0, 0, 0, 2, 0}},
      {"a placed one swaps", {{1, 2}, {4, 3}}, 2, 4, 11, {0, 3, 0, 0, 2, 0, 0}},
      {"onto his own place", {{1, 2}}, 2, 1, 11, {0, 2, 0, 0, 0, 0, 0}},
      {"the injured cannot be dragged", {{6, 5}}, 4, 2, 4, {0, 0, 0, 0, 0, 0, 5}},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.kuvaus);
    avaa();
    for (const auto& [paikka, lahde] : t.alku) pudotaPaikalle(peli, paikka, lahde);
    valitse(t.valinta);
    const Tila tulos = kuinRaahaus(numero(t.paikka), [&] { pudotaPaikalle(peli, t.paikka, t.lahde); });
    EXPECT_EQ(tulos.paikat, t.odotettu);
    EXPECT_TRUE(viestit().empty());
  }
}

TEST_F(MuodostelmaNappaimin, PalkkalabelSeuraaNappaimia) {
  avaa();
  EXPECT_EQ(palkkalabel(), "Kuukauden palkkamenosi tällä taistelumuodostelmalla : 164 kr.");
  paina(Nappain::Numero2);
  EXPECT_EQ(palkkalabel(), "Kuukauden palkkamenosi tällä taistelumuodostelmalla : 215 kr.");
  EXPECT_TRUE(fosa().muoto[1].kohdistettu);  // framed on his place too
  paina(Nappain::Oikea);
  EXPECT_FALSE(fosa().muoto[1].kohdistettu);
  paina(Nappain::Numero2);  // slot 2 takes slot 1's place
  EXPECT_EQ(palkkalabel(), "Kuukauden palkkamenosi tällä taistelumuodostelmalla : 202 kr.");
  paina(Nappain::Poisto);
  EXPECT_EQ(palkkalabel(), "Kuukauden palkkamenosi tällä taistelumuodostelmalla : 164 kr.");
}

TEST_F(MuodostelmaNappaimin, PoistoPalauttaaPenkilleKuinRaahaus) {
  avaa();
  pudotaPaikalle(peli, 5, 2);
  valitse(2);
  const Tila tulos = kuinRaahaus(Nappain::Poisto, [&] { pudotaPenkille(peli, 15); });
  EXPECT_EQ(tulos.paikat, Paikat{});
  EXPECT_EQ(joukkue(1).gladiaattorit[2].valittu, 0);
  // Nobody on a place: the key changes nothing, not even the wage label.
  pudotaPaikalle(peli, 1, 3);
  const Tila ennen = tila();
  EXPECT_TRUE(paina(Nappain::Poisto));
  vertaa(tila(), ennen);
}

TEST_F(MuodostelmaNappaimin, SeuraavanJoukkueenPenkkiAlkaaAlusta) {
  avaa(2);
  joukkue(2).lkm = 3;
  for (int16_t g = 2; g <= 3; ++g) joukkue(2).gladiaattorit[g] = joukkue(2).gladiaattorit[1];
  valitse(3);
  paina(Nappain::Numero1);
  // Enter belongs to the focused button ("Taistelu Alkakoon!" as the panel opens).
  EXPECT_FALSE(paina(Nappain::Enter));
  EXPECT_EQ(peli.maailma.muodostelma_valmis[1], 0);
  taisteluAlkakoon(peli);
  EXPECT_EQ(joukkue(1).muodostelma[1], 3);
  ASSERT_EQ(peli.maailma.nykyjoukkue, 2);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Muodostelma);
  EXPECT_EQ(fosa().valinta, 1);
  EXPECT_TRUE(fosa().muotit[0].kohdistettu);
  EXPECT_FALSE(fosa().muotit[2].kohdistettu);
  EXPECT_FALSE(fosa().muoto[0].kohdistettu);  // team 2 stands nowhere yet
}

TEST_F(MuodostelmaNappaimin, MuuallaNappaimetEivatMuodostaMitaan) {
  avaa();
  fosaNappi(peli, 0);  // back to the city; the formation stays as it was
  ASSERT_EQ(peli.vuoro.koodi, Ruutu::Kaupunki);
  for (Nappain n : {Nappain::Numero1, Nappain::Numero6, Nappain::Poisto, Nappain::Oikea, Nappain::Enter}) {
    EXPECT_FALSE(paina(n)) << static_cast<int>(n);
  }
  EXPECT_EQ(joukkue(1).muodostelma, Paikat{});
  EXPECT_EQ(fosa().valinta, 1);
}

}  // namespace
}  // namespace ulvera
