// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A battle ready for its first OK in a running desktop game: team 1 (the player's,
// "Jäiset Jätit") against team 2 ("Örkkien Öykkärit"), three fresh recruits a side.

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>

#include "battle/areena.h"
#include "peli/peli.h"
#include "races/uusi_gladiaattori.h"

namespace ulvera::qt::testi {

inline void rakennaTaistelu(Peli& peli) {
  auto& m = peli.maailma;
  m.kaynnissa = true;
  m.vuosi = 900;
  m.kuukausi = 1;
  for (int16_t t = 1; t <= joukkueita; ++t) {
    auto& j = m.joukkueet[t];
    j.tietokone = t == 1 ? 0 : 1;
    j.divisioona = static_cast<int16_t>(4 - (t - 1) / 4);
    j.sija = static_cast<int16_t>(4 * (5 - j.divisioona) + 1 - t);
  }
  m.joukkueet[1].nimi.aseta("Jäiset Jätit");
  m.joukkueet[2].nimi.aseta("Örkkien Öykkärit");
  for (int16_t t = 1; t <= 2; ++t) {
    auto& j = m.joukkueet[t];
    j.lkm = 3;
    for (int16_t g = 1; g <= 3; ++g) {
      uusiGladiaattori(peli, t, g);
      j.gladiaattorit[g].valittu = 1;
      j.muodostelma[static_cast<std::size_t>(g)] = g;
    }
  }
  peli.naytto.ikkuna = Ikkuna::Paa;
  aloitaTaistelu(peli, 1, 2);
}

// The same battle, and the player's first gladiator knows "Vesivasama" (an attack for
// 2 mana) and has the mana for it.
inline void rakennaLoitsutaistelu(Peli& peli) {
  rakennaTaistelu(peli);
  Gladiaattori& g = peli.maailma.joukkueet[1].gladiaattorit[1];
  g.loitsut[1] = {0, 2, 90};
  g.mana = g.mana_nyt = 20;
}

// Makes the main window the active one, as the keys go there.
inline bool aktivoi(QWidget* paa) {
  QApplication::setActiveWindow(paa);
  return QTest::qWaitForWindowActive(paa);
}

// Any message box on the way (the experience report, a god's blessing) is read and
// closed while the returned timer lives.
inline std::unique_ptr<QTimer> kuittaaViestit() {
  auto kuittaaja = std::make_unique<QTimer>();
  QObject::connect(kuittaaja.get(), &QTimer::timeout, [] {
    if (auto* laatikko = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) laatikko->accept();
  });
  kuittaaja->start(10);
  return kuittaaja;
}

}  // namespace ulvera::qt::testi
