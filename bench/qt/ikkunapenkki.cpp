// SPDX-License-Identifier: GPL-3.0-or-later
// ulvera_ikkunapenkki: the desktop game's windows under load. It plays a saved
// four-player month in the middle of a game through the real windows offscreen and
// reports, for each heavy command, the waits between frames (see kuvakello.h):
// quick rounds, OKs, the automatic formation, the month's last battle and its
// messages, the month end, a statistics page and a save.
//
//   ulvera_ikkunapenkki [--kertoja N] [--loki] [TIEDOSTO.UL5]
//
// Without a file it makes its own: the simulator plays a four-player game from a
// fixed seed and keeps its month starts, and the bench takes the sixth month of the
// third year (a league month). The month is played N times (5 unless told), each
// time in a new game window loaded from the file, and the report covers every
// input of every time. Nothing outside a temporary folder is touched.

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <vector>

#include "kulku/luetteloiden_rakennus.h"
#include "peli/peli.h"
#include "kuukausiajo.h"
#include "kuvakello.h"
#include "raportti.h"
#include "simulaatio.h"
#include "ui/qt/sovellus.h"

namespace {

using namespace ulvera;

constexpr uint32_t pelin_siemen = 5;
constexpr uint32_t taistelujen_siemen = 1;
const QString kuukausi = QStringLiteral("0902-06.UL5");

// The user's folders (autosaves, settings, cached pictures) inside `kansio`.
void omatKansiot(const QString& kansio) {
  for (const char* muuttuja : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
    qputenv(muuttuja, QDir(kansio).filePath(QString::fromLatin1(muuttuja)).toUtf8());
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString teeTallennus(const QString& kansio) {
  Simulaatioasetukset asetukset;
  asetukset.siemen = pelin_siemen;
  asetukset.vuosia = 3;
  asetukset.pelaajia = 4;
  asetukset.tallennuskansio = kansio.toStdString();
  QDir().mkpath(kansio);
  const Simulaatiotulos tulos = simuloi(rakennaLuettelot(), asetukset);
  if (!tulos.rikkeet.empty() || tulos.eroja > 0) std::cerr << "ulvera_ikkunapenkki: the simulated game went astray\n";
  return QDir(kansio).filePath(kuukausi);
}

// One playing of the month in a new game window; nothing when the file did not open
// or the bench lost its way.
std::optional<std::vector<penkki::Odotus>> pelaaKuukausi(penkki::Kuvakello& kello, const QString& tiedosto,
                                                         const QString& tallennus) {
  qt::Sovellus peli(taistelujen_siemen);
  peli.kaynnista(tiedosto);
  const Maailma& m = peli.peli().maailma;
  if (!m.kaynnissa || peli.peli().naytto.ikkuna != Ikkuna::Paa) {
    std::cerr << "ulvera_ikkunapenkki: " << tiedosto.toStdString() << " did not open\n";
    return std::nullopt;
  }
  const int16_t alkukuukausi = m.kuukausi;
  penkki::Kuukausiajo ajo(peli, kello, tallennus);
  const bool valmis = ajo.aja();
  std::vector<penkki::Odotus> odotukset = penkki::nimeaKuukaudenLoppu(kello.otaOdotukset(), alkukuukausi);
  if (!valmis) return std::nullopt;
  return odotukset;
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir kansio;
  if (!kansio.isValid()) return 2;
  omatKansiot(kansio.path());
  penkki::Kuvakello sovellus(argc, argv);
  QStringList argumentit = QApplication::arguments().mid(1);
  const bool loki = argumentit.removeAll(QStringLiteral("--loki")) > 0;
  int kertoja = 5;
  if (const qsizetype i = argumentit.indexOf(QStringLiteral("--kertoja")); i >= 0 && i + 1 < argumentit.size()) {
    kertoja = std::max(1, argumentit[i + 1].toInt());
    argumentit.remove(i, 2);
  }
  const QString tiedosto =
      argumentit.isEmpty() ? teeTallennus(kansio.filePath(QStringLiteral("tallennukset"))) : argumentit.first();
  std::printf("%s, %d kertaa\n", QDir(tiedosto).dirName().toStdString().c_str(), kertoja);

  std::vector<penkki::Odotus> kaikki;
  for (int kerta = 1; kerta <= kertoja; ++kerta) {
    const auto odotukset =
        pelaaKuukausi(sovellus, tiedosto, kansio.filePath(QStringLiteral("penkki-%1.UL5").arg(kerta)));
    if (!odotukset) return 1;
    if (loki) penkki::tulostaLoki(*odotukset, std::cout);
    kaikki.insert(kaikki.end(), odotukset->begin(), odotukset->end());
  }
  penkki::tulostaRaportti(kaikki, std::cout);
  return 0;
}
