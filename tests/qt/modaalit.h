// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers to the modal dialogs of a Qt test and a click by a control's name. A
// dialog is answered by a timer that finds QApplication::activeModalWidget(), so
// no test can hang on one.

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace ulvera::qt::testi {

using Vastaus = std::function<void(QWidget*)>;

// Answers the next modal dialogs in turn as they open.
inline void vastaaModaaleihin(std::vector<Vastaus> vastaukset) {
  auto jono = std::make_shared<std::deque<Vastaus>>(vastaukset.begin(), vastaukset.end());
  auto edellinen = std::make_shared<QPointer<QWidget>>();
  auto* ajastin = new QTimer;
  QObject::connect(ajastin, &QTimer::timeout, [ajastin, jono, edellinen] {
    QWidget* modaali = QApplication::activeModalWidget();
    if (modaali == nullptr || modaali == edellinen->data()) return;
    *edellinen = modaali;
    // A dialog kept for the next time (the file dialog) is answered anew once closed.
    if (auto* dialogi = qobject_cast<QDialog*>(modaali)) {
      QObject::connect(dialogi, &QDialog::finished, dialogi, [edellinen] { *edellinen = nullptr; },
                       Qt::SingleShotConnection);
    }
    const Vastaus vastaus = jono->front();
    jono->pop_front();
    if (jono->empty()) {
      ajastin->stop();
      ajastin->deleteLater();
    }
    vastaus(modaali);
    // A check that failed inside the answer leaves the dialog open: close it, so the
    // test ends with its failure instead of waiting for the time limit.
    auto* dialogi = qobject_cast<QDialog*>(modaali);
    if (QTest::currentTestFailed() && dialogi != nullptr && dialogi->isVisible()) dialogi->reject();
  });
  ajastin->start(20);
}

inline Vastaus kirjoita(const QString& teksti) {
  return [teksti](QWidget* modaali) {
    auto* dialogi = qobject_cast<QInputDialog*>(modaali);
    QVERIFY(dialogi != nullptr);
    dialogi->setTextValue(teksti);
    dialogi->accept();
  };
}

inline Vastaus paina(QMessageBox::StandardButton nappi) {
  return [nappi](QWidget* modaali) {
    auto* laatikko = qobject_cast<QMessageBox*>(modaali);
    QVERIFY(laatikko != nullptr);
    laatikko->button(nappi)->click();
  };
}

inline void klikkaa(QWidget* ikkuna, const QString& nimi) {
  auto* nappi = ikkuna->findChild<QPushButton*>(nimi);
  QVERIFY2(nappi != nullptr, qPrintable(nimi));
  nappi->click();
}

}  // namespace ulvera::qt::testi
