// SPDX-License-Identifier: GPL-3.0-or-later
#include "yhteenveto.h"

#include <array>
#include <string_view>

#include "core/teksti.h"
#include "json.h"

namespace ulvera {
namespace {

// The order must follow the difficulty constants upward from vaikeus_helppo, because the name is
// looked up by the offset from it: vaikeus_helppo gives index 0, "Helppo".
constexpr std::array<std::string_view, 4> vaikeusnimet = {"Helppo", "Normaali", "Vaikea", "Mahdoton"};

std::string_view vaikeusnimi(int16_t vaikeus) {
  return vaikeusnimet[static_cast<std::size_t>(vaikeus - vaikeus_helppo)];
}

// A human team is marked with a star, as the players would look for it.
std::string joukkue(const std::string& nimi, bool ihminen) { return ihminen ? nimi + "*" : nimi; }

// Writes one header line, then one line per division listing every rank as "rank. name wins", with
// commas between ranks but none after the last. A cup that was not decided (cupvoittaja 0) is
// shown as "-".
std::string kaudenRivit(const Kausi& kausi) {
  std::string rivit = "Vuosi " + luku(kausi.vuosi) + ": mestari " + kausi.mestarin_nimi + ", cupin voittaja " +
                      (kausi.cupvoittaja != 0 ? kausi.cupvoittajan_nimi : std::string{"-"}) + ", taisteluja " +
                      luku(kausi.taisteluja) + "\n";
  for (int16_t d = 1; d <= divisioonia; ++d) {
    rivit += "  " + luku(d) + ". divisioona:";
    for (int16_t sija = 1; sija <= sijoja; ++sija) {
      const Sarjarivi& r = kausi.taulukot[d][sija];
      rivit += " " + luku(sija) + ". " + joukkue(r.nimi, r.ihminen) + " " + luku(r.voitot);
      if (sija < sijoja) rivit += ",";
    }
    rivit += "\n";
  }
  return rivit;
}

// Team 0 stands for no team and is written as null. Any other team becomes an object with its
// number and name.
void joukkueJsonina(Json& j, std::string_view avain, int16_t t, const std::string& nimi) {
  if (t == 0) {
    j.kentta(avain, nullptr);
    return;
  }
  j.avaaOlio(avain).kentta("team", t).kentta("name", nimi).sulje();
}

// The nested objects are closed by chained sulje calls in the reverse order they were opened, so
// each pair of calls must stay matched with its avaa calls.
void kausiJsonina(Json& j, const Kausi& kausi) {
  j.avaaOlio().kentta("year", kausi.vuosi);
  joukkueJsonina(j, "champion", kausi.mestari, kausi.mestarin_nimi);
  joukkueJsonina(j, "cup_winner", kausi.cupvoittaja, kausi.cupvoittajan_nimi);
  j.kentta("battles", kausi.taisteluja);
  j.avaaLista("tables");
  for (int16_t d = 1; d <= divisioonia; ++d) {
    j.avaaOlio().kentta("division", d).avaaLista("rows");
    for (int16_t sija = 1; sija <= sijoja; ++sija) {
      const Sarjarivi& r = kausi.taulukot[d][sija];
      j.avaaOlio().kentta("rank", sija).kentta("team", r.joukkue).kentta("name", r.nimi);
      j.kentta("wins", r.voitot).kentta("human", r.ihminen).sulje();
    }
    // The first call closes the division's rows list, the second closes the division object.
    j.sulje().sulje();
  }
  // Closes the tables list and then the season object opened at the top.
  j.sulje().sulje();
}

// Each record as one row of numbers, its columns named once above them.
constexpr std::array<std::string_view, 9> kuukauden_sarakkeet = {
    "year", "month", "division", "place", "league_wins", "money", "board", "gladiators", "skill_sum"};
// The column names are written once in history and must stay in the same order as the arrays built
// in historiaJsonina. Reordering either one would mislabel every value.
constexpr std::array<std::string_view, 7> vuoden_sarakkeet = {"year",     "division",  "place", "league_wins",
                                                              "champion", "cup_round", "kills"};

// Teams are written from 1 to joukkueita, each with the name taken from nimet by team number. Each
// record becomes a bare row of numbers, and the bool mestari is written as 1 or 0.
void historiaJsonina(Json& j, const Simulaatiotulos& tulos) {
  j.avaaOlio("history").lista("month_fields", kuukauden_sarakkeet).lista("year_fields", vuoden_sarakkeet);
  j.avaaLista("teams");
  for (int16_t t = 1; t <= joukkueita; ++t) {
    const JoukkueenHistoria& h = tulos.historia.joukkue(t);
    j.avaaOlio().kentta("team", t).kentta("name", tulos.nimet[static_cast<std::size_t>(t)]);
    j.avaaLista("months");
    for (const Kuukausikirjaus& k : h.kuukaudet) {
      j.lista(std::array<int32_t, 9>{k.vuosi, k.kuukausi, k.divisioona, k.sija, k.sarjavoitot, k.rahat,
                                     k.tyytyvaisyys, k.gladiaattoreita, k.taitosumma});
    }
    // Closes the months list and opens the years list inside the same team object.
    j.sulje().avaaLista("years");
    for (const Vuosikirjaus& v : h.vuodet) {
      j.lista(std::array<int32_t, 7>{v.vuosi, v.divisioona, v.sija, v.sarjavoitot, v.mestari ? 1 : 0,
                                     v.cupkierros, v.kaadot});
    }
    // Closes the years list and the team object.
    j.sulje().sulje();
  }
  // Closes the teams list and the history object, leaving the root object open for elapsed_ms.
  j.sulje().sulje();
}

}  // namespace

// Writes a line of run settings, then each season's lines. A line giving why the game ended
// appears only when it ended early. Each violation follows with a "RIKE" prefix, and a closing
// line gives the totals and the elapsed time.
std::string yhteenvetoTekstina(const Simulaatioasetukset& asetukset, const Simulaatiotulos& tulos,
                               int64_t millisekunteja) {
  std::string teksti = "Ulvera-simulaatio: siemen " + std::to_string(asetukset.siemen) + ", " +
                       luku(asetukset.vuosia) + " vuotta, " + luku(asetukset.pelaajia) + " pelaajaa, vaikeus " +
                       std::string{vaikeusnimi(asetukset.vaikeus)} + "\n";
  for (const Kausi& kausi : tulos.kaudet) teksti += kaudenRivit(kausi);
  if (tulos.paattyi) teksti += *tulos.paattyi + "\n";
  for (const std::string& rike : tulos.rikkeet) teksti += "RIKE " + rike + "\n";
  teksti += "Taisteluja " + luku(tulos.taisteluja) + ", kuukausia " + luku(tulos.kuukausia) + ", eroja " +
            luku(tulos.eroja) + ", tulokkaita " + luku(tulos.tulokkaita) + ", vastaamattomia kysymyksiä " +
            luku(tulos.vastaamattomia) + ", rikkeitä " + std::to_string(tulos.rikkeet.size()) + ", " +
            std::to_string(millisekunteja) + " ms\n";
  return teksti;
}

// The summary is always indented. ended_early is written as null when the game played all its
// years, and a newline is appended after the closing brace.
std::string yhteenvetoJsonina(const Simulaatioasetukset& asetukset, const Simulaatiotulos& tulos,
                              int64_t millisekunteja) {
  Json j(true);
  j.avaaOlio().kentta("seed", asetukset.siemen).kentta("years", asetukset.vuosia);
  j.kentta("players", asetukset.pelaajia).kentta("difficulty", vaikeusnimi(asetukset.vaikeus));
  j.avaaLista("seasons");
  for (const Kausi& kausi : tulos.kaudet) kausiJsonina(j, kausi);
  j.sulje();
  j.kentta("battles", tulos.taisteluja).kentta("months", tulos.kuukausia);
  j.lista("violations", tulos.rikkeet);
  j.kentta("unanswered_questions", tulos.vastaamattomia);
  j.kentta("resignations", tulos.eroja).kentta("newcomers", tulos.tulokkaita);
  if (tulos.paattyi) {
    j.kentta("ended_early", *tulos.paattyi);
  } else {
    j.kentta("ended_early", nullptr);
  }
  historiaJsonina(j, tulos);
  // elapsed_ms is the last key, and this sulje closes the root object opened at the start.
  j.kentta("elapsed_ms", millisekunteja).sulje();
  return j.teksti() + "\n";
}

}  // namespace ulvera
