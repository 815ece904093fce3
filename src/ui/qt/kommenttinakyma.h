#pragma once
// Frame2: the commentary under the working panels.

#include <QFrame>

#include "ui/naytto.h"

class QLabel;

namespace ulvera::qt {

class KommenttiNakyma : public QFrame {
  Q_OBJECT
 public:
  explicit KommenttiNakyma(QWidget* isa);
  void nayta(const Naytto& naytto);

 private:
  QLabel* teksti_;
};

}  // namespace ulvera::qt
