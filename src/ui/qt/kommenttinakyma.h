// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Frame2: the commentary under the working panels, a log of every text the game has
// written, the newest at the bottom and brighter than the ones before it.

#include <QFrame>
#include <QTextCursor>
#include <cstdint>

#include "ui/naytto.h"

class QPlainTextEdit;

namespace ulvera::qt {

class KommenttiNakyma : public QFrame {
  Q_OBJECT
 public:
  explicit KommenttiNakyma(QWidget* isa);
  // Adds the texts written since the last call.
  void nayta(const Naytto& naytto);

 private:
  void aloitaAlusta();
  void himmennaEdelliset();
  void lisaa(QTextCursor& kursori, const std::string& teksti);

  QPlainTextEdit* loki_;
  uint64_t nahty_ = 0;    // the model's count of texts when last shown
  QTextCursor uusimmat_;  // where the texts of the last call begin
  bool seuraa_ = true;    // the view is at the bottom and stays there
};

}  // namespace ulvera::qt
