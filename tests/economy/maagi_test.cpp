// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/maagi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "../sivut/lomakekehys.h"
#include "calendar/kaupunki.h"
#include "sivut/lomake.h"
#include "core/teksti.h"
#include "economy/kauppa_lista.h"
#include "magic/loitsukirja.h"
#include "kulku/komennot.h"
#include "../ui/nakyva.h"

namespace ulvera {
namespace {

using Laji = SkriptattuEsitys::Laji;
using Loitsupaikat = std::array<std::array<int16_t, 3>, 5>;

// Spell numbers; the mage's list row of a spell is its number minus one, so Synkkä Tuomio is row
// 5.
constexpr int16_t haava = 1;
constexpr int16_t valovasama = 3;
constexpr int16_t jaatava_polte = 4;
constexpr int16_t turjake = 5;
constexpr int16_t synkka_tuomio = 6;
constexpr int16_t loitsutuho = 26;

// Borin of the human team at the mage.
class Maagi : public Lomakekehys {
 protected:
  // Only the sheet is opened; each test enters the mage or the menu itself.
  Maagi() { naytaLomake(peli, oma, 1); }

  Joukkue& omat() { return peli.maailma.joukkueet[oma]; }
  Gladiaattori& borin() { return glad(oma, 1); }

  // Clears every slot and fills from slot 1 (slot 0 stays empty), each as {0, spell, 30 + spell},
  // so Turjake (5) gets a skill of 35.
  void osaa(std::initializer_list<int16_t> loitsut) {
    borin().loitsut = {};
    int16_t paikka = 1;
    for (int16_t l : loitsut) borin().loitsut[paikka++] = {0, l, static_cast<int16_t>(30 + l)};
  }
};

TEST_F(Maagi, KaupungistaAukeaaLoitsulista) {
  cityNappi(peli, kaupunginnappi::maagi);
  const Listapaneeli& lista = peli.naytto.lista;
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Maagi);
  EXPECT_EQ(peli.naytto.paneeli, Paneeli::Lista);
  EXPECT_EQ(lista.saalis, "MAAGI");
  EXPECT_EQ(peli.naytto.teksti,
            "Gladiaattori voi halutessaan unohtaa opettelemansa loitsun (Gladiaattori-menu).");
  EXPECT_EQ(lista.valittu_rivi, -1);
  // The buy button is enabled even before a row is chosen; pressing it then gives the "choose
  // first" message.
  EXPECT_EQ(lista.kauppab[ostonappi].teksti, "Osta valittu loitsu");
  EXPECT_TRUE(lista.kauppab[ostonappi].kaytossa);
  EXPECT_FALSE(lista.kauppab[tietonappi].nakyva);
  EXPECT_EQ(lista.kauppab[kaupan_poistumisnappi].teksti, "Pois");
  for (std::size_t i = kategorianapit_alkaen; i < lista.kauppab.size(); ++i)
    EXPECT_FALSE(lista.kauppab[i].nakyva);

  EXPECT_EQ(lista.kauppaselo, "LOITSUN NIMI                TYYPPI              HINTA");
  // One row per spell, 46 in all, each at its number minus one.
  ASSERT_EQ(lista.kauppalista.size(), 46U);
  EXPECT_EQ(lista.kauppalista[synkka_tuomio - 1], "Synkkä Tuomio               Hyökkäys            600");
  EXPECT_EQ(lista.kauppalista[loitsutuho - 1], "Loitsutuho                  Poista taikuus      200");
  EXPECT_EQ(lista.kauppalista[45], "Tosi Kirous                 Kirous              400");

  listanNappi(peli, kaupan_poistumisnappi);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Kaupunki);
}

TEST_F(Maagi, IlmanGladiaattoreitaMaagiEiAukea) {
  // The team tyhja has no gladiators, so the mage refuses with one message.
  peli.maailma.nykyjoukkue = tyhja;
  cityNappi(peli, kaupunginnappi::maagi);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Kaupunki);
  EXPECT_EQ(esitys.tekstitLajia(Laji::Viesti),
            std::vector<std::string>{"Joukkueessasi ei ole yhtään gladiaattoria."});
}

TEST_F(Maagi, RivinValintaKertooLoitsusta) {
  cityNappi(peli, kaupunginnappi::maagi);
  // Choosing a row shows that spell's info, and the info button shows the same text again without
  // opening any box.
  listanRiviValittu(peli, loitsutuho - 1);
  EXPECT_EQ(peli.naytto.teksti, loitsunTiedotTeksti(peli.luettelot, loitsutuho));
  peli.naytto.teksti.clear();
  listanNappi(peli, tietonappi);
  EXPECT_EQ(peli.naytto.teksti, loitsunTiedotTeksti(peli.luettelot, loitsutuho));
  EXPECT_TRUE(esitys.tapahtumat.empty());
}

// Every refusal is one box and leaves money, spells and skills as they were.
TEST_F(Maagi, OstonKieltaytymiset) {
  struct Tapaus {
    const char* nimi;
    int rivi;  // -1: nothing selected yet
    std::initializer_list<int16_t> osaa;
    int16_t sankari;
    int32_t rahat;
    Laji laji;
    std::string teksti;
  };
  // The four-spell case selects row 0, Haava, which Borin also knows, yet the slot limit is the
  // message shown; 599 is one short of Synkkä Tuomio's 600.
  const Tapaus tapaukset[] = {
      {"ei valintaa", -1, {}, 0, 1500, Laji::Viesti, "Valitse ensin listasta loitsu, jonka haluat ostaa."},
      {"sankari",
       0,
       {},
       1,
       1500,
       Laji::Viesti,
       "Borin on legendaarinen sankari, eikä tarvitse uusia loitsuja."},
      {"neljä loitsua, osattukin",
       0,
       {haava, 2, valovasama, turjake},
       0,
       1500,
       Laji::Viesti,
       "Gladiaattori voi osata korkeintaan 4 loitsua."},
      {"osaa ennestään", 2, {haava, valovasama}, 0, 1500, Laji::Viesti, "Borin osaa loitsun ennestään!"},
      {"rahat eivät riitä", synkka_tuomio - 1, {}, 0, 599, Laji::Viesti, "Rahat eivät riitä."},
      {"vastaus ei",
       synkka_tuomio - 1,
       {},
       0,
       600,
       Laji::Kysymys,
       "Haluaako Borin ostaa loitsun nimeltä Synkkä Tuomio hintaan 600 kr?"},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    esitys.tapahtumat.clear();
    osaa(t.osaa);
    borin().sankari = t.sankari;
    omat().rahat = t.rahat;
    cityNappi(peli, kaupunginnappi::maagi);
    if (t.rivi >= 0) listanRiviValittu(peli, t.rivi);
    const Joukkue ennen = omat();
    // A "no" is queued for every case, but only the last reaches the question; clearing afterwards
    // keeps an unused answer out of the next case.
    esitys.kyllaEi.push_back(false);
    listanNappi(peli, ostonappi);
    esitys.kyllaEi.clear();
    ASSERT_EQ(esitys.tapahtumat.size(), 1U);
    EXPECT_EQ(esitys.tapahtumat[0].laji, t.laji);
    EXPECT_EQ(esitys.tapahtumat[0].teksti, t.teksti);
    EXPECT_EQ(omat(), ennen);
  }
}

// Exactly 600 buys Synkkä Tuomio and leaves 0, putting it in slot 2, right after Haava in slot 1,
// with a skill of at least 1.
TEST_F(Maagi, OstoKaikillaRahoillaSeuraavaanPaikkaan) {
  osaa({haava});
  omat().rahat = 600;
  cityNappi(peli, kaupunginnappi::maagi);
  listanRiviValittu(peli, synkka_tuomio - 1);
  esitys.kyllaEi.push_back(true);
  listanNappi(peli, ostonappi);
  EXPECT_EQ(omat().rahat, 0);
  EXPECT_EQ(borin().loitsut[1][1], haava);
  EXPECT_EQ(borin().loitsut[2][1], synkka_tuomio);
  EXPECT_GE(borin().loitsut[2][2], 1);
  EXPECT_EQ(peli.naytto.teksti, "Borin osti loitsun nimeltä Synkkä Tuomio.");
  EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.tekstit[2], "Rahat 0 kr");
  // The sheet's spell buttons start at slot 1, so index 1 shows slot 2; the header shows the new
  // money.
  EXPECT_EQ(nakyvaNaytto(peli).lomake.loitsunamiska[1].teksti,
            "Synkkä Tuomio (" + luku(borin().loitsut[2][2]) + ")");
}

// 9 + (mana - 10) + d11 + race bonus + 10: a Velho with mana 20 casting attack spells.
TEST_F(Maagi, AloitustaitoVelholleJaKatto) {
  Gladiaattori& g = borin();
  g.rotu = rotunro::velho;
  g.mana = 20;
  // The asserted attack bonus of 10 gives 9 + 10 + d11 + 10 + 10 = 39 + d11, so 400 draws should
  // span 40 to 50.
  ASSERT_EQ(peli.luettelot.rodut[rotunro::velho].loitsulisa[tyyppi_hyokkays], 10);
  std::vector<int16_t> taidot;
  for (int i = 0; i < 400; ++i) taidot.push_back(aloitusTaito(peli, oma, 1, haava));
  EXPECT_EQ(*std::min_element(taidot.begin(), taidot.end()), 40);
  EXPECT_EQ(*std::max_element(taidot.begin(), taidot.end()), 50);

  // Mana 80 pushes every draw above the cap, so each result is maksimikyky.
  g.mana = 80;
  for (int i = 0; i < 50; ++i) EXPECT_EQ(aloitusTaito(peli, oma, 1, haava), maksimikyky);
}

// Removing a slot shifts the later slots down one and empties the last; removing the only spell
// leaves all five slots empty.
TEST_F(Maagi, PoistoTiivistaaPaikat) {
  struct Tapaus {
    const char* nimi;
    std::initializer_list<int16_t> osaa;
    int16_t poistettava;
    Loitsupaikat jaljella;
  };
  const Tapaus tapaukset[] = {
      {"ensimmäinen kolmesta",
       {valovasama, jaatava_polte, turjake},
       1,
       {{{}, {0, jaatava_polte, 34}, {0, turjake, 35}, {}, {}}}},
      {"keskimmäinen neljästä",
       {haava, valovasama, jaatava_polte, turjake},
       2,
       {{{}, {0, haava, 31}, {0, jaatava_polte, 34}, {0, turjake, 35}, {}}}},
      {"viimeinen", {haava, valovasama}, 2, {{{}, {0, haava, 31}, {}, {}, {}}}},
      {"ainoa", {haava}, 1, {}},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    osaa(t.osaa);
    poistaLoitsu(borin(), t.poistettava);
    EXPECT_EQ(borin().loitsut, t.jaljella);
  }
}

TEST_F(Maagi, UnohdaLoitsuValikostaJaOstaUusiPerään) {
  osaa({valovasama, jaatava_polte, turjake});
  // Choice 1 picks the first spell listed, Valovasama.
  esitys.valinnat.push_back(1);
  valikkokomento(peli, Komento::UnohdaLoitsu);
  ASSERT_EQ(esitys.tapahtumat.size(), 1U);
  EXPECT_EQ(esitys.tapahtumat[0].laji, Laji::Valinta);
  EXPECT_EQ(esitys.tapahtumat[0].otsikko, "VALITSE UNOHDETTAVA LOITSU");
  EXPECT_EQ(esitys.tapahtumat[0].teksti, "Valovasama\nJäätävä Polte\nTurjake\nPERUUTUS");
  EXPECT_EQ(borin().loitsut, (Loitsupaikat{{{}, {0, jaatava_polte, 34}, {0, turjake, 35}, {}, {}}}));
  // Forgetting costs nothing, and the sheet's first spell button now shows what moved into slot 1.
  EXPECT_EQ(omat().rahat, 1500);  // forgetting is free
  EXPECT_EQ(nakyvaNaytto(peli).lomake.loitsunamiska[0].teksti, "Jäätävä Polte (34)");

  cityNappi(peli, kaupunginnappi::maagi);
  listanRiviValittu(peli, haava - 1);
  esitys.kyllaEi.push_back(true);
  // Haava goes into slot 3, the first free slot after the shift, giving three spells.
  listanNappi(peli, ostonappi);
  EXPECT_EQ(borin().loitsut[3][1], haava);
  EXPECT_EQ(loitsujenMaara(borin()), 3);
}

TEST_F(Maagi, UnohtamisenKieltaytymisetJaPeruutus) {
  struct Tapaus {
    const char* nimi;
    std::initializer_list<int16_t> osaa;
    int16_t sankari;
    int valinta;
    Laji laji;
    std::string teksti;
  };
  // Without spells or as a hero, Borin refuses with a message before any list; valinta_peruuta
  // picks PERUUTUS, so the list is shown but no spell is removed.
  const Tapaus tapaukset[] = {
      {"ei loitsuja", {}, 0, 1, Laji::Viesti, "Borin ei osaa yhtään loitsua."},
      {"sankari",
       {haava},
       1,
       1,
       Laji::Viesti,
       "Borin on LEGENDAARINEN SANKARI, eikä suostu unohtamaan loitsujaan."},
      {"peruutus", {haava, turjake}, 0, valinta_peruuta, Laji::Valinta, "Haava\nTurjake\nPERUUTUS"},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    esitys.tapahtumat.clear();
    osaa(t.osaa);
    borin().sankari = t.sankari;
    const Joukkue ennen = omat();
    esitys.valinnat = {t.valinta};
    valikkokomento(peli, Komento::UnohdaLoitsu);
    esitys.valinnat.clear();
    ASSERT_EQ(esitys.tapahtumat.size(), 1U);
    EXPECT_EQ(esitys.tapahtumat[0].laji, t.laji);
    EXPECT_EQ(esitys.tapahtumat[0].teksti, t.teksti);
    EXPECT_EQ(omat(), ennen);
  }
}

}  // namespace
}  // namespace ulvera
