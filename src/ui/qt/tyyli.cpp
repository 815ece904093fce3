// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/tyyli.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include "ui/naytto.h"

namespace ulvera::qt {
namespace {

// Property that marks a button whose caption font is fitted to its width: sovitaKuvateksti sets
// it, and naytaNappi reads it so that a caption the model changes is fitted again.
constexpr const char* sovitettava = "ulvera_sovitettava";
// Property that holds the caption the model last gave the button, so it can be compared with the
// model's text rather than the button's own text, which the view may have changed by marking a
// letter with an ampersand.
constexpr const char* mallin_teksti = "ulvera_mallin_teksti";

// Shrinks the caption's font step by step until it fits, never below two thirds.
void sovitaFontti(QPushButton* nappi) {
  QFont fontti = nappi->font();
  // The font starts again from the application's size for the button, not from its current,
  // possibly already shrunk, size, so a button that grows gets its larger font back.
  fontti.setPointSizeF(QApplication::font(nappi).pointSizeF());
  // Room for the caption is the width less the style's margin on both sides and 8 pixels more: for
  // a width of 200 and a margin of 6, that leaves 200 - 12 - 8 = 180.
  const int tila = nappi->width() - 2 * nappi->style()->pixelMetric(QStyle::PM_ButtonMargin) - 8;
  // The ampersands that mark the shortcut letter are dropped before measuring.
  const QString teksti = QString(nappi->text()).remove(QLatin1Char('&'));
  // For 12 points the lower limit is 8, which the half-point steps reach exactly: 12, 11.5, and so
  // on down to 8, where the loop stops.
  const qreal alin = fontti.pointSizeF() * 2 / 3;
  // A width of zero or less, as before the first layout, leaves the font as it is.
  while (tila > 0 && fontti.pointSizeF() > alin && QFontMetrics(fontti).horizontalAdvance(teksti) > tila)
    fontti.setPointSizeF(fontti.pointSizeF() - 0.5);
  // The font is set only when it differs from the button's current font.
  if (fontti != nappi->font()) nappi->setFont(fontti);
}

// Fits the caption again whenever the layout gives the button another width.
class Sovitus : public QObject {
 public:
  // The filter is a child of the button, so Qt deletes it together with the button.
  explicit Sovitus(QPushButton* nappi) : QObject(nappi), nappi_(nappi) {}
  bool eventFilter(QObject* kohde, QEvent* tapahtuma) override {
    // Returning false lets the resize still reach the button itself.
    if (kohde == nappi_ && tapahtuma->type() == QEvent::Resize) sovitaFontti(nappi_);
    return false;
  }

 private:
  QPushButton* nappi_;
};

}  // namespace

QColor vari(uint8_t r, uint8_t g, uint8_t b) { return QColor(r, g, b); }

QFont tasalevea(qreal pistekoko) {
  // Setting the style hint and fixed pitch lets Qt choose another monospaced font when this family
  // is missing.
  QFont fontti(QStringLiteral("DejaVu Sans Mono"));
  fontti.setStyleHint(QFont::TypeWriter);
  fontti.setFixedPitch(true);
  fontti.setPointSizeF(pistekoko);
  return fontti;
}

QFont kommenttifontti(qreal pistekoko) {
  QFont fontti(QStringLiteral("Comic Sans MS"));
  // The families are tried in the order given.
  fontti.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
  fontti.setPointSizeF(pistekoko);
  return fontti;
}

void asetaTausta(QWidget* widget, const QColor& tausta, const QColor& teksti) {
  QPalette paletti = widget->palette();
  paletti.setColor(QPalette::Window, tausta);
  paletti.setColor(QPalette::WindowText, teksti);
  widget->setPalette(paletti);
  // Without auto-fill the palette's Window colour would not be painted behind the widget.
  widget->setAutoFillBackground(true);
}

void kirkasKohdistus(QWidget* paneeli) {
  QPalette paletti = paneeli->palette();
  // Child widgets inherit this Highlight colour unless they set their own palette.
  paletti.setColor(QPalette::Highlight, QColor(255, 190, 0));
  paneeli->setPalette(paletti);
}

// Passing the size explicitly keeps any embedded zero bytes in the text.
QString qs(const std::string& teksti) { return QString::fromUtf8(teksti.data(), static_cast<qsizetype>(teksti.size())); }

void naytaNappi(QPushButton* nappi, const Nappi& malli) { naytaNappi(nappi, malli, malli.nakyva); }

void naytaNappi(QPushButton* nappi, const Nappi& malli, bool nakyva) {
  const QString teksti = qs(malli.teksti);
  const QVariant vanha = nappi->property(mallin_teksti);
  // On the first call the property is unset, so the caption is always written once; after that the
  // model's text is compared with the stored text, so a letter the view marked in the caption
  // stays.
  if (!vanha.isValid() || vanha.toString() != teksti) {
    nappi->setProperty(mallin_teksti, teksti);
    nappi->setText(teksti);
  }
  // The font is replaced only when its boldness differs from the model's.
  if (nappi->font().bold() != malli.lihava) {
    QFont fontti = nappi->font();
    fontti.setBold(malli.lihava);
    nappi->setFont(fontti);
  }
  nappi->setEnabled(malli.kaytossa);
  nappi->setVisible(nakyva);
  // The caption may have changed, so it is fitted again.
  if (nappi->property(sovitettava).toBool()) sovitaFontti(nappi);
}

QString mallinTeksti(QPushButton* nappi) {
  const QVariant teksti = nappi->property(mallin_teksti);
  if (teksti.isValid()) return teksti.toString();
  // The first time the button is asked, its current caption is recorded as the model's.
  nappi->setProperty(mallin_teksti, nappi->text());
  return nappi->text();
}

void sovitaKuvateksti(QPushButton* nappi) {
  nappi->setProperty(sovitettava, true);
  // With the Ignored horizontal policy the layout decides the width whatever the caption's size
  // hint is; the vertical policy is kept.
  nappi->setSizePolicy(QSizePolicy::Ignored, nappi->sizePolicy().verticalPolicy());
  nappi->installEventFilter(new Sovitus(nappi));
}

}  // namespace ulvera::qt
