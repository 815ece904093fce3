// SPDX-License-Identifier: GPL-3.0-or-later
#include "raportti.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace ulvera::penkki {
namespace {

// This sorts a copy. {3, 1, 2} gives 2, and {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5.
double mediaani(std::vector<double> arvot) {
  std::sort(arvot.begin(), arvot.end());
  const std::size_t n = arvot.size();
  return n % 2 == 1 ? arvot[n / 2] : (arvot[n / 2 - 1] + arvot[n / 2]) / 2;
}

std::string rivi(const char* muoto, const std::string& a, std::size_t n, double b, double c, const std::string& d) {
  char puskuri[512];
  // snprintf cuts any line longer than 511 characters.
  std::snprintf(puskuri, sizeof puskuri, muoto, a.c_str(), n, b, c, d.c_str());
  return puskuri;
}

}  // namespace

std::vector<Odotus> nimeaKuukaudenLoppu(std::vector<Odotus> odotukset, int16_t alkukuukausi) {
  // The turn is the first wait recorded in a month other than the starting one.
  const auto kaanne = std::find_if(odotukset.begin(), odotukset.end(),
                                   [alkukuukausi](const Odotus& o) { return o.kuukausi != alkukuukausi; });
  // If the month never changed, or already differed at the first wait, there is no preceding chain
  // and the list comes back unchanged.
  if (kaanne == odotukset.end() || kaanne == odotukset.begin()) return odotukset;
  // The input just before the turn belongs to the command that turned the month, so its chain is
  // the one renamed.
  const int ketju = std::prev(kaanne)->ketju;
  bool loppu = false;
  for (Odotus& o : odotukset) {
    if (o.ketju != ketju) continue;
    // The month end begins with the input that brings its first results page.
    if (o.ikkuna == QLatin1String("battleki") || o.ikkuna == QLatin1String("acuppi")) loppu = true;
    o.komento = loppu ? QStringLiteral("kuukauden loppu") : QStringLiteral("kuukauden viimeinen taistelu");
  }
  return odotukset;
}

void tulostaRaportti(const std::vector<Odotus>& odotukset, std::ostream& ulos) {
  // The map sorts by name, so this list keeps the commands in the order they first appeared.
  std::vector<QString> jarjestys;
  std::map<QString, std::vector<double>> komennot;
  std::map<QString, QString> pisin;
  int kuvatta = 0;
  for (const Odotus& o : odotukset) {
    // Waits with no frame are only counted. They never enter a median or a longest wait.
    if (o.ms < 0) {
      ++kuvatta;
      continue;
    }
    if (!komennot.contains(o.komento)) jarjestys.push_back(o.komento);
    std::vector<double>& ajat = komennot[o.komento];
    // Only a strictly longer wait replaces the stored input, so a tie keeps the earlier one.
    if (ajat.empty() || o.ms > *std::max_element(ajat.begin(), ajat.end())) pisin[o.komento] = o.syote;
    ajat.push_back(o.ms);
  }
  ulos << "komento                        syötteitä    mediaani      pisin  pisimmän syöte\n";
  for (const QString& k : jarjestys) {
    const std::vector<double>& ajat = komennot[k];
    ulos << rivi("%-30s %7zu %9.2f ms %9.2f ms  %s\n", k.toStdString(), ajat.size(), mediaani(ajat),
                 *std::max_element(ajat.begin(), ajat.end()), pisin[k].toStdString());
  }
  if (kuvatta > 0) ulos << kuvatta << " syötettä ilman uutta kuvaa\n";
}

void tulostaLoki(const std::vector<Odotus>& odotukset, std::ostream& ulos) {
  for (const Odotus& o : odotukset) {
    char puskuri[640];
    // A wait with no frame prints as -1.00 ms.
    std::snprintf(puskuri, sizeof puskuri, "%4d %02d %-28s %8.2f ms  %-14s %s\n", o.ketju, o.kuukausi,
                  o.komento.toStdString().c_str(), o.ms, o.ikkuna.toStdString().c_str(), o.syote.toStdString().c_str());
    ulos << puskuri;
  }
}

}  // namespace ulvera::penkki
