// SPDX-License-Identifier: GPL-3.0-or-later
// The month start's autosave: three files of our own written in turn, the one
// written last known from the record and never from file times, a slot that cannot
// be written passed over, nothing else of the folder touched, a failure that only
// shows one commentary line, and a month start that loads back whole through
// "Jatka", which names the team and month it continues.

#include "kulku/automaattitallennus.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "../ui/nakyva.h"
#include "calendar/cup_polku.h"
#include "calendar/kaupunki.h"
#include "core/kaikkien_aikojen.h"
#include "kulku/komennot.h"
#include "kulku/pelinkulku.h"
#include "kulku/tallennus.h"
#include "tallennus_kehys.h"
#include "tiedostokehys.h"

namespace ulvera {
namespace {

namespace fs = std::filesystem;
using Laji = SkriptattuEsitys::Laji;
using namespace std::chrono_literals;

constexpr const char* epaonnistui = "Automaattinen tallennus epäonnistui.";
constexpr auto kymmenenVuotta = std::chrono::hours{24 * 3653};

Tallennusdata lue(const fs::path& polku) { return lueTallennus(polku.string()).value_or(Tallennusdata{}); }

void kirjoitaTeksti(const fs::path& polku, const std::string& teksti) { std::ofstream{polku} << teksti; }

std::string sisalto(const fs::path& polku) {
  std::ifstream tiedosto{polku};
  return {std::istreambuf_iterator<char>{tiedosto}, std::istreambuf_iterator<char>{}};
}

// No temporary file of a save is left anywhere under the folder.
void eiValiaikaisia(const fs::path& kansio) {
  for (const auto& tiedosto : fs::recursive_directory_iterator(kansio)) {
    EXPECT_NE(tiedosto.path().filename().string().rfind(".ulvera-", 0), 0U) << tiedosto.path();
  }
}

class Automaattitallennus : public ::testing::Test {
 protected:
  void SetUp() override {
    kansio = testinKansio("ulvera_automaatti");
    kytkePelinkulku(peli);
    peli.automaattikansio = kansio.string();
  }
  void TearDown() override { fs::remove_all(kansio); }

  fs::path tiedosto(int i) const { return kansio / automaattitallennukset[static_cast<std::size_t>(i - 1)]; }
  fs::path kirjanpito() const { return kansio / automaattitallennusten_jarjestys; }

  // File times that lie: the file written last ten years back, the others ten
  // years ahead.
  void sekoitaAjat(int uusin) const {
    const auto nyt = fs::file_time_type::clock::now();
    for (int i = 1; i <= 3; ++i) {
      if (!fs::exists(tiedosto(i))) continue;
      fs::last_write_time(tiedosto(i), i == uusin ? nyt - kymmenenVuotta : nyt + kymmenenVuotta);
    }
  }

  fs::path kansio;
  KyselynMuistava esitys;
  Peli peli{testiluettelot(), esitys, 11};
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
    if (k > 0) pelaaKuukausiPikakierroksin(peli, esitys);
    const fs::path uusin = tiedosto(kirjoitetut[k]);
    EXPECT_EQ(uusinAutomaattitallennus(kansio.string()), uusin.string()) << k;
    EXPECT_EQ(lue(uusin), koodaaTallennus(peli.maailma)) << k;
    EXPECT_EQ(peli.maailma.kuukausi, static_cast<int16_t>(k + 1));
    sekoitaAjat(kirjoitetut[k]);
    EXPECT_EQ(uusinAutomaattitallennus(kansio.string()), uusin.string()) << k;
  }
  EXPECT_EQ(sisalto(kirjanpito()), "2 1 3\n");
  EXPECT_EQ(nimetKansiossa(kansio),
            (std::set<std::string>{"oma.UL5", "automaattitallennus-1.UL5.txt", automaattitallennukset[0],
                                   automaattitallennukset[1], automaattitallennukset[2],
                                   "automaattitallennus-1.UL5H", "automaattitallennus-2.UL5H",
                                   "automaattitallennus-3.UL5H", automaattitallennusten_jarjestys}));
  EXPECT_EQ(sisalto(oma), "oma peli");
  EXPECT_EQ(fs::last_write_time(oma), omanAika);
  EXPECT_EQ(sisalto(muistio), "muistiinpanot");
}

// What the folder holds before one autosave, and what it holds after.
struct Kansionsisalto {
  const char* nimi;
  const char* kirjanpito;  // the record's text; nullptr: none
  // Hours since each of the three files was written, negative ahead of the clock;
  // 0: no such file.
  std::array<int, 3> ika;
  int uusinEnnen;  // 0: none
  int kirjoitetaan;
  const char* kirjanpitoJalkeen;
};

class Tiedostonvalinta : public Automaattitallennus, public ::testing::WithParamInterface<Kansionsisalto> {};

TEST_P(Tiedostonvalinta, KirjanpidonMukaanTaiIlmanSitaAjoista) {
  const Kansionsisalto& tila = GetParam();
  const auto nyt = fs::file_time_type::clock::now();
  for (int i = 1; i <= 3; ++i) {
    const int ika = tila.ika[static_cast<std::size_t>(i - 1)];
    if (ika == 0) continue;
    kirjoitaTeksti(tiedosto(i), "vanha");
    fs::last_write_time(tiedosto(i), nyt - std::chrono::hours{ika});
  }
  if (tila.kirjanpito) kirjoitaTeksti(kirjanpito(), tila.kirjanpito);
  const auto ennen = uusinAutomaattitallennus(kansio.string());
  EXPECT_EQ(ennen, tila.uusinEnnen == 0 ? std::nullopt : std::optional{tiedosto(tila.uusinEnnen).string()});

  peli.maailma = pieniMaailma();
  naytaKommentti(peli, "Kuukauden alku.");
  automaattitallennus(peli);
  EXPECT_EQ(peli.naytto.teksti, "Kuukauden alku.");
  EXPECT_EQ(uusinAutomaattitallennus(kansio.string()), tiedosto(tila.kirjoitetaan).string());
  EXPECT_EQ(sisalto(kirjanpito()), tila.kirjanpitoJalkeen);
  for (int i = 1; i <= 3; ++i) {
    const bool kirjoitettu = i == tila.kirjoitetaan;
    EXPECT_EQ(fs::exists(tiedosto(i)) && fs::file_size(tiedosto(i)) == tallennuksen_koko, kirjoitettu) << i;
  }
}

constexpr int tulevaisuus = -24 * 3653;
constexpr int menneisyys = 24 * 3653;

INSTANTIATE_TEST_SUITE_P(
    Automaattitallennus, Tiedostonvalinta,
    ::testing::Values(
        Kansionsisalto{"Tyhja", nullptr, {0, 0, 0}, 0, 1, "1\n"},
        // A folder from before the record: the newest by time, a missing file written first, else the oldest.
        Kansionsisalto{"VanhaYksi", nullptr, {5, 0, 0}, 1, 2, "2 1\n"},
        Kansionsisalto{"VanhaAukko", nullptr, {5, 0, 3}, 3, 2, "2 3 1\n"},
        Kansionsisalto{"VanhaKeskimmainenVanhin", nullptr, {2, 3, 1}, 3, 2, "2 3 1\n"},
        Kansionsisalto{"VanhaViimeinenVanhin", nullptr, {4, 3, 5}, 2, 3, "3 2 1\n"},
        Kansionsisalto{"RikkinainenKirjanpito", "3 3\n", {2, 1, 0}, 2, 3, "3 2 1\n"},
        // The record wins over any time.
        Kansionsisalto{"KirjattuUusinMenneisyydessa", "2 1\n", {tulevaisuus, menneisyys, 0}, 2, 3, "3 2 1\n"},
        Kansionsisalto{
            "KirjattuVanhinTulevaisuudessa", "1 3 2\n", {menneisyys, tulevaisuus, 5}, 1, 2, "2 1 3\n"},
        // A named file gone: the next one is the newest, and a slot never named is filled first.
        Kansionsisalto{"KirjattuPuuttuu", "3 1\n", {5, 0, 0}, 1, 2, "2 3 1\n"}),
    [](const auto& tieto) { return std::string{tieto.param.nimi}; });

// The same game played with and without autosave: the autosave adds no message,
// keeps the month start's commentary and changes nothing but what "Tallenna..."
// would change.
TEST_F(Automaattitallennus, EiMuutaPeliaEikaKommenttia) {
  KyselynMuistava viiteEsitys;
  Peli viite{testiluettelot(), viiteEsitys, 11};
  kytkePelinkulku(viite);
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
  Peli viite{testiluettelot(), viiteEsitys, 11};
  kytkePelinkulku(viite);
  pelaaKuukausia(peli, esitys, 0);
  pelaaKuukausia(viite, viiteEsitys, 0);

  EXPECT_EQ(peli.naytto.teksti, epaonnistui);
  // No message box: the same messages as without autosave, and the auction waits.
  EXPECT_EQ(esitys.tekstitLajia(Laji::Viesti), viiteEsitys.tekstitLajia(Laji::Viesti));
  EXPECT_EQ(esitys.vastaamattomat, 0);
  EXPECT_FALSE(esitys.odotuskursoriPaalla);
  EXPECT_EQ(peli.maailma.kuukausi, 1);
  EXPECT_EQ(peli.maailma.varvays, 1);
  EXPECT_EQ(peli.vuoro.koodi, viite.vuoro.koodi);
  EXPECT_EQ(uusinAutomaattitallennus(peli.automaattikansio), std::nullopt);
  eiValiaikaisia(kansio);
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

struct Estetty {
  const char* nimi;
  int paikka;  // the slot a folder sits in
  std::array<int, 4> kirjoitetut;
};

class EstettyPaikka : public Automaattitallennus, public ::testing::WithParamInterface<Estetty> {};

// A slot that cannot be written is passed over every time, and the other two take
// turns without a word of failure.
TEST_P(EstettyPaikka, OhitetaanJaMuutVuorottelevat) {
  const fs::path este = tiedosto(GetParam().paikka) / "sisalla";
  fs::create_directories(este);
  peli.maailma = pieniMaailma();
  for (std::size_t k = 0; k < GetParam().kirjoitetut.size(); ++k) {
    peli.maailma.kuukausi = static_cast<int16_t>(k + 1);
    naytaKommentti(peli, "Kuukauden alku.");
    automaattitallennus(peli);
    EXPECT_EQ(peli.naytto.teksti, "Kuukauden alku.") << k;
    const fs::path uusin = tiedosto(GetParam().kirjoitetut[k]);
    EXPECT_EQ(uusinAutomaattitallennus(kansio.string()), uusin.string()) << k;
    EXPECT_EQ(lue(uusin), koodaaTallennus(peli.maailma)) << k;
  }
  EXPECT_TRUE(fs::is_directory(este));
  eiValiaikaisia(kansio);
}

INSTANTIATE_TEST_SUITE_P(Automaattitallennus, EstettyPaikka,
                         ::testing::Values(Estetty{"Ensimmainen", 1, {2, 3, 2, 3}},
                                           Estetty{"Toinen", 2, {1, 3, 1, 3}},
                                           Estetty{"Kolmas", 3, {1, 2, 1, 2}}),
                         [](const auto& tieto) { return std::string{tieto.param.nimi}; });

// Without its record the file written could not be told from the others: that
// counts as a failed autosave.
TEST_F(Automaattitallennus, KirjanpidonEsteOnEpaonnistuminen) {
  fs::create_directories(kirjanpito() / "sisalla");
  peli.maailma = pieniMaailma();
  automaattitallennus(peli);
  EXPECT_EQ(peli.naytto.teksti, epaonnistui);
  EXPECT_TRUE(fs::is_directory(kirjanpito() / "sisalla"));
  eiValiaikaisia(kansio);
}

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
  Peli uusi{testiluettelot(), uusiEsitys, 3};
  kytkePelinkulku(uusi);
  uusi.automaattikansio = kansio.string();
  nimiIkkunanNappi(uusi, NimiIkkunanNappi::Jatka);  // not offered yet: refused
  EXPECT_FALSE(uusi.maailma.kaynnissa);
  EXPECT_TRUE(uusiEsitys.tapahtumat.empty());

  naytaNimiIkkuna(uusi);
  EXPECT_TRUE(uusi.naytto.nimiikkuna.jatka.nakyva);
  EXPECT_EQ(uusi.naytto.nimiikkuna.jatka.teksti, "Jatka");
  // The team whose turn the game resumes at, as its header shows.
  EXPECT_EQ(uusi.naytto.nimiikkuna.jatkettava, "Örkit, Maaliskuu 900 AD");
  nimiIkkunanNappi(uusi, NimiIkkunanNappi::Jatka);
  EXPECT_EQ(uusi.naytto.ikkuna, Ikkuna::Paa);
  EXPECT_EQ(tallennettavaOsa(uusi.maailma), tallennettavaOsa(tallennettu));
  EXPECT_EQ(uusi.maailma.cupkaavio, tallennettu.cupkaavio);
  EXPECT_EQ(uusi.maailma.otteluohjelma, tallennettu.otteluohjelma);
  EXPECT_EQ(uusi.vuoro.koodi, Ruutu::Kaupunki);
  EXPECT_EQ(nakyvaNaytto(uusi).otsikkorivi.tekstit, nakyvaNaytto(peli).otsikkorivi.tekstit);
  EXPECT_EQ(uusi.naytto.teksti, "Tilanne on avattu.");
  cityNappi(uusi, kaupunginnappi::majatalo);  // the same turn and list as when the file was written
  EXPECT_EQ(uusi.naytto.lista.kauppalista, peli.naytto.lista.kauppalista);
  EXPECT_EQ(uusi.naytto.lista.kauppab[0].teksti, peli.naytto.lista.kauppab[0].teksti);
}

TEST_F(Automaattitallennus, EiTallennustaEiJatkaa) {
  naytaNimiIkkuna(peli);
  EXPECT_FALSE(peli.naytto.nimiikkuna.jatka.nakyva);
  EXPECT_EQ(peli.naytto.nimiikkuna.jatkettava, "");
  peli.automaattikansio.clear();
  naytaNimiIkkuna(peli);
  EXPECT_FALSE(peli.naytto.nimiikkuna.jatka.nakyva);
}

// A newest autosave that will not load gives way to the one written before it.
TEST_F(Automaattitallennus, RikkinainenUusinAntaaTilaaEdelliselle) {
  pelaaKuukausia(peli, esitys, 1);
  ASSERT_EQ(uusinAutomaattitallennus(kansio.string()), tiedosto(2).string());
  fs::resize_file(tiedosto(2), 3044);

  KyselynMuistava uusiEsitys;
  Peli uusi{testiluettelot(), uusiEsitys, 3};
  kytkePelinkulku(uusi);
  uusi.automaattikansio = kansio.string();
  naytaNimiIkkuna(uusi);
  EXPECT_TRUE(uusi.naytto.nimiikkuna.jatka.nakyva);
  EXPECT_EQ(uusi.naytto.nimiikkuna.jatkettava, "Örkit, Tammikuu 900 AD");
  nimiIkkunanNappi(uusi, NimiIkkunanNappi::Jatka);
  EXPECT_EQ(uusi.naytto.ikkuna, Ikkuna::Paa);
  EXPECT_EQ(uusi.maailma.kuukausi, 1);
}

struct Rikottu {
  const char* nimi;
  std::function<void(const fs::path& uusin)> riko;
};

class RikottuAutomaattitallennus : public Automaattitallennus,
                                   public ::testing::WithParamInterface<Rikottu> {};

// The only autosave broken after the title window offered it: the usual error, the
// title window stays and offers "Jatka" no more.
TEST_P(RikottuAutomaattitallennus, VirheJaNimiIkkunaJaa) {
  pelaaKuukausia(peli, esitys, 0);
  KyselynMuistava uusiEsitys;
  Peli uusi{testiluettelot(), uusiEsitys, 3};
  kytkePelinkulku(uusi);
  uusi.automaattikansio = kansio.string();
  naytaNimiIkkuna(uusi);
  ASSERT_TRUE(uusi.naytto.nimiikkuna.jatka.nakyva);
  GetParam().riko(tiedosto(1));

  vahdittu<bool>(tiedosto(1), [&uusi] {
    nimiIkkunanNappi(uusi, NimiIkkunanNappi::Jatka);
    return true;
  });
  EXPECT_EQ(uusiEsitys.tekstitLajia(Laji::Viesti),
            std::vector<std::string>{"Tiedoston avauksessa tapahtui virhe!"});
  EXPECT_EQ(uusi.naytto.ikkuna, Ikkuna::Nimi);
  EXPECT_FALSE(uusi.maailma.kaynnissa);
  EXPECT_FALSE(uusi.naytto.nimiikkuna.jatka.nakyva);
}

INSTANTIATE_TEST_SUITE_P(Automaattitallennus, RikottuAutomaattitallennus,
                         ::testing::Values(Rikottu{"Katkaistu",
                                                   [](const fs::path& p) { fs::resize_file(p, 3044); }},
                                           Rikottu{"Poistettu", [](const fs::path& p) { fs::remove(p); }},
                                           Rikottu{"Fifo",
                                                   [](const fs::path& p) {
                                                     fs::remove(p);
                                                     ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
                                                   }}),
                         [](const auto& tieto) { return std::string{tieto.param.nimi}; });

}  // namespace
}  // namespace ulvera
