#include "ui/qt/kommenttinakyma.h"

#include <QLabel>
#include <QVBoxLayout>

#include "ui/qt/tyyli.h"

namespace ulvera::qt {

KommenttiNakyma::KommenttiNakyma(QWidget* isa) : QFrame(isa), teksti_(new QLabel(this)) {
  setObjectName(QStringLiteral("Frame2"));
  asetaTausta(this, varit::kommentti);
  teksti_->setObjectName(QStringLiteral("teksti"));
  teksti_->setFont(kommenttifontti(10.5));
  teksti_->setWordWrap(true);
  teksti_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  teksti_->setTextFormat(Qt::PlainText);
  asetaTausta(teksti_, varit::kommentti, QColor(255, 255, 160));
  auto* asettelu = new QVBoxLayout(this);
  asettelu->setContentsMargins(10, 6, 10, 6);
  asettelu->addWidget(teksti_);
  // Room for the longest report (seven lines) so the panels above never move.
  setFixedHeight(teksti_->fontMetrics().lineSpacing() * 7 + 16);
}

void KommenttiNakyma::nayta(const Naytto& naytto) { teksti_->setText(qs(naytto.teksti)); }

}  // namespace ulvera::qt
