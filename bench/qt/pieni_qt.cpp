// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the game's start-up: about the least a Qt Widgets program
// does, a window with a text and a button, ended after its first frame the same
// way the game is (scripts/mittaa.sh counts both under callgrind).

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/qt/ensimmainen_kuva.h"

int main(int argc, char** argv) {
  QApplication sovellus(argc, argv);
  ulvera::qt::lopetaEnsimmaiseenKuvaan();
  QWidget ikkuna;
  auto* asettelu = new QVBoxLayout(&ikkuna);
  asettelu->addWidget(new QLabel(QStringLiteral("Ulvera 5"), &ikkuna));
  asettelu->addWidget(new QPushButton(QStringLiteral("Poistu"), &ikkuna));
  ikkuna.show();
  return QApplication::exec();
}
