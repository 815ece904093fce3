// SPDX-License-Identifier: GPL-3.0-or-later
#include "luettelo_json.h"

#include "economy/varusteet.h"
#include "magic/loitsukirja.h"
#include "tila_json.h"

namespace ulvera {
namespace {

// Writes races 0..rotuja-1, each numbered from 0. The per-ability arrays start at index
// ominaisuus_voima, kykylisa starts at row 1 with all its columns, and loitsulisa starts at
// tyyppi_hyokkays.
void kirjoitaRodut(Json& json, const Luettelot& l) {
  json.avaaLista("rodut");
  for (int16_t nro = 0; nro < rotuja; ++nro) {
    const Rotu& rotu = l.rodut[nro];
    json.avaaOlio();
    json.kentta("numero", nro);
    json.kentta("nimi", rotu.nimi.trimmattu());
    json.lista("noppia", rotu.noppia, ominaisuus_voima);
    json.lista("sivuja", rotu.sivuja, ominaisuus_voima);
    json.lista("lisa", rotu.lisa, ominaisuus_voima);
    json.kentta("koko", rotu.koko);
    json.taulu("kykylisa", rotu.kykylisa, 1, 0);
    json.lista("loitsulisa", rotu.loitsulisa, tyyppi_hyokkays);
    json.sulje();
  }
  json.sulje();
  // Written while the caller's object is still open, so "rotujarjestys" sits beside "rodut" as a
  // sibling key, not inside a race.
  json.lista("rotujarjestys", l.rotujarjestys);
}

// Classes 0..6 with their named rows; a row with a blank name holds no weapon.
void kirjoitaAseet(Json& json, const Luettelot& l) {
  json.avaaLista("aseet");
  // The table is indexed [rivi][laji], so each class walks down its own column. Rows run from 0 to
  // aseita_lajissa inclusive.
  for (int16_t laji = 0; laji < aselajeja; ++laji) {
    json.avaaOlio();
    json.kentta("laji", laji);
    json.kentta("nimi", lajinimet[laji]);
    json.avaaLista("rivit");
    for (int16_t rivi = 0; rivi <= aseita_lajissa; ++rivi) {
      const Ase& ase = l.aseet[rivi][laji];
      // Because blank rows are skipped, the "rivi" numbers in a class can have gaps.
      if (ase.nimi.trimmattu().empty()) continue;
      json.avaaOlio();
      json.kentta("rivi", rivi);
      json.kentta("nimi", ase.nimi.trimmattu());
      json.kentta("vahinko", vahinkoteksti(ase));
      json.lista("vahinkonoppa", ase.vahinkonoppa, 1);
      json.kentta("hinta", ase.hinta);
      json.kentta("hb", ase.hb);
      json.kentta("pb", ase.pb);
      json.sulje();
    }
    // The first close ends the rows list and the second ends the class object.
    json.sulje();
    json.sulje();
  }
  json.sulje();
}

void kirjoitaPanssarit(Json& json, const Luettelot& l) {
  json.avaaLista("panssarit");
  // Unlike weapons, every armour row from 0 to panssareita is written, blank names included.
  for (int16_t rivi = 0; rivi <= panssareita; ++rivi) {
    const Panssari& panssari = l.panssarit[rivi];
    json.avaaOlio();
    json.kentta("rivi", rivi);
    json.kentta("nimi", panssari.nimi.trimmattu());
    json.kentta("hinta", panssari.hinta);
    json.kentta("pp", panssari.pp);
    json.sulje();
  }
  json.sulje();
}

void kirjoitaLoitsut(Json& json, const Luettelot& l) {
  json.avaaLista("loitsut");
  // Spells are numbered from 1; index 0 of loitsukirja is not written.
  for (int16_t nro = 1; nro <= loitsuja; ++nro) {
    const Loitsu& loitsu = l.loitsukirja[nro];
    json.avaaOlio();
    json.kentta("numero", nro);
    json.kentta("nimi", loitsu.nimi.trimmattu());
    json.kentta("tyyppi", loitsu.tyyppi);
    // A type outside 1..loitsutyyppeja gets no "tyyppinimi" key at all, so a reader cannot count
    // on it being present.
    if (loitsu.tyyppi >= 1 && loitsu.tyyppi <= loitsutyyppeja)
      json.kentta("tyyppinimi", loitsutyypit[loitsu.tyyppi - 1]);
    json.kentta("arvo", loitsu.arvo);
    json.kentta("hinta", loitsunHinta(l, nro));
    json.kentta("tiedot", loitsunTiedotTeksti(l, nro));
    json.sulje();
  }
  json.sulje();
}

void kirjoitaSankarit(Json& json, const Luettelot& l) {
  json.avaaLista("sankarit");
  // Heroes are numbered from 1 in the output, but l.sankarit starts at 0, hence the n - 1.
  for (int16_t n = 1; n <= sankareita; ++n) {
    json.avaaOlio();
    json.kentta("numero", n);
    kirjoitaGladiaattorinKentat(json, l.sankarit[n - 1], Paikkasanat::ruutu);
    json.sulje();
  }
  json.sulje();
}

}  // namespace

// Writes a single object, so the Json must be at a place that takes a value: empty, after a key,
// or inside a list.
void kirjoitaLuettelot(Json& json, const Luettelot& luettelot) {
  json.avaaOlio();
  kirjoitaRodut(json, luettelot);
  kirjoitaAseet(json, luettelot);
  kirjoitaPanssarit(json, luettelot);
  kirjoitaLoitsut(json, luettelot);
  kirjoitaSankarit(json, luettelot);
  json.sulje();
}

std::string luettelotJsonina(const Luettelot& luettelot, bool sisennys) {
  Json json(sisennys);
  kirjoitaLuettelot(json, luettelot);
  // teksti() returns a reference into json, so the string is copied out before json goes away.
  return json.teksti();
}

}  // namespace ulvera
