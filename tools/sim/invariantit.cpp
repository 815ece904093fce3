// SPDX-License-Identifier: GPL-3.0-or-later
#include "invariantit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <sstream>
#include <string_view>

#include "battle/kunto.h"
#include "calendar/talous.h"
#include "core/kaikkien_aikojen.h"
#include "core/luettelot.h"
#include "core/maailma.h"
#include "economy/huutokauppa_saannot.h"
#include "economy/varusteet.h"
#include "races/alokas.h"

namespace ulvera {
namespace {

// A recruit is rolled 20..34 years old (d15 + 19); a hero joins at 35.
constexpr int16_t nuorin_ika = 20;
// Every month start draws 4..8 recruits and nothing shrinks the pool before the next.
constexpr int16_t pooli_vahintaan = 4;
constexpr int16_t pooli_enintaan = 8;
// Usable entries run from 1 up, so the count is the array size minus the unused index 0. The same
// holds for the pool below.
constexpr int16_t kaatajia = static_cast<int16_t>(std::tuple_size_v<decltype(Maailma::kaikkien_aikojen)> - 1);
constexpr int16_t varvattavia_enintaan =
    static_cast<int16_t>(std::tuple_size_v<decltype(Maailma::varvattavat)> - 1);
constexpr int16_t kykyriveja = 2;  // kyky[1] attack, kyky[2] parry
// The column count of one ability row, taken from the inner array. Columns start at 0, but rows
// start at 1.
constexpr int16_t kykylajeja =
    static_cast<int16_t>(std::tuple_size_v<decltype(Gladiaattori::kyky)::value_type>);

std::string teksti(int arvo) { return std::to_string(arvo); }

// Morale and the sort value are floats, printed in the stream's default format, so 3.5 prints as
// "3.5".
std::string teksti(float arvo) {
  std::ostringstream s;
  s << arvo;
  return s.str();
}

std::string glad(int16_t t, int16_t g) { return "joukkue " + teksti(t) + " glad " + teksti(g); }

// Both ends count as inside: valilla(20, 20, 35) is true.
bool valilla(int arvo, int ala, int yla) { return arvo >= ala && arvo <= yla; }

// Collects every violation in the order it is found and never stops at the first. tulos is
// rvalue-qualified, so the list can be taken only from a moved or temporary report.
class Raportti {
 public:
  void lisaa(Invariantti laji, std::string kuvaus) { rikkomukset_.push_back({laji, std::move(kuvaus)}); }

  // "joukkue 3 glad 2: ika 40 ei ole välillä 20..35"
  void rajat(Invariantti laji, const std::string& kohde, std::string_view kentta, int arvo, int ala,
             int yla) {
    if (valilla(arvo, ala, yla)) return;
    lisaa(laji, kohde + ": " + std::string{kentta} + " " + teksti(arvo) + " ei ole välillä " + teksti(ala) +
                    ".." + teksti(yla));
  }

  void sama(Invariantti laji, const std::string& kohde, std::string_view kentta, int arvo, int odotettu) {
    if (arvo == odotettu) return;
    lisaa(laji,
          kohde + ": " + std::string{kentta} + " " + teksti(arvo) + ", pitäisi olla " + teksti(odotettu));
  }

  std::vector<Rikkomus> tulos() && { return std::move(rikkomukset_); }

 private:
  std::vector<Rikkomus> rikkomukset_;
};

// --- One gladiator record, in a team or in the recruit pool ---

void tarkistaMoraali(Raportti& r, const Gladiaattori& g, const std::string& kohde) {
  // Every change is a whole step and is clamped at once.
  const bool rajoissa = g.moraali >= moraaliraja_ala && g.moraali <= moraaliraja_yla;
  // Morale is a float: 3.5 fails the floor test even inside the range, and any value outside the
  // range fails too.
  if (rajoissa && std::floor(g.moraali) == g.moraali) return;
  r.lisaa(Invariantti::Moraali, kohde + ": moraali " + teksti(g.moraali) + " ei ole kokonaisluku välillä " +
                                    teksti(moraaliraja_ala) + ".." + teksti(moraaliraja_yla));
}

void tarkistaKyvyt(Raportti& r, const Gladiaattori& g, const std::string& kohde) {
  // Ability rows run 1..kykyriveja and columns run 0..kykylajeja-1.
  for (int16_t k = 1; k <= kykyriveja; ++k) {
    for (int16_t c = 0; c < kykylajeja; ++c) {
      r.rajat(Invariantti::Kyvyt, kohde, "kyky(" + teksti(k) + "," + teksti(c) + ")", g.kyky[k][c], 0,
              maksimikyky);
      // The end of every fought battle turns the marks into gains; a hero never has any.
      if (g.sankari == 0)
        r.sama(Invariantti::Kyvyt, kohde, "kokemus(" + teksti(k) + "," + teksti(c) + ")", g.kokemus[k][c], 0);
    }
  }
  r.rajat(Invariantti::Kyvyt, kohde, "loitsunvastustus", g.loitsunvastustus, 0, maksimikyky);
}

// Known spells fill slots 1..n: a purchase takes slot n + 1 and forgetting closes the gap.
void tarkistaLoitsut(Raportti& r, const Gladiaattori& g, const std::string& kohde) {
  // Once a gap is seen the flag stays set, so with slots 1 and 3 filled and 2 empty, slot 3 is
  // reported. A later filled slot is reported as well.
  bool tyhjaEdella = false;
  for (int16_t i = 1; i <= maksimiloitsut; ++i) {
    const std::string paikka = "loitsupaikka " + teksti(i);
    // Column 1 holds the spell number and column 2 the skill in it.
    const int16_t loitsu = g.loitsut[i][1];
    const int16_t taito = g.loitsut[i][2];
    if (loitsu == 0) {
      r.sama(Invariantti::Loitsut, kohde, paikka + " on tyhjä, taito", taito, 0);
      tyhjaEdella = true;
      continue;
    }
    r.rajat(Invariantti::Loitsut, kohde, paikka + ": loitsu", loitsu, 1, loitsuja);
    // Learning, training and the mage all stop at the cap; no rule sets a floor.
    if (taito > maksimikyky)
      r.lisaa(Invariantti::Loitsut,
              kohde + ": " + paikka + ": taito " + teksti(taito) + " yli " + teksti(maksimikyky));
    if (tyhjaEdella) r.lisaa(Invariantti::Loitsut, kohde + ": " + paikka + " on tyhjän paikan jälkeen");
    // Each earlier slot is compared, so a spell held in slots 1, 2 and 3 reports the pairs (1,2),
    // (1,3) and (2,3).
    for (int16_t j = 1; j < i; ++j) {
      if (g.loitsut[j][1] == loitsu)
        r.lisaa(Invariantti::Loitsut, kohde + ": loitsu " + teksti(loitsu) + " kahdesti (paikat " +
                                          teksti(j) + " ja " + teksti(i) + ")");
    }
  }
}

// The month end heals and re-equips everyone, and the injuries have lost a month.
void tarkistaKunto(Raportti& r, const Gladiaattori& g, const std::string& kohde) {
  r.rajat(Invariantti::Kunto, kohde, "loukkaantunut", g.loukkaantunut, 0, pisin_vamma - 1);
  r.sama(Invariantti::Kunto, kohde, "kesto_nyt", g.kesto_nyt, g.kesto);
  r.sama(Invariantti::Kunto, kohde, "mana_nyt", g.mana_nyt, g.mana);
  r.sama(Invariantti::Kunto, kohde, "ammukset", g.ammukset, taysi_ammusmaara);
  r.sama(Invariantti::Kunto, kohde, "lataamatta", g.lataamatta, 0);
  for (int16_t s = 1; s <= vaikutuspaikkoja; ++s) {
    // A slot counts as empty only when it equals a value-initialised element, so any nonzero field
    // is reported.
    if (g.vaikutus[s] != decltype(g.vaikutus)::value_type{})
      r.lisaa(Invariantti::Kunto, kohde + ": vaikutuspaikka " + teksti(s) + " ei ole tyhjä (loitsu " +
                                      teksti(g.vaikutus[s][1]) + ")");
  }
}

// The row must be 1..aseita_lajissa and its catalogue name must not be blank. The catalogue is
// indexed row first, then class.
bool onAse(const Luettelot& l, int16_t laji, int16_t rivi) {
  return valilla(rivi, 1, aseita_lajissa) && !l.aseet[rivi][laji].nimi.trimmattu().empty();
}

void tarkistaVarusteet(Raportti& r, const Luettelot& l, const Gladiaattori& g, const std::string& kohde) {
  const std::string lahiase = "lähiase " + teksti(g.lahiase_laji) + "/" + teksti(g.lahiase);
  // Without a melee weapon he fights with the fist, row 1 of class 0.
  const bool lahiaseOk = g.lahiase_laji == laji_nyrkki
                             ? g.lahiase == 1
                             : onLahiaselaji(g.lahiase_laji) && onAse(l, g.lahiase_laji, g.lahiase);
  if (!lahiaseOk) r.lisaa(Invariantti::Varusteet, kohde + ": " + lahiase + " ei ole luettelossa");
  // A recruit has the bow class without a bow; selling the missile weapon leaves class 0.
  const std::string heittoase = "heittoase " + teksti(g.heittoase_laji) + "/" + teksti(g.heittoase);
  // With no missile weapon the class may be 0 or any missile class. With one, both the class and
  // the row must be valid.
  const bool heittoaseOk = g.heittoase == 0
                               ? g.heittoase_laji == 0 || onHeittoaselaji(g.heittoase_laji)
                               : onHeittoaselaji(g.heittoase_laji) && onAse(l, g.heittoase_laji, g.heittoase);
  if (!heittoaseOk) r.lisaa(Invariantti::Varusteet, kohde + ": " + heittoase + " ei ole luettelossa");
  r.rajat(Invariantti::Varusteet, kohde, "panssari", g.panssari, 0, panssareita);
}

// Team slots and pool recruits both pass through here, so recruits must also be healed, full of
// ammunition and free of effects.
void tarkistaGladiaattori(Raportti& r, const Luettelot& l, const Gladiaattori& g, const std::string& kohde) {
  tarkistaMoraali(r, g, kohde);
  tarkistaKyvyt(r, g, kohde);
  tarkistaLoitsut(r, g, kohde);
  tarkistaKunto(r, g, kohde);
  tarkistaVarusteet(r, l, g, kohde);
  r.rajat(Invariantti::Ika, kohde, "ika", g.ika, nuorin_ika, elakeika);
  r.rajat(Invariantti::Sankari, kohde, "sankari", g.sankari, 0, sankareita);
  // A hero joins at the retirement age and leaves at the year end.
  if (g.sankari > 0) r.sama(Invariantti::Sankari, kohde, "sankarin ika", g.ika, elakeika);
}

// --- One team ---

int16_t joukkueenKoko(const Joukkue& j) { return std::clamp<int16_t>(j.lkm, 0, maksimijoukkue); }

// Clamped so a bad count never indexes past the array. The raw count is still range-checked in
// tarkistaPooli.
int16_t varvattavia(const Maailma& m) { return std::clamp<int16_t>(m.varvattavia, 0, varvattavia_enintaan); }

bool pitaa(int16_t joukkue, const Gladiaattori& varvattava) {
  return onTarjottu(varvattava) && tarjoaja(varvattava) == joukkue;
}

// Salaries were settled at this month start (the month just played was a league or
// cup month) and the cap applied; until the matches a computer team only spends.
bool palkatMaksettu(const Maailma& m) {
  // Only months 2..12 count, and index kuukausi-1 is the month just played: in month 5,
  // kuukausityyppi[4] is read. January never counts.
  return valilla(m.kuukausi, 2, 12) &&
         kuukausityyppi[static_cast<std::size_t>(m.kuukausi - 1)] != kuukausi_tauko;
}

// Size, reservations, board and money of the team record itself.
void tarkistaJoukkue(Raportti& r, const Maailma& m, int16_t t, bool tietokoneEnnen) {
  const Joukkue& j = m.joukkueet[t];
  const std::string kohde = "joukkue " + teksti(t);
  r.rajat(Invariantti::Joukkuekoko, kohde, "lkm", j.lkm, 0, maksimijoukkue);
  r.rajat(Invariantti::Joukkuekoko, kohde, "varatut", j.varatut, 0, maksimijoukkue);
  // Each value can be in range while their sum is not, for example lkm and varatut both at
  // maksimijoukkue.
  r.rajat(Invariantti::Joukkuekoko, kohde, "lkm + varatut", j.lkm + j.varatut, 0, maksimijoukkue);
  int16_t pidetyt = 0;
  // Counts the pool recruits this team holds a bid on. While the auction runs (varvays 1) the
  // reservations must equal that count, and otherwise they must be 0.
  for (int16_t i = 1; i <= varvattavia(m); ++i)
    pidetyt = static_cast<int16_t>(pidetyt + pitaa(t, m.varvattavat[i]));
  // The auction's end turns every reservation into a gladiator.
  r.sama(Invariantti::Varaukset, kohde, "varatut", j.varatut, m.varvays == 1 ? pidetyt : 0);
  r.rajat(Invariantti::Tyytyvaisyys, kohde, "tyytyvaisyys", j.tyytyvaisyys, tyytyvaisyys_ala,
          tyytyvaisyys_yla);
  // With no earlier snapshot, every current computer team is checked. With a snapshot, a team that
  // was human then is skipped.
  if (j.tietokone != 0 && tietokoneEnnen && palkatMaksettu(m) && j.rahat > tietokoneen_rahakatto)
    r.lisaa(Invariantti::Rahat, kohde + ": tietokoneen rahat " + std::to_string(j.rahat) + " yli katon " +
                                    std::to_string(tietokoneen_rahakatto));
}

void tarkistaPaikat(Raportti& r, const Luettelot& l, const Maailma& m, int16_t t) {
  const Joukkue& j = m.joukkueet[t];
  // The loop uses the clamped size so it stays inside the array. A bad lkm is reported by
  // tarkistaJoukkue.
  const int16_t n = joukkueenKoko(j);
  for (int16_t s = 1; s <= n; ++s) {
    const Gladiaattori& g = j.gladiaattorit[s];
    r.rajat(Invariantti::Paikka, glad(t, s), "rotu", g.rotu, 0, rotuja - 1);
    if (g.nimi.trimmattu().empty()) r.lisaa(Invariantti::Paikka, glad(t, s) + ": nimi on tyhjä");
    tarkistaGladiaattori(r, l, g, glad(t, s));
    // The month start clears every pick; the formation screen comes with the matches.
    r.sama(Invariantti::Muodostelma, glad(t, s), "valittu", g.valittu, 0);
  }
  // A leaving gladiator's slot is cleared, and the later ones close up.
  for (int16_t s = static_cast<int16_t>(n + 1); s <= maksimijoukkue; ++s) {
    // The whole record must equal a default-constructed gladiator; any leftover field counts.
    if (j.gladiaattorit[s] != Gladiaattori{})
      r.lisaa(Invariantti::Paikka,
              glad(t, s) + ": paikka lkm:n " + teksti(j.lkm) + " yläpuolella ei ole tyhjä");
  }
}

void tarkistaMuodostelma(Raportti& r, const Maailma& m, int16_t t) {
  const Joukkue& j = m.joukkueet[t];
  // 0 is an empty position. Any other value must name an existing slot and appear at only one
  // position.
  for (int16_t p = 1; p <= muodostelmapaikkoja; ++p) {
    const int16_t s = j.muodostelma[p];
    const std::string kohde = "joukkue " + teksti(t) + " muodostelmapaikka " + teksti(p);
    if (s == 0) continue;
    r.rajat(Invariantti::Muodostelma, kohde, "paikka", s, 1, joukkueenKoko(j));
    for (int16_t q = 1; q < p; ++q) {
      if (j.muodostelma[q] == s)
        r.lisaa(Invariantti::Muodostelma,
                kohde + ": paikka " + teksti(s) + " myös muodostelmapaikalla " + teksti(q));
    }
  }
}

// The auction refuses a recruit of a race the team has or already holds.
void tarkistaRodut(Raportti& r, const Maailma& m, int16_t t) {
  const Joukkue& j = m.joukkueet[t];
  // Holds, for each race, who had it last. An out-of-range race is skipped here because
  // tarkistaPaikat reports it. Since the entry is overwritten, a third holder is reported against
  // the second.
  std::array<std::string, rotuja> kenella{};
  const auto merkitse = [&](int16_t rotu, const std::string& kuka) {
    if (!valilla(rotu, 0, rotuja - 1)) return;
    std::string& aiempi = kenella[static_cast<std::size_t>(rotu)];
    if (!aiempi.empty())
      r.lisaa(Invariantti::Rotu, "joukkue " + teksti(t) + ": rotu " + teksti(rotu) + " kahdesti (" + aiempi +
                                     " ja " + kuka + ")");
    aiempi = kuka;
  };
  for (int16_t s = 1; s <= joukkueenKoko(j); ++s) merkitse(j.gladiaattorit[s].rotu, "glad " + teksti(s));
  // Held recruits count only while the auction is open, matching the reservation check.
  if (m.varvays != 1) return;
  for (int16_t i = 1; i <= varvattavia(m); ++i) {
    if (pitaa(t, m.varvattavat[i])) merkitse(m.varvattavat[i].rotu, "varattu alokas " + teksti(i));
  }
}

// --- The league, the pool and the all-time list ---

void tarkistaSarja(Raportti& r, const Maailma& m) {
  // Counts teams per division and per place within it. Each division must hold divisioonia teams
  // at places 1..divisioonia.
  Taulu2<int16_t, divisioonia + 1, divisioonia + 1> joukkueita_paikalla{};
  std::array<int16_t, divisioonia + 1> koko{};
  for (int16_t t = 1; t <= joukkueita; ++t) {
    const Joukkue& j = m.joukkueet[t];
    const std::string kohde = "joukkue " + teksti(t);
    r.rajat(Invariantti::Sarja, kohde, "divisioona", j.divisioona, 1, divisioonia);
    r.rajat(Invariantti::Sarja, kohde, "sija", j.sija, 1, divisioonia);
    // An out-of-range division or place is only reported, never counted, so the tallies cannot
    // index outside their arrays.
    if (!valilla(j.divisioona, 1, divisioonia) || !valilla(j.sija, 1, divisioonia)) continue;
    ++koko[j.divisioona];
    ++joukkueita_paikalla[j.divisioona][j.sija];
    // The table is indexed place first and must name this team back.
    r.sama(Invariantti::Sarja, kohde, "sarjapaikat(" + teksti(j.sija) + "," + teksti(j.divisioona) + ")",
           m.sarjapaikat[j.sija][j.divisioona], t);
  }
  for (int16_t d = 1; d <= divisioonia; ++d) {
    r.sama(Invariantti::Sarja, "divisioona " + teksti(d), "joukkueita", koko[d], divisioonia);
    for (int16_t p = 1; p <= divisioonia; ++p) {
      // Places are checked only in a division of the right size. Otherwise the size mismatch
      // already tells the story.
      if (joukkueita_paikalla[d][p] != 1 && koko[d] == divisioonia)
        r.lisaa(Invariantti::Sarja, "divisioona " + teksti(d) + " sija " + teksti(p) + ": " +
                                        teksti(joukkueita_paikalla[d][p]) + " joukkuetta");
    }
  }
}

// One hero is offered a year and each leaves at the year end.
void tarkistaSankarit(Raportti& r, const Maailma& m) {
  std::string sankarit;
  int maara = 0;
  for (int16_t t = 1; t <= joukkueita; ++t) {
    const Joukkue& j = m.joukkueet[t];
    for (int16_t s = 1; s <= joukkueenKoko(j); ++s) {
      if (j.gladiaattorit[s].sankari == 0) continue;
      ++maara;
      sankarit += " " + glad(t, s);
    }
  }
  // Heroes are counted over every team, so two heroes in different teams also fail.
  if (maara > 1) r.lisaa(Invariantti::Sankari, "sarjassa " + teksti(maara) + " sankaria:" + sankarit);
}

void tarkistaPooli(Raportti& r, const Luettelot& l, const Maailma& m) {
  // The raw count is checked here, while the loop uses the clamped one.
  r.rajat(Invariantti::Pooli, "pooli", "varvattavia", m.varvattavia, pooli_vahintaan, pooli_enintaan);
  for (int16_t i = 1; i <= varvattavia(m); ++i) {
    const Gladiaattori& g = m.varvattavat[i];
    const std::string kohde = "pooli " + teksti(i);
    r.rajat(Invariantti::Pooli, kohde, "rotu", g.rotu, 0, rotuja - 1);
    if (g.nimi.trimmattu().empty()) r.lisaa(Invariantti::Pooli, kohde + ": nimi on tyhjä");
    tarkistaGladiaattori(r, l, g, kohde);
    // January's hero is put over the first recruit.
    if (g.sankari != 0 && (i != 1 || m.kuukausi != 1))
      r.lisaa(Invariantti::Pooli,
              kohde + ": sankari " + teksti(g.sankari) + " muualla kuin tammikuun 1. paikalla");
    // A recruit either has no bid at all, with both fields ei_tarjousta, or a bid of at least
    // palkkakerroin times his wage. Half of a missing bid fails both tests.
    const bool eiTarjousta = tarjous(g) == ei_tarjousta && tarjoaja(g) == ei_tarjousta;
    const bool tarjottu = onTarjottu(g) && tarjous(g) >= int32_t{palkkakerroin} * g.palkka;
    if (!eiTarjousta && !tarjottu)
      r.lisaa(Invariantti::Pooli, kohde + ": tarjous " + teksti(tarjous(g)) + " joukkueelta " +
                                      teksti(tarjoaja(g)) + " (palkka " + teksti(g.palkka) + ")");
  }
}

// Between two updates a live entry is stale, but its gladiator is still in his team
// at his slot or, after someone above him left, lower; he keeps his race and his
// kills and matches only grow.
bool loytyyJoukkueesta(const Maailma& m, const Gladiaattori& merkinta) {
  // An entry keeps its team in valittu and its slot in loukkaantunut. Only slots 1..min(recorded
  // slot, team size) are searched, because the gladiator can only have moved up.
  const Joukkue& j = m.joukkueet[merkinta.valittu];
  const int16_t alin = std::min(merkinta.loukkaantunut, joukkueenKoko(j));
  for (int16_t s = 1; s <= alin; ++s) {
    const Gladiaattori& g = j.gladiaattorit[s];
    // Race and hero status must match, and kills and matches must not have dropped.
    if (g.rotu == merkinta.rotu && g.sankari == merkinta.sankari && g.kaadot >= merkinta.kaadot &&
        g.otteluja >= merkinta.otteluja)
      return true;
  }
  return false;
}

void tarkistaElava(Raportti& r, const Maailma& m, int16_t i) {
  const Gladiaattori& e = m.kaikkien_aikojen[i];
  const std::string kohde = "kaikkien aikojen " + teksti(i);
  // Frozen entries never reach here, so any nonzero sort value is reported and the rest of the
  // check is skipped.
  if (e.lajittelu != 0.0F) {
    r.lisaa(Invariantti::KaikkienAikojen, kohde + ": lajittelu " + teksti(e.lajittelu) + " ei ole 0 eikä 1");
    return;
  }
  // The team and slot must be a real place before loytyyJoukkueesta indexes the teams with them.
  if (!valilla(e.valittu, 1, joukkueita) || !valilla(e.loukkaantunut, 1, maksimijoukkue)) {
    r.lisaa(Invariantti::KaikkienAikojen,
            kohde + ": joukkue " + teksti(e.valittu) + " glad " + teksti(e.loukkaantunut) + " ei ole paikka");
    return;
  }
  // Two live entries may not point at the same slot. Earlier entries that are empty (kaadot -1) or
  // frozen are ignored.
  for (int16_t k = 1; k < i; ++k) {
    const Gladiaattori& aiempi = m.kaikkien_aikojen[k];
    if (aiempi.kaadot != -1 && !onJaadytetty(aiempi) && aiempi.valittu == e.valittu &&
        aiempi.loukkaantunut == e.loukkaantunut)
      r.lisaa(Invariantti::KaikkienAikojen, kohde + ": sama paikka kuin merkinnällä " + teksti(k));
  }
  if (!loytyyJoukkueesta(m, e))
    r.lisaa(Invariantti::KaikkienAikojen, kohde + ": " + e.nimi.trimmattu() + " (" + teksti(e.kaadot) +
                                              " kaatoa) ei ole enää " + glad(e.valittu, e.loukkaantunut));
}

void tarkistaKaikkienAikojen(Raportti& r, const Maailma& m) {
  for (int16_t i = 1; i <= kaatajia; ++i) {
    const Gladiaattori& e = m.kaikkien_aikojen[i];
    const std::string kohde = "kaikkien aikojen " + teksti(i);
    // The list must be sorted by kills, highest first. The empty -1 entries are compared too, so a
    // filled entry after an empty one is reported.
    if (i > 1 && m.kaikkien_aikojen[i - 1].kaadot < e.kaadot)
      r.lisaa(Invariantti::KaikkienAikojen, kohde + ": kaadot " + teksti(e.kaadot) +
                                                " enemmän kuin edellisellä (" +
                                                teksti(m.kaikkien_aikojen[i - 1].kaadot) + ")");
    // -1 marks an empty entry, which has nothing more to check.
    if (e.kaadot == -1) continue;
    r.rajat(Invariantti::KaikkienAikojen, kohde, "kaadot", e.kaadot, 0, std::numeric_limits<int16_t>::max());
    if (!onJaadytetty(e)) tarkistaElava(r, m, i);
  }
}

}  // namespace

// A snapshot of which teams the computer runs, to pass as `edelliset` to the next check.
Tietokoneet tietokoneidenJoukkueet(const Maailma& maailma) {
  Tietokoneet tietokoneet{};
  for (int16_t t = 1; t <= joukkueita; ++t) tietokoneet[t] = maailma.joukkueet[t].tietokone != 0;
  return tietokoneet;
}

std::vector<Rikkomus> etsiRikkomukset(const Luettelot& luettelot, const Maailma& maailma,
                                      const Tietokoneet* edelliset) {
  Raportti r;
  for (int16_t t = 1; t <= joukkueita; ++t) {
    // A null `edelliset` treats every team as computer-run before, so the money cap is checked for
    // each current computer team.
    tarkistaJoukkue(r, maailma, t, edelliset == nullptr || (*edelliset)[t]);
    tarkistaPaikat(r, luettelot, maailma, t);
    tarkistaMuodostelma(r, maailma, t);
    tarkistaRodut(r, maailma, t);
  }
  tarkistaSarja(r, maailma);
  tarkistaSankarit(r, maailma);
  tarkistaPooli(r, luettelot, maailma);
  tarkistaKaikkienAikojen(r, maailma);
  // tulos is callable only on an rvalue, hence the move.
  return std::move(r).tulos();
}

std::vector<std::string> tarkistaInvariantit(const Luettelot& luettelot, const Maailma& maailma,
                                             const Tietokoneet* edelliset) {
  std::vector<std::string> tekstit;
  // Only the text of each violation is kept; its kind is dropped.
  for (Rikkomus& rikkomus : etsiRikkomukset(luettelot, maailma, edelliset))
    tekstit.push_back(std::move(rikkomus.teksti));
  return tekstit;
}

}  // namespace ulvera
