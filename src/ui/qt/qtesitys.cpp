#include "ui/qt/qtesitys.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "core/ohjelma.h"
#include "ui/qt/dialogit.h"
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

}  // namespace

QtEsitys::QtEsitys(std::function<void()> paivita) : paivita_(std::move(paivita)) {}

QtEsitys::~QtEsitys() = default;

void QtEsitys::asetaIsanta(QWidget* isanta) { isanta_ = isanta; }

void QtEsitys::naytaViesti(const std::string& teksti, const std::string& otsikko) {
  paivita_();
  QMessageBox laatikko(QMessageBox::NoIcon, otsikkoTai(otsikko), qs(teksti), QMessageBox::Ok, isanta_);
  laatikko.exec();
}

bool QtEsitys::kysy(const std::string& teksti, const std::string& otsikko) {
  paivita_();
  QMessageBox laatikko(QMessageBox::Question, otsikkoTai(otsikko), qs(teksti),
                       QMessageBox::Yes | QMessageBox::No, isanta_);
  laatikko.button(QMessageBox::Yes)->setText(QStringLiteral("&Kyllä"));
  laatikko.button(QMessageBox::No)->setText(QStringLiteral("&Ei"));
  laatikko.setDefaultButton(QMessageBox::Yes);
  return laatikko.exec() == QMessageBox::Yes;
}

std::string QtEsitys::kysyTeksti(const std::string& kehote, const std::string& otsikko, const std::string& oletus) {
  paivita_();
  QInputDialog dialogi(isanta_);
  dialogi.setWindowTitle(otsikkoTai(otsikko));
  dialogi.setLabelText(qs(kehote));
  dialogi.setTextValue(qs(oletus));
  dialogi.setOkButtonText(QStringLiteral("OK"));
  dialogi.setCancelButtonText(QStringLiteral("Peruuta"));
  if (dialogi.exec() != QDialog::Accepted) return {};
  return dialogi.textValue().toStdString();
}

int QtEsitys::valitse(const std::string& otsikko, const std::array<std::string, 4>& vaihtoehdot,
                      const std::string& viimeinen) {
  paivita_();
  Valintaikkuna ikkuna(isanta_);
  // The dialog covers the city panel, as large as it is.
  if (const QWidget* kaupunki = isanta_ != nullptr ? isanta_->findChild<QWidget*>(QStringLiteral("fcity")) : nullptr) {
    const QWidget* paikka = kaupunki->isVisible() ? kaupunki : kaupunki->parentWidget();
    ikkuna.setFixedSize(paikka->size());
    ikkuna.move(paikka->mapToGlobal(QPoint(0, 0)));
  }
  return ikkuna.kysy(qs(otsikko), vaihtoehdot, qs(viimeinen));
}

void QtEsitys::naytaSivu(const std::string& teksti, const std::string& otsikko) {
  paivita_();
  Tekstisivu sivu(isanta_);
  sivu.nayta(qs(teksti), qs(otsikko));
}

void QtEsitys::naytaCup(const Cupnimet& nimet, const std::string& otsikko) {
  paivita_();
  Cupikkuna ikkuna(isanta_);
  ikkuna.nayta(nimet, qs(otsikko));
}

std::optional<std::string> QtEsitys::tiedostodialogi(const Tiedostokysely& kysely, bool tallennus) {
  paivita_();
  QFileDialog dialogi(isanta_, qs(kysely.otsikko));
  dialogi.setNameFilter(qtSuodatin(kysely.suodatin));
  dialogi.setDefaultSuffix(qs(kysely.oletuspaate));
  dialogi.setAcceptMode(tallennus ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialogi.setFileMode(tallennus ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (dialogi.exec() != QDialog::Accepted || dialogi.selectedFiles().isEmpty()) return std::nullopt;
  return dialogi.selectedFiles().constFirst().toStdString();
}

std::optional<std::string> QtEsitys::avaaTiedosto(const Tiedostokysely& kysely) {
  return tiedostodialogi(kysely, false);
}

std::optional<std::string> QtEsitys::tallennaTiedosto(const Tiedostokysely& kysely) {
  return tiedostodialogi(kysely, true);
}

void QtEsitys::naytaOhje() {
  paivita_();
  Ohjeikkuna ohje(isanta_);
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
