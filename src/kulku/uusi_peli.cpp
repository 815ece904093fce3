// SPDX-License-Identifier: GPL-3.0-or-later
#include "kulku/uusi_peli.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/cup.h"
#include "calendar/sarja.h"
#include "core/kaikkien_aikojen.h"
#include "peli/nimikysely.h"
#include "core/ohjelma.h"
#include "peli/peli.h"
#include "economy/taistelijatyypit.h"
#include "kulku/komennot.h"

namespace ulvera {
namespace {

// Index 0 is empty so a team number indexes its name directly. Computer teams take the name at
// their own number; the names at 1..n for n human players are never used, since those teams get
// the typed names.
constexpr std::array<std::string_view, joukkueita + 1> oletusnimet = {"",
                                                                      "Gladiaattorit OY",
                                                                      "Malttamattomat",
                                                                      "Varomattomat",
                                                                      "Tomunpurijat",
                                                                      "Hainhampaat",
                                                                      "Harmaat Sudet",
                                                                      "Verikoirat",
                                                                      "Karhunkaatajat",
                                                                      "Valon Vartijat",
                                                                      "Olorin Lordit",
                                                                      "Sormusritarit",
                                                                      "Synkät Valtiaat",
                                                                      "Pimeän Ruhtinaat",
                                                                      "Kuun Sotilaat",
                                                                      "Auringon Soturit",
                                                                      "Kaaosvoima"};

// Passed to kysyNimi as the length limit, and the prompt text promises the same 16, so the two
// must change together.
constexpr int nimen_pituus = 16;
constexpr int16_t aloitusvuosi = 900;
constexpr int16_t aloitustyytyvaisyys = 70;
constexpr int32_t rahapohja = 9000;
// Money is rahapohja minus this per division number, plus pelaajan_lisaraha for a human. Team 1
// (division 4, human) gets 9000 - 8000 + 500 = 1500; team 16 (division 1, computer) gets 9000 -
// 2000 = 7000.
constexpr int32_t rahaa_divisioonalta = 2000;
constexpr int32_t pelaajan_lisaraha = 500;
// Enough to tell any answer above four from a valid one without overflowing.
constexpr int lukuraja = 1000;

std::string esittely() {
  return "Mystisessä Riimukallion kaupungissa on jälleen alkamassa gladiaattori-joukkueiden koitos."
         " Kuusitoista joukkuetta ottaa toisistaan mittaa sarjassa, jossa ei armoa tunneta."
         "\n\n"
         "Kaikkien joukkueiden tavoite on voittaa arvostettu SARJAMESTARUUS."
         "\n\n"
         "Muutaman joukkueen managerin paikka on yhä täyttämättä...";
}

// The cast matters: a plain char holding a UTF-8 byte such as one of "ä" is negative, and
// std::isdigit is undefined for negative values other than EOF.
bool onNumero(char merkki) { return std::isdigit(static_cast<unsigned char>(merkki)) != 0; }

// The answer read by its leading digits, as the input box's number is read: text
// without digits is 0. A fraction after a point or comma makes it no count at all.
std::optional<int> luePelaajamaara(std::string_view vastaus) {
  // Leading spaces are skipped. An answer of only spaces sets i to the end, so no digits are read,
  // arvo stays 0 and the range check rejects it.
  std::size_t i = vastaus.find_first_not_of(' ');
  if (i == std::string_view::npos) i = vastaus.size();
  int arvo = 0;
  for (; i < vastaus.size() && onNumero(vastaus[i]); ++i) {
    // Capping at lukuraja keeps a long run of digits from overflowing. "99999" stops at 1000 and
    // is then rejected as too large.
    arvo = std::min(arvo * 10 + (vastaus[i] - '0'), lukuraja);
  }
  // "2.0", "2,00" and "2." all count as 2, while "2.5" gives nothing. Any other text after the
  // digits is ignored, so "3 pelaajaa" reads as 3.
  if (i < vastaus.size() && (vastaus[i] == '.' || vastaus[i] == ',')) {
    for (++i; i < vastaus.size() && onNumero(vastaus[i]); ++i) {
      if (vastaus[i] != '0') return std::nullopt;
    }
  }
  // A digitless answer reaches here as 0 and fails along with anything above enintaan_pelaajia, so
  // the caller asks again.
  if (arvo < 1 || arvo > enintaan_pelaajia) return std::nullopt;
  return arvo;
}

// Nothing when the player cancels.
std::optional<int> kysyPelaajamaara(Peli& peli) {
  // Only an empty answer leaves the loop without a count. Any other answer that luePelaajamaara
  // rejects repeats the same question, with "1" offered again.
  for (;;) {
    const std::string vastaus =
        peli.esitys.kysyTeksti("Kuinka monta pelaajaa (1-4)?", ohjelmanOtsikko(), "1");
    if (vastaus.empty()) return std::nullopt;
    if (const auto maara = luePelaajamaara(vastaus)) return maara;
  }
}

// The name as it will be stored; nothing when the player cancels.
std::optional<std::string> kysyJoukkueenNimi(Peli& peli, int pelaaja) {
  // nimen_pituus sets the limit and "" the starting text. The player number is put into the prompt
  // through muunna.
  const std::string kehote =
      "Kirjoita" + muunna(pelaaja) + ". pelaajan joukkueen nimi." + "\n\n" + "(Max. 16 merkkiä.)";
  return kysyNimi(peli, kehote, "", nimen_pituus, Tyhjana::KysytaanUudelleen);
}

// Every question that may cancel: the names of the human teams, one per player.
std::optional<std::vector<std::string>> kysyPelaajat(Peli& peli) {
  // The intro is shown before the first question, and nothing of the game is touched in this
  // function. Returning nullopt at any question leaves a running game as it was.
  peli.esitys.naytaViesti(esittely(), ohjelmanOtsikko());
  const auto maara = kysyPelaajamaara(peli);
  if (!maara) return std::nullopt;
  std::vector<std::string> nimet;
  // Player numbers start at 1, so player i owns team i and his name sits at nimet[i - 1].
  for (int i = 1; i <= *maara; ++i) {
    auto nimi = kysyJoukkueenNimi(peli, i);
    if (!nimi) return std::nullopt;
    nimet.push_back(std::move(*nimi));
  }
  return nimet;
}

// Teams 1..4 start on places 4..1 of division 4, teams 5..8 of division 3 and so on.
int16_t aloitusdivisioona(int16_t joukkue) { return static_cast<int16_t>(4 - (joukkue - 1) / 4); }
// Counts places up from 4 within the division's group of four. Team 1: 4 * (5 - 4) + 1 - 1 = 4.
// Team 4: 1. Team 5 (division 3): 4 * 2 + 1 - 5 = 4. Team 16 (division 1): 4 * 4 + 1 - 16 = 1.
int16_t aloitussija(int16_t joukkue) {
  return static_cast<int16_t>(4 * (5 - aloitusdivisioona(joukkue)) + 1 - joukkue);
}

void perustaJoukkue(Peli& peli, int16_t t, const std::vector<std::string>& nimet) {
  Joukkue& j = peli.maailma.joukkueet[t];
  // Humans are exactly teams 1..nimet.size(), so with up to four players every human team starts
  // in division 4.
  const bool ihminen = t <= static_cast<int16_t>(nimet.size());
  j.nimi.aseta(ihminen ? std::string_view{nimet[static_cast<std::size_t>(t - 1)]} : oletusnimet[t]);
  j.tietokone = ihminen ? 0 : 1;
  j.tyyppiosuudet = aloitusosuudet;
  j.tyytyvaisyys = aloitustyytyvaisyys;
  j.divisioona = aloitusdivisioona(t);
  j.sija = aloitussija(t);
  // The division is set just above, so this formula reads the team's starting division and not a
  // leftover value.
  j.rahat = rahapohja - rahaa_divisioonalta * j.divisioona + (ihminen ? pelaajan_lisaraha : 0);
  // Short-circuit: a computer team always gets aloitusjoukkue without a question. Only a human is
  // asked, under his own trimmed team name, and a "no" leaves his team without a ready roster.
  if (!ihminen || peli.esitys.kysy("Haluatko että sinulle tehdään valmis joukkue?", j.nimi.trimmattu())) {
    aloitusjoukkue(peli, t);
  }
}

// Enables opening, saving and the gladiator menu, moves to the main window and turns off the wait
// cursor that rakennaMaailma turned on.
void avaaPelinakyma(Peli& peli) {
  Naytto& naytto = peli.naytto;
  naytto.tila(Komento::Avaa).kaytossa = true;
  naytto.tila(Komento::Tallenna).kaytossa = true;
  naytto.valikkoKaytossa(Valikkonumero::Gladiaattori) = true;
  naytaKommentti(peli, "Tervetuloa gladiaattoritaisteluiden hurjaan maailmaan!");
  naytto.ikkuna = Ikkuna::Paa;
  peli.esitys.odotuskursori(false);
}

// Nothing here can cancel any more: the old world goes and the new one is built
// in its place (the recruit rolls work on the game's own world).
void rakennaMaailma(Peli& peli, const std::vector<std::string>& nimet) {
  // With a single player the finish button starts the battles straight away. With several it also
  // hands over to the next player.
  peli.naytto.kaupunki.nappi(kaupunginnappi::lopetus).teksti =
      nimet.size() == 1 ? "Aloita Taistelut" : "Seuraava pelaaja / Aloita Taistelut";
  // World and history are replaced as a whole, so nothing of the old game survives into the teams
  // founded below.
  peli.maailma = Maailma{};
  peli.historia = Historia{};
  peli.naytto.unohdaKatselu();
  Maailma& m = peli.maailma;
  m.vaikeus = vaikeus_normaali;
  // Keeps the difficulty menu matching the normal difficulty just set.
  paivitaVaikeusvalikko(peli.naytto, peli.maailma.vaikeus);
  peli.vuoro = Vuoro{};  // the auction's screen; no OK or match of the old game waits
  m.kuukausi = 0;
  m.vuosi = aloitusvuosi;
  // The wait text and cursor stay on through the team loop, including any ready-team questions
  // asked there.
  naytaKommentti(peli, "Odota hetki...");
  peli.esitys.odotuskursori(true);

  // Teams are founded in order 1..16. The human teams' ready-team questions come interleaved with
  // the computer teams' setup.
  for (int16_t t = 1; t <= joukkueita; ++t) perustaJoukkue(peli, t, nimet);
  // The all-time table is cleared and filled from the freshly founded teams. The same holds for
  // the league places and fixtures, so these calls must follow the loop, and the cup draw comes
  // last.
  tyhjennaKaikkienAikojen(m);
  paivitaKaikkienAikojen(m);
  rakennaSarjapaikat(m);
  rakennaOtteluohjelma(m);
  arvoCup(peli);

  // The current team is what ensimmainenJoukkue gives for 0, and the first gladiator slot is
  // selected.
  m.nykyjoukkue = ensimmainenJoukkue(m, 0);
  m.nykyglad = 1;
  m.kaynnissa = true;
  avaaPelinakyma(peli);
}

}  // namespace

// False only when a question was cancelled, and then the world is untouched. On true the first
// month is still to be started by the caller.
bool aloitaUusiPeli(Peli& peli) {
  const auto nimet = kysyPelaajat(peli);
  if (!nimet) return false;
  rakennaMaailma(peli, *nimet);
  return true;
}

// A "no" to the confirmation returns false before any other question.
bool uusiPeliValikosta(Peli& peli) {
  if (!peli.esitys.kysy("Haluatko varmasti aloittaa uuden pelin?")) return false;
  return aloitaUusiPeli(peli);
}

}  // namespace ulvera
