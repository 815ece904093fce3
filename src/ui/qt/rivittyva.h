// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label that wraps its text and remembers its height for each width it was asked
// about, until its text or font changes. Its layout asks again on every pass, and Qt
// would lay the text out anew for each answer (a rich text through a whole document).

#include <QLabel>
#include <map>

namespace ulvera::qt {

class Rivittyva : public QLabel {
 public:
  explicit Rivittyva(QWidget* isa);
  int heightForWidth(int leveys) const override;

 protected:
  void changeEvent(QEvent* tapahtuma) override;

 private:
  mutable QString teksti_;              // the text the heights below are for
  mutable std::map<int, int> korkeudet_;  // width -> height
};

}  // namespace ulvera::qt
