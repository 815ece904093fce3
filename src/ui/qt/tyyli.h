// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours and fonts shared by the windows and panels.

#include <QColor>
#include <QFont>
#include <QString>

class QPushButton;
class QWidget;

namespace ulvera {
struct Nappi;
}

namespace ulvera::qt {

QColor vari(uint8_t r, uint8_t g, uint8_t b);

namespace varit {
inline const QColor otsikkorivi{255, 182, 193};  // pink header strip
inline const QColor kaupunki{0, 0, 128};         // fcity, dark blue
inline const QColor lista{192, 192, 192};        // fkauppa, light grey
inline const QColor koulu{0, 128, 128};          // fadv, teal
inline const QColor muodostelma{0, 0, 96};       // fosa, navy
inline const QColor komennot{96, 32, 128};       // fcommands, purple
inline const QColor lomake{192, 192, 192};       // Frame1, light grey
inline const QColor kommentti{0, 0, 0};          // Frame2, black
}  // namespace varit

// Fixed-pitch font of the pages and lists.
QFont tasalevea(qreal pistekoko = 10.0);
// The font of the commentary line and the title.
QFont kommenttifontti(qreal pistekoko = 10.0);

// Gives a widget a solid background colour.
void asetaTausta(QWidget* widget, const QColor& tausta, const QColor& teksti = Qt::black);

// On a dark panel the style's blue focus frame vanishes: its buttons frame the focus in gold.
void kirkasKohdistus(QWidget* paneeli);

QString qs(const std::string& teksti);

// Sets a button's caption, enabled state and visibility from the model; the second
// form shows it only where the panel also lets it show. Nothing is set that stays the
// same: the caption changes only when the model's does (a letter the view marked in it
// stays), and a button is never shown and hidden again in one redraw, since every
// change of a caption or visibility lays the whole window out anew.
void naytaNappi(QPushButton* nappi, const Nappi& malli);
void naytaNappi(QPushButton* nappi, const Nappi& malli, bool nakyva);

// The caption the model last gave the button, before any letter was marked in it; a
// button the model never set keeps the caption it had when first asked.
QString mallinTeksti(QPushButton* nappi);

// The button takes the width its layout gives it, whatever its caption, and draws a
// caption too wide for it ("Näytä sarjaottelun vastustajasi Auringon Soturit") in a
// smaller font instead of cutting it.
void sovitaKuvateksti(QPushButton* nappi);

}  // namespace ulvera::qt
