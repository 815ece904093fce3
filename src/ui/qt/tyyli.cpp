#include "ui/qt/tyyli.h"

#include "ui/naytto.h"

#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace ulvera::qt {

QColor vari(uint8_t r, uint8_t g, uint8_t b) { return QColor(r, g, b); }

QFont tasalevea(qreal pistekoko) {
  QFont fontti(QStringLiteral("DejaVu Sans Mono"));
  fontti.setStyleHint(QFont::TypeWriter);
  fontti.setFixedPitch(true);
  fontti.setPointSizeF(pistekoko);
  return fontti;
}

QFont kommenttifontti(qreal pistekoko) {
  QFont fontti(QStringLiteral("Comic Sans MS"));
  fontti.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
  fontti.setPointSizeF(pistekoko);
  return fontti;
}

void asetaTausta(QWidget* widget, const QColor& tausta, const QColor& teksti) {
  QPalette paletti = widget->palette();
  paletti.setColor(QPalette::Window, tausta);
  paletti.setColor(QPalette::WindowText, teksti);
  widget->setPalette(paletti);
  widget->setAutoFillBackground(true);
}

void kirkasKohdistus(QWidget* paneeli) {
  QPalette paletti = paneeli->palette();
  paletti.setColor(QPalette::Highlight, QColor(255, 190, 0));
  paneeli->setPalette(paletti);
}

QString qs(const std::string& teksti) { return QString::fromUtf8(teksti.data(), static_cast<qsizetype>(teksti.size())); }

void naytaNappi(QPushButton* nappi, const Nappi& malli) {
  nappi->setText(qs(malli.teksti));
  if (nappi->font().bold() != malli.lihava) {
    QFont fontti = nappi->font();
    fontti.setBold(malli.lihava);
    nappi->setFont(fontti);
  }
  nappi->setEnabled(malli.kaytossa);
  nappi->setVisible(malli.nakyva);
}

}  // namespace ulvera::qt
