// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading through the file dialogs: the messages, a saved game that
// comes back whole with everything rebuilt, bad files that change nothing, and
// the entries refused while the month's matches run.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <string>

#include "calendar/cup_polku.h"
#include "calendar/kaupunki.h"
#include "kulku/tallennus.h"
#include "tallennus_kehys.h"
#include "tiedostokehys.h"
#include "kulku/komennot.h"
#include "../ui/nakyva.h"

namespace ulvera {
namespace {

namespace fs = std::filesystem;

using Laji = SkriptattuEsitys::Laji;

class Tallennus : public ::testing::Test {
 protected:
  void SetUp() override {
    kansio = testinKansio("ulvera_tallennus");
    polku = (kansio / "peli.UL5").string();
  }
  void TearDown() override { fs::remove_all(kansio); }

  void pelaa() {
    pelaaKuukausia(peli, esitys, 3);
    esitys.tapahtumat.clear();
  }

  void tallennaTiedostoon(const std::string& kohde) {
    esitys.tiedostot.push_back(kohde);
    tallenna(peli);
  }

  void kirjoita(const Tallennusdata& data) { ASSERT_TRUE(kirjoitaTallennus(polku, data)); }

  std::vector<std::string> viestit() const { return esitys.tekstitLajia(Laji::Viesti); }

  fs::path kansio;
  std::string polku;
  KyselynMuistava esitys;
  Peli peli{testiluettelot(), esitys, 11};
};

TEST_F(Tallennus, TallennettuPeliPalaaSamanaJaJohdetutRakennetaanUudelleen) {
  pelaa();
  tallennaTiedostoon(polku);
  EXPECT_EQ(peli.naytto.teksti, "Tilanne on talletettu.");
  EXPECT_EQ(fs::file_size(polku), 70012U);
  EXPECT_EQ(nimetKansiossa(kansio), (std::set<std::string>{"peli.UL5", "peli.UL5H"}));
  const Maailma tallennettu = peli.maailma;

  // The game goes on and is then loaded back.
  peli.maailma.joukkueet[1].rahat += 5000;
  peli.maailma.vaikeus = vaikeus_mahdoton;
  peli.maailma.cupkaavio = {};
  peli.maailma.sarjapaikat = {};
  esitys.tiedostot.push_back(polku);
  ASSERT_TRUE(avaa(peli));

  const Maailma& m = peli.maailma;
  EXPECT_EQ(tallennettavaOsa(m), tallennettavaOsa(tallennettu));
  EXPECT_EQ(m.cupkaavio, tallennettu.cupkaavio);
  EXPECT_EQ(m.sarjapaikat, tallennettu.sarjapaikat);
  EXPECT_EQ(m.otteluohjelma, tallennettu.otteluohjelma);
  EXPECT_TRUE(m.kaynnissa);
  EXPECT_EQ(peli.naytto.teksti, "Tilanne on avattu.");
  EXPECT_FALSE(esitys.odotuskursoriPaalla);
  EXPECT_TRUE(peli.naytto.tila(Komento::VaikeusNormaali).rastitettu);
  EXPECT_FALSE(peli.naytto.tila(Komento::VaikeusMahdoton).rastitettu);
  EXPECT_EQ(peli.naytto.kaupunki.nappi(kaupunginnappi::lopetus).teksti,
            "Seuraava pelaaja / Aloita Taistelut");
}

// A game saved during the auction opens in the city; the turn waits at the inn
// for the team that held it, and nobody bids on the way.
TEST_F(Tallennus, HuutokauppaJatkuuSamastaKierroksestaJaVuorosta) {
  pelaa();
  ASSERT_EQ(peli.maailma.varvays, 1);
  ASSERT_EQ(peli.maailma.tarjousvuoro, peli.maailma.nykyjoukkue);
  const int16_t kierros = peli.maailma.tarjouskierros;
  tallennaTiedostoon(polku);
  const Maailma tallennettu = peli.maailma;

  esitys.tiedostot.push_back(polku);
  ASSERT_TRUE(avaa(peli));
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Kaupunki);
  EXPECT_EQ(peli.maailma.tarjouskierros, kierros);
  EXPECT_EQ(peli.maailma.varvattavat, tallennettu.varvattavat);
  EXPECT_EQ(peli.naytto.teksti, "Tilanne on avattu.");

  cityNappi(peli, kaupunginnappi::majatalo);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Huutokauppa);
  EXPECT_TRUE(peli.naytto.lista.kauppab[0].kaytossa);
}

// A file whose bidding turn lies with a computer team: it waits for the players to
// give up the rest of the auction rather than bidding the moment the file opens.
TEST_F(Tallennus, TietokoneenVuoroaEiPelataAvatessa) {
  pelaa();
  Maailma& m = peli.maailma;
  ASSERT_EQ(m.varvays, 1);
  int16_t tietokone = 1;
  while (m.joukkueet[tietokone].tietokone == 0) ++tietokone;
  m.tarjousvuoro = tietokone;
  tallennaTiedostoon(polku);
  const Maailma tallennettu = m;

  esitys.tiedostot.push_back(polku);
  ASSERT_TRUE(avaa(peli));
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Kaupunki);
  EXPECT_EQ(m.tarjousvuoro, tietokone);
  EXPECT_EQ(m.varvattavat, tallennettu.varvattavat);
  EXPECT_EQ(m.joukkueet[tietokone].rahat, tallennettu.joukkueet[tietokone].rahat);
}

// "Avaa..." returns to the resting state first: cancelled at the inn, the sheet
// is back on the own team's gladiator.
TEST_F(Tallennus, AvaaValikostaPalaaEnsinLepotilaan) {
  pelaa();
  ASSERT_EQ(peli.vuoro.koodi, Ruutu::Huutokauppa);
  ASSERT_EQ(peli.naytto.lomake_joukkue, 0);  // the recruit on the sheet
  valikkokomento(peli, Komento::Avaa);
  EXPECT_EQ(peli.naytto.teksti, "Tilannetta ei avattu.");
  EXPECT_EQ(peli.naytto.lomake_joukkue, peli.maailma.nykyjoukkue);
  EXPECT_EQ(peli.naytto.lomake_glad, peli.maailma.nykyglad);
}

// A loaded game starts its screens afresh: no team inspected, no shop list category
// of the game before.
TEST_F(Tallennus, AvattuPeliEiPeriKatselua) {
  pelaa();
  tallennaTiedostoon(polku);
  peli.naytto.katseltava = 5;
  peli.naytto.kauppatila = 8;
  ASSERT_TRUE(avaaPolusta(peli, polku));
  EXPECT_EQ(peli.naytto.katseltava, 0);
  EXPECT_EQ(peli.naytto.kauppatila, 0);
}

TEST_F(Tallennus, DialogitJaPeruutukset) {
  pelaa();
  const Maailma ennen = peli.maailma;
  tallenna(peli);  // no answer: the dialog is cancelled
  ASSERT_TRUE(esitys.viimeisin.has_value());
  EXPECT_EQ(esitys.viimeisin->otsikko, "Tallenna nimellä...");
  EXPECT_EQ(esitys.viimeisin->oletuspaate, "UL5");
  EXPECT_EQ(esitys.viimeisin->suodatin, "Ulvera 5 tallennustiedosto (*.UL5)|*.UL5");
  EXPECT_EQ(peli.naytto.teksti, "Tilannetta ei talletettu.");
  EXPECT_TRUE(fs::is_empty(kansio));

  EXPECT_FALSE(avaa(peli));
  EXPECT_EQ(esitys.viimeisin->otsikko, "Avaa tilanne");
  EXPECT_EQ(esitys.viimeisin->oletuspaate, "UL5");
  EXPECT_EQ(esitys.viimeisin->suodatin, "Ulvera 5 tallennustiedosto (*.UL5)|*.UL5");
  EXPECT_EQ(peli.naytto.teksti, "Tilannetta ei avattu.");
  EXPECT_TRUE(viestit().empty());
  // Saving copies the bracket into the teams' cup fields; nothing else changes.
  EXPECT_EQ(tallennettavaOsa(peli.maailma).kuukausi, ennen.kuukausi);
  EXPECT_EQ(peli.maailma.varvattavat, ennen.varvattavat);
  EXPECT_EQ(peli.maailma.cupkaavio, ennen.cupkaavio);
}

TEST_F(Tallennus, EpaonnistunutTallennusEiKoskeVanhaanTiedostoon) {
  pelaa();
  fs::create_directories(kansio / "kansio.UL5" / "sisalla");  // a target that cannot be replaced
  tallennaTiedostoon((kansio / "kansio.UL5").string());
  EXPECT_EQ(viestit(), std::vector<std::string>{"Tiedoston tallennuksessa tapahtui virhe!"});
  EXPECT_EQ(peli.naytto.teksti, "Tilannetta ei talletettu.");
  EXPECT_TRUE(fs::is_directory(kansio / "kansio.UL5" / "sisalla"));
  EXPECT_EQ(nimetKansiossa(kansio), std::set<std::string>{"kansio.UL5"});
  EXPECT_FALSE(esitys.odotuskursoriPaalla);

  tallennaTiedostoon((kansio / "puuttuu" / "peli.UL5").string());
  EXPECT_EQ(viestit().size(), 2U);
}

struct Rikkinainen {
  std::string nimi;
  std::function<void(Tallennusdata&)> muuta;
};

// The words of gladiator 1 of team 2 and of the state carrier in a file.
constexpr std::size_t toisenJoukkueenEka = 3044 + 34 + 292;
constexpr std::size_t poolinLkm = 16 * 3044 + 24;

void asetaSana(Tallennusdata& d, std::size_t kohta, int16_t arvo) {
  d[kohta] = static_cast<uint8_t>(arvo & 0xFF);
  d[kohta + 1] = static_cast<uint8_t>((arvo >> 8) & 0xFF);
}

class RikkinainenTiedosto : public Tallennus, public ::testing::WithParamInterface<Rikkinainen> {};

TEST_P(RikkinainenTiedosto, EiMuutaKaynnissaOlevaaPelia) {
  pelaa();
  Tallennusdata data = koodaaTallennus(peli.maailma);
  GetParam().muuta(data);
  kirjoita(data);
  const Maailma ennen = peli.maailma;
  const Ruutu koodi = peli.vuoro.koodi;

  esitys.tiedostot.push_back(polku);
  EXPECT_FALSE(avaa(peli));
  EXPECT_EQ(viestit(), std::vector<std::string>{"Tiedoston avauksessa tapahtui virhe!"});
  EXPECT_EQ(peli.naytto.teksti, "Tilannetta ei avattu.");
  EXPECT_FALSE(esitys.odotuskursoriPaalla);
  EXPECT_EQ(peli.maailma, ennen);
  EXPECT_EQ(peli.vuoro.koodi, koodi);
}

INSTANTIATE_TEST_SUITE_P(
    Tallennus, RikkinainenTiedosto,
    ::testing::Values(Rikkinainen{"Lyhyempi", [](Tallennusdata& d) { d.resize(d.size() - 2); }},
                      Rikkinainen{"Pidempi", [](Tallennusdata& d) { d.push_back(0); }},
                      Rikkinainen{"Tyhja", [](Tallennusdata& d) { d.clear(); }},
                      Rikkinainen{"Rotu36", [](Tallennusdata& d) { asetaSana(d, toisenJoukkueenEka + 4, 36); }},
                      Rikkinainen{"Lkm10", [](Tallennusdata& d) { asetaSana(d, 3044 + 24, 10); }},
                      Rikkinainen{"Pooli21", [](Tallennusdata& d) { asetaSana(d, poolinLkm, 21); }},
                      Rikkinainen{"Loitsu47",
                                  [](Tallennusdata& d) { asetaSana(d, toisenJoukkueenEka + 146 + 2 * (5 + 1), 47); }}),
    [](const ::testing::TestParamInfo<Rikkinainen>& tieto) { return tieto.param.nimi; });

TEST_F(Tallennus, PuuttuvaTiedostoOnVirhe) {
  pelaa();
  const Maailma ennen = peli.maailma;
  esitys.tiedostot.push_back((kansio / "eiole.UL5").string());
  EXPECT_FALSE(avaa(peli));
  EXPECT_EQ(viestit(), std::vector<std::string>{"Tiedoston avauksessa tapahtui virhe!"});
  EXPECT_EQ(peli.maailma, ennen);
}

TEST_F(Tallennus, OttelujenAikanaKumpikaanEiAvaaDialogia) {
  pelaa();
  peli.vuoro.ottelut_kaynnissa = true;
  const Maailma ennen = peli.maailma;
  tallenna(peli);
  EXPECT_FALSE(avaa(peli));
  valikkokomento(peli, Komento::Tallenna);
  valikkokomento(peli, Komento::Avaa);
  EXPECT_TRUE(esitys.tekstitLajia(Laji::Tallennus).empty());
  EXPECT_TRUE(esitys.tekstitLajia(Laji::Avaus).empty());
  EXPECT_EQ(peli.maailma, ennen);
}

// Between a new game and its first month, and during the year end, there is no
// month that a load would accept.
TEST_F(Tallennus, KuukausiaNollaJaKolmetoistaEiTallenneta) {
  pelaa();
  for (const int16_t kuukausi : {int16_t{0}, int16_t{13}}) {
    peli.maailma.kuukausi = kuukausi;
    esitys.tiedostot.push_back(polku);
    tallenna(peli);
    EXPECT_TRUE(esitys.tekstitLajia(Laji::Tallennus).empty()) << kuukausi;
    EXPECT_FALSE(fs::exists(polku)) << kuukausi;
    esitys.tiedostot.clear();
  }
}

TEST_F(Tallennus, NimiIkkunastaAvattuPeliNayttaaPaaikkunan) {
  pelaa();
  tallennaTiedostoon(polku);
  const Maailma tallennettu = peli.maailma;

  KyselynMuistava uusiEsitys;
  Peli uusi{testiluettelot(), uusiEsitys, 3};
  uusiEsitys.tiedostot.push_back(std::nullopt);
  nimiIkkunanNappi(uusi, NimiIkkunanNappi::AvaaPeli);
  EXPECT_EQ(uusi.naytto.ikkuna, Ikkuna::Nimi);
  EXPECT_FALSE(uusi.maailma.kaynnissa);

  uusiEsitys.tiedostot.push_back(polku);
  nimiIkkunanNappi(uusi, NimiIkkunanNappi::AvaaPeli);
  EXPECT_EQ(uusi.naytto.ikkuna, Ikkuna::Paa);
  EXPECT_EQ(tallennettavaOsa(uusi.maailma), tallennettavaOsa(tallennettu));
  EXPECT_TRUE(uusi.naytto.tila(Komento::Tallenna).kaytossa);
  EXPECT_EQ(nakyvaNaytto(uusi).otsikkorivi.tekstit, nakyvaNaytto(peli).otsikkorivi.tekstit);
}

// A file given to the program opens without a dialog; one that will not load
// leaves the title window up with the error.
TEST_F(Tallennus, OhjelmalleAnnettuTiedostoAvataanIlmanDialogia) {
  pelaa();
  tallennaTiedostoon(polku);

  KyselynMuistava uusiEsitys;
  Peli uusi{testiluettelot(), uusiEsitys, 3};
  avaaNimiIkkunasta(uusi, (kansio / "eiole.UL5").string());
  EXPECT_EQ(uusi.naytto.ikkuna, Ikkuna::Nimi);
  EXPECT_FALSE(uusi.maailma.kaynnissa);
  EXPECT_EQ(uusiEsitys.tekstitLajia(Laji::Viesti), std::vector<std::string>{"Tiedoston avauksessa tapahtui virhe!"});

  avaaNimiIkkunasta(uusi, polku);
  EXPECT_EQ(uusi.naytto.ikkuna, Ikkuna::Paa);
  EXPECT_EQ(tallennettavaOsa(uusi.maailma), tallennettavaOsa(peli.maailma));
  EXPECT_TRUE(uusiEsitys.tekstitLajia(Laji::Avaus).empty());
}

TEST_F(Tallennus, ValikonKautta) {
  pelaa();
  esitys.tiedostot.push_back(polku);
  valikkokomento(peli, Komento::Tallenna);
  ASSERT_TRUE(fs::exists(polku));
  peli.maailma.joukkueet[1].rahat = -1;
  esitys.tiedostot.push_back(polku);
  valikkokomento(peli, Komento::Avaa);
  EXPECT_NE(peli.maailma.joukkueet[1].rahat, -1);
  EXPECT_EQ(peli.naytto.teksti, "Tilanne on avattu.");
}

}  // namespace
}  // namespace ulvera

namespace ulvera {
namespace {

// "Lopeta" asks only when quitting would lose something since the last save, load
// or autosave; "Ei" keeps the game running.
TEST_F(Tallennus, LopetaKysyyVainTallentamattomista) {
  struct Tapaus {
    const char* nimi;
    std::function<void()> ennen;
    bool kysyy;
  };
  const auto tallenna = [this] { tallennaTiedostoon(polku); };
  const auto muuta = [this] { peli.maailma.joukkueet[1].rahat += 1; };
  const std::vector<Tapaus> tapaukset = {
      {"uusi peli, ei tallennettu", [] {}, true},
      {"juuri tallennettu", tallenna, false},
      {"tallennettu ja rahaa muutettu", [&] { tallenna(); muuta(); }, true},
      {"juuri avattu",
       [&] {
         tallenna();
         muuta();
         esitys.tiedostot.push_back(polku);
         avaa(peli);
       },
       false},
  };
  pelaa();
  for (const auto& tapaus : tapaukset) {
    SCOPED_TRACE(tapaus.nimi);
    tapaus.ennen();
    esitys.tapahtumat.clear();
    esitys.kyllaEi = {false};
    valikkokomento(peli, Komento::Lopeta);
    EXPECT_EQ(esitys.tekstitLajia(Laji::Kysymys).size(), tapaus.kysyy ? 1U : 0U);
    EXPECT_EQ(peli.naytto.ohjelma_loppuu, !tapaus.kysyy);  // "Ei" keeps the game
    peli.naytto.ohjelma_loppuu = false;
    esitys.kyllaEi.clear();
  }
}

TEST_F(Tallennus, LopetaIlmanPeliaEiKysy) {
  valikkokomento(peli, Komento::Lopeta);
  EXPECT_TRUE(esitys.tekstitLajia(Laji::Kysymys).empty());
  EXPECT_TRUE(peli.naytto.ohjelma_loppuu);
}

}  // namespace
}  // namespace ulvera
