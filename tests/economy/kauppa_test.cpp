// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/kauppa.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../sivut/lomakekehys.h"
#include "calendar/kaupunki.h"
#include "sivut/lomake.h"
#include "core/teksti.h"
#include "economy/kauppa_lista.h"
#include "economy/varusteet.h"
#include "economy/varusteet_tiedot.h"
#include "kulku/komennot.h"
#include "../ui/nakyva.h"

namespace ulvera {
namespace {

using Laji = SkriptattuEsitys::Laji;

// The human team's first gladiator (Borin) in the shop, nothing on offer.
class Kauppa : public Lomakekehys {
 protected:
  // The month's offers are cleared, so every price is the list price unless a case sets an offer.
  Kauppa() {
    naytaLomake(peli, oma, 1);
    peli.maailma.kuukauden_tarjoukset.fill(0);
  }

  Joukkue& omat() { return peli.maailma.joukkueet[oma]; }
  Gladiaattori& borin() { return glad(oma, 1); }

  // Sets only Borin's melee slot: category and row within that category.
  void kanna(int16_t laji, int16_t rivi) {
    borin().lahiase_laji = laji;
    borin().lahiase = rivi;
  }

  // Buys list row `rivi` of the category with the button, answering the question.
  void osta(int16_t kategoria, int rivi, bool vastaus = true) {
    // The category opens first, then the yes/no answer is queued. The purchase question reads its
    // answer from kyllaEi.
    naytaKauppa(peli, kategoria);
    esitys.kyllaEi.push_back(vastaus);
    listanRiviValittu(peli, rivi);
    listanNappi(peli, ostonappi);
  }
};

// The sharp stick (spear row 1) is traded in for 30 against Tikari (sword row 1). Without the
// offer he pays 71 - 30 = 41; with the 10% offer, 64 - 30 = 34. On the offers list Tikari is row
// 1.
TEST_F(Kauppa, TeravaKeppiTikariinVaihdossa) {
  struct Tapaus {
    const char* nimi;
    int16_t tarjous;  // the month's sword offer
    int16_t kategoria;
    int rivi;
    int32_t maksaa;
    int16_t hinta;
  };
  const Tapaus tapaukset[] = {
      {"miekkalista", 0, laji_miekka, 0, 41, 71},
      {"miekkalista tarjouksella", 1, laji_miekka, 0, 34, 64},
      {"tarjouslista", 1, kauppa_tarjoukset, 1, 34, 64},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    esitys.tapahtumat.clear();
    kanna(laji_keihas, 1);
    omat().rahat = 1500;
    // Only the sword category gets the offer, so the spear's trade-in value is unaffected.
    peli.maailma.kuukauden_tarjoukset[laji_miekka] = t.tarjous;
    osta(t.kategoria, t.rivi);
    ASSERT_EQ(esitys.tapahtumat.size(), 1U);
    EXPECT_EQ(esitys.tapahtumat[0].laji, Laji::Kysymys);
    EXPECT_EQ(esitys.tapahtumat[0].otsikko, "Borin");
    EXPECT_EQ(
        esitys.tapahtumat[0].teksti,
        "Tikari maksaa" + muunna(t.hinta) +
            " kultarahaa.\n\nKauppias tarjoaa tavarasta nimeltä Terävä keppi vaihdossa 30 kultarahaa.\n\n"
            "Joutuisit maksamaan" +
            muunna(t.maksaa) + " kultarahaa.\n\nOstatko tavaran?");
    EXPECT_EQ(omat().rahat, 1500 - t.maksaa);
    // The new weapon replaces the old one in the melee slot. Tikari is row 1 of the sword list,
    // reached through list row 0.
    EXPECT_EQ(borin().lahiase_laji, laji_miekka);
    EXPECT_EQ(borin().lahiase, 1);
    EXPECT_EQ(peli.naytto.teksti, "Ostit tavaran nimeltä Tikari.");
    // The sheet's item button and the header's money show the purchase at once.
    EXPECT_EQ(nakyvaNaytto(peli).lomake.varustenappi[0].teksti, "Tikari");
    EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.tekstit[2], "Rahat" + muunna(1500 - t.maksaa) + " kr");
  }
}

TEST_F(Kauppa, HalvempiTavaraTuoRahaaJoukkueelle) {
  // Sword row 10 is worth more when sold than Tikari costs, so the trade ends with the merchant
  // paying.
  kanna(laji_miekka, 10);
  omat().rahat = 0;
  const int32_t hyvitys = myyntiarvo(peli.luettelot, laji_miekka, 10) - 71;
  // Guards the case: if the resale did not exceed 71, the test would check nothing.
  ASSERT_GT(hyvitys, 0);
  osta(laji_miekka, 0);
  ASSERT_EQ(esitys.tapahtumat.size(), 1U);
  EXPECT_NE(esitys.tapahtumat[0].teksti.find("\n\nKauppias joutuisi maksamaan" + muunna(hyvitys) +
                                             " kultarahaa.\n"),
            std::string::npos);
  // Starting from 0 kr, the team ends up with exactly the difference.
  EXPECT_EQ(omat().rahat, hyvitys);
  EXPECT_EQ(borin().lahiase, 1);
}

// Each refusal leaves the money, the gladiator and the commentary as they were.
TEST_F(Kauppa, KieltäytymisetEivätMuutaMitaan) {
  struct Tapaus {
    const char* nimi;
    int32_t rahat;
    int rivi;  // -1: nothing selected
    bool vastaus;
    Laji laji;
    std::string teksti;
  };
  // The shared start of the price question. With 40 kr (less than 41) the question ends in "Rahat
  // eivät riitä." instead of asking.
  const std::string hintateksti =
      "Tikari maksaa 71 kultarahaa.\n\nKauppias tarjoaa tavarasta nimeltä Terävä keppi vaihdossa 30 "
      "kultarahaa.\n\n"
      "Joutuisit maksamaan 41 kultarahaa.\n";
  const Tapaus tapaukset[] = {
      {"ei valintaa", 1500, -1, true, Laji::Viesti, "Valitse ensin listasta tavara, jonka haluat ostaa."},
      {"rahat eivät riitä", 40, 0, true, Laji::Viesti, hintateksti + "\nRahat eivät riitä."},
      {"vastaus ei", 1500, 0, false, Laji::Kysymys, hintateksti + "\nOstatko tavaran?"},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    // Events and answers are cleared per case, so an answer left unused by one case cannot answer
    // the next case's question.
    esitys.tapahtumat.clear();
    esitys.kyllaEi.clear();
    kanna(laji_keihas, 1);
    omat().rahat = t.rahat;
    naytaKauppa(peli, laji_miekka);
    // The snapshot is taken after the shop opens, so only the buy button's effects are compared.
    const Joukkue ennen = omat();
    const std::string kommentti = peli.naytto.teksti;
    esitys.kyllaEi.push_back(t.vastaus);
    // With -1 no row is selected, and the buy button shows the "choose first" message instead of a
    // question.
    if (t.rivi >= 0) listanRiviValittu(peli, t.rivi);
    listanNappi(peli, ostonappi);
    ASSERT_EQ(esitys.tapahtumat.size(), 1U);
    EXPECT_EQ(esitys.tapahtumat[0].laji, t.laji);
    EXPECT_EQ(esitys.tapahtumat[0].teksti, t.teksti);
    EXPECT_EQ(omat(), ennen);
    EXPECT_EQ(peli.naytto.teksti, kommentti);
  }
}

// The shared purchase as the computer managers use it: what is traded in and what it costs.
TEST_F(Kauppa, VaihdossaLahteeSamanPaikanTavara) {
  struct Tapaus {
    const char* nimi;
    int16_t lahi_laji, lahi, heitto_laji, heitto, panssari;  // carried before
    int16_t laji, rivi, hinta;
    int32_t maksaa;
  };
  // Prices come from the catalogue, so these cases follow it rather than fixed numbers.
  const int16_t varsijousi = esineenHinta(peli.luettelot, laji_varsijousi, 3);
  const int16_t jousi = esineenHinta(peli.luettelot, laji_jousi, 1);
  const int16_t haarniska = esineenHinta(peli.luettelot, laji_panssari, 3);
  // In order: a fist trades nothing in (71 paid). A bow trades in the crossbow, since both are
  // missile weapons. The same crossbow trades in itself. Armour trades in armour row 1 (resale
  // 24). A mace trades in the sword Tikari (53) and pays 50 - 53 = -3, a gain of 3. A free sword
  // leaves the money as it was.
  const Tapaus tapaukset[] = {
      {"nyrkillä ei vaihtoa", laji_nyrkki, 1, 0, 0, 0, laji_miekka, 1, 71, 71},
      {"jousi varsijousen tilalle", laji_keihas, 1, laji_varsijousi, 3, 0, laji_jousi, 1, jousi,
       jousi - myyntiarvo(peli.luettelot, laji_varsijousi, 3)},
      {"sama ase uudestaan", laji_keihas, 1, laji_varsijousi, 3, 0, laji_varsijousi, 3, varsijousi,
       varsijousi - myyntiarvo(peli.luettelot, laji_varsijousi, 3)},
      {"panssari panssarin tilalle", laji_keihas, 1, 0, 0, 1, laji_panssari, 3, haarniska, haarniska - 24},
      {"toisen luokan lähiase", laji_miekka, 1, 0, 0, 0, laji_nuija, 1, 50, 50 - 53},
      {"ilmainen", laji_keihas, 1, 0, 0, 0, laji_miekka, 1, 0, 0},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    Gladiaattori& g = borin();
    g.lahiase_laji = t.lahi_laji;
    g.lahiase = t.lahi;
    g.heittoase_laji = t.heitto_laji;
    g.heittoase = t.heitto;
    g.panssari = t.panssari;
    omat().rahat = 5000;
    Gladiaattori odotettu = g;
    // Only the slot of the bought category changes. The other two slots must stay as carried.
    if (onLahiaselaji(t.laji)) odotettu.lahiase_laji = t.laji, odotettu.lahiase = t.rivi;
    if (onHeittoaselaji(t.laji)) odotettu.heittoase_laji = t.laji, odotettu.heittoase = t.rivi;
    if (t.laji == laji_panssari) odotettu.panssari = t.rivi;
    // The last argument suppresses the questions, which is why no events appear at all.
    EXPECT_TRUE(ostaVaruste(peli, oma, 1, t.laji, t.rivi, t.hinta, false));
    EXPECT_EQ(omat().rahat, 5000 - t.maksaa);
    EXPECT_EQ(g, odotettu);
  }
  EXPECT_TRUE(esitys.tapahtumat.empty());
}

TEST_F(Kauppa, TietokoneenOstoIlmanRahaaEiOnnistu) {
  kanna(laji_keihas, 1);
  omat().rahat = 40;
  const Joukkue ennen = omat();
  // 40 kr does not cover 71 - 30 = 41, so the purchase fails and changes nothing.
  EXPECT_FALSE(ostaVaruste(peli, oma, 1, laji_miekka, 1, 71, false));
  EXPECT_EQ(omat(), ennen);
  EXPECT_TRUE(esitys.tapahtumat.empty());
}

TEST_F(Kauppa, ListatRiveittainTunnetussaTilassa) {
  // Entry 0 is unused. Every category offers its first row at 10% off, e.g. 40 becomes 36, 71
  // becomes 64, 32 becomes 29, and those rows carry "(T)".
  peli.maailma.kuukauden_tarjoukset = {0, 1, 1, 1, 1, 1, 1, 1};
  const std::vector<std::string> keihaat = kaupanRivit(peli, laji_keihas);
  EXPECT_EQ(kaupanOtsikko(laji_keihas), "NIMI               VAHINKO   HB   PB   HINTA");
  ASSERT_EQ(keihaat.size(), 10U);
  EXPECT_EQ(keihaat[0], "Terävä keppi       1d4+1     0    0    36 (T)");
  EXPECT_EQ(keihaat[1], "Kivikeihäs         1d6+1     0    5    102");

  EXPECT_EQ(kaupanOtsikko(laji_jousi), "NIMI                      VAHINKO   HINTA");
  const std::vector<std::string> jouset = kaupanRivit(peli, laji_jousi);
  ASSERT_EQ(jouset.size(), 10U);
  EXPECT_EQ(jouset[0], "Lyhytjousi                1d4+1     " +
                           luku(tarjoushinta(peli.luettelot, laji_jousi, 1)) + " (T)");
  EXPECT_EQ(kaupanRivit(peli, laji_varsijousi)[1],
            "Kevyt kääpiövarsijousi    2d3+1     " + luku(esineenHinta(peli.luettelot, laji_varsijousi, 2)));

  EXPECT_EQ(kaupanOtsikko(laji_panssari), "NIMI                          PP       HINTA");
  const std::vector<std::string> panssarit = kaupanRivit(peli, laji_panssari);
  ASSERT_EQ(panssarit.size(), 10U);
  EXPECT_EQ(panssarit[0], "Nahkanuttu                    1        29 (T)");
  EXPECT_EQ(panssarit[1], "Besaittuhaarniska             2        128");

  EXPECT_EQ(kaupanOtsikko(kauppa_tarjoukset), "NIMI                     TARJOUS   NORMAALIHINTA");
  const std::vector<std::string> tarjoukset = kaupanRivit(peli, kauppa_tarjoukset);
  // One row per category on offer: spear, sword, axe, mace, bow, crossbow and armour make 7 rows.
  ASSERT_EQ(tarjoukset.size(), 7U);
  EXPECT_EQ(tarjoukset[0], "Terävä keppi             36        40");
  EXPECT_EQ(tarjoukset[1], "Tikari                   64        71");
  EXPECT_EQ(tarjoukset[6], "Nahkanuttu               29        32");
}

TEST_F(Kauppa, KaupunginNappiAvaaTarjoukset) {
  // The city's shop button opens the offers list with no row selected.
  cityNappi(peli, kaupunginnappi::kauppa);
  const Listapaneeli& lista = peli.naytto.lista;
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Kauppa);
  EXPECT_EQ(peli.naytto.paneeli, Paneeli::Lista);
  EXPECT_EQ(peli.naytto.kauppatila, kauppa_tarjoukset);
  EXPECT_EQ(lista.saalis, "KAUPPA");
  EXPECT_EQ(lista.kauppalista.size(), 7U);
  EXPECT_EQ(lista.valittu_rivi, -1);
  EXPECT_EQ(peli.naytto.teksti, "Tarjouksessa (10%) olevat varusteet on merkitty listoissaan T:llä.");
  const std::vector<std::string> odotetut = {
      "Osta valittu tavara", "",          "Poistu kaupasta", "Keihäs", "Miekka", "Kirves", "Nuija", "Jousi",
      "Varsijousi",          "Panssarit", "Tarjoukset"};
  // Button 1 is hidden and has no text. Every other button is visible and enabled.
  for (std::size_t i = 0; i < odotetut.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lista.kauppab[i].nakyva, i != 1);
    if (i == 1) continue;
    EXPECT_EQ(lista.kauppab[i].teksti, odotetut[i]);
    EXPECT_TRUE(lista.kauppab[i].kaytossa);
  }

  // The exit button returns both the turn and the panel to the city.
  listanNappi(peli, kaupan_poistumisnappi);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Kaupunki);
  EXPECT_EQ(peli.naytto.paneeli, Paneeli::Kaupunki);
}

TEST_F(Kauppa, IlmanGladiaattoreitaKauppaEiAukea) {
  // With no current team there are no gladiators to equip, so the shop refuses and the screen
  // stays in the city.
  peli.maailma.nykyjoukkue = tyhja;
  cityNappi(peli, kaupunginnappi::kauppa);
  EXPECT_EQ(peli.vuoro.koodi, Ruutu::Kaupunki);
  EXPECT_EQ(esitys.tekstitLajia(Laji::Viesti),
            std::vector<std::string>{"Joukkueessasi ei ole yhtään gladiaattoria."});
}

TEST_F(Kauppa, KategorianapitJaVihjeet) {
  const char* vihjeet[] = {
      "Keihäät ovat halpoja, mutta niiden iskut eivät tönäise kohdetta.",
      "Miekan isku voi tönäistä jonkin verran.",
      "Kunnon kirveenisku tönäisee vastustajan kauaksi.",
      "Nuija tönäisee aseista parhaiten, mutta mokomat ovat melko kalliita.",
      "Jousella voi ampua joka vuoro, niin kauan kuin ammuksia (20 kpl) riittää.",
      "Varsijousi täytyy ladata, jotta sillä voi ampua toistamiseen.",
      "Kunnon panssarit pitävät joukkueen ja gladiaattorit koossa.",
      "Tarjouksessa (10%) olevat varusteet on merkitty listoissaan T:llä.",
  };
  naytaKauppa(peli, kauppa_tarjoukset);
  // Category k is reached by button kategorianapit_alkaen + k - 1, so k = 1 is the spear button
  // and k = 8 the offers button.
  for (int16_t k = 1; k <= kauppa_tarjoukset; ++k) {
    SCOPED_TRACE(k);
    // A row is selected first so the check can show that a category switch clears the selection.
    listanRiviValittu(peli, 0);
    listanNappi(peli, kategorianapit_alkaen + k - 1);
    EXPECT_EQ(peli.naytto.kauppatila, k);
    EXPECT_EQ(peli.naytto.teksti, vihjeet[k - 1]);
    EXPECT_EQ(peli.naytto.lista.kauppaselo, kaupanOtsikko(k));
    EXPECT_EQ(peli.naytto.lista.valittu_rivi, -1);
  }
}

TEST_F(Kauppa, TuplaklikkausOstaaRivin) {
  kanna(laji_keihas, 1);
  naytaKauppa(peli, laji_miekka);
  esitys.kyllaEi.push_back(true);
  // Double-clicking row 1 buys and equips sword row 2, after the yes answer to the question.
  listanRiviTuplaklikattu(peli, 1);
  EXPECT_EQ(borin().lahiase_laji, laji_miekka);
  EXPECT_EQ(borin().lahiase, 2);
}

// Selling from the item box of the sheet: the box asks first, then the merchant's offer.
TEST_F(Kauppa, MyyntiVarustenapista) {
  struct Tapaus {
    const char* nimi;
    int16_t nappi;
    std::string tavara;
    int16_t arvo;
  };
  const Tapaus tapaukset[] = {
      {"lähiase", varustenappi_lahiase, "Tikari", 53},
      {"heittoase", varustenappi_heittoase, "Lyhytjousi", myyntiarvo(peli.luettelot, laji_jousi, 1)},
      {"panssari", varustenappi_panssari, "Nahkanuttu", 24},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    esitys.tapahtumat.clear();
    Gladiaattori& g = borin();
    // Each case re-equips all three slots, resets the money and reopens the sheet, so the item
    // buttons show what is carried.
    kanna(laji_miekka, 1);
    g.heittoase_laji = laji_jousi;
    g.heittoase = 1;
    g.panssari = 1;
    omat().rahat = 100;
    naytaLomake(peli, oma, 1);
    Gladiaattori odotettu = g;
    // A sold melee weapon falls back to the fist, row 1. A sold missile weapon or armour leaves
    // its slot 0.
    if (t.nappi == varustenappi_lahiase) odotettu.lahiase_laji = laji_nyrkki, odotettu.lahiase = 1;
    if (t.nappi == varustenappi_heittoase) odotettu.heittoase_laji = 0, odotettu.heittoase = 0;
    if (t.nappi == varustenappi_panssari) odotettu.panssari = 0;
    // Two answers are needed: the item box asks first, then the merchant's offer asks.
    esitys.kyllaEi = {true, true};
    varustenappi(peli, t.nappi);
    ASSERT_EQ(esitys.tapahtumat.size(), 2U);
    EXPECT_EQ(esitys.tapahtumat[1].teksti, "Kauppias tarjoaa tavarasta nimeltä " + t.tavara + muunna(t.arvo) +
                                               " kultarahaa. Hyväksytkö tarjouksen?");
    EXPECT_EQ(esitys.tapahtumat[1].otsikko, "Ulvera 5");  // the default title
    EXPECT_EQ(peli.naytto.teksti,
              "Möit tavaran nimeltä " + t.tavara + " ja sait siitä" + muunna(t.arvo) + " kultarahaa.");
    EXPECT_EQ(omat().rahat, 100 + t.arvo);
    EXPECT_EQ(g, odotettu);
    EXPECT_EQ(nakyvaNaytto(peli).otsikkorivi.tekstit[2], "Rahat" + muunna(100 + t.arvo) + " kr");
  }
  // The last case sold the armour, so its button now shows "Vaatteet".
  EXPECT_EQ(nakyvaNaytto(peli).lomake.varustenappi[2].teksti, "Vaatteet");
}

TEST_F(Kauppa, MyynninPerumisetEivatMuutaMitaan) {
  struct Tapaus {
    const char* nimi;
    std::deque<bool> vastaukset;
    std::size_t kysymyksia;
  };
  // A "no" in the item box stops after one question. A "no" to the offer comes after two
  // questions. Either way the team is unchanged.
  const Tapaus tapaukset[] = {
      {"tietolaatikossa ei", {false}, 1},
      {"tarjoukseen ei", {true, false}, 2},
  };
  for (const auto& t : tapaukset) {
    SCOPED_TRACE(t.nimi);
    esitys.tapahtumat.clear();
    kanna(laji_miekka, 1);
    naytaLomake(peli, oma, 1);
    const Joukkue ennen = omat();
    esitys.kyllaEi = t.vastaukset;
    varustenappi(peli, varustenappi_lahiase);
    EXPECT_EQ(esitys.tapahtumat.size(), t.kysymyksia);
    EXPECT_EQ(omat(), ennen);
  }
}

}  // namespace
}  // namespace ulvera
