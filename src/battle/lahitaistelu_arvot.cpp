// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of an attack: values, hit chance, damage and protection. Kept apart
// from the blow itself so they can be read and tested without a battle.

#include "battle/kunto.h"
#include "battle/lahitaistelu.h"
#include "core/laskenta.h"
#include "core/luettelot.h"
#include "core/noppa.h"
#include "magic/vaikutukset.h"

namespace ulvera {
int16_t osumismahdollisuus(int hyokkays, int puolustus) {
  // Example: attack 45 against defence 30 gives 65; attack 10 against 70 would give -10, which is
  // raised to 10.
  return static_cast<int16_t>(rajaa(hyokkays - puolustus + 50, 10, 90));
}

// The chance divided by ten, rounded down, is the critical ceiling. Example: chance 65 makes rolls
// 1..6 critical. Because the chance is never below 10, a roll of 1 is always critical.
bool kriittinen(int mahdollisuus, int heitto) { return heitto <= alaspain(mahdollisuus / 10.0); }

int taistelumuutos(const Luettelot& luettelot, const Gladiaattori& g) {
  // Condition and morale are summed and rounded once; the spell modifier is added whole after
  // that.
  return pyorista(static_cast<double>(kuntomuutos(g)) + static_cast<double>(g.moraali)) +
         loitsumuutos(luettelot, g);
}

int voimabonus(const Luettelot& luettelot, const Gladiaattori& g) {
  // Example: effective strength 15 gives 2.5, rounded down to 2; strength 10 gives 0.
  return alaspain((tehollinenVoima(luettelot, g) - 10) / 2.0);
}

int16_t aseenLaji(const Gladiaattori& g, int16_t laji) {
  return laji == isku_ammus ? g.heittoase_laji : g.lahiase_laji;
}

const Ase& kaytettavaAse(const Luettelot& luettelot, const Gladiaattori& g, int16_t laji) {
  const int16_t c = aseenLaji(g, laji);
  int16_t rivi = laji == isku_ammus ? g.heittoase : g.lahiase;
  // For the fist class the stored row is ignored and row 1 is always used.
  if (c == laji_nyrkki) rivi = 1;
  return luettelot.aseet[static_cast<std::size_t>(rivi)][static_cast<std::size_t>(c)];
}

int vahinkoheitto(Noppa& noppa, const Ase& ase) {
  // vahinkonoppa[1] is the number of dice, [2] their sides and [3] the fixed bonus. Example:
  // {_,2,6,1} gives 3..13, and a count of 0 gives just the bonus.
  int summa = ase.vahinkonoppa[3];
  for (int i = 0; i < ase.vahinkonoppa[1]; ++i) summa += noppa.noppa(ase.vahinkonoppa[2]);
  return summa;
}

int vahinkoEnnenPanssaria(int heitto, int voimalisa, int kerroin, bool kriittinen_osuma) {
  // Example: roll 2 with strength bonus -2 gives 0, which is raised to 1; the month's factor 2
  // makes it 2, and a critical makes it 4.
  int vahinko = heitto + voimalisa;
  if (vahinko < 1) vahinko = 1;
  vahinko *= kerroin;
  return kriittinen_osuma ? vahinko * 2 : vahinko;
}

int hyokkaysarvo(const Luettelot& luettelot, const Gladiaattori& hyokkaaja, int16_t laji) {
  const int16_t c = aseenLaji(hyokkaaja, laji);
  // The attack value is skill in the used weapon class, plus the weapon's hb, plus the shared
  // battle modifier.
  return hyokkaaja.kyky[kyky_hyokkays][static_cast<std::size_t>(c)] +
         kaytettavaAse(luettelot, hyokkaaja, laji).hb + taistelumuutos(luettelot, hyokkaaja);
}

int puolustusarvo(const Luettelot& luettelot, const Gladiaattori& kohde, int16_t laji) {
  const int muutos = taistelumuutos(luettelot, kohde);
  // A dodge reads the kyky_vaisto column of the attack skills, the slot torjuntamerkki trains.
  if (laji == isku_ammus) return kohde.kyky[kyky_hyokkays][kyky_vaisto] + muutos;
  if (kohde.lahiase_laji == laji_nyrkki) return 10 + muutos;  // the fist's parry never improves
  const int16_t e = kohde.lahiase_laji;
  return kohde.kyky[kyky_torjunta][static_cast<std::size_t>(e)] +
         kaytettavaAse(luettelot, kohde, isku_lahi).pb + muutos;
}

Suoja suoja(const Luettelot& luettelot, const Gladiaattori& kohde) {
  Suoja s;
  s.pisteet = luettelot.panssarit[static_cast<std::size_t>(kohde.panssari)].pp;
  const auto& loitsu = kohde.vaikutus[vaikutus_suojaus];
  // Any spell number of 1 or more in the protection slot counts as active. Its book value times
  // the stored factor is added to the armour's pp.
  if (loitsu[vaikutuksen_loitsu] >= 1) {
    s.loitsu = true;
    s.pisteet += luettelot.loitsukirja[static_cast<std::size_t>(loitsu[vaikutuksen_loitsu])].arvo *
                 loitsu[vaikutuksen_kerroin];
  }
  return s;
}

std::string pisteSana(int maara) { return maara == 1 ? " pisteen" : " pistettä"; }

}  // namespace ulvera
