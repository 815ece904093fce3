// SPDX-License-Identifier: GPL-3.0-or-later
// The month start's autosave: three files of our own written in turn, the newest
// found again, nothing else of the folder touched, a failure that only shows one
// commentary line, and a month start that loads back whole through "Jatka".

#include "core/automaattitallennus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "calendar/cup_polku.h"
#include "calendar/kaupunki.h"
#include "core/kaikkien_aikojen.h"
#include "core/tallennus.h"
#include "tallennus_kehys.h"
#include "ui/komennot.h"

namespace ulvera {
namespace {

namespace fs = std::filesystem;
using Laji = SkriptattuEsitys::Laji;
using namespace std::chrono_literals;

constexpr const char* epaonnistui = "Automaattinen tallennus epäonnistui.";

std::string testinNimi() {
  const auto* testi = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string nimi = std::string{testi->test_suite_name()} + "_" + testi->name();
  std::replace(nimi.begin(), nimi.end(), '/', '_');
  return nimi;
}

Tallennusdata lue(const fs::path& polku) { return lueTallennus(polku.string()).value_or(Tallennusdata{}); }

void kirjoitaTeksti(const fs::path& polku, const std::string& teksti) { std::ofstream{polku} << teksti; }

std::string sisalto(const fs::path& polku) {
  std::ifstream tiedosto{polku};
  return {std::istreambuf_iterator<char>{tiedosto}, std::istreambuf_iterator<char>{}};
}

std::set<std::string> nimetKansiossa(const fs::path& kansio) {
  std::set<std::string> nimet;
  for (const auto& tiedosto : fs::directory_iterator(kansio)) nimet.insert(tiedosto.path().filename().string());
  return nimet;
}

class Automaattitallennus : public ::testing::Test {
 protected:
  void SetUp() override {
    kansio = fs::temp_directory_path() / ("ulvera_automaatti_" + testinNimi());
    fs::remove_all(kansio);
    fs::create_directories(kansio);
    peli.automaattikansio = kansio.string();
  }
  void TearDown() override { fs::remove_all(kansio); }

  fs::path tiedosto(int i) const { return kansio / automaattitallennukset[static_cast<std::size_t>(i - 1)]; }

  // Every autosave an hour older, as if the last month start were long ago: quick
  // month starts in a test can fall within one tick of the file system's clock.
  void vanhenna() const {
    for (int i = 1; i <= 3; ++i) {
      if (fs::exists(tiedosto(i))) fs::last_write_time(tiedosto(i), fs::last_write_time(tiedosto(i)) - 1h);
    }
  }

  fs::path kansio;
  KyselynMuistava esitys;
  Peli peli{tallennuksenLuettelot(), esitys, 11};
};

TEST_F(Automaattitallennus, KuukaudenAlutKiertavatKolmeaTiedostoaJaOmatTiedostotSaavatOlla) {
  // A player's own files in the same folder, one of them newer than any autosave.
  const fs::path oma = kansio / "oma.UL5";
  const fs::path muistio = kansio / "automaattitallennus-1.UL5.txt";
  kirjoitaTeksti(oma, "oma peli");
  kirjoitaTeksti(muistio, "muistiinpanot");
  fs::last_write_time(oma, fs::file_time_type::clock::now() + 24h);
  const auto omanAika = fs::last_write_time(oma);

  pelaaKuukausia(peli, esitys, 0);  // the new game's first month start
  const std::array kirjoitetut = {1, 2, 3, 1, 2};
  for (std::size_t k = 0; k < kirjoitetut.size(); ++k) {
    if (k > 0) {
      vanhenna();
      pelaaKuukausiPikakierroksin(peli, esitys);
    }
    const fs::path uusin = tiedosto(kirjoitetut[k]);
    EXPECT_EQ(uusinAutomaattitallennus(kansio.string()), uusin.string()) << k;
    EXPECT_EQ(lue(uusin), koodaaTallennus(peli.maailma)) << k;
    EXPECT_EQ(peli.maailma.kuukausi, static_cast<int16_t>(k + 1));
  }
  EXPECT_EQ(nimetKansiossa(kansio), (std::set<std::string>{"oma.UL5", "automaattitallennus-1.UL5.txt",
                                                             automaattitallennukset[0], automaattitallennukset[1],
                                                             automaattitallennukset[2]}));
  EXPECT_EQ(sisalto(oma), "oma peli");
  EXPECT_EQ(fs::last_write_time(oma), omanAika);
  EXPECT_EQ(sisalto(muistio), "muistiinpanot");
}

// Hours since each of the three files was written; 0: no such file.
struct Kansionsisalto {
  const char* nimi;
  std::array<int, 3> ika;
  int uusinEnnen;  // 0: none
  int kirjoitetaan;
};

class Tiedostonvalinta : public Automaattitallennus, public ::testing::WithParamInterface<Kansionsisalto> {};

TEST_P(Tiedostonvalinta, PuuttuvaEnsinMuutenVanhin) {
  const Kansionsisalto& tila = GetParam();
  const auto nyt = fs::file_time_type::clock::now();
  for (int i = 1; i <= 3; ++i) {
    const int ika = tila.ika[static_cast<std::size_t>(i - 1)];
    if (ika == 0) continue;
    kirjoitaTeksti(tiedosto(i), "vanha");
    fs::last_write_time(tiedosto(i), nyt - std::chrono::hours{ika});
  }
  const auto ennen = uusinAutomaattitallennus(kansio.string());
  EXPECT_EQ(ennen, tila.uusinEnnen == 0 ? std::nullopt : std::optional{tiedosto(tila.uusinEnnen).string()});

  peli.maailma = pieniMaailma();
  naytaKommentti(peli, "Kuukauden alku.");
  automaattitallennus(peli);
  EXPECT_EQ(peli.naytto.teksti, "Kuukauden alku.");
  EXPECT_EQ(uusinAutomaattitallennus(kansio.string()), tiedosto(tila.kirjoitetaan).string());
  for (int i = 1; i <= 3; ++i) {
    const bool kirjoitettu = i == tila.kirjoitetaan;
    EXPECT_EQ(fs::exists(tiedosto(i)) && fs::file_size(tiedosto(i)) == tallennuksen_koko, kirjoitettu) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Automaattitallennus, Tiedostonvalinta,
                         ::testing::Values(Kansionsisalto{"Tyhja", {0, 0, 0}, 0, 1},
                                           Kansionsisalto{"Yksi", {5, 0, 0}, 1, 2},
                                           Kansionsisalto{"Aukko", {5, 0, 3}, 3, 2},
                                           Kansionsisalto{"KeskimmainenVanhin", {2, 3, 1}, 3, 2},
                                           Kansionsisalto{"ViimeinenVanhin", {4, 3, 5}, 2, 3}),
                         [](const auto& tieto) { return std::string{tieto.param.nimi}; });

// The same game played with and without autosave: the autosave adds no message,
// keeps the month start's commentary and changes nothing but what "Tallenna..."
// would change.
TEST_F(Automaattitallennus, EiMuutaPeliaEikaKommenttia) {
  KyselynMuistava viiteEsitys;
  Peli viite{tallennuksenLuettelot(), viiteEsitys, 11};
  pelaaKuukausia(peli, esitys, 2);
  pelaaKuukausia(viite, viiteEsitys, 2);
  ASSERT_TRUE(uusinAutomaattitallennus(kansio.string()).has_value());
  EXPECT_EQ(peli.naytto.teksti, viite.naytto.teksti);
  EXPECT_EQ(esitys.tekstitLajia(Laji::Viesti), viiteEsitys.tekstitLajia(Laji::Viesti));
  paivitaKaikkienAikojen(viite.maailma);
  tallennaCuppolku(viite.maailma);
  EXPECT_EQ(peli.maailma, viite.maailma);
}

struct Esteellinen {
  const char* nimi;
  std::function<fs::path(const fs::path&)> kansio;  // the autosave folder made unusable
};

class EsteellinenKansio : public Automaattitallennus, public ::testing::WithParamInterface<Esteellinen> {};

TEST_P(EsteellinenKansio, YksiKommenttiJaPeliJatkuu) {
  peli.automaattikansio = GetParam().kansio(kansio).string();
  KyselynMuistava viiteEsitys;
  Peli viite{tallennuksenLuettelot(), viiteEsitys, 11};
  pelaaKuukausia(peli, esitys, 0);
  pelaaKuukausia(viite, viiteEsitys, 0);

  EXPECT_EQ(peli.naytto.teksti, epaonnistui);
  // No message box: the same messages as without autosave, and the auction waits.
  EXPECT_EQ(esitys.tekstitLajia(Laji::Viesti), viiteEsitys.tekstitLajia(Laji::Viesti));
  EXPECT_EQ(esitys.vastaamattomat, 0);
  EXPECT_FALSE(esitys.odotuskursoriPaalla);
  EXPECT_EQ(peli.maailma.kuukausi, 1);
  EXPECT_EQ(peli.maailma.varvays, 1);
  EXPECT_EQ(peli.naytto.koodi, viite.naytto.koodi);
  EXPECT_EQ(uusinAutomaattitallennus(peli.automaattikansio), std::nullopt);
  for (const auto& tiedosto : fs::recursive_directory_iterator(kansio)) {
    EXPECT_NE(tiedosto.path().extension(), ".tmp") << tiedosto.path();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Automaattitallennus, EsteellinenKansio,
    ::testing::Values(Esteellinen{"KansioOnTiedosto",
                                  [](const fs::path& k) {
                                    kirjoitaTeksti(k / "tiedosto", "x");
                                    return k / "tiedosto";
                                  }},
                      Esteellinen{"KansioTiedostonAlla",
                                  [](const fs::path& k) {
                                    kirjoitaTeksti(k / "tiedosto", "x");
                                    return k / "tiedosto" / "tallennukset";
                                  }},
                      // Every name taken by a folder with something in it: no rename can replace it.
                      Esteellinen{"NimetVarattu",
                                  [](const fs::path& k) {
                                    for (const char* nimi : automaattitallennukset) {
                                      fs::create_directories(k / nimi / "sisalla");
                                    }
                                    return k;
                                  }}),
    [](const auto& tieto) { return std::string{tieto.param.nimi}; });

// Without a folder nothing is written anywhere, not even beside the program.
TEST_F(Automaattitallennus, TyhjaKansioEiTallenna) {
  peli.automaattikansio.clear();
  const fs::path tyokansio = fs::current_path();
  fs::current_path(kansio);
  pelaaKuukausia(peli, esitys, 1);
  EXPECT_NE(peli.naytto.teksti, epaonnistui);
  const bool tyhja = fs::is_empty(kansio);
  kirjoitaTeksti(kansio / automaattitallennukset[0], "x");
  const auto uusin = uusinAutomaattitallennus("");
  fs::current_path(tyokansio);
  EXPECT_TRUE(tyhja);
  EXPECT_EQ(uusin, std::nullopt);
}

// "Jatka": the month start's autosave loads back to the bidding turn it was made at.
TEST_F(Automaattitallennus, JatkaAvaaKuukaudenAlunTilanteen) {
  pelaaKuukausia(peli, esitys, 2);
  ASSERT_EQ(peli.maailma.varvays, 1);
  const Maailma tallennettu = peli.maailma;

  KyselynMuistava uusiEsitys;
  Peli uusi{tallennuksenLuettelot(), uusiEsitys, 3};
  uusi.automaattikansio = kansio.string();
  nimiIkkunanNappi(uusi, NimiIkkunanNappi::Jatka);  // not offered yet: refused
  EXPECT_FALSE(uusi.maailma.kaynnissa);
  EXPECT_TRUE(uusiEsitys.tapahtumat.empty());

  naytaNimiIkkuna(uusi);
  EXPECT_TRUE(uusi.naytto.nimiikkuna.jatka.nakyva);
  nimiIkkunanNappi(uusi, NimiIkkunanNappi::Jatka);
  EXPECT_EQ(uusi.naytto.ikkuna, Ikkuna::Paa);
  EXPECT_EQ(tallennettavaOsa(uusi.maailma), tallennettavaOsa(tallennettu));
  EXPECT_EQ(uusi.maailma.cupkaavio, tallennettu.cupkaavio);
  EXPECT_EQ(uusi.maailma.otteluohjelma, tallennettu.otteluohjelma);
  EXPECT_EQ(uusi.naytto.koodi, Ruutu::Kaupunki);
  EXPECT_EQ(uusi.naytto.otsikkorivi.tekstit, peli.naytto.otsikkorivi.tekstit);
  EXPECT_EQ(uusi.naytto.teksti, "Tilanne on avattu.");
  cityNappi(uusi, 2);  // the inn: the same turn and list as when the file was written
  EXPECT_EQ(uusi.naytto.lista.kauppalista, peli.naytto.lista.kauppalista);
  EXPECT_EQ(uusi.naytto.lista.kauppab[0].teksti, peli.naytto.lista.kauppab[0].teksti);
}

TEST_F(Automaattitallennus, EiTallennustaEiJatkaa) {
  naytaNimiIkkuna(peli);
  EXPECT_FALSE(peli.naytto.nimiikkuna.jatka.nakyva);
  peli.automaattikansio.clear();
  naytaNimiIkkuna(peli);
  EXPECT_FALSE(peli.naytto.nimiikkuna.jatka.nakyva);
}

struct Rikottu {
  const char* nimi;
  std::function<void(const fs::path& uusin)> riko;
  bool jatkaJaa;  // "Jatka" still offered afterwards
};

class RikottuAutomaattitallennus : public Automaattitallennus, public ::testing::WithParamInterface<Rikottu> {};

// A newest autosave that will not load gives the usual error and keeps the title window.
TEST_P(RikottuAutomaattitallennus, VirheJaNimiIkkunaJaa) {
  pelaaKuukausia(peli, esitys, 0);
  KyselynMuistava uusiEsitys;
  Peli uusi{tallennuksenLuettelot(), uusiEsitys, 3};
  uusi.automaattikansio = kansio.string();
  naytaNimiIkkuna(uusi);
  GetParam().riko(tiedosto(1));

  nimiIkkunanNappi(uusi, NimiIkkunanNappi::Jatka);
  EXPECT_EQ(uusiEsitys.tekstitLajia(Laji::Viesti), std::vector<std::string>{"Tiedoston avauksessa tapahtui virhe!"});
  EXPECT_EQ(uusi.naytto.ikkuna, Ikkuna::Nimi);
  EXPECT_FALSE(uusi.maailma.kaynnissa);
  EXPECT_EQ(uusi.naytto.nimiikkuna.jatka.nakyva, GetParam().jatkaJaa);
}

INSTANTIATE_TEST_SUITE_P(
    Automaattitallennus, RikottuAutomaattitallennus,
    ::testing::Values(Rikottu{"Katkaistu", [](const fs::path& p) { fs::resize_file(p, 3044); }, true},
                      Rikottu{"Poistettu", [](const fs::path& p) { fs::remove(p); }, false}),
    [](const auto& tieto) { return std::string{tieto.param.nimi}; });

}  // namespace
}  // namespace ulvera
