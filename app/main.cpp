// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop game.

#include <QApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>
#include <chrono>

#include "ui/qt/ensimmainen_kuva.h"
#include "ui/qt/sovellus.h"

int main(int argc, char** argv) {
  QApplication sovellus(argc, argv);
  // Start-up measurements end the game once its first frame is on screen (see the README).
  if (qEnvironmentVariableIntValue(ulvera::qt::lopetaEnsimmaiseenKuvaanMuuttuja) == 1) ulvera::qt::lopetaEnsimmaiseenKuvaan();
  QApplication::setApplicationName(QStringLiteral("Ulvera 5"));
  QApplication::setOrganizationName(QStringLiteral("Ulvera"));
  // The desktop finds the installed entry and icon by this name (on Wayland, the window's app id).
  QGuiApplication::setDesktopFileName(QStringLiteral(ULVERA_TUNNUS));

  // The standard dialogs (files, input, buttons) speak Finnish like the game.
  QTranslator suomennos;
  if (suomennos.load(QLocale(QLocale::Finnish), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(&suomennos);
  }

  // Every game differs: the dice are seeded from the clock.
  const auto kello = std::chrono::system_clock::now().time_since_epoch().count();
  ulvera::qt::Sovellus peli(static_cast<uint32_t>(kello));
  QObject::connect(&peli, &ulvera::qt::Sovellus::lopetus, &sovellus, &QApplication::quit, Qt::QueuedConnection);
  // A save file named on the command line (or opened from the file manager) opens at once.
  const QStringList argumentit = QApplication::arguments();
  peli.kaynnista(argumentit.size() > 1 ? argumentit.at(1) : QString{});
  return QApplication::exec();
}
