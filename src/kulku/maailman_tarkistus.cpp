// SPDX-License-Identifier: GPL-3.0-or-later
// The whole world against the rules: what every team, the league, the recruit pool,
// the all-time list and the calendar words can be after any month start. A file
// that breaks any of it is not one the game could have written.

#include "kulku/maailman_tarkistus.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "calendar/cup.h"
#include "calendar/talous.h"
#include "calendar/vuoden_loppu.h"
#include "core/kaikkien_aikojen.h"
#include "core/luettelot.h"
#include "core/maailma.h"
#include "kulku/tarkistusraportti.h"
#include "economy/huutokauppa_saannot.h"
#include "economy/taistelijatyypit.h"
#include "economy/varusteet.h"

namespace ulvera {
namespace {

// Every month start draws 4..8 recruits and nothing shrinks the pool before the next.
constexpr int16_t pooli_vahintaan = 4;
constexpr int16_t pooli_enintaan = 8;
constexpr int16_t kaatajia = static_cast<int16_t>(std::tuple_size_v<decltype(Maailma::kaikkien_aikojen)> - 1);
constexpr int16_t varvattavia_enintaan =
    static_cast<int16_t>(std::tuple_size_v<decltype(Maailma::varvattavat)> - 1);
constexpr int16_t sarjakierroksia = 6;
constexpr int16_t tulos_enintaan = 2;  // 0 not played, 1 won, 2 lost

std::string teksti(long long arvo) { return tarkistusteksti(arvo); }
Kohde glad(int16_t t, int16_t g) { return gladiaattorinKohde(t, g); }
Kohde joukkueKohde(int16_t t) { return {"joukkue", t}; }

// --- One team ---

int16_t joukkueenKoko(const Joukkue& j) { return std::clamp<int16_t>(j.lkm, 0, maksimijoukkue); }

int16_t varvattavia(const Maailma& m) { return std::clamp<int16_t>(m.varvattavia, 0, varvattavia_enintaan); }

bool pitaa(int16_t joukkue, const Gladiaattori& varvattava) {
  return onTarjottu(varvattava) && tarjoaja(varvattava) == joukkue;
}

// Salaries were settled at this month start (the month just played was a league or
// cup month) and the cap applied; until the matches a computer team only spends.
bool palkatMaksettu(const Maailma& m) {
  return valilla(m.kuukausi, 2, 12) &&
         kuukausityyppi[static_cast<std::size_t>(m.kuukausi - 1)] != kuukausi_tauko;
}

// Size, reservations, board and money of the team record itself.
void tarkistaJoukkue(Raportti& r, const Maailma& m, int16_t t) {
  const Joukkue& j = m.joukkueet[t];
  const Kohde kohde = joukkueKohde(t);
  r.rajat(Invariantti::Joukkuekoko, kohde, "lkm", j.lkm, 0, maksimijoukkue);
  r.rajat(Invariantti::Joukkuekoko, kohde, "varatut", j.varatut, 0, maksimijoukkue);
  r.rajat(Invariantti::Joukkuekoko, kohde, "lkm + varatut", j.lkm + j.varatut, 0, maksimijoukkue);
  int16_t pidetyt = 0;
  for (int16_t i = 1; i <= varvattavia(m); ++i)
    pidetyt = static_cast<int16_t>(pidetyt + pitaa(t, m.varvattavat[i]));
  // The auction's end turns every reservation into a gladiator.
  r.sama(Invariantti::Varaukset, kohde, "varatut", j.varatut, m.varvays == 1 ? pidetyt : 0);
  r.rajat(Invariantti::Tyytyvaisyys, kohde, "tyytyvaisyys", j.tyytyvaisyys, tyytyvaisyys_ala,
          tyytyvaisyys_yla);
  r.rajat(Invariantti::Rahat, kohde, "rahat", j.rahat, -raharaja, raharaja);
}

// The manager, the name and the season's and the career's records.
void tarkistaJoukkueenTiedot(Raportti& r, const Joukkue& j, int16_t t) {
  const Kohde kohde = joukkueKohde(t);
  r.rajat(Invariantti::Joukkue, kohde, "tietokone", j.tietokone, 0, 1);
  r.sama(Invariantti::Joukkue, kohde, "pelaaja", j.pelaaja, 0);
  if (!kelpaaTallennetuksiNimeksi(j.nimi))
    r.lisaa(Invariantti::Joukkue, kohde + ": nimi \"" + j.nimi.trimmattu() + "\" ei kelpaa");
  r.rajat(Invariantti::Joukkue, kohde, "sarjavoitot", j.sarjavoitot, 0, sarjakierroksia);
  r.sama(Invariantti::Joukkue, kohde, "sarjatulos(0)", j.sarjatulos[0], 0);
  for (int16_t k = 1; k <= sarjakierroksia; ++k)
    r.rajat(Invariantti::Joukkue, kohde, [k] { return "sarjatulos(" + teksti(k) + ")"; }, j.sarjatulos[k], 0,
            tulos_enintaan);
  r.rajat(Invariantti::Joukkue, kohde, "cupmestari", j.cupmestari, 0, 1);
  const std::numeric_limits<int16_t> rajat;
  for (const auto& [nimi, arvo] : {std::pair{"mestaruudet", j.mestaruudet}, std::pair{"cupvoitot", j.cupvoitot},
                                   std::pair{"voittoja", j.voittoja}, std::pair{"tappioita", j.tappioita}})
    r.rajat(Invariantti::Joukkue, kohde, nimi, arvo, 0, rajat.max());
  if (j.tyyppiosuudet != aloitusosuudet) r.lisaa(Invariantti::Joukkue, kohde + ": tyyppiosuudet muuttuneet");
}

// The team's way through the cup: a match of the round, its side, and the result.
void tarkistaCup(Raportti& r, const Joukkue& j, int16_t t) {
  const Kohde kohde{"joukkue", t, "cup"};
  for (int16_t k = 0; k <= cupkierroksia; ++k) {
    const auto& kierros = j.cup[static_cast<std::size_t>(k)];
    if (k == 0 || kierros[0] != 0) {
      if (kierros != std::remove_cvref_t<decltype(kierros)>{})
        r.lisaa(Invariantti::Cup, kohde + ": käyttämätön solu kierroksella " + teksti(k) + " ei ole tyhjä");
      continue;
    }
    const auto nimi = [k](const char* kentta) { return "kierros " + teksti(k) + ": " + kentta; };
    r.rajat(Invariantti::Cup, kohde, [&] { return nimi("ottelu"); }, kierros[1], 0, cupotteluja(k));
    r.rajat(Invariantti::Cup, kohde, [&] { return nimi("puoli"); }, kierros[2], kierros[1] > 0 ? 1 : 0, 2);
    r.rajat(Invariantti::Cup, kohde, [&] { return nimi("tulos"); }, kierros[3], 0,
            kierros[1] > 0 ? tulos_enintaan : 0);
  }
}

void tarkistaPaikat(Raportti& r, const Luettelot& l, const Maailma& m, int16_t t) {
  const Joukkue& j = m.joukkueet[t];
  const int16_t n = joukkueenKoko(j);
  for (int16_t s = 1; s <= n; ++s) {
    const Gladiaattori& g = j.gladiaattorit[s];
    tarkistaGladiaattori(r, l, g, glad(t, s));
    tarkistaKunto(r, g, glad(t, s));
    // The month start clears every pick; the formation screen comes with the matches.
    r.sama(Invariantti::Muodostelma, glad(t, s), "valittu", g.valittu, 0);
  }
  // A leaving gladiator's slot is cleared, and the later ones close up.
  for (int16_t s = static_cast<int16_t>(n + 1); s <= maksimijoukkue; ++s) {
    if (j.gladiaattorit[s] != Gladiaattori{})
      r.lisaa(Invariantti::Paikka,
              glad(t, s) + ": paikka lkm:n " + teksti(j.lkm) + " yläpuolella ei ole tyhjä");
  }
}

void tarkistaMuodostelma(Raportti& r, const Maailma& m, int16_t t) {
  const Joukkue& j = m.joukkueet[t];
  r.sama(Invariantti::Muodostelma, joukkueKohde(t), "muodostelma(0)", j.muodostelma[0], 0);
  for (int16_t p = 1; p <= muodostelmapaikkoja; ++p) {
    const int16_t s = j.muodostelma[p];
    const Kohde kohde{"joukkue", t, "muodostelmapaikka", p};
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
  std::array<std::optional<Kohde>, rotuja> kenella{};
  const auto merkitse = [&](int16_t rotu, const Kohde& kuka) {
    if (!valilla(rotu, 0, rotuja - 1)) return;
    std::optional<Kohde>& aiempi = kenella[static_cast<std::size_t>(rotu)];
    if (aiempi)
      r.lisaa(Invariantti::Rotu, "joukkue " + teksti(t) + ": rotu " + teksti(rotu) + " kahdesti (" +
                                     aiempi->teksti() + " ja " + kuka.teksti() + ")");
    aiempi = kuka;
  };
  for (int16_t s = 1; s <= joukkueenKoko(j); ++s) merkitse(j.gladiaattorit[s].rotu, Kohde{"glad", s});
  if (m.varvays != 1) return;
  for (int16_t i = 1; i <= varvattavia(m); ++i) {
    if (pitaa(t, m.varvattavat[i])) merkitse(m.varvattavat[i].rotu, Kohde{"varattu alokas", i});
  }
}

// --- The league, the pool and the all-time list ---

void tarkistaSarja(Raportti& r, const Maailma& m) {
  Taulu2<int16_t, divisioonia + 1, divisioonia + 1> joukkueita_paikalla{};
  std::array<int16_t, divisioonia + 1> koko{};
  for (int16_t t = 1; t <= joukkueita; ++t) {
    const Joukkue& j = m.joukkueet[t];
    const Kohde kohde = joukkueKohde(t);
    r.rajat(Invariantti::Sarja, kohde, "divisioona", j.divisioona, 1, divisioonia);
    r.rajat(Invariantti::Sarja, kohde, "sija", j.sija, 1, divisioonia);
    if (!valilla(j.divisioona, 1, divisioonia) || !valilla(j.sija, 1, divisioonia)) continue;
    ++koko[j.divisioona];
    ++joukkueita_paikalla[j.divisioona][j.sija];
  }
  for (int16_t d = 1; d <= divisioonia; ++d) {
    r.sama(Invariantti::Sarja, Kohde{"divisioona", d}, "joukkueita", koko[d], divisioonia);
    for (int16_t p = 1; p <= divisioonia; ++p) {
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
      sankarit += " " + glad(t, s).teksti();
    }
  }
  if (maara > 1) r.lisaa(Invariantti::Sankari, "sarjassa " + teksti(maara) + " sankaria:" + sankarit);
}

void tarkistaPooli(Raportti& r, const Luettelot& l, const Maailma& m) {
  r.rajat(Invariantti::Pooli, "pooli", "varvattavia", m.varvattavia, pooli_vahintaan, pooli_enintaan);
  for (int16_t i = 1; i <= varvattavia(m); ++i) {
    const Gladiaattori& g = m.varvattavat[i];
    const Kohde kohde{"pooli", i};
    tarkistaGladiaattori(r, l, g, kohde);
    tarkistaKunto(r, g, kohde);
    r.sama(Invariantti::Pooli, kohde, "valittu", g.valittu, 0);
    // January's hero is put over the first recruit.
    if (g.sankari != 0 && (i != 1 || m.kuukausi != 1))
      r.lisaa(Invariantti::Pooli,
              kohde + ": sankari " + teksti(g.sankari) + " muualla kuin tammikuun 1. paikalla");
    const bool eiTarjousta = tarjous(g) == ei_tarjousta && tarjoaja(g) == ei_tarjousta;
    const bool tarjottu = onTarjottu(g) && valilla(tarjoaja(g), 1, joukkueita) &&
                          tarjous(g) >= int32_t{palkkakerroin} * g.palkka;
    if (!eiTarjousta && !tarjottu)
      r.lisaa(Invariantti::Pooli, kohde + ": tarjous " + teksti(tarjous(g)) + " joukkueelta " +
                                      teksti(tarjoaja(g)) + " (palkka " + teksti(g.palkka) + ")");
  }
  // The draw clears the bids of every entry it might use; the auction's end reads them all.
  for (int16_t i = static_cast<int16_t>(varvattavia(m) + 1); i <= poolin_yla; ++i) {
    const Gladiaattori& g = m.varvattavat[i];
    if (tarjous(g) != ei_tarjousta || tarjoaja(g) != ei_tarjousta)
      r.lisaa(Invariantti::Pooli, "pooli " + teksti(i) + ": tarjous listan ulkopuolella");
  }
}

// Between two updates a live entry is stale, but its gladiator is still in his team
// at his slot or, after someone above him left, lower; he keeps his race and his
// kills and matches only grow.
bool loytyyJoukkueesta(const Maailma& m, const Gladiaattori& merkinta) {
  const Joukkue& j = m.joukkueet[merkinta.valittu];
  const int16_t alin = std::min(merkinta.loukkaantunut, joukkueenKoko(j));
  for (int16_t s = 1; s <= alin; ++s) {
    const Gladiaattori& g = j.gladiaattorit[s];
    if (g.rotu == merkinta.rotu && g.sankari == merkinta.sankari && g.kaadot >= merkinta.kaadot &&
        g.otteluja >= merkinta.otteluja)
      return true;
  }
  return false;
}

void tarkistaElava(Raportti& r, const Maailma& m, int16_t i) {
  const Gladiaattori& e = m.kaikkien_aikojen[i];
  const Kohde kohde{"kaikkien aikojen", i};
  if (e.lajittelu != 0.0F) {
    r.lisaa(Invariantti::KaikkienAikojen, kohde + ": lajittelu " + liukulukuteksti(e.lajittelu) + " ei ole 0 eikä 1");
    return;
  }
  if (!valilla(e.valittu, 1, joukkueita) || !valilla(e.loukkaantunut, 1, maksimijoukkue)) {
    r.lisaa(Invariantti::KaikkienAikojen,
            kohde + ": joukkue " + teksti(e.valittu) + " glad " + teksti(e.loukkaantunut) + " ei ole paikka");
    return;
  }
  for (int16_t k = 1; k < i; ++k) {
    const Gladiaattori& aiempi = m.kaikkien_aikojen[k];
    if (aiempi.kaadot != -1 && !onJaadytetty(aiempi) && aiempi.valittu == e.valittu &&
        aiempi.loukkaantunut == e.loukkaantunut)
      r.lisaa(Invariantti::KaikkienAikojen, kohde + ": sama paikka kuin merkinnällä " + teksti(k));
  }
  if (!loytyyJoukkueesta(m, e))
    r.lisaa(Invariantti::KaikkienAikojen, kohde + ": " + e.nimi.trimmattu() + " (" + teksti(e.kaadot) +
                                              " kaatoa) ei ole enää " + glad(e.valittu, e.loukkaantunut).teksti());
}

void tarkistaKaikkienAikojen(Raportti& r, const Luettelot& l, const Maailma& m) {
  for (int16_t i = 1; i <= kaatajia; ++i) {
    const Gladiaattori& e = m.kaikkien_aikojen[i];
    const Kohde kohde{"kaikkien aikojen", i};
    if (i > 1 && m.kaikkien_aikojen[i - 1].kaadot < e.kaadot)
      r.lisaa(Invariantti::KaikkienAikojen, kohde + ": kaadot " + teksti(e.kaadot) +
                                                " enemmän kuin edellisellä (" +
                                                teksti(m.kaikkien_aikojen[i - 1].kaadot) + ")");
    if (e.kaadot == -1) continue;
    tarkistaGladiaattori(r, l, e, kohde, Kopio::Listalla);
    if (!onJaadytetty(e)) {
      tarkistaElava(r, m, i);
    } else if (!valilla(e.valittu, 1, joukkueita) || !valilla(e.loukkaantunut, 1, maksimijoukkue)) {
      r.lisaa(Invariantti::KaikkienAikojen, kohde + ": joukkue " + teksti(e.valittu) + " glad " +
                                                teksti(e.loukkaantunut) + " ei ole paikka");
    }
  }
}

// The calendar, the turn and the auction's words as a month start leaves them.
void tarkistaTila(Raportti& r, const Maailma& m) {
  const Kohde kohde{"tila"};
  r.rajat(Invariantti::Tila, kohde, "kuukausi", m.kuukausi, 1, 12);
  r.rajat(Invariantti::Tila, kohde, "vuosi", m.vuosi, 1, viimeinen_vuosi);
  r.rajat(Invariantti::Tila, kohde, "kuukauden_rotu", m.kuukauden_rotu, 0, rotuja - 1);
  r.rajat(Invariantti::Tila, kohde, "vaikeus", m.vaikeus, vaikeus_helppo, vaikeus_mahdoton);
  r.rajat(Invariantti::Tila, kohde, "nykyjoukkue", m.nykyjoukkue, 1, joukkueita);
  if (valilla(m.nykyjoukkue, 1, joukkueita) && m.joukkueet[m.nykyjoukkue].tietokone != 0)
    r.lisaa(Invariantti::Tila, kohde + ": nykyjoukkue " + teksti(m.nykyjoukkue) + " ei ole pelaajan");
  r.rajat(Invariantti::Tila, kohde, "nykyglad", m.nykyglad, 0, maksimijoukkue);
  r.rajat(Invariantti::Tila, kohde, "varvays", m.varvays, 0, 1);
  // A running auction is at a team's turn of rounds 1..3; an ended one has passed round 3.
  const bool kaynnissa = m.varvays == 1;
  r.rajat(Invariantti::Tila, kohde, "tarjousvuoro", m.tarjousvuoro, kaynnissa ? 1 : 0, joukkueita);
  r.rajat(Invariantti::Tila, kohde, "tarjouskierros", m.tarjouskierros, kaynnissa ? 1 : 0,
          kaynnissa ? tarjouskierroksia : tarjouskierroksia + 1);
  for (std::size_t i = 1; i < m.kuukauden_tarjoukset.size(); ++i)
    r.rajat(Invariantti::Tila, kohde,
            [i] { return "kuukauden_tarjoukset(" + teksti(static_cast<long long>(i)) + ")"; },
            m.kuukauden_tarjoukset[i], 1, aseita_lajissa);
}

Raportti tarkista(const Luettelot& luettelot, const Maailma& maailma) {
  Raportti r;
  for (int16_t t = 1; t <= joukkueita; ++t) {
    const Joukkue& j = maailma.joukkueet[t];
    tarkistaJoukkue(r, maailma, t);
    tarkistaJoukkueenTiedot(r, j, t);
    tarkistaPaikat(r, luettelot, maailma, t);
    tarkistaMuodostelma(r, maailma, t);
    tarkistaRodut(r, maailma, t);
  }
  tarkistaSarja(r, maailma);
  tarkistaSankarit(r, maailma);
  tarkistaPooli(r, luettelot, maailma);
  tarkistaKaikkienAikojen(r, luettelot, maailma);
  tarkistaTila(r, maailma);
  return r;
}

// The table of places that a new game or a load builds from the teams agrees with them.
void tarkistaSarjapaikat(Raportti& r, const Maailma& m) {
  for (int16_t t = 1; t <= joukkueita; ++t) {
    const Joukkue& j = m.joukkueet[t];
    if (!valilla(j.divisioona, 1, divisioonia) || !valilla(j.sija, 1, divisioonia)) continue;
    r.sama(Invariantti::Sarja, joukkueKohde(t),
           "sarjapaikat(" + teksti(j.sija) + "," + teksti(j.divisioona) + ")", m.sarjapaikat[j.sija][j.divisioona], t);
  }
}

// A team the computer ran at the last payments is within the cap until the matches.
void tarkistaRahakatto(Raportti& r, const Maailma& m, const Tietokoneet* edelliset) {
  if (!palkatMaksettu(m)) return;
  for (int16_t t = 1; t <= joukkueita; ++t) {
    const Joukkue& j = m.joukkueet[t];
    const bool tietokoneEnnen = edelliset == nullptr || (*edelliset)[t];
    if (j.tietokone != 0 && tietokoneEnnen && j.rahat > tietokoneen_rahakatto)
      r.lisaa(Invariantti::Rahat, "joukkue " + teksti(t) + ": tietokoneen rahat " + std::to_string(j.rahat) +
                                      " yli katon " + std::to_string(tietokoneen_rahakatto));
  }
}

}  // namespace

Tietokoneet tietokoneidenJoukkueet(const Maailma& maailma) {
  Tietokoneet tietokoneet{};
  for (int16_t t = 1; t <= joukkueita; ++t) tietokoneet[t] = maailma.joukkueet[t].tietokone != 0;
  return tietokoneet;
}

std::vector<Rikkomus> etsiRikkomukset(const Luettelot& luettelot, const Maailma& maailma,
                                      const Tietokoneet* edelliset) {
  Raportti r = tarkista(luettelot, maailma);
  tarkistaSarjapaikat(r, maailma);
  tarkistaRahakatto(r, maailma, edelliset);
  return std::move(r).tulos();
}

std::vector<Rikkomus> tallennuksenRikkomukset(const Luettelot& luettelot, const Maailma& maailma) {
  Raportti r = tarkista(luettelot, maailma);
  // The teams' cup fields are written from the bracket only when the game is saved.
  for (int16_t t = 1; t <= joukkueita; ++t) tarkistaCup(r, maailma.joukkueet[t], t);
  return std::move(r).tulos();
}

bool onMahdollinenMaailma(const Luettelot& luettelot, const Maailma& maailma) {
  return tallennuksenRikkomukset(luettelot, maailma).empty();
}

std::vector<std::string> tarkistaInvariantit(const Luettelot& luettelot, const Maailma& maailma,
                                             const Tietokoneet* edelliset) {
  std::vector<std::string> tekstit;
  for (Rikkomus& rikkomus : etsiRikkomukset(luettelot, maailma, edelliset))
    tekstit.push_back(std::move(rikkomus.teksti));
  return tekstit;
}

}  // namespace ulvera
