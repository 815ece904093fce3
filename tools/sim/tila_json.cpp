// SPDX-License-Identifier: GPL-3.0-or-later
#include "tila_json.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace ulvera {
namespace {

// Slots 1..lkm of a table; a count out of range (a broken world under
// inspection) is cut to the table.
template <typename T, std::size_t N>
std::span<const T> paikat(const std::array<T, N>& taulu, int16_t lkm) {
  // Slot 0 of every table is left out, so the count is clamped to N-1 and the span starts at index
  // 1, which keeps 1 + kaytossa within N. For example, with N = 11 a count of 15 gives slots
  // 1..10, and a count of -2 gives an empty span.
  const int kaytossa = std::clamp<int>(lkm, 0, static_cast<int>(N) - 1);
  return std::span<const T>{taulu}.subspan(1, static_cast<std::size_t>(kaytossa));
}

// Writes a named list with one object per gladiator in the span. An empty span still writes the
// key, as an empty list.
void kirjoitaGladiaattorit(Json& json, std::string_view nimi, std::span<const Gladiaattori> gladiaattorit,
                           Paikkasanat sanat) {
  json.avaaLista(nimi);
  for (const Gladiaattori& g : gladiaattorit) kirjoitaGladiaattori(json, g, sanat);
  json.sulje();
}

}  // namespace

// The same two words become "tarjous"/"tarjoaja" for a recruit-pool entry and
// "paikka_x"/"paikka_y" otherwise. The key changes but the value does not. The numbers after each
// table give the first row and column written, matching the header's rule that kyky starts at row
// 1, column 0 and that loitsut and vaikutus start at row 1, column 1.
void kirjoitaGladiaattorinKentat(Json& json, const Gladiaattori& g, Paikkasanat sanat) {
  const bool tarjous = sanat == Paikkasanat::tarjous;
  json.kentta(tarjous ? "tarjous" : "paikka_x", g.paikka_x);
  json.kentta(tarjous ? "tarjoaja" : "paikka_y", g.paikka_y);
  json.kentta("rotu", g.rotu);
  // The name is written trimmed, so the JSON text can be shorter than the stored field.
  json.kentta("nimi", g.nimi.trimmattu());
  json.taulu("kyky", g.kyky, 1, 0);
  json.taulu("kokemus", g.kokemus, 1, 0);
  json.kentta("lahiase_laji", g.lahiase_laji);
  json.kentta("lahiase", g.lahiase);
  json.kentta("heittoase_laji", g.heittoase_laji);
  json.kentta("heittoase", g.heittoase);
  json.kentta("panssari", g.panssari);
  json.kentta("sankari", g.sankari);
  json.kentta("voima", g.voima);
  json.kentta("nopeus", g.nopeus);
  json.kentta("mana", g.mana);
  json.kentta("kesto", g.kesto);
  json.kentta("kesto_nyt", g.kesto_nyt);
  json.kentta("mana_nyt", g.mana_nyt);
  json.taulu("loitsut", g.loitsut, 1, 1);
  json.taulu("vaikutus", g.vaikutus, 1, 1);
  json.kentta("loukkaantunut", g.loukkaantunut);
  json.kentta("ika", g.ika);
  json.kentta("kaadot", g.kaadot);
  json.kentta("vuoden_kaadot", g.vuoden_kaadot);
  json.kentta("palkka", g.palkka);
  json.kentta("valittu", g.valittu);
  json.kentta("lajittelu", g.lajittelu);
  json.kentta("ammukset", g.ammukset);
  json.kentta("loitsunvastustus", g.loitsunvastustus);
  json.kentta("lataamatta", g.lataamatta);
  json.kentta("otteluja", g.otteluja);
  json.kentta("moraali", g.moraali);
}

// Wraps the fields in an object of its own. Use kirjoitaGladiaattorinKentat instead when the
// caller already has an object open.
void kirjoitaGladiaattori(Json& json, const Gladiaattori& g, Paikkasanat sanat) {
  json.avaaOlio();
  kirjoitaGladiaattorinKentat(json, g, sanat);
  json.sulje();
}

// The gladiator list follows lkm through paikat, so a count broken by a bad world is cut to the
// table instead of reading past it. The list fields are written from index 1.
void kirjoitaJoukkue(Json& json, const Joukkue& joukkue) {
  json.avaaOlio();
  json.kentta("tietokone", joukkue.tietokone);
  json.kentta("nimi", joukkue.nimi.trimmattu());
  json.kentta("divisioona", joukkue.divisioona);
  json.kentta("sija", joukkue.sija);
  json.kentta("sarjavoitot", joukkue.sarjavoitot);
  json.kentta("lkm", joukkue.lkm);
  json.kentta("varatut", joukkue.varatut);
  json.kentta("rahat", joukkue.rahat);
  json.kentta("tyytyvaisyys", joukkue.tyytyvaisyys);
  kirjoitaGladiaattorit(json, "gladiaattorit", paikat(joukkue.gladiaattorit, joukkue.lkm),
                        Paikkasanat::ruutu);
  json.lista("sarjatulos", joukkue.sarjatulos, 1);
  json.taulu("cup", joukkue.cup, 1, 1);
  json.kentta("mestaruudet", joukkue.mestaruudet);
  json.kentta("cupvoitot", joukkue.cupvoitot);
  json.kentta("lajittelu", joukkue.lajittelu);
  json.kentta("cupmestari", joukkue.cupmestari);
  json.kentta("pelaaja", joukkue.pelaaja);
  json.lista("muodostelma", joukkue.muodostelma, 1);
  json.lista("tyyppiosuudet", joukkue.tyyppiosuudet, 1);
  json.kentta("voittoja", joukkue.voittoja);
  json.kentta("tappioita", joukkue.tappioita);
  json.sulje();
}

// Every team from 1 to joukkueita is written whatever state it is in. The recruit pool is cut by
// varvattavia and named with the bid words.
void kirjoitaTila(Json& json, const Maailma& m) {
  json.avaaOlio();
  json.kentta("kuukausi", m.kuukausi);
  json.kentta("vuosi", m.vuosi);
  json.kentta("kuukauden_rotu", m.kuukauden_rotu);
  json.kentta("vaikeus", m.vaikeus);
  json.kentta("nykyjoukkue", m.nykyjoukkue);
  json.kentta("nykyglad", m.nykyglad);
  json.lista("kuukauden_tarjoukset", m.kuukauden_tarjoukset, 1);
  json.kentta("varvays", m.varvays);
  json.kentta("tarjousvuoro", m.tarjousvuoro);
  json.kentta("tarjouskierros", m.tarjouskierros);
  json.kentta("varvattavia", m.varvattavia);
  json.avaaLista("joukkueet");
  for (int16_t t = 1; t <= joukkueita; ++t) kirjoitaJoukkue(json, m.joukkueet[t]);
  json.sulje();
  kirjoitaGladiaattorit(json, "varvattavat", paikat(m.varvattavat, m.varvattavia), Paikkasanat::tarjous);
  // The all-time list has no count, so every slot after slot 0 is written.
  kirjoitaGladiaattorit(json, "kaikkien_aikojen", std::span{m.kaikkien_aikojen}.subspan(1),
                        Paikkasanat::ruutu);
  json.sulje();
}

// The sisennys flag is passed straight to Json and decides whether the text is indented.
std::string tilaJsonina(const Maailma& maailma, bool sisennys) {
  Json json(sisennys);
  kirjoitaTila(json, maailma);
  return json.teksti();
}

}  // namespace ulvera
