// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/qtesitys.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringList>

#include "core/ohjelma.h"
#include "ui/qt/dialogit.h"
#include "ui/qt/historiaikkuna.h"
#include "ui/qt/tyyli.h"

namespace ulvera::qt {
namespace {

QString otsikkoTai(const std::string& otsikko) { return qs(otsikko.empty() ? ohjelmanOtsikko() : otsikko); }

// "Ulvera-pelit (*.UL5)|*.UL5|Kaikki (*.*)|*.*" -> Qt's "Ulvera-pelit (*.UL5);;Kaikki (*.*)".
QString qtSuodatin(const std::string& suodatin) {
  const QStringList osat = qs(suodatin).split(QLatin1Char('|'));
  QStringList suodattimet;
  for (qsizetype i = 0; i + 1 < osat.size(); i += 2) {
    const QString kuvaus = osat[i];
    const QString kuvio = QString(osat[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
    suodattimet << (kuvaus.contains(kuvio) ? kuvaus : kuvaus + QStringLiteral(" (") + kuvio + QLatin1Char(')'));
  }
  return suodattimet.join(QStringLiteral(";;"));
}

bool samaKansio(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  const QString ka = QFileInfo(a).canonicalFilePath();
  const QString kb = QFileInfo(b).canonicalFilePath();
  return ka.isEmpty() || kb.isEmpty() ? QDir::cleanPath(a) == QDir::cleanPath(b) : ka == kb;
}

// The player's documents, or his home when there is no such folder.
QString omaKansio() {
  const QString dokumentit = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !dokumentit.isEmpty() && QDir(dokumentit).exists() ? dokumentit : QDir::homePath();
}

// The game's texts as they stand: a name with "<b>" in it is not markup. A plain text
// the player cannot select is also laid out several times faster than a rich one,
// which a message's first frame waits for.
void tekstiSellaisenaan(QMessageBox& laatikko) {
  laatikko.setTextFormat(Qt::PlainText);
  laatikko.setTextInteractionFlags(Qt::NoTextInteraction);
}

}  // namespace

QtEsitys::QtEsitys(std::function<void()> paivita) : paivita_(std::move(paivita)) {}

QtEsitys::~QtEsitys() = default;

void QtEsitys::asetaIsanta(QWidget* isanta) { isanta_ = isanta; }

void QtEsitys::asetaNimiIkkuna(QWidget* nimiIkkuna) { nimiIkkuna_ = nimiIkkuna; }

// Called after the redraw, which has shown the window the model asks for.
QWidget* QtEsitys::nakyvaIkkuna() const {
  const bool paaNakyy = isanta_ != nullptr && isanta_->isVisible();
  return !paaNakyy && nimiIkkuna_ != nullptr && nimiIkkuna_->isVisible() ? nimiIkkuna_ : isanta_;
}

void QtEsitys::asetaAutomaattikansio(const QString& kansio) { automaattikansio_ = kansio; }

// The dialogs start where the player last chose a file; the save dialog never in
// the autosave folder, so the player's own saves stay apart from the autosaves.
QString QtEsitys::aloituskansio(bool tallennus) const {
  if (kansio_.isEmpty() || (tallennus && samaKansio(kansio_, automaattikansio_))) return omaKansio();
  return kansio_;
}

void QtEsitys::naytaViesti(const std::string& teksti, const std::string& otsikko, Viestikuvake kuvake) {
  paivita_();
  const QMessageBox::Icon ikoni = kuvake == Viestikuvake::Huomio ? QMessageBox::Warning : QMessageBox::NoIcon;
  QMessageBox laatikko(ikoni, otsikkoTai(otsikko), qs(teksti), QMessageBox::Ok, nakyvaIkkuna());
  tekstiSellaisenaan(laatikko);
  laatikko.exec();
}

bool QtEsitys::kysy(const std::string& teksti, const std::string& otsikko, Oletusvastaus oletus) {
  paivita_();
  QMessageBox laatikko(QMessageBox::Question, otsikkoTai(otsikko), qs(teksti),
                       QMessageBox::Yes | QMessageBox::No, nakyvaIkkuna());
  tekstiSellaisenaan(laatikko);
  laatikko.button(QMessageBox::Yes)->setText(QStringLiteral("&Kyllä"));
  laatikko.button(QMessageBox::No)->setText(QStringLiteral("&Ei"));
  // Enter gives the question's own default, Esc always no.
  laatikko.setDefaultButton(oletus == Oletusvastaus::Ei ? QMessageBox::No : QMessageBox::Yes);
  laatikko.setEscapeButton(QMessageBox::No);
  return laatikko.exec() == QMessageBox::Yes;
}

std::string QtEsitys::kysyTeksti(const std::string& kehote, const std::string& otsikko,
                                 const std::string& oletus, std::size_t enintaan) {
  paivita_();
  QInputDialog dialogi(nakyvaIkkuna());
  dialogi.setWindowTitle(otsikkoTai(otsikko));
  dialogi.setLabelText(qs(kehote));
  dialogi.setInputMode(QInputDialog::TextInput);
  // The limit first, so a longer default is cut the same way as typing.
  if (auto* rivi = dialogi.findChild<QLineEdit*>(); rivi != nullptr && enintaan > 0) {
    rivi->setMaxLength(static_cast<int>(enintaan));
  }
  dialogi.setTextValue(qs(oletus));
  dialogi.setOkButtonText(QStringLiteral("OK"));
  dialogi.setCancelButtonText(QStringLiteral("Peruuta"));
  if (dialogi.exec() != QDialog::Accepted) return {};
  return dialogi.textValue().toStdString();
}

int QtEsitys::valitse(const std::string& otsikko, const std::array<std::string, 4>& vaihtoehdot,
                      const std::string& viimeinen) {
  paivita_();
  QWidget* isa = nakyvaIkkuna();
  Valintaikkuna ikkuna(isa);
  // Over the main window the dialog covers the city panel, as large as it is.
  const QWidget* kaupunki =
      isa != nullptr && isa == isanta_ ? isa->findChild<QWidget*>(QStringLiteral("fcity")) : nullptr;
  if (kaupunki != nullptr) {
    const QWidget* paikka = kaupunki->isVisible() ? kaupunki : kaupunki->parentWidget();
    ikkuna.setFixedSize(paikka->size());
    ikkuna.move(paikka->mapToGlobal(QPoint(0, 0)));
  }
  return ikkuna.kysy(qs(otsikko), vaihtoehdot, qs(viimeinen));
}

void QtEsitys::naytaSivu(const std::string& teksti, const std::string& otsikko) {
  paivita_();
  Tekstisivu sivu(nakyvaIkkuna());
  sivu.nayta(qs(teksti), qs(otsikko));
}

void QtEsitys::naytaCup(const Cupnimet& nimet, const std::string& otsikko) {
  paivita_();
  Cupikkuna ikkuna(nakyvaIkkuna());
  ikkuna.nayta(nimet, qs(otsikko));
}

void QtEsitys::naytaHistoria(const Historianakyma& nakyma) {
  paivita_();
  Historiaikkuna ikkuna(nakyma, nakyvaIkkuna());
  ikkuna.exec();
}

std::optional<std::string> QtEsitys::tiedostodialogi(const Tiedostokysely& kysely, bool tallennus) {
  paivita_();
  QFileDialog& dialogi = tiedostodialogi(nakyvaIkkuna());
  dialogi.setWindowTitle(qs(kysely.otsikko));
  dialogi.setDirectory(aloituskansio(tallennus));
  dialogi.setNameFilter(qtSuodatin(kysely.suodatin));
  dialogi.setDefaultSuffix(qs(kysely.oletuspaate));
  dialogi.setAcceptMode(tallennus ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialogi.setFileMode(tallennus ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Kept from the last use; a fresh dialog starts with no name (selectFile ignores an empty one).
  if (auto* nimi = dialogi.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nimi->clear();
  const bool valittiin = dialogi.exec() == QDialog::Accepted && !dialogi.selectedFiles().isEmpty();
  // Parentless between uses, so no window's end takes the dialog with it.
  dialogi.setParent(nullptr, dialogi.windowFlags());
  if (!valittiin) return std::nullopt;
  const QString valittu = dialogi.selectedFiles().constFirst();
  kansio_ = QFileInfo(valittu).absolutePath();
  return valittu.toStdString();
}

// One file dialog for the whole session: building one and tearing it down (its
// folder model runs a thread of its own) cost more than a frame each time.
QFileDialog& QtEsitys::tiedostodialogi(QWidget* isa) {
  valmisteleTiedostodialogi();
  tiedostodialogi_->setParent(isa, tiedostodialogi_->windowFlags());
  return *tiedostodialogi_;
}

void QtEsitys::valmisteleTiedostodialogi() {
  if (!tiedostodialogi_) tiedostodialogi_ = std::make_unique<QFileDialog>();
}

std::optional<std::string> QtEsitys::avaaTiedosto(const Tiedostokysely& kysely) {
  return tiedostodialogi(kysely, false);
}

std::optional<std::string> QtEsitys::tallennaTiedosto(const Tiedostokysely& kysely) {
  return tiedostodialogi(kysely, true);
}

void QtEsitys::naytaOhje() {
  paivita_();
  Ohjeikkuna ohje(nakyvaIkkuna());
  ohje.exec();
}

void QtEsitys::odotuskursori(bool paalla) {
  if (paalla) {
    ++odotustaso_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (odotustaso_ > 0) {
    --odotustaso_;
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace ulvera::qt
