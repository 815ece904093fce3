// SPDX-License-Identifier: GPL-3.0-or-later
#include "sivut/lomake.h"

#include <algorithm>
#include <initializer_list>

#include "battle/kunto.h"
#include "battle/loitsinta.h"
#include "core/laskenta.h"
#include "core/luettelot.h"
#include "core/teksti.h"
#include "economy/kauppa.h"
#include "economy/koulu.h"
#include "economy/varusteet_tiedot.h"
#include "magic/loitsukirja.h"
#include "magic/vaikutukset.h"
#include "peli/otsikkorivi.h"
#include "peli/peli.h"
#include "ui/lomakekentat.h"

namespace ulvera {
namespace {

// Red for a highlighted value, black otherwise.
Vari korostus(bool korostettu) { return korostettu ? punainen : musta; }

void aseta(Label& label, std::string teksti, Vari vari = musta) {
  label.teksti = std::move(teksti);
  label.vari = vari;
}

// The value followed by the signed change in brackets, such as the speed 14 shown with its change
// of 4.
std::string muutoksella(const std::string& arvo, int muutos) { return arvo + " (" + etumerkki(muutos) + ")"; }

// Portrait i of the sheet showing gladiator g of team t: the recruit's alone in the
// fifth place, none of a computer team's during a battle, else the team's.
Muotokuva muotokuva(const Peli& peli, int16_t t, int16_t g, int16_t i) {
  const Joukkue& joukkue = peli.maailma.joukkue(t);
  // For team 0 only portrait 5 is shown, gladiator g's own, neither marked as the shown one nor as
  // injured.
  if (t == 0) return i == 5 ? Muotokuva{true, joukkue.gladiaattorit[g].rotu, false, false} : Muotokuva{};
  if (joukkue.tietokone != 0 && onTaisteluruutu(peli.vuoro.koodi)) return {};
  // Places past the team's sheet slots are hidden, and so is place 0.
  if (i < 1 || i > lomakkeenPaikkoja(joukkue)) return {};
  const Gladiaattori& kaveri = joukkue.gladiaattorit[i];
  // The shown gladiator's portrait is marked, and any teammate with a month or more of injury is
  // flagged.
  return Muotokuva{true, kaveri.rotu, i == g, kaveri.loukkaantunut >= 1};
}

void naytaMuotokuvat(Peli& peli, int16_t t, int16_t g) {
  auto& kuvat = peli.naytto.lomake.hkuvat;
  // Every entry of hkuvat is refilled, so portraits of a previous sheet do not linger.
  for (std::size_t i = 0; i < kuvat.size(); ++i) kuvat[i] = muotokuva(peli, t, g, static_cast<int16_t>(i));
}

void naytaPerustiedot(Peli& peli, const Gladiaattori& g) {
  auto& c = peli.naytto.lomake.cotsikot;
  // Heroes' names are dark red, others dark blue.
  aseta(c[kentta::nimi], g.nimi.trimmattu(), g.sankari != 0 ? tummanpunainen : tummansininen);
  // A race outside 0..rotuja - 1 shows an empty name instead of indexing the catalogue.
  const bool rotuja_riittaa = g.rotu >= 0 && g.rotu < rotuja;
  aseta(c[kentta::rotu], rotuja_riittaa ? peli.luettelot.rodut[g.rotu].nimi.trimmattu() : std::string{},
        korostus(g.rotu == peli.maailma.kuukauden_rotu));
  aseta(c[kentta::palkka], luku(g.palkka) + " kr");
  // A hero's age is hidden; anyone else shows age and retirement age, such as "27/" followed by
  // elakeika.
  aseta(c[kentta::ika], g.sankari != 0 ? "Ei tiedossa" : luku(g.ika) + "/" + luku(elakeika));
  if (g.loukkaantunut > 0) {
    aseta(c[kentta::loukkaantunut], luku(g.loukkaantunut) + " kk", punainen);
  } else {
    aseta(c[kentta::loukkaantunut], "Ei ole");
  }
  // Kills of this year before the slash, all kills after it.
  aseta(c[kentta::kaadot], luku(g.vuoden_kaadot) + "/" + luku(g.kaadot));
  aseta(c[kentta::otteluja], luku(g.otteluja));
}

void naytaVarusteet(Peli& peli, const Gladiaattori& g) {
  const Luettelot& luettelot = peli.luettelot;
  auto& napit = peli.naytto.lomake.varustenappi;
  // Melee class 0 means no melee weapon; otherwise the name comes from aseet at the weapon's row
  // and class.
  napit[0].teksti = g.lahiase_laji == 0 ? "Ei lähitaisteluasetta"
                                        : luettelot.aseet[g.lahiase][g.lahiase_laji].nimi.trimmattu();
  // A ranged weapon also shows its ammunition count in brackets.
  napit[1].teksti = g.heittoase == 0 ? "Ei heittoasetta"
                                     : luettelot.aseet[g.heittoase][g.heittoase_laji].nimi.trimmattu() + " (" +
                                           luku(g.ammukset) + ")";
  napit[2].teksti = luettelot.panssarit[g.panssari].nimi.trimmattu();
}

void naytaOminaisuudet(Peli& peli, const Gladiaattori& g) {
  auto& c = peli.naytto.lomake.cotsikot;
  // Effective strength can differ from the base value, and is shown in red when above it; its
  // change is half the distance from 10 rounded by alaspain, so 16 gives +3.
  const int voima = tehollinenVoima(peli.luettelot, g);
  aseta(c[kentta::voima], muutoksella(luku(voima), alaspain((voima - 10) / 2.0)), korostus(voima > g.voima));
  // Speed and mana show their full distance from 10 as the change, not halved.
  aseta(c[kentta::nopeus], muutoksella(luku(g.nopeus), g.nopeus - 10));
  // Mana shows current over maximum, with the change taken from the maximum.
  aseta(c[kentta::mana], muutoksella(luku(g.mana_nyt) + "/" + luku(g.mana), g.mana - 10));
  aseta(c[kentta::kesto], luku(g.kesto_nyt) + "/" + luku(g.kesto));
}

// The weapon in hand shows its row in red: attack and parry, and the name where
// the row has one of its own.
void naytaTaidot(Peli& peli, const Gladiaattori& g) {
  auto& c = peli.naytto.lomake.cotsikot;
  const auto kyky = [&g](std::size_t rivi, std::size_t laji) { return luku(g.kyky[rivi][laji]); };

  const Vari nyrkki = korostus(g.lahiase_laji == laji_nyrkki);
  aseta(c[kentta::hyokkays(laji_nyrkki)], kyky(kyky_hyokkays, laji_nyrkki), nyrkki);
  // The fist's parry field only changes colour; its text is not rewritten.
  c[kentta::nyrkin_torjunta].vari = nyrkki;  // the fist's parry keeps its fixed caption
  // Each melee class colours its name caption as well as its attack and parry.
  for (int16_t laji = laji_keihas; laji <= laji_nuija; ++laji) {
    const Vari vari = korostus(g.lahiase_laji == laji);
    c[kentta::aseenNimi(laji)].vari = vari;
    aseta(c[kentta::hyokkays(laji)], kyky(kyky_hyokkays, laji), vari);
    aseta(c[kentta::torjunta(laji)], kyky(kyky_torjunta, laji), vari);
  }
  for (const int16_t laji : {laji_jousi, laji_varsijousi}) {
    // A bow row is red only when a ranged weapon is carried and its class matches the row.
    const Vari vari = korostus(g.heittoase > 0 && g.heittoase_laji == laji);
    c[kentta::aseenNimi(laji)].vari = vari;
    aseta(c[kentta::hyokkays(laji)], kyky(kyky_hyokkays, laji), vari);
  }
  aseta(c[kentta::vaisto], kyky(kyky_hyokkays, kyky_vaisto));
  aseta(c[kentta::loitsunvastustus], luku(g.loitsunvastustus));
}

void naytaLoitsut(Peli& peli, const Gladiaattori& g) {
  for (int16_t i = 1; i <= maksimiloitsut; ++i) {
    // Entry 1 of a slot is the spell number, 0 for an empty slot; entry 2 is the skill, shown in
    // brackets.
    const int16_t loitsu = g.loitsut[i][1];
    peli.naytto.lomake.loitsunamiska[i - 1].teksti =
        loitsu == 0 ? "Ei ole"
                    : peli.luettelot.loitsukirja[loitsu].nimi.trimmattu() + " (" + luku(g.loitsut[i][2]) + ")";
  }
}

// The acting gladiator's shoot and spell buttons.
void naytaKomennot(Peli& peli, const Gladiaattori& g) {
  Komentopaneeli& komennot = peli.naytto.komennot;
  // The shoot button appears only with a ranged weapon and becomes a reload button while the
  // crossbow is unloaded.
  komennot.shoot[0].nakyva = g.heittoase != 0;
  komennot.shoot[0].teksti = g.lataamatta == 1 ? "Lataa varsijousi" : "Ammu";
  bool osaaLoitsuja = false;
  for (int16_t i = 1; i <= maksimiloitsut; ++i) {
    const int16_t loitsu = g.loitsut[i][1];
    Nappi& nappi = komennot.casting[i - 1];
    nappi.nakyva = loitsu != 0;
    nappi.teksti = loitsu != 0 ? peli.luettelot.loitsukirja[loitsu].nimi.trimmattu() : std::string{};
    // The casting button appears when any of the slots holds a spell.
    osaaLoitsuja = osaaLoitsuja || loitsu != 0;
  }
  komennot.loitsinappi.nakyva = osaaLoitsuja;
}

void naytaTekijat(Peli& peli, const Gladiaattori& g) {
  Lomakemalli& lomake = peli.naytto.lomake;
  auto& c = lomake.cotsikot;
  lomake.vaikuttavat_loitsut.teksti =
      onVaikutuksia(g) ? "Gladiaattoriin vaikuttavat loitsut" : "Gladiaattoriin vaikuttavat loitsut (Ei ole)";
  // Morale is kept as a floating value; the sheet shows it rounded by alaspain.
  const int moraali = alaspain(static_cast<double>(g.moraali));
  const int kunto = kuntomuutos(g);
  const int loitsut = loitsumuutos(peli.luettelot, g);
  aseta(c[kentta::moraali], etumerkki(moraali));
  aseta(c[kentta::moraalisana], "(" + moraalisana(g) + ")");
  aseta(c[kentta::kunto], etumerkki(kunto));
  aseta(c[kentta::vammasana], "(" + vammasana(g) + ")");
  aseta(c[kentta::loitsut], etumerkki(loitsut));
  // The total shown is the sum of the three signed parts above it.
  lomake.loitsu_label[2].teksti = "Kykyihin vaikuttavat tekijät: " + etumerkki(moraali + kunto + loitsut);
}

}  // namespace

void kirjoitaLomake(Peli& peli) {
  // With no sheet open nothing is written.
  if (!peli.naytto.lomake_nakyva) return;
  const int16_t t = peli.naytto.lomake_joukkue;
  const int16_t g = peli.naytto.lomake_glad;
  const Gladiaattori& gladiaattori = lomakkeenGladiaattori(peli);
  naytaMuotokuvat(peli, t, g);
  naytaPerustiedot(peli, gladiaattori);
  naytaVarusteet(peli, gladiaattori);
  naytaOminaisuudet(peli, gladiaattori);
  naytaTaidot(peli, gladiaattori);
  naytaLoitsut(peli, gladiaattori);
  const Maailma& m = peli.maailma;
  // Command buttons are only set on a battle screen and only when the sheet shows the gladiator
  // whose turn it is.
  if (onTaisteluruutu(peli.vuoro.koodi) && t == m.nykyjoukkue && g == m.nykyglad)
    naytaKomennot(peli, gladiaattori);
  naytaTekijat(peli, gladiaattori);
}

void hkuvaa(Peli& peli, int16_t i) {
  const Naytto& n = peli.naytto;
  // Clicks outside 1..maksimijoukkue, with no sheet, or on a hidden portrait do nothing.
  if (i < 1 || i > maksimijoukkue || !n.lomake_nakyva ||
      !muotokuva(peli, n.lomake_joukkue, n.lomake_glad, i).nakyva) {
    return;
  }
  Maailma& maailma = peli.maailma;
  const Ruutu koodi = peli.vuoro.koodi;
  if (valitaanKohdetta(koodi) || koodi == Ruutu::Huutokauppa) return;  // a target click, or the recruit
  // In battle the teammate's sheet opens without changing whose turn it is.
  if (onTaisteluruutu(koodi)) return naytaLomake(peli, peli.naytto.lomake_joukkue, i);
  // When another team is being viewed outside the school, its gladiator opens instead of one of
  // the current team.
  if (koodi != Ruutu::Koulu && peli.naytto.katseltava != 0) return naytaLomake(peli, peli.naytto.katseltava, i);
  // At the school this also picks the gladiator to train.
  maailma.nykyglad = i;
  naytaLomake(peli, maailma.nykyjoukkue, i);
  // The school's buttons are refreshed for the newly picked gladiator.
  if (koodi == Ruutu::Koulu) paivitaKoulunNapit(peli);
}

void varustenappi(Peli& peli, int16_t i) {
  // Only the buttons from varustenappi_lahiase to varustenappi_panssari react.
  if (!peli.naytto.lomake_nakyva || i < varustenappi_lahiase || i > varustenappi_panssari) return;
  // The item is sold only when naytaVarusteenTiedot returns true.
  if (!naytaVarusteenTiedot(peli, i)) return;
  const Varuste varuste = napinVaruste(lomakkeenGladiaattori(peli), i);
  myyVaruste(peli, peli.naytto.lomake_joukkue, peli.naytto.lomake_glad, varuste.laji, varuste.rivi);
}

void loitsunamiska(Peli& peli, int16_t i) {
  // Button i is zero-based and refers to spell slot i + 1.
  if (!peli.naytto.lomake_nakyva || i < 0 || i >= maksimiloitsut) return;
  const int16_t loitsu = lomakkeenGladiaattori(peli).loitsut[i + 1][1];
  if (loitsu != 0) loitsunTiedot(peli, loitsu);
}

std::string vaikuttavatLoitsutTeksti(const Luettelot& luettelot, const Gladiaattori& g) {
  if (!onVaikutuksia(g)) return "Gladiaattoriin ei vaikuta yhtään loitsua tällä hetkellä.";
  std::string teksti = "VAIKUTTAVAT LOITSUT\n";
  // Effect slots 1..vaikutuspaikkoja are walked; slots with spell 0 are skipped.
  for (int16_t s = 1; s <= vaikutuspaikkoja; ++s) {
    const int16_t loitsu = g.vaikutus[s][vaikutuksen_loitsu];
    if (loitsu == 0) continue;
    teksti += "\n";
    // A multiplier of 2 marks the effect as blessed and prefixes its name.
    if (g.vaikutus[s][vaikutuksen_kerroin] == 2) teksti += "Siunattu ";
    teksti += luettelot.loitsukirja[loitsu].nimi.trimmattu() + ", kestää vielä" +
              muunna(g.vaikutus[s][vaikutuksen_kierrokset]) + " kierrosta.";
  }
  return teksti;
}

void vaikuttavatLoitsut(Peli& peli) {
  if (!peli.naytto.lomake_nakyva) return;
  // The text is shown in a message box for the gladiator on the sheet.
  peli.esitys.naytaViesti(vaikuttavatLoitsutTeksti(peli.luettelot, lomakkeenGladiaattori(peli)));
}

}  // namespace ulvera
