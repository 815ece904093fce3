// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small modal windows: the text page, the choice dialog, the cup-bracket
// window and the help page.

#include <QDialog>
#include <array>
#include <vector>
#include <string>

class QLabel;
class QPushButton;
class QListWidget;
class QTextBrowser;

namespace ulvera {
struct Cupnimet;
}

namespace ulvera::qt {

// battleki: a preformatted fixed-pitch page with an OK button.
class Tekstisivu : public QDialog {
  Q_OBJECT
 public:
  explicit Tekstisivu(QWidget* isanta);
  void nayta(const QString& teksti, const QString& otsikko);

 private:
  QLabel* label1_;
};

// battleva: up to four options and "Peruuta"; the answer is 1..4, or 5 for cancel.
// Keys: 1..4 choose an option (on the keypad too, whatever Num Lock), the arrows
// move between the buttons and Enter presses the focused one; Esc presses the last
// button when it cancels.
class Valintaikkuna : public QDialog {
  Q_OBJECT
 public:
  explicit Valintaikkuna(QWidget* isanta);
  int kysy(const QString& otsikko, const std::array<std::string, 4>& vaihtoehdot, const QString& viimeinen);
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* tapahtuma) override;
  bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

 private:
  bool valitseNumerolla(const QKeyEvent& tapahtuma);
  static int numero(const QKeyEvent& tapahtuma);

  std::array<QPushButton*, 5> napit_{};
  int vastaus_ = 5;
  bool peruttava_ = true;
};

// acuppi: the cup bracket of the year, a column a round, the winner last.
class Cupikkuna : public QDialog {
  Q_OBJECT
 public:
  explicit Cupikkuna(QWidget* isanta);
  void nayta(const Cupnimet& nimet, const QString& otsikko);

 private:
  std::array<std::vector<QLabel*>, 5> sarakkeet_;
};

// The in-game help: chapters on the left, the text on the right.
class Ohjeikkuna : public QDialog {
  Q_OBJECT
 public:
  explicit Ohjeikkuna(QWidget* isanta);

 private:
  QListWidget* luvut_;
  QTextBrowser* teksti_;
};

}  // namespace ulvera::qt
