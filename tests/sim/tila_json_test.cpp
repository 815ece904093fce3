// SPDX-License-Identifier: GPL-3.0-or-later
// The state view: every saved field of a world shows, and a world read back from
// its save file shows exactly as the world that was saved.

#include "tila_json.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "../kulku/tallennus_kehys.h"
#include "core/kaikkien_aikojen.h"
#include "kulku/tallennus_koodaus.h"
#include "json_tarkistus.h"

namespace ulvera {
namespace {

// The small world with a third gladiator in team 3, an empty team 16, a bid in the
// pool and a few fields that only a careless writer would get wrong.
Maailma tutkittavaMaailma() {
  Maailma m = pieniMaailma();
  Joukkue& j3 = m.joukkueet[3];
  j3.lkm = 3;
  j3.nimi.aseta("Ääliöt \"3\"");
  j3.rahat = 123456789;
  j3.cup[2] = {0, 2, 1, 2};
  Gladiaattori& g = j3.gladiaattorit[3];
  g.nimi.aseta("Örkki");
  g.kyky[1] = {10, 11, 12, 13, 14, 15, 16, 17};
  g.kyky[2] = {20, 21, 22, 23, 24, 25, 26, 27};
  g.loitsut[1] = {0, 46, 55};
  g.vaikutus[10] = {0, 40, 7, 2};
  g.moraali = 0.1F;
  g.lajittelu = -2.375F;
  m.joukkueet[16].lkm = 0;
  tarjous(m.varvattavat[2]) = 450;
  tarjoaja(m.varvattavat[2]) = 3;
  return m;
}

std::string_view valilla(std::string_view teksti, std::string_view alku, std::string_view loppu) {
  const auto a = teksti.find(alku);
  const auto b = teksti.find(loppu, a);
  EXPECT_NE(a, std::string_view::npos) << alku;
  EXPECT_NE(b, std::string_view::npos) << loppu;
  return teksti.substr(a, b - a);
}

TEST(TilaJson, JoukkueetGladiaattoritJaPooliNakyvatIndekseillaan) {
  const std::string json = tilaJsonina(tutkittavaMaailma(), false);
  ASSERT_TRUE(JsonTarkistus::kelvollinen(json));
  const std::string_view alku =
      R"({"kuukausi":5,"vuosi":901,"kuukauden_rotu":0,"vaikeus":0,"nykyjoukkue":1,"nykyglad":1,)"
      R"("kuukauden_tarjoukset":[1,2,3,4,5,6,7],"varvays":0,"tarjousvuoro":0,"tarjouskierros":0,)"
      R"("varvattavia":6,"joukkueet":[{"tietokone":0,"nimi":"Joukkue 1",)";
  EXPECT_EQ(json.substr(0, alku.size()), alku);

  const std::string_view joukkueet = valilla(json, R"("joukkueet":)", R"("varvattavat":)");
  const std::string_view pooli = valilla(json, R"("varvattavat":)", R"("kaikkien_aikojen":)");
  const std::string_view lista = std::string_view{json}.substr(json.find(R"("kaikkien_aikojen":)"));
  EXPECT_EQ(esiintymia(joukkueet, R"("tietokone":)"), joukkueita);
  EXPECT_EQ(esiintymia(joukkueet, R"("paikka_x":)"), 14 * 2 + 3);
  EXPECT_EQ(esiintymia(joukkueet, R"("gladiaattorit":[])"), 1);
  EXPECT_EQ(esiintymia(pooli, R"("tarjous":)"), 6);
  EXPECT_EQ(esiintymia(pooli, R"("paikka_x":)"), 0);
  EXPECT_EQ(esiintymia(pooli, R"({"tarjous":450,"tarjoaja":3,)"), 1);
  EXPECT_EQ(esiintymia(lista, R"("paikka_x":)"), 10);

  const std::string_view kentat[] = {
      R"("nimi":"Ääliöt \"3\"","divisioona":4,"sija":2,"sarjavoitot":0,"lkm":3,"varatut":0,)"
      R"("rahat":123456789,"tyytyvaisyys":0,"gladiaattorit":[{"paikka_x":0)",
      R"("nimi":"Örkki","kyky":[[10,11,12,13,14,15,16,17],[20,21,22,23,24,25,26,27]],)",
      R"("loitsut":[[46,55],[0,0],[0,0],[0,0]],"vaikutus":[[0,0,0],)",
      R"([0,0,0],[40,7,2]],"loukkaantunut":0,)",
      R"("lajittelu":-2.375,"ammukset":0,"loitsunvastustus":0,"lataamatta":0,"otteluja":0,)"
      R"("moraali":0.1})",
      R"("sarjatulos":[0,0,0,0,0,0],"cup":[[0,0,0],[2,1,2],[0,0,0],[0,0,0]],"mestaruudet":0,)"
      R"("cupvoitot":0,"lajittelu":0,"cupmestari":0,"pelaaja":0,"muodostelma":[0,0,0,0,0,0],)"
      R"("tyyppiosuudet":[0,0,0],"voittoja":0,"tappioita":0})",
  };
  for (const std::string_view kentta : kentat) EXPECT_EQ(esiintymia(joukkueet, kentta), 1) << kentta;
}

TEST(TilaJson, SisennettyOnSamaValeitaLukuunOttamatta) {
  const Maailma m = tutkittavaMaailma();
  const std::string sisennetty = tilaJsonina(m, true);
  EXPECT_TRUE(JsonTarkistus::kelvollinen(sisennetty));
  EXPECT_NE(sisennetty.find("\n  \"joukkueet\": [\n    {\n      \"tietokone\": 0,"), std::string::npos);
  EXPECT_EQ(ilmanValeja(sisennetty), tilaJsonina(m, false));
}

TEST(TilaJson, PelattuMaailmaNakyyTallennuksenJalkeenSamana) {
  SkriptattuEsitys esitys;
  Peli peli{testiluettelot(), esitys, 5};
  pelaaKuukausia(peli, esitys, 4);
  Maailma& m = peli.maailma;
  m.joukkueet[3].gladiaattorit[1].loitsut[2] = {0, 46, 55};
  m.joukkueet[3].gladiaattorit[1].vaikutus[5] = {0, 40, 7, 2};
  m.joukkueet[3].gladiaattorit[1].moraali = 1.0F / 3.0F;
  paivitaKaikkienAikojen(m);

  const std::optional<Maailma> luettu = puraKentat(koodaaTallennus(m));
  ASSERT_TRUE(luettu.has_value());
  EXPECT_EQ(tilaJsonina(*luettu, false), tilaJsonina(m, false));
  EXPECT_EQ(tilaJsonina(*luettu, true), tilaJsonina(m, true));
  EXPECT_EQ(tilaJsonina(*luettu, false), tilaJsonina(tallennettavaOsa(m), false));
}

// Index 0 of the tables that leave it unused, which the save file keeps but the view does not.
void ilmanKayttamattomia(Gladiaattori& g) {
  g.kyky[0] = {};
  g.kokemus[0] = {};
  for (auto& rivi : g.loitsut) rivi[0] = 0;
  g.loitsut[0] = {};
  for (auto& rivi : g.vaikutus) rivi[0] = 0;
  g.vaikutus[0] = {};
}

// The part of a world the view shows: the saved part without the scratch slot 0,
// the slots past a team's count, the pool entries past the pool's size and the
// unused index 0 of every table.
Maailma nakyvaOsa(const Maailma& m) {
  Maailma osa = tallennettavaOsa(m);
  for (Joukkue& j : osa.joukkueet) {
    for (int g = 0; g < static_cast<int>(j.gladiaattorit.size()); ++g) {
      if (g == 0 || g > j.lkm) j.gladiaattorit[g] = Gladiaattori{};
      ilmanKayttamattomia(j.gladiaattorit[g]);
    }
    j.sarjatulos[0] = 0;
    for (auto& rivi : j.cup) rivi[0] = 0;
    j.cup[0] = {};
    j.muodostelma[0] = 0;
    j.tyyppiosuudet[0] = 0;
  }
  for (int i = 0; i < static_cast<int>(osa.varvattavat.size()); ++i) {
    if (i > osa.varvattavia) osa.varvattavat[i] = Gladiaattori{};
    ilmanKayttamattomia(osa.varvattavat[i]);
  }
  for (Gladiaattori& g : osa.kaikkien_aikojen) ilmanKayttamattomia(g);
  osa.kuukauden_tarjoukset[0] = 0;
  return osa;
}

// Any change to a saved field shows in the view, whatever field it is: each byte of
// a team's record, a pool record, an all-time record and the calendar record is
// changed in turn, and whenever the file still loads into a world that differs in
// what the view covers, the view must differ too.
TEST(TilaJson, JokainenTallennettuKenttaNakyy) {
  const Maailma m = tutkittavaMaailma();
  const Tallennusdata alkuperainen = koodaaTallennus(m);
  const Maailma nakyva = nakyvaOsa(m);
  const std::string json = tilaJsonina(m, false);
  const std::optional<Maailma> sellaisenaan = puraKentat(alkuperainen);
  ASSERT_TRUE(sellaisenaan.has_value());
  ASSERT_EQ(tilaJsonina(*sellaisenaan, false), json);
  int muuttuneita = 0;
  for (const std::size_t tietue : std::array<std::size_t, 4>{3, 17, 21, 23}) {
    for (std::size_t i = 0; i < tietueen_koko; ++i) {
      Tallennusdata muutettu = alkuperainen;
      const std::size_t kohta = (tietue - 1) * tietueen_koko + i;
      muutettu[kohta] ^= 1;
      const std::optional<Maailma> luettu = puraKentat(muutettu);
      if (!luettu || nakyvaOsa(*luettu) == nakyva) continue;
      ++muuttuneita;
      ASSERT_NE(tilaJsonina(*luettu, false), json) << "tietue " << tietue << " tavu " << i;
    }
  }
  EXPECT_GT(muuttuneita, 0);
}

}  // namespace
}  // namespace ulvera
