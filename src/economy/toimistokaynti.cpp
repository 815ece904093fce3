// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/toimistokaynti.h"

#include <array>
#include <vector>

#include "peli/otsikkorivi.h"
#include "core/maailma.h"
#include "peli/peli.h"
#include "core/teksti.h"

namespace ulvera {
namespace {

// The first month draw decides whether anybody comes: 1..20 means no visit.
constexpr int16_t ei_kayntia = 20;        // a draw 1..100 at most this: nobody comes
// A second draw of 1..50 makes an equipment request; 51..100 makes a chat.
constexpr int16_t varustekaynti_yla = 50;  // a draw 1..100 at most this: equipment, above: chat
// An item row of at least this counts as top class in the equipment request.
constexpr int16_t huippurivi = 10;
// Chat draws run 1..105; all of 101..105 give the years-to-retirement remark.
constexpr int16_t juttuja = 105;
// Idol remarks name gladiators only from teams of this number up to joukkueita.
constexpr int16_t idolijoukkue_ala = 13;

// Index 0 is empty, so a draw of 1..8 indexes the verb directly.
constexpr std::array<const char*, 9> verbit = {"",          " tulee",   " laahustaa", " ryntää", " saapuu",
                                                " kävelee", " hiippailee", " eksyy",   " harppoo"};
// Equipment visits use only the first four verbs.
constexpr int16_t varusteverbeja = 4;
// Index 0 is empty; the opening words are drawn 1..4.
constexpr std::array<const char*, 5> avaussanat = {"", "Tarvitsen", "Haluan", "Ansaitsen", "Vaadin"};

// An entry is chosen for c when it is the first whose yla is at least c. The ranges jutustelu
// handles first never reach the table, so c = 7 gives the entry ending at 8, and c = 26 gives the
// entry ending at 30.
struct Vakiojuttu {
  int16_t yla;
  const char* teksti;
};

// Remarks that depend on nobody, by the upper end of their range of c.
constexpr std::array vakiojutut = {
    Vakiojuttu{8, "Katsojat solvaavat minua jatkuvasti, se on sietämätöntä!"},
    Vakiojuttu{10, "Joku katsoo minua pahalla silmällä katsomosta."},
    Vakiojuttu{30, "Olen elämäni kunnossa!"},
    Vakiojuttu{35, "Ilmojakin on pidellyt."},
    Vakiojuttu{38, "Tunnen itseni ylirasittuneeksi kaikesta tästä melskeestä."},
    Vakiojuttu{39, "Välillä tuntuu siltä, että elämäni on alituista taistelua."},
    Vakiojuttu{50, "Seuraavassa ottelussa aion näyttää todellisen osaamiseni."},
    Vakiojuttu{55, "Olen rotuni valioyksilö, tiedä se."},
    Vakiojuttu{60, "Joukkueen hieroja karkasi taas! Pitäisiköhän niille alkaa maksamaan palkkaakin?"},
    Vakiojuttu{65, "Tiesitkö, että ennen ulverat olivat pienempiä ja niille mahtui vain neljä gladiaattoria per "
                   "joukkue?"},
    Vakiojuttu{70, "Voin pahoin aina kun näen verta."},
    Vakiojuttu{75, "Juuri nyt kaipaan perusteellista hierontaa."},
    Vakiojuttu{80, "Olet paras manageri, joka minulla on koskaan ollut. Tosin myös ainoa."},
    Vakiojuttu{85, "Tässä ammatissa on myös varjopuolensa."},
    Vakiojuttu{90, "Olenhan joukkueemme tähtigladiaattori, olenhan?"},
    Vakiojuttu{95, "Horoskooppini mukaan minulla on tässä kuussa onnea rakkaudessa mutta epäonnea taistelussa."},
    Vakiojuttu{100, "Et taida arvostaa taitojani tarpeeksi."},
};

bool osaaLoitsuja(const Gladiaattori& g) {
  // Column 1 of a spell slot holds the spell number; any nonzero value counts as a known spell.
  for (int i = 1; i <= maksimiloitsut; ++i) {
    if (g.loitsut[static_cast<std::size_t>(i)][1] != 0) return true;
  }
  return false;
}

std::string loitsujuttu(const Gladiaattori& g) {
  return osaaLoitsuja(g) ? "En pääse käyttämään taikojani tarpeeksi usein!" : "Haluaisin oppia taikomaan!";
}

std::string kaatojuttu(const Gladiaattori& g) {
  // The bands are 0 or fewer kills, exactly 1, 2..4, 5..10, and more than 10.
  if (g.vuoden_kaadot <= 0) return "Toivottavasti saan edes yhden kaadon tänä vuonna, itsetuntoni vaatii sitä.";
  if (g.vuoden_kaadot == 1) return "Vasta yksi kaato tänä vuonna, tarvitsen enemmän vastuuta!";
  if (g.vuoden_kaadot <= 4) return "Olen saanut tehtyä pari maukasta kaatoa tänä vuonna!";
  if (g.vuoden_kaadot <= 10) {
    return "Kaatoja on tullut tänä vuonna niin paljon, että saan kulkea rauhassa myös pimeillä sivukujilla.";
  }
  return "Olen mestarikaataja, maailma ei riitä minulle!";
}

std::string elakejuttu(const Gladiaattori& g) {
  // The years are elakeika minus age; 0 switches to the end-of-this-year wording.
  const int vuosia = elakeika - g.ika;
  const std::string milloin = vuosia != 0 ? "Kun pääsen eläkkeelle" + muunna(vuosia) + " vuoden kuluttua,"
                                          : "Kun pääsen eläkkeelle tämän vuoden lopussa,";
  return milloin + " niin ostan oman talon ja vietän pimeät talvi-illat takan" + " ääressä hyviä kirjoja lukien.";
}

std::string tjJuttu(const Gladiaattori& g) {
  const int vuosia = elakeika - g.ika;
  return vuosia != 0 ? "TJ" + muunna(vuosia) + " vuotta!" : "Nämä hommat ei kuules enää juuri nappaa.";
}

std::string joukkuejuttu(int16_t lkm) {
  // The bands are at most 1 gladiator, 2..3, 4..5, 6..8, and 9 or more.
  if (lkm <= 1) return "Hei, tämä on joukkuelaji! En edes minä pärjää yksin!";
  if (lkm <= 3) {
    return "Oletko harkinnut uusien gladiaattorien palkkaamista joukkueeseen? Eihän meillä ole edes täyttä "
           "taisteluvahvuutta!";
  }
  if (lkm <= 5) return "Joukkomme on vajaalukuinen, annamme vastustajille turhaan tasoitusta.";
  if (lkm <= 8) return "Meitä on moneksi.";
  return "Oletko huomannut, että joukkueessamme on eräs aivan turha gladiaattori?";
}

// An empty team is skipped so the idol always has a name while anybody can be named.
std::string idolijuttu(Peli& peli) {
  const Maailma& m = peli.maailma;
  std::vector<int16_t> joukkueet;
  // Only teams with gladiators are collected. A team is drawn over all idol teams only when every
  // one of them is empty.
  for (int16_t t = idolijoukkue_ala; t <= joukkueita; ++t) {
    if (m.joukkueet[t].lkm > 0) joukkueet.push_back(t);
  }
  int16_t t = 0;
  if (joukkueet.empty()) {
    t = peli.noppa.arvo_valilta(idolijoukkue_ala, joukkueita);
  } else {
    // noppa(n) gives 1..n, so 1 is subtracted to index the vector.
    t = joukkueet[static_cast<std::size_t>(peli.noppa.noppa(static_cast<int>(joukkueet.size())) - 1)];
  }
  const Joukkue& j = m.joukkueet[t];
  const int16_t g = peli.noppa.noppa(j.lkm);
  return "Suuri esikuvani ja idolini on joukkueen " + j.nimi.trimmattu() + " gladiaattori " +
         j.gladiaattorit[g].nimi.trimmattu() + "!";
}

int16_t kayntiarpa(Peli& peli, const Gladiaattori& g) {
  // An injured gladiator or a hero gets 0, which never beats the starting best of 0, so he is
  // never sent. Others draw 1..1000.
  return g.loukkaantunut > 0 || g.sankari > 0 ? int16_t{0} : peli.noppa.noppa(1000);
}

int16_t arvoIhmisjoukkue(Peli& peli) {
  const Maailma& m = peli.maailma;
  // k is drawn among the human teams and counted down over the teams with tietokone == 0, so the
  // k-th human team is returned. It returns 0 when no such team is found.
  int16_t k = peli.noppa.noppa(ihmispelaajia(m));
  for (int16_t t = 1; t <= joukkueita; ++t) {
    if (m.joukkueet[t].tietokone == 0 && --k == 0) return t;
  }
  return 0;
}

}  // namespace

int16_t valitseVierailija(Peli& peli, int16_t joukkue) {
  const Joukkue& j = peli.maailma.joukkueet[joukkue];
  int16_t vierailija = 0;
  int16_t paras = 0;
  for (int16_t s = 1; s <= j.lkm; ++s) {
    const int16_t arpa = kayntiarpa(peli, j.gladiaattorit[s]);
    // Only a strictly higher draw replaces the visitor, so the lowest slot keeps a tie.
    if (arpa > paras) {
      paras = arpa;
      vierailija = s;
    }
  }
  return vierailija;
}

std::string varustepyynto(const Gladiaattori& g, int16_t avaussana, int16_t loppumerkki) {
  struct Paikka {
    int16_t rivi;
    const char* puuttuu;
    const char* parempi;
  };
  const std::array<Paikka, 3> paikat = {
      Paikka{g.lahiase, "", " paremman melee-aseen"},
      Paikka{g.heittoase, "Heittoaseelle olisi käyttöä", " paremman heittoaseen"},
      Paikka{g.panssari, "Tarvitsen ehdottomasti haarniskan", " paremman haarniskan"},
  };
  const Paikka* heikoin = &paikat[0];
  for (const Paikka& p : paikat) {
    // The strict < keeps the earlier item on equal rows.
    if (p.rivi < heikoin->rivi) heikoin = &p;
  }
  std::string pyynto;
  // heikoin holds the lowest row, so this holds only when all three items are at row 10 or above.
  if (heikoin->rivi >= huippurivi) {
    pyynto = "Varusteeni ovat huippuluokkaa";
  } else if (heikoin->rivi == 0) {
    pyynto = heikoin->puuttuu;
  } else {
    pyynto = std::string{avaussanat[static_cast<std::size_t>(avaussana)]} + heikoin->parempi;
  }
  return pyynto + (loppumerkki == 1 ? "." : "!");
}

std::string jutustelu(Peli& peli, int16_t joukkue, const Gladiaattori& g, int16_t c) {
  // The special ranges are tested before the table, so they shadow its entries. Any c of 5 or
  // less, including 0 or below, gets the spell remark.
  if (c <= 5) return loitsujuttu(g);
  if (c >= 11 && c <= 15) return kaatojuttu(g);
  if (c >= 16 && c <= 20) return elakejuttu(g);
  if (c >= 21 && c <= 25) return idolijuttu(peli);
  if (c >= 40 && c <= 45) return joukkuejuttu(peli.maailma.joukkueet[joukkue].lkm);
  if (c > 100) return tjJuttu(g);
  for (const Vakiojuttu& juttu : vakiojutut) {
    if (c <= juttu.yla) return juttu.teksti;
  }
  // This is not reached for any c: c <= 5 and c > 100 return above, and the last table entry
  // covers 6..100.
  return {};
}

std::string kayntiteksti(const Gladiaattori& g, int16_t verbi, const std::string& huomautus) {
  return g.nimi.trimmattu() + verbit[static_cast<std::size_t>(verbi)] + " toimistoosi ja sanoo:" + "\n" + huomautus;
}

void toimistokaynti(Peli& peli) {
  // The visit draw comes first. The team, then the visitor, then the kind of visit are drawn only
  // as far as each step succeeds. A missing team or visitor ends the month silently.
  if (peli.noppa.noppa(100) <= ei_kayntia) return;
  const int16_t joukkue = arvoIhmisjoukkue(peli);
  if (joukkue == 0) return;
  const int16_t paikka = valitseVierailija(peli, joukkue);
  if (paikka == 0) return;
  const Joukkue& j = peli.maailma.joukkueet[joukkue];
  const Gladiaattori& g = j.gladiaattorit[paikka];
  std::string teksti;
  if (peli.noppa.noppa(100) > varustekaynti_yla) {
    const int16_t c = peli.noppa.noppa(juttuja);
    // Chat visits draw from all eight verbs.
    const int16_t verbi = peli.noppa.noppa(static_cast<int>(verbit.size()) - 1);
    teksti = kayntiteksti(g, verbi, jutustelu(peli, joukkue, g, c));
  } else {
    const int16_t verbi = peli.noppa.noppa(varusteverbeja);
    const int16_t avaussana = peli.noppa.noppa(static_cast<int>(avaussanat.size()) - 1);
    teksti = kayntiteksti(g, verbi, varustepyynto(g, avaussana, peli.noppa.noppa(2)));
  }
  naytaJoukkueenViesti(peli, joukkue, teksti);
}

}  // namespace ulvera
