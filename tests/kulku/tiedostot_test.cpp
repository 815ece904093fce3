// SPDX-License-Identifier: GPL-3.0-or-later
// Save files on disk: a name that is no regular file is refused at once, never
// waited on; a save goes through a file of its own, so nothing planted beside the
// target is followed or overwritten, the target keeps its permissions, any name
// the file system takes can be saved, and a failed write leaves the old file.

#include "kulku/tiedostot.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "kulku/tallennus.h"
#include "tallennus_kehys.h"
#include "tiedostokehys.h"

namespace ulvera {
namespace {

namespace fs = std::filesystem;

void kirjoitaTeksti(const fs::path& polku, const std::string& teksti) { std::ofstream{polku} << teksti; }

std::string sisalto(const fs::path& polku) {
  std::ifstream tiedosto{polku};
  return {std::istreambuf_iterator<char>{tiedosto}, std::istreambuf_iterator<char>{}};
}

Tallennusdata tavut(uint8_t alku) {
  Tallennusdata data(tallennuksen_koko);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(alku + i);
  return data;
}

void teePistoke(const fs::path& polku) {
  const int pistoke = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(pistoke, 0);
  sockaddr_un osoite{};
  osoite.sun_family = AF_UNIX;
  ASSERT_LT(polku.native().size(), sizeof osoite.sun_path);
  std::strncpy(osoite.sun_path, polku.c_str(), sizeof osoite.sun_path - 1);
  const int sidottu = ::bind(pistoke, reinterpret_cast<const sockaddr*>(&osoite), sizeof osoite);
  ::close(pistoke);
  ASSERT_EQ(sidottu, 0) << std::strerror(errno);
}

class Tiedostot : public ::testing::Test {
 protected:
  void SetUp() override { kansio = testinKansio("ulvera_tiedostot"); }
  void TearDown() override { fs::remove_all(kansio); }

  fs::path kansio;
};

struct Erikoinen {
  const char* nimi;
  // Makes the special file in the folder and gives its path.
  std::function<fs::path(const fs::path& kansio)> tee;
};

class Erikoistiedosto : public Tiedostot, public ::testing::WithParamInterface<Erikoinen> {};

// Read directly and opened as a file given to the program: refused at once, with
// the usual error and the game as it was.
TEST_P(Erikoistiedosto, HylataanOdottamatta) {
  const fs::path polku = GetParam().tee(kansio);
  ASSERT_FALSE(HasFatalFailure());
  const auto luettu =
      vahdittu<std::optional<Tallennusdata>>(polku, [&] { return lueTallennus(polku.string()); });
  EXPECT_EQ(luettu, std::nullopt);

  SkriptattuEsitys esitys;
  Peli peli{testiluettelot(), esitys, 1};
  EXPECT_FALSE(vahdittu<bool>(polku, [&] { return avaaPolusta(peli, polku.string()); }));
  EXPECT_EQ(esitys.tekstitLajia(SkriptattuEsitys::Laji::Viesti),
            std::vector<std::string>{"Tiedoston avauksessa tapahtui virhe!"});
  EXPECT_FALSE(peli.maailma.kaynnissa);
}

INSTANTIATE_TEST_SUITE_P(Tiedostot, Erikoistiedosto,
                         ::testing::Values(Erikoinen{"Fifo",
                                                     [](const fs::path& k) {
                                                       EXPECT_EQ(::mkfifo((k / "putki.UL5").c_str(), 0600),
                                                                 0);
                                                       return k / "putki.UL5";
                                                     }},
                                           Erikoinen{"Kansio",
                                                     [](const fs::path& k) {
                                                       fs::create_directory(k / "kansio.UL5");
                                                       return k / "kansio.UL5";
                                                     }},
                                           Erikoinen{"Laite",
                                                     [](const fs::path&) { return fs::path{"/dev/null"}; }},
                                           Erikoinen{"Pistoke",
                                                     [](const fs::path& k) {
                                                       teePistoke(k / "p.UL5");
                                                       return k / "p.UL5";
                                                     }}),
                         [](const auto& tieto) { return std::string{tieto.param.nimi}; });

struct Istutettu {
  const char* nimi;
  // Plants something at the name a save's temporary file once had.
  std::function<void(const fs::path& paikka, const fs::path& kansio)> istuta;
};

class IstutettuNimi : public Tiedostot, public ::testing::WithParamInterface<Istutettu> {};

// What lies at a name, told apart well enough to see any change.
std::string kuvaus(const fs::path& polku) {
  if (fs::is_symlink(polku)) return "linkki " + fs::read_symlink(polku).string();
  if (fs::is_directory(polku)) return "kansio " + std::to_string(nimetKansiossa(polku).size());
  return "tiedosto " + sisalto(polku);
}

// Whatever lies beside the target is neither written through, reused nor in the
// way, and stays as it was.
TEST_P(IstutettuNimi, EiOhjaaEikaEstaTallennusta) {
  const fs::path kohde = kansio / "peli.UL5";
  const fs::path paikka = kansio / "peli.UL5.tmp";
  kirjoitaTeksti(kansio / "muu.txt", "ei saa muuttua");
  GetParam().istuta(paikka, kansio);
  const auto ennen = nimetKansiossa(kansio);
  const std::string istutettu = kuvaus(paikka);

  ASSERT_TRUE(kirjoitaTallennus(kohde.string(), tavut(1)));
  ASSERT_TRUE(kirjoitaTallennus(kohde.string(), tavut(2)));
  EXPECT_EQ(lueTallennus(kohde.string()), tavut(2));
  EXPECT_EQ(sisalto(kansio / "muu.txt"), "ei saa muuttua");
  EXPECT_EQ(kuvaus(paikka), istutettu);
  auto jalkeen = ennen;
  jalkeen.insert("peli.UL5");
  EXPECT_EQ(nimetKansiossa(kansio), jalkeen);  // no eiole.txt made through a link
}

INSTANTIATE_TEST_SUITE_P(
    Tiedostot, IstutettuNimi,
    ::testing::Values(
        Istutettu{"Linkki", [](const fs::path& p, const fs::path&) { fs::create_symlink("muu.txt", p); }},
        Istutettu{"LinkkiTyhjaan",
                  [](const fs::path& p, const fs::path& k) { fs::create_symlink(k / "eiole.txt", p); }},
        Istutettu{"VanhaTiedosto", [](const fs::path& p, const fs::path&) { kirjoitaTeksti(p, "vanha"); }},
        Istutettu{"Kansio",
                  [](const fs::path& p, const fs::path&) { fs::create_directories(p / "sisalla"); }}),
    [](const auto& tieto) { return std::string{tieto.param.nimi}; });

struct Oikeudet {
  const char* nimi;
  std::optional<fs::perms> ennen;  // nothing: no target yet
  mode_t umaski;
  fs::perms odotettu;
};

class Tiedostooikeudet : public Tiedostot, public ::testing::WithParamInterface<Oikeudet> {};

TEST_P(Tiedostooikeudet, KohteenOikeudetSailyvat) {
  const Oikeudet& tapaus = GetParam();
  const fs::path kohde = kansio / "peli.UL5";
  if (tapaus.ennen) {
    kirjoitaTeksti(kohde, "vanha");
    fs::permissions(kohde, *tapaus.ennen);
  }
  const mode_t aiempi = ::umask(tapaus.umaski);
  const bool kirjoitettu = kirjoitaTallennus(kohde.string(), tavut(3));
  ::umask(aiempi);
  ASSERT_TRUE(kirjoitettu);
  EXPECT_EQ(fs::status(kohde).permissions() & fs::perms::all, tapaus.odotettu);
}

INSTANTIATE_TEST_SUITE_P(Tiedostot, Tiedostooikeudet,
                         ::testing::Values(Oikeudet{"Uusi022", std::nullopt, 022, fs::perms{0644}},
                                           Oikeudet{"Uusi077", std::nullopt, 077, fs::perms{0600}},
                                           Oikeudet{"Vanha0640", fs::perms{0640}, 022, fs::perms{0640}},
                                           Oikeudet{"Vanha0600Umaski0", fs::perms{0600}, 0, fs::perms{0600}},
                                           Oikeudet{"Vanha0664", fs::perms{0664}, 077, fs::perms{0664}}),
                         [](const auto& tieto) { return std::string{tieto.param.nimi}; });

// The longest name the file system takes: a temporary name made by lengthening it
// could never be created.
TEST_F(Tiedostot, PisinNimiTallentuu) {
  const long pisin = ::pathconf(kansio.c_str(), _PC_NAME_MAX);
  ASSERT_GE(pisin, 250);
  const fs::path kohde = kansio / (std::string(static_cast<std::size_t>(pisin) - 4, 'a') + ".UL5");
  ASSERT_TRUE(kirjoitaTallennus(kohde.string(), tavut(4)));
  ASSERT_TRUE(kirjoitaTallennus(kohde.string(), tavut(5)));
  EXPECT_EQ(lueTallennus(kohde.string()), tavut(5));
  EXPECT_EQ(nimetKansiossa(kansio), std::set<std::string>{kohde.filename().string()});
}

// A target that cannot be replaced, and a disk that takes only part of the file:
// the old target stays as it was and nothing is left beside it.
TEST_F(Tiedostot, EpaonnistunutKirjoitusEiJataJalkia) {
  const fs::path kansioKohde = kansio / "kansio.UL5";
  fs::create_directories(kansioKohde / "sisalla");
  EXPECT_FALSE(kirjoitaTallennus(kansioKohde.string(), tavut(6)));
  EXPECT_TRUE(fs::is_directory(kansioKohde / "sisalla"));

  const fs::path kohde = kansio / "peli.UL5";
  ASSERT_TRUE(kirjoitaTallennus(kohde.string(), tavut(7)));
  rlimit ennen{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &ennen), 0);
  rlimit pieni = ennen;
  pieni.rlim_cur = 1000;
  const auto signaali = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &pieni), 0);
  const bool kirjoitettu = kirjoitaTallennus(kohde.string(), tavut(8));
  ::setrlimit(RLIMIT_FSIZE, &ennen);
  std::signal(SIGXFSZ, signaali);
  EXPECT_FALSE(kirjoitettu);
  EXPECT_EQ(lueTallennus(kohde.string()), tavut(7));
  EXPECT_EQ(nimetKansiossa(kansio), (std::set<std::string>{"kansio.UL5", "peli.UL5"}));
}

}  // namespace
}  // namespace ulvera
