// SPDX-License-Identifier: GPL-3.0-or-later
// The school screen: the choice panel fadv and a human player's training, with its
// refusals and the price question.

#include <array>
#include <string>
#include <string_view>

#include "calendar/kaupunki.h"
#include "core/teksti.h"
#include "economy/koulu.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/peli.h"
#include "peli/sallitut.h"

namespace ulvera {
namespace {

// Index of the leave button in advbutton; it is also the only button kept after leaving.
constexpr std::size_t poistumisnappi = 0;
// Attribute i sits at advbutton index i + 1, so voima is at 2 and kesto at 5.
constexpr int ensimmainen_valinta = 2;  // advbutton(i + 1) trains attribute i
constexpr int ominaisuuksia = 4;

// Labels in attribute order 1..4; avaaKoulu pushes them after the unused index 1, so they land at
// 2..5.
constexpr std::array<std::string_view, 4> valinnat = {"Bodaa voimaa.", "Treenaa nopeutta.", "Mietiskele manaa.",
                                                      "Koettele kestoa."};

// ominaisuusnimet is 0-based, while attribute numbers start at 1.
std::string ominaisuudenNimi(int ominaisuus) {
  return std::string{ominaisuusnimet[static_cast<std::size_t>(ominaisuus - 1)]};
}

Nappi& valintanappi(Peli& peli, int ominaisuus) {
  // Example: mana, attribute 3, maps to advbutton index 3 + 2 − 1 = 4.
  return peli.naytto.koulu.advbutton[static_cast<std::size_t>(ominaisuus + ensimmainen_valinta - 1)];
}

// The price shown beside a choice, so it is known before the click.
std::string& valinnanHinta(Peli& peli, int ominaisuus) {
  // hinnat uses the same indexes as advbutton; paivitaKoulunNapit sizes it to match before any
  // write.
  return peli.naytto.koulu.hinnat[static_cast<std::size_t>(ominaisuus + ensimmainen_valinta - 1)];
}

// Gladiator numbers run 1..lkm; 0 or any number beyond the roster has no sheet to train.
bool onKoulutettava(const Joukkue& j, int16_t glad) { return glad >= 1 && glad <= j.lkm; }

// The refusals that come before the price: a hero, an injury, the race maximum.
bool kieltaydytaanEnnenHintaa(Peli& peli, const Gladiaattori& g, int ominaisuus) {
  const std::string nimi = g.nimi.trimmattu();
  if (g.sankari >= 1) {
    peli.esitys.naytaViesti(nimi + " on legendaarinen sankari eikä tarvitse koulutusta.");
  } else if (g.loukkaantunut >= 1) {
    peli.esitys.naytaViesti(nimi + " on loukkaantunut eika voi osallistua koulutukseen.");
  } else if (!alleRodunMaksimin(peli.luettelot, g, ominaisuus)) {
    peli.esitys.naytaViesti("Gladiaattorin nimeltä " + nimi + " ominaisuus " + ominaisuudenNimi(ominaisuus) +
                            " on jo rodun maksimitasolla.");
  } else {
    return false;
  }
  return true;
}

// The price, the money and the player's consent; true when he pays.
bool maksetaanko(Peli& peli, const Joukkue& j, const Gladiaattori& g, int ominaisuus, int32_t hinta) {
  const std::string nimi = g.nimi.trimmattu();
  const std::string hintateksti = "Gladiaattorin nimeltä " + nimi + " ominaisuuden " + ominaisuudenNimi(ominaisuus) +
                                  " kouluttaminen tulisi maksamaan" + muunna(hinta) + " kr.\n\n";
  if (j.rahat < hinta) {
    peli.esitys.naytaViesti(hintateksti + "Rahat eivät riitä.");
    return false;
  }
  if (!peli.esitys.kysy(hintateksti + "Ryhdytkö koulutukseen?")) {
    naytaKommentti(peli, nimi + " saa luvan tyytyä nykyisiin ominaisuuksinsa.");
    return false;
  }
  return true;
}

// The price is taken from the value before the step. Example: voima 12 costs 120 kr and becomes
// 13, and the refreshed buttons then show 130 kr or "rodun maksimi".
void koulutaNykyinen(Peli& peli, int ominaisuus) {
  Maailma& m = peli.maailma;
  Joukkue& j = m.joukkueet[m.nykyjoukkue];
  if (!onKoulutettava(j, m.nykyglad)) return;
  const Gladiaattori& g = j.gladiaattorit[m.nykyglad];
  if (kieltaydytaanEnnenHintaa(peli, g, ominaisuus)) return;
  const int32_t hinta = koulutuksenHinta(g, ominaisuus);
  if (!maksetaanko(peli, j, g, ominaisuus, hinta)) return;
  koulutusaskel(m, m.nykyjoukkue, m.nykyglad, ominaisuus);
  j.rahat -= hinta;
  naytaLomake(peli, m.nykyjoukkue, m.nykyglad);
  naytaKommentti(peli, g.nimi.trimmattu() + " käy läpi ankaran koulutuksen ja tulokset näkyvät nopeasti!");
  paivitaKoulunNapit(peli);
}

// Drops the choice buttons and prices, so paivitaKoulunNapit does nothing until avaaKoulu rebuilds
// them.
void poistuKoulusta(Peli& peli) {
  peli.naytto.koulu.advbutton.resize(poistumisnappi + 1);
  peli.naytto.koulu.hinnat.clear();
  naytaKaupunki(peli);
}

}  // namespace

// The buttons are rebuilt from scratch: shrunk to the leave button, one placeholder at index 1,
// then the four choices at 2..5.
void avaaKoulu(Peli& peli) {
  naytaKommentti(peli,
                 "Koulussa tehdään selväksi, ettei gladiaattoreiden ominaisuuksia voi kouluttaa yli rodun "
                 "maksimiarvojen.");
  Maailma& m = peli.maailma;
  // The sheet falls back to the first gladiator when nykyglad has no one.
  if (!onKoulutettava(m.joukkueet[m.nykyjoukkue], m.nykyglad)) m.nykyglad = 1;
  Naytto& n = peli.naytto;
  peli.vuoro.koodi = Ruutu::Koulu;
  n.paneeli = Paneeli::Koulu;
  auto& napit = n.koulu.advbutton;
  napit.resize(poistumisnappi + 1);
  napit[poistumisnappi].teksti = "Poistu koulusta.";
  napit.push_back(Nappi{"", false, false});  // advbutton(1) is not used by the school
  for (const auto valinta : valinnat) napit.push_back(Nappi{std::string{valinta}});
  paivitaKoulunNapit(peli);
}

void paivitaKoulunNapit(Peli& peli) {
  Koulupaneeli& koulu = peli.naytto.koulu;
  // Does nothing unless all four choice buttons exist, as after avaaKoulu.
  if (koulu.advbutton.size() < ensimmainen_valinta + ominaisuuksia) return;
  const Maailma& m = peli.maailma;
  const Joukkue& j = m.joukkueet[m.nykyjoukkue];
  // Every price is reset to empty, so indexes 0 and 1 and any skipped choice show nothing.
  koulu.hinnat.assign(koulu.advbutton.size(), "");
  if (!onKoulutettava(j, m.nykyglad)) {
    for (int ominaisuus = 1; ominaisuus <= ominaisuuksia; ++ominaisuus) valintanappi(peli, ominaisuus).kaytossa = false;
    return;
  }
  const Gladiaattori& g = j.gladiaattorit[m.nykyglad];
  for (int ominaisuus = 1; ominaisuus <= ominaisuuksia; ++ominaisuus) {
    const bool alle = alleRodunMaksimin(peli.luettelot, g, ominaisuus);
    valintanappi(peli, ominaisuus).kaytossa = alle;
    // Below the maximum the choice shows its price, for example "120 kr"; at the maximum it shows
    // "rodun maksimi" and is disabled.
    valinnanHinta(peli, ominaisuus) = alle ? luku(koulutuksenHinta(g, ominaisuus)) + " kr" : "rodun maksimi";
  }
}

// Button 1 maps to attribute 0 and is ignored, as is any index beyond 5.
void kouluNappi(Peli& peli, int i) {
  if (!sallittu(peli, Syote::Koulu)) return;
  if (i == static_cast<int>(poistumisnappi)) return poistuKoulusta(peli);
  const int ominaisuus = i - ensimmainen_valinta + 1;
  if (ominaisuus >= 1 && ominaisuus <= ominaisuuksia) koulutaNykyinen(peli, ominaisuus);
}

}  // namespace ulvera
