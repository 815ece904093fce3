// SPDX-License-Identifier: GPL-3.0-or-later
// The formation made with clicks: a click picks a gladiator up, the next click puts
// him on a place or back on the bench. Every click sequence must leave the team and
// the places exactly as the drag it stands in for, and the bench must always mark
// who stands where.

#include <functional>

#include "../calendar/liigakehys.h"
#include "battle/areena.h"
#include "calendar/muodostelma.h"
#include "calendar/ottelupaiva.h"
#include "kulku/nappaimet.h"
#include "peli/lomakkeen_valinta.h"

namespace ulvera {
namespace {

using Paikat = std::array<int16_t, 7>;
using Toimet = std::function<void(Peli&)>;

class MuodostelmaNapsautuksin : public Liigakehys {
 protected:
  // Team 1 of five named gladiators with different salaries; slot 4 is injured.
  void avaa() {
    rakenna(1, 1);
    Joukkue& j = joukkue(1);
    j.lkm = 0;
    for (const char* nimi : {"Aarni", "Bror", "Cyrus", "Dagfinn", "Eero"}) {
      Gladiaattori& g = j.gladiaattorit[static_cast<std::size_t>(++j.lkm)];
      g = joukkue(2).gladiaattorit[1];
      g.nimi.aseta(nimi);
      g.rotu = static_cast<int16_t>(j.lkm);
      g.palkka = static_cast<int16_t>(30 + 10 * j.lkm);
    }
    j.gladiaattorit[4].loukkaantunut = 2;
    lukitseOttelujenAjaksi(peli);
    naytaLomake(peli, 1, 1);
    avaaMuodostelma(peli, 1);
  }

  const Muodostelmapaneeli& fosa() const { return peli.naytto.muodostelma; }

  // What the battle and the wages read, and what the places show.
  struct Tila {
    Paikat paikat;
    std::array<int16_t, 6> valitut;
    std::string palkka;
    std::array<int16_t, 6> paikkojenRodut;
  };
  Tila tila() const {
    const Joukkue& j = peli.maailma.joukkueet[1];
    Tila t{j.muodostelma, {}, fosa().osalabel[3].teksti, {}};
    for (std::size_t g = 1; g < t.valitut.size(); ++g) t.valitut[g] = j.gladiaattorit[g].valittu;
    for (std::size_t k = 0; k < t.paikkojenRodut.size(); ++k) {
      t.paikkojenRodut[k] = fosa().muoto[k].tyhja ? int16_t{-1} : fosa().muoto[k].rotu;
    }
    return t;
  }

  // Every bench picture marks the place its gladiator stands on, and nobody else's.
  void merkitOikein() const {
    const Joukkue& j = peli.maailma.joukkueet[1];
    for (int16_t slot = 1; slot <= maksimijoukkue; ++slot) {
      const int16_t odotettu = slot <= j.lkm ? muodostelmapaikka(j, slot) : int16_t{0};
      EXPECT_EQ(fosa().muotit[static_cast<std::size_t>(slot - 1)].sijoitettu, odotettu) << "slot " << slot;
    }
  }
};

TEST_F(MuodostelmaNapsautuksin, NapsautuksetTekevatSamanKuinRaahaus) {
  const struct {
    const char* kuvaus;
    Toimet alku;       // before both ways, by drags
    Toimet klikit;     // the clicks
    Toimet raahaus;    // the drag they stand in for
    int16_t valinta;   // chosen after the clicks
    Paikat odotettu;
  } tapaukset[] = {
      {"bench, then an empty place", [](Peli&) {},
       [](Peli& p) { napsautaPenkkia(p, 2); napsautaPaikkaa(p, 3); },
       [](Peli& p) { pudotaPaikalle(p, 3, 2); }, 2, {0, 0, 0, 2, 0, 0, 0}},
      {"bench, then a taken place: the one there goes back", [](Peli& p) { pudotaPaikalle(p, 1, 2); },
       [](Peli& p) { napsautaPenkkia(p, 3); napsautaPaikkaa(p, 1); },
       [](Peli& p) { pudotaPaikalle(p, 1, 3); }, 3, {0, 3, 0, 0, 0, 0, 0}},
      {"a place's gladiator to an empty place", [](Peli& p) { pudotaPaikalle(p, 1, 2); },
       [](Peli& p) { napsautaPaikkaa(p, 1); napsautaPaikkaa(p, 5); },
       [](Peli& p) { pudotaPaikalle(p, 5, 11); }, 2, {0, 0, 0, 0, 0, 2, 0}},
      {"two places swap", [](Peli& p) { pudotaPaikalle(p, 1, 2); pudotaPaikalle(p, 4, 3); },
       [](Peli& p) { napsautaPaikkaa(p, 1); napsautaPaikkaa(p, 4); },
       [](Peli& p) { pudotaPaikalle(p, 4, 11); }, 2, {0, 3, 0, 0, 2, 0, 0}},
      {"picked from his place, the bench takes him", [](Peli& p) { pudotaPaikalle(p, 2, 5); },
       [](Peli& p) { napsautaPaikkaa(p, 2); napsautaPenkkia(p, 0); },
       [](Peli& p) { pudotaPenkille(p, 12); }, 5, {}},
      {"picked from his place, his own picture takes him", [](Peli& p) { pudotaPaikalle(p, 6, 3); },
       [](Peli& p) { napsautaPaikkaa(p, 6); napsautaPenkkia(p, 3); },
       [](Peli& p) { pudotaPenkille(p, 16); }, 3, {}},
      {"his bench picture clicked twice takes him off", [](Peli& p) { pudotaPaikalle(p, 2, 1); },
       [](Peli& p) { napsautaPenkkia(p, 1); napsautaPenkkia(p, 1); },
       [](Peli& p) { pudotaPenkille(p, 12); }, 1, {}},
      {"a placed one picked on the bench moves", [](Peli& p) { pudotaPaikalle(p, 2, 1); },
       [](Peli& p) { napsautaPenkkia(p, 1); napsautaPaikkaa(p, 6); },
       [](Peli& p) { pudotaPaikalle(p, 6, 12); }, 1, {0, 0, 0, 0, 0, 0, 1}},
      {"nothing picked: an empty place takes the chosen one", [](Peli&) {},
       [](Peli& p) { napsautaPaikkaa(p, 6); },
       [](Peli& p) { pudotaPaikalle(p, 6, 1); }, 1, {0, 0, 0, 0, 0, 0, 1}},
      {"the injured cannot be placed", [](Peli& p) { pudotaPaikalle(p, 2, 5); },
       [](Peli& p) { napsautaPenkkia(p, 4); napsautaPaikkaa(p, 2); },
       [](Peli& p) { pudotaPaikalle(p, 2, 4); }, 4, {0, 0, 5, 0, 0, 0, 0}},
      {"a bench gladiator dropped back on the bench changes nothing", [](Peli& p) { pudotaPaikalle(p, 3, 2); },
       [](Peli& p) { napsautaPenkkia(p, 1); napsautaPenkkia(p, 0); },
       [](Peli& p) { pudotaPenkille(p, 1); }, 1, {0, 0, 0, 2, 0, 0, 0}},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.kuvaus);
    avaa();
    t.alku(peli);
    const Joukkue alku = joukkue(1);
    const Naytto naytto = peli.naytto;
    t.klikit(peli);
    const Tila klikein = tila();
    EXPECT_EQ(fosa().valinta, t.valinta);
    EXPECT_FALSE(fosa().nostettu);
    merkitOikein();
    joukkue(1) = alku;
    peli.naytto = naytto;
    t.raahaus(peli);
    const Tila raahaten = tila();
    EXPECT_EQ(klikein.paikat, t.odotettu);
    EXPECT_EQ(klikein.paikat, raahaten.paikat);
    EXPECT_EQ(klikein.valitut, raahaten.valitut);
    EXPECT_EQ(klikein.palkka, raahaten.palkka);
    EXPECT_EQ(klikein.paikkojenRodut, raahaten.paikkojenRodut);
    EXPECT_TRUE(viestit().empty());
  }
}

TEST_F(MuodostelmaNapsautuksin, NostettuOnKehystettyJaOhjeKertooSeuraavanNapsautuksen) {
  avaa();
  const std::string perusohje = fosa().ohje;
  EXPECT_NE(perusohje.find("napsauttamalla"), std::string::npos);
  EXPECT_FALSE(fosa().nostettu);

  napsautaPenkkia(peli, 3);
  EXPECT_TRUE(fosa().nostettu);
  EXPECT_EQ(fosa().valinta, 3);
  for (std::size_t i = 0; i < fosa().muotit.size(); ++i) EXPECT_EQ(fosa().muotit[i].kohdistettu, i == 2) << i;
  EXPECT_EQ(fosa().ohje, "Cyrus on valittu: napsauta paikkaa, jolle hän asettuu.");
  // His sheet follows, as with the keys.
  EXPECT_EQ(peli.maailma.nykyglad, 3);

  napsautaPaikkaa(peli, 2);
  EXPECT_FALSE(fosa().nostettu);
  EXPECT_EQ(fosa().ohje, perusohje);
  EXPECT_TRUE(fosa().muoto[1].kohdistettu);
  EXPECT_TRUE(fosa().muotit[2].kohdistettu);

  // Picked up from his place he can also go back to the bench, and the line says so.
  napsautaPaikkaa(peli, 2);
  EXPECT_TRUE(fosa().nostettu);
  EXPECT_EQ(fosa().ohje,
            "Cyrus on valittu: napsauta paikkaa, jolle hän asettuu. Penkin napsautus poistaa hänet muodostelmasta.");

  // The keys take over a pick: a digit puts him and ends it.
  EXPECT_TRUE(nappainPainettu(peli, Nappain::Numero5));
  EXPECT_FALSE(fosa().nostettu);
  EXPECT_EQ(joukkue(1).muodostelma, (Paikat{0, 0, 0, 0, 0, 3, 0}));
}

TEST_F(MuodostelmaNapsautuksin, TyhjanPenkinNapsautusPeruuNoston) {
  avaa();
  napsautaPenkkia(peli, 2);
  const Tila ennen = tila();
  napsautaPenkkia(peli, 0);
  EXPECT_FALSE(fosa().nostettu);
  EXPECT_EQ(fosa().valinta, 2);
  napsautaPenkkia(peli, 8);  // an empty bench picture is the bench too
  EXPECT_EQ(tila().paikat, ennen.paikat);
  EXPECT_EQ(tila().palkka, ennen.palkka);
}

TEST_F(MuodostelmaNapsautuksin, PenkkiMerkitseeSijoitetutKaikenJalkeen) {
  avaa();
  const std::pair<const char*, Toimet> askeleet[] = {
      {"drag", [](Peli& p) { pudotaPaikalle(p, 4, 2); }},
      {"click", [](Peli& p) { napsautaPenkkia(p, 1); napsautaPaikkaa(p, 1); }},
      {"swap by drag", [](Peli& p) { pudotaPaikalle(p, 1, 14); }},
      {"key", [](Peli& p) { nappainPainettu(p, Nappain::End); nappainPainettu(p, Nappain::Numero6); }},
      {"move by click", [](Peli& p) { napsautaPaikkaa(p, 6); napsautaPaikkaa(p, 3); }},
      {"off by drag", [](Peli& p) { pudotaPenkille(p, 11); }},
      {"off by key", [](Peli& p) { nappainPainettu(p, Nappain::Poisto); }},
      {"automatic", [](Peli& p) { fosaNappi(p, 3); }},
      {"cleared", [](Peli& p) { fosaNappi(p, 2); }},
  };
  for (const auto& [kuvaus, askel] : askeleet) {
    SCOPED_TRACE(kuvaus);
    askel(peli);
    merkitOikein();
  }
  // Somebody stood somewhere on the way: the marks were really tried.
  fosaNappi(peli, 3);
  EXPECT_GT(fosa().muotit[0].sijoitettu + fosa().muotit[1].sijoitettu, 0);
  merkitOikein();
}

TEST_F(MuodostelmaNapsautuksin, MuuallaNapsautuksetEivatTeeMitaan) {
  avaa();
  fosaNappi(peli, 0);  // back to the city
  ASSERT_EQ(peli.vuoro.koodi, Ruutu::Kaupunki);
  napsautaPenkkia(peli, 2);
  napsautaPaikkaa(peli, 1);
  valitsePenkilta(peli, 3);
  EXPECT_EQ(joukkue(1).muodostelma, Paikat{});
  EXPECT_EQ(fosa().valinta, 1);
  EXPECT_FALSE(fosa().nostettu);
}

}  // namespace
}  // namespace ulvera
