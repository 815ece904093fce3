// SPDX-License-Identifier: GPL-3.0-or-later
#include "sivut/tilastot.h"

#include <algorithm>
#include <array>

#include "core/kaikkien_aikojen.h"
#include "core/luettelot.h"
#include "peli/peli.h"
#include "core/teksti.h"
#include "sivut/top10_sivu.h"
#include "economy/varusteet.h"
#include "races/alokas.h"

namespace ulvera {
namespace {

using Arvo = float (*)(const Luettelot&, const Gladiaattori&);

// One entry of the statistics menu: the command that picks it, the page title, the heading of the
// value column and the function that gives each gladiator the value the list ranks him by.
struct Gladiaattorilista {
  Komento komento;
  const char* otsikko;
  const char* sarake;
  Arvo arvo;
};

// Turns any int16_t field of Gladiaattori into a ranking function through a pointer to member, so
// a list of one plain field needs no lambda of its own; kentanArvo<&Gladiaattori::palkka> ranks by
// salary.
template <int16_t Gladiaattori::*kentta>
float kentanArvo(const Luettelot&, const Gladiaattori& g) {
  return static_cast<float>(g.*kentta);
}

// A gladiator without matches gets 0 instead of a division by zero; 7 kills in 20 matches gives
// 0.35.
float kaatojaOttelua(const Luettelot&, const Gladiaattori& g) {
  if (g.otteluja == 0) return 0.0F;
  return static_cast<float>(g.kaadot) / static_cast<float>(g.otteluja);
}

// The melee class with the highest value of the row, lowest class on ties; with
// every class at 0 the fist's stored value.
int16_t parasLahitaito(const Gladiaattori& g, int rivi) {
  // The row picks the skill row of kyky (callers pass 1 for attack and 2 for parry), and the
  // columns laji_keihas..laji_nuija are the melee classes compared.
  const auto& taidot = g.kyky[static_cast<std::size_t>(rivi)];
  int16_t paras = laji_keihas;
  for (int16_t laji = laji_keihas; laji <= laji_nuija; ++laji) {
    // The comparison is strict, so on equal values the earlier class stays: with 30, 45, 45 the
    // first 45 wins.
    if (taidot[laji] > taidot[paras]) paras = laji;
  }
  return taidot[paras] == 0 ? taidot[0] : taidot[paras];
}

// Searched in this order by naytaTilasto; each entry's function returns a float, so integer values
// are converted before ranking.
constexpr std::array gladiaattorilistat = {
    Gladiaattorilista{Komento::Moraali, "MORAALI", "MORAALI",
                      [](const Luettelot&, const Gladiaattori& g) { return g.moraali; }},
    Gladiaattorilista{Komento::Kovuus, "KOVIMMAT GLADIAATTORIT", "KOVUUS",
                      [](const Luettelot& l, const Gladiaattori& g) {
                        return static_cast<float>(kovuusVarusteineen(l, g));
                      }},
    Gladiaattorilista{Komento::Palkka, "PALKKA", "PALKKA", kentanArvo<&Gladiaattori::palkka>},
    Gladiaattorilista{Komento::KaatojaOttelu, "ENITEN KAATOJA OTTELUA KOHDEN", "LKM", kaatojaOttelua},
    Gladiaattorilista{Komento::Otteluja, "ENITEN OTTELUJA URALLA", "LKM",
                      kentanArvo<&Gladiaattori::otteluja>},
    Gladiaattorilista{Komento::KalleimmatVarusteet, "KALLEIMMAT VARUSTEET", "ARVO",
                      [](const Luettelot& l, const Gladiaattori& g) {
                        return static_cast<float>(varusteidenListahinta(l, g));
                      }},
    Gladiaattorilista{Komento::Voima, "VOIMA", "VOIMA", kentanArvo<&Gladiaattori::voima>},
    Gladiaattorilista{Komento::Nopeus, "NOPEUS", "NOPEUS", kentanArvo<&Gladiaattori::nopeus>},
    Gladiaattorilista{Komento::Mana, "MANA", "MANA", kentanArvo<&Gladiaattori::mana>},
    Gladiaattorilista{Komento::Kesto, "KESTO", "KESTO", kentanArvo<&Gladiaattori::kesto>},
    Gladiaattorilista{
        Komento::Meleehyokkays, "PARAS MELEEASEHYÖKKÄYS", "TAITO%",
        [](const Luettelot&, const Gladiaattori& g) { return static_cast<float>(parasMeleehyokkays(g)); }},
    Gladiaattorilista{
        Komento::Torjunta, "PARAS TORJUNTA", "TAITO%",
        [](const Luettelot&, const Gladiaattori& g) { return static_cast<float>(parasTorjunta(g)); }},
    Gladiaattorilista{Komento::Heittoasehyokkays, "PARAS HEITTOASEHYÖKKÄYS", "TAITO%",
                      [](const Luettelot&, const Gladiaattori& g) {
                        return static_cast<float>(parasHeittoasehyokkays(g));
                      }},
    Gladiaattorilista{Komento::Vaisto, "PARAS VÄISTÖ", "TAITO%",
                      [](const Luettelot&, const Gladiaattori& g) {
                        // Dodge has no row of its own; it is the single cell in the attack row
                        // under the column kyky_vaisto.
                        return static_cast<float>(g.kyky[kyky_hyokkays][kyky_vaisto]);
                      }},
    Gladiaattorilista{
        Komento::LoitsunHeittotaito, "PARHAAN LOITSUN HEITTOTAITO", "TAITO%",
        [](const Luettelot&, const Gladiaattori& g) { return static_cast<float>(parasLoitsutaito(g)); }},
    Gladiaattorilista{Komento::LoitsujenVastustamiskyky, "PARAS LOITSUJEN VASTUSTAMISKYKY", "TAITO%",
                      kentanArvo<&Gladiaattori::loitsunvastustus>},
};

// Ranks every gladiator of the world with the entry's function, then shows the page under the
// entry's title followed by " - TOP 10".
void naytaGladiaattorilista(Peli& peli, const Gladiaattorilista& lista) {
  const Luettelot& luettelot = peli.luettelot;
  const auto rivit =
      valitseTop10(peli.maailma, [&](const Gladiaattori& g) { return lista.arvo(luettelot, g); });
  peli.esitys.naytaSivu(top10Sivu(luettelot, peli.maailma, rivit, lista.sarake),
                        std::string{lista.otsikko} + " - TOP 10");
}

// A race index outside 0..rotuja-1 gives an empty name instead of reading outside the race table.
std::string rodunNimi(const Luettelot& luettelot, int16_t rotu) {
  return rotu >= 0 && rotu < rotuja ? luettelot.rodut[static_cast<std::size_t>(rotu)].nimi.trimmattu()
                                    : std::string{};
}

}  // namespace

// Row 1 of kyky, the melee attack row.
int16_t parasMeleehyokkays(const Gladiaattori& g) { return parasLahitaito(g, 1); }

// Row 2 of kyky, the parry row.
int16_t parasTorjunta(const Gladiaattori& g) { return parasLahitaito(g, 2); }

// The larger of the bow and crossbow attack skills.
int16_t parasHeittoasehyokkays(const Gladiaattori& g) {
  return g.kyky[kyky_hyokkays][laji_jousi] < g.kyky[kyky_hyokkays][laji_varsijousi]
             ? g.kyky[kyky_hyokkays][laji_varsijousi]
             : g.kyky[kyky_hyokkays][laji_jousi];
}

// A slot counts only when its column 1 is nonzero, and then its column 2 competes; a slot with
// column 1 at zero is ignored however high column 2 is.
int16_t parasLoitsutaito(const Gladiaattori& g) {
  int16_t paras = 0;
  for (int16_t i = 1; i <= maksimiloitsut; ++i) {
    if (g.loitsut[i][1] != 0) paras = std::max(paras, g.loitsut[i][2]);
  }
  return paras;
}

// Each carried item adds its list price from the catalogue, indexed by item and class; an empty
// slot adds nothing, so prices of 120 and 80 with no armour make 200.
int32_t varusteidenListahinta(const Luettelot& luettelot, const Gladiaattori& g) {
  int32_t arvo = 0;
  if (g.lahiase_laji != 0) arvo += luettelot.aseet[g.lahiase][g.lahiase_laji].hinta;
  if (g.heittoase != 0) arvo += luettelot.aseet[g.heittoase][g.heittoase_laji].hinta;
  if (g.panssari != 0) arvo += luettelot.panssarit[g.panssari].hinta;
  return arvo;
}

// Starts at index 1 of the all-time list; sija counts only the rows written, so skipped entries
// leave no gaps in the numbering.
std::string kaikkienAikojenSivu(const Luettelot& luettelot, const Maailma& maailma) {
  std::string sivu = top10Otsikkorivi("KAADOT");
  int sija = 0;
  for (int16_t i = 1; i < static_cast<int16_t>(maailma.kaikkien_aikojen.size()); ++i) {
    const Gladiaattori& merkinta = maailma.kaikkien_aikojen[i];
    if (merkinta.kaadot == -1) continue;  // fewer than ten killers ever
    const std::string nimi = merkinta.nimi.taytetty() + (onJaadytetty(merkinta) ? "*" : "");
    // A valittu outside 1..joukkueita is treated as no team, and the team column stays blank.
    const int16_t joukkue = merkinta.valittu >= 1 && merkinta.valittu <= joukkueita ? merkinta.valittu : 0;
    sivu += top10Sivurivi(++sija, nimi, rodunNimi(luettelot, merkinta.rotu), luku(merkinta.kaadot),
                          joukkue != 0 ? maailma.joukkueet[joukkue].nimi.taytetty() : std::string{});
  }
  return sivu + "\n\n   Kertomerkillä merkityt gladiaattorit ovat jääneet eläkkeelle.";
}

void naytaKaikkienAikojenKaadot(Peli& peli) {
  // The list is brought up to date before the page is built, so it shows the current kills.
  paivitaKaikkienAikojen(peli.maailma);
  peli.esitys.naytaSivu(kaikkienAikojenSivu(peli.luettelot, peli.maailma),
                        "KAIKKIEN AIKOJEN KAATAJAT - TOP 10");
}

// The all-time and the year's kills come first, then the gladiator lists, and any other command
// goes to the team lists, which answer false when it is not theirs either.
bool naytaTilasto(Peli& peli, Komento komento) {
  if (komento == Komento::KaikkienAikojenKaadot) {
    naytaKaikkienAikojenKaadot(peli);
    return true;
  }
  if (komento == Komento::Kaadot) {
    naytaVuodenKaadot(peli);
    return true;
  }
  for (const Gladiaattorilista& lista : gladiaattorilistat) {
    if (lista.komento != komento) continue;
    naytaGladiaattorilista(peli, lista);
    return true;
  }
  return naytaJoukkuetilasto(peli, komento);
}

}  // namespace ulvera
