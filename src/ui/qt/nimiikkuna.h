#pragma once
// Ulvera4: the title window with its art and three buttons.

#include <QWidget>
#include <array>

class QPushButton;

namespace ulvera::qt {

class NimiIkkuna : public QWidget {
  Q_OBJECT
 public:
  explicit NimiIkkuna(QWidget* isa = nullptr);

 signals:
  void nappi(int indeksi);

 private:
  std::array<QPushButton*, 3> command2_{};
};

// A picture from the resources scaled to its place, keeping its proportions.
class Kuvapinta : public QWidget {
  Q_OBJECT
 public:
  Kuvapinta(const QString& polku, QSize luonnollinen, QWidget* isa);
  QSize sizeHint() const override { return luonnollinen_; }

 protected:
  void paintEvent(QPaintEvent* tapahtuma) override;

 private:
  QString polku_;
  QSize luonnollinen_;
};

}  // namespace ulvera::qt
