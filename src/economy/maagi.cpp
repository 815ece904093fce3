// SPDX-License-Identifier: GPL-3.0-or-later
#include "economy/maagi.h"

#include <algorithm>
#include <array>

#include "core/luettelot.h"
#include "core/teksti.h"
#include "economy/huutokauppa_lista.h"
#include "economy/kauppa_lista.h"
#include "magic/loitsukirja.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/otsikkorivi.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

// Column starts shared by maaginOtsikko and maaginRivit, so the header lines up with the rows.
constexpr int nimen_alku = 1;
constexpr int tyypin_alku = 29;
constexpr int hinnan_alku = 49;

Gladiaattori& nykyinen(Peli& peli) {
  Maailma& m = peli.maailma;
  return m.joukkueet[m.nykyjoukkue].gladiaattorit[m.nykyglad];
}

std::string loitsunNimi(const Peli& peli, int16_t loitsu) {
  return peli.luettelot.loitsukirja[loitsu].nimi.trimmattu();
}

// Types are 1-based into loitsutyypit; an out-of-range type shows as an empty column.
std::string tyypinNimi(int16_t tyyppi) {
  return tyyppi >= 1 && tyyppi <= static_cast<int16_t>(loitsutyypit.size())
             ? std::string{loitsutyypit[static_cast<std::size_t>(tyyppi - 1)]}
             : std::string{};
}

// Valid indexes are 0 up to the number of listed rows; the -1 "no selection" value fails this
// check.
bool onLoitsurivi(const Peli& peli, int rivi) {
  return rivi >= 0 && rivi < static_cast<int>(peli.naytto.lista.kauppalista.size());
}

// Why the gladiator cannot buy the spell, or empty when he can.
std::string ostonEste(const Peli& peli, const Gladiaattori& g, int16_t loitsu) {
  if (g.sankari >= 1) return g.nimi.trimmattu() + " on legendaarinen sankari, eikä tarvitse uusia loitsuja.";
  if (loitsujenMaara(g) == maksimiloitsut)
    return "Gladiaattori voi osata korkeintaan" + muunna(maksimiloitsut) + " loitsua.";
  if (osaaLoitsun(g, loitsu)) return g.nimi.trimmattu() + " osaa loitsun ennestään!";
  if (peli.maailma.joukkueet[peli.maailma.nykyjoukkue].rahat < loitsunHinta(peli.luettelot, loitsu))
    return "Rahat eivät riitä.";
  return {};
}

}  // namespace

// Counts slots 1..maksimiloitsut whose element 1 holds a positive spell number.
int16_t loitsujenMaara(const Gladiaattori& g) {
  int16_t maara = 0;
  for (int16_t i = 1; i <= maksimiloitsut; ++i) {
    if (g.loitsut[i][1] > 0) ++maara;
  }
  return maara;
}

bool osaaLoitsun(const Gladiaattori& g, int16_t loitsu) {
  for (int16_t i = 1; i <= maksimiloitsut; ++i) {
    if (g.loitsut[i][1] == loitsu) return true;
  }
  return false;
}

// Example: with mana 14, a roll of 6 and a race bonus of 2, the skill is kykypohja + 4 + 6 + 2 +
// 10 = kykypohja + 22, then capped at maksimikyky.
int16_t aloitusTaito(Peli& peli, int16_t joukkue, int16_t glad, int16_t loitsu) {
  const Gladiaattori& g = peli.maailma.joukkueet[joukkue].gladiaattorit[glad];
  const int16_t tyyppi = peli.luettelot.loitsukirja[loitsu].tyyppi;
  const int16_t rotulisa = peli.luettelot.rodut[g.rotu].loitsulisa[tyyppi];
  const int taito = kykypohja + (g.mana - 10) + peli.noppa.noppa(11) + rotulisa + 10;
  return static_cast<int16_t>(std::min(taito, int{maksimikyky}));
}

// Example: n = 3, i = 1: slot 1 takes slot 2, slot 2 takes slot 3, and slot 3 is cleared. When i
// is beyond n, only slot i is cleared.
void poistaLoitsu(Gladiaattori& g, int16_t i) {
  const int16_t n = loitsujenMaara(g);
  for (int16_t d = i; d < n; ++d) g.loitsut[d] = g.loitsut[d + 1];
  g.loitsut[std::max(i, n)] = {};
}

std::string maaginOtsikko() {
  return listarivi({nimen_alku, tyypin_alku, hinnan_alku}, {"LOITSUN NIMI", "TYYPPI", "HINTA"});
}

// One row per spell, 1..loitsuja, in catalogue order, so list position r is spell r + 1;
// ostaLoitsu and valitseLoitsurivi rely on this.
std::vector<std::string> maaginRivit(const Peli& peli) {
  std::vector<std::string> rivit;
  for (int16_t loitsu = 1; loitsu <= loitsuja; ++loitsu) {
    rivit.push_back(
        listarivi({nimen_alku, tyypin_alku, hinnan_alku},
                  {loitsunNimi(peli, loitsu), tyypinNimi(peli.luettelot.loitsukirja[loitsu].tyyppi),
                   luku(loitsunHinta(peli.luettelot, loitsu))}));
  }
  return rivit;
}

// The list panel and its kauppab buttons are shared with the shop, so the shop's category buttons
// are hidden here and buy, information and leave are relabelled. The selection is cleared for the
// new rows.
void avaaMaagi(Peli& peli) {
  naytaKommentti(peli, "Mahtava Maagi esittelee loitsukatalogiaan.");
  Naytto& n = peli.naytto;
  peli.vuoro.koodi = Ruutu::Maagi;
  n.paneeli = Paneeli::Lista;
  Listapaneeli& lista = n.lista;
  for (std::size_t i = kategorianapit_alkaen; i < lista.kauppab.size(); ++i) lista.kauppab[i].nakyva = false;
  lista.kauppab[ostonappi] = Nappi{"Osta valittu loitsu"};
  lista.kauppab[tietonappi] = Nappi{"Loitsun tiedot", true, false};
  lista.kauppab[kaupan_poistumisnappi] = Nappi{"Pois"};
  lista.saalis = "MAAGI";
  naytaKommentti(peli, "Gladiaattori voi halutessaan unohtaa opettelemansa loitsun (Gladiaattori-menu).");
  lista.kauppaselo = maaginOtsikko();
  lista.kauppalista = maaginRivit(peli);
  lista.valittu_rivi = -1;
}

// Order: selection, obstacles, the player's consent, then the commentary, payment, header refresh
// and the new slot.
void ostaLoitsu(Peli& peli) {
  const int rivi = peli.naytto.lista.valittu_rivi;
  if (!onLoitsurivi(peli, rivi)) {
    peli.esitys.naytaViesti("Valitse ensin listasta loitsu, jonka haluat ostaa.");
    return;
  }
  const auto loitsu = static_cast<int16_t>(rivi + 1);
  Maailma& m = peli.maailma;
  Gladiaattori& g = nykyinen(peli);
  if (const std::string este = ostonEste(peli, g, loitsu); !este.empty()) {
    peli.esitys.naytaViesti(este);
    return;
  }
  const int16_t hinta = loitsunHinta(peli.luettelot, loitsu);
  const std::string nimi = g.nimi.trimmattu();
  if (!peli.esitys.kysy("Haluaako " + nimi + " ostaa loitsun nimeltä " + loitsunNimi(peli, loitsu) +
                        " hintaan" + muunna(hinta) + " kr?"))
    return;
  naytaKommentti(peli, nimi + " osti loitsun nimeltä " + loitsunNimi(peli, loitsu) + ".");
  m.joukkueet[m.nykyjoukkue].rahat -= hinta;
  naytaOtsikossa(peli, m.nykyjoukkue);
  // Slots are kept without gaps, so the first free slot is n + 1; ostonEste has already refused a
  // gladiator with every slot full.
  const auto paikka = static_cast<std::size_t>(loitsujenMaara(g) + 1);
  // Element 0 is set to 0, element 1 holds the spell and element 2 the rolled starting skill.
  g.loitsut[paikka] = {0, loitsu, aloitusTaito(peli, m.nykyjoukkue, m.nykyglad, loitsu)};
  naytaLomake(peli, m.nykyjoukkue, m.nykyglad);
}

// Apart from selecting, a click shows the spell's information straight away.
void valitseLoitsurivi(Peli& peli, int rivi) {
  if (peli.vuoro.koodi != Ruutu::Maagi || !onLoitsurivi(peli, rivi)) return;
  peli.naytto.lista.valittu_rivi = rivi;
  loitsunTiedot(peli, static_cast<int16_t>(rivi + 1));
}

void maagiNappi(Peli& peli, int i) {
  if (peli.vuoro.koodi != Ruutu::Maagi) return;
  if (i == ostonappi) return ostaLoitsu(peli);
  // Reuses the current selection; with nothing selected, -1 fails the row check and nothing
  // happens.
  if (i == tietonappi) return valitseLoitsurivi(peli, peli.naytto.lista.valittu_rivi);
  if (i == kaupan_poistumisnappi) palaaKaupunkiin(peli);
}

// No spells is checked before hero status, so a hero with no spells gets the "knows no spell"
// message.
void unohdaLoitsu(Peli& peli) {
  Maailma& m = peli.maailma;
  Gladiaattori& g = nykyinen(peli);
  const std::string nimi = g.nimi.trimmattu();
  const int16_t n = loitsujenMaara(g);
  if (n == 0) return peli.esitys.naytaViesti(nimi + " ei osaa yhtään loitsua.");
  if (g.sankari >= 1) {
    return peli.esitys.naytaViesti(nimi + " on LEGENDAARINEN SANKARI, eikä suostu unohtamaan loitsujaan.");
  }
  // Only the first n entries get names; the rest stay empty strings.
  std::array<std::string, maksimiloitsut> napit{};
  for (int16_t j = 1; j <= n; ++j)
    napit[static_cast<std::size_t>(j - 1)] = loitsunNimi(peli, g.loitsut[j][1]);
  const int valinta = peli.esitys.valitse("VALITSE UNOHDETTAVA LOITSU", napit, "PERUUTUS");
  // Only a choice 1..n removes a spell; any other value, such as the cancel button, leaves the
  // gladiator unchanged.
  if (valinta < 1 || valinta > n) return;
  poistaLoitsu(g, static_cast<int16_t>(valinta));
  naytaLomake(peli, m.nykyjoukkue, m.nykyglad);
}

}  // namespace ulvera
