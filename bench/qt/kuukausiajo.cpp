// SPDX-License-Identifier: GPL-3.0-or-later
#include "kuukausiajo.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <chrono>

#include "peli/peli.h"
#include "kuvakello.h"
#include "ui/naytto.h"
#include "ui/qt/paaikkuna.h"
#include "ui/qt/sovellus.h"

namespace ulvera::penkki {
namespace {

using namespace std::chrono_literals;

// The windows count as quiet when no frame has come for this long.
constexpr auto hiljaista = 25ms;
// After an input the bench waits at most this long for a frame before it goes on.
constexpr auto kuvaton = 5000ms;

QString kuvaa(const QWidget* ikkuna) {
  return QString::fromLatin1(ikkuna->metaObject()->className()) + QLatin1Char(' ') + ikkuna->objectName() +
         QStringLiteral(" \"") + ikkuna->windowTitle() + QLatin1Char('"');
}

}  // namespace

Kuukausiajo::Kuukausiajo(qt::Sovellus& sovellus, Kuvakello& kello, QString tallennus)
    : sovellus_(sovellus), kello_(kello), tallennus_(std::move(tallennus)) {}

bool Kuukausiajo::aja() {
  alkukuukausi_ = sovellus_.peli().maailma.kuukausi;
  kello_.asetaKuvanJalkeen([this] { ajastaLepo(); });
  ajastaLepo();
  silmukka_.exec();
  kello_.asetaKuvanJalkeen({});
  return onnistui_;
}

// A fresh single-shot timer each time: one that runs inside a dialog's own event
// loop must not wait for the timer whose call opened that dialog.
void Kuukausiajo::ajastaLepo() {
  const uint64_t tama = ++lepo_;
  QTimer::singleShot(hiljaista, this, [this, tama] {
    if (tama == lepo_) levossa();
  });
}

void Kuukausiajo::levossa() {
  if (vaihe_ == Vaihe::Valmis) return;
  if (kello_.odottaa() && kello_.odottanut() < kuvaton) return ajastaLepo();
  if (QWidget* modaali = QApplication::activeModalWidget()) return vastaa(modaali);
  komento();
}

// Answers as a player who goes on: yes, OK, the first choice, the file named.
void Kuukausiajo::vastaa(QWidget* modaali) {
  // The messages after a blow are the battle's end, not part of the round that ended it.
  if (komento_ == QLatin1String("pikakierros") || komento_ == QLatin1String("taistelun OK")) {
    komento_ = QStringLiteral("taistelun loppu");
  }
  toimita(komento_, QStringLiteral("vastaus: ") + kuvaa(modaali), modaali);
  if (auto* laatikko = qobject_cast<QMessageBox*>(modaali)) {
    QAbstractButton* nappi = laatikko->button(QMessageBox::Yes);
    if (nappi == nullptr) nappi = laatikko->button(QMessageBox::Ok);
    if (nappi != nullptr) return nappi->click();
    return laatikko->accept();
  }
  if (auto* tiedostot = qobject_cast<QFileDialog*>(modaali)) {
    // Typed as a player types it: selectFile() waits for the folder to be read.
    if (auto* nimi = tiedostot->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nimi->setText(tallennus_);
    return static_cast<QDialog*>(tiedostot)->accept();  // public there, and still the file dialog's own
  }
  if (modaali->objectName() == QLatin1String("battleva")) return valitseSeuraava(modaali);
  if (auto* dialogi = qobject_cast<QDialog*>(modaali)) return dialogi->accept();
  qWarning("cannot answer %s", qPrintable(kuvaa(modaali)));
  lopeta(false);
}

// The choice after a turn: the next human team in the list until each has had its
// turn, then the last button, which starts the battles.
void Kuukausiajo::valitseSeuraava(QWidget* valinta) {
  const auto painettava = [valinta](int i) {
    auto* nappi = valinta->findChild<QPushButton*>(QStringLiteral("Command1_%1").arg(i));
    return nappi != nullptr && nappi->isVisible() && nappi->isEnabled() ? nappi : nullptr;
  };
  QPushButton* seuraava = ++valintoja_ < 4 ? painettava(valintoja_) : nullptr;
  if (seuraava == nullptr) seuraava = painettava(4);
  if (seuraava == nullptr) return lopeta(false);
  seuraava->click();
}

void Kuukausiajo::komento() {
  switch (vaihe_) {
    case Vaihe::Kuukausi: {
      const Peli& peli = sovellus_.peli();
      const bool ohi = peli.maailma.kuukausi != alkukuukausi_ && peli.vuoro.koodi == Ruutu::Huutokauppa;
      if (!ohi) return kuukaudenKomento();
      vaihe_ = Vaihe::Tilasto;
      return komento();
    }
    case Vaihe::Tilasto:
      vaihe_ = Vaihe::Tallennus;
      return valikosta(QStringLiteral("menu_kaadot"), QStringLiteral("tilastosivu"));
    case Vaihe::Tallennus:
      vaihe_ = Vaihe::Loppu;
      return valikosta(QStringLiteral("save_as"), QStringLiteral("tallennus"));
    case Vaihe::Loppu: return lopeta(true);
    case Vaihe::Valmis: return;
  }
}

void Kuukausiajo::kuukaudenKomento() {
  const Peli& peli = sovellus_.peli();
  const Ruutu koodi = peli.vuoro.koodi;
  if (onTaisteluruutu(koodi)) {
    if (!peli.vuoro.ok_odottaa) return klikkaa(QStringLiteral("shoot_2"), QStringLiteral("pikakierros"));
    const bool loppu = peli.maailma.taistelu.voittaja != 0;
    return klikkaa(QStringLiteral("isonappi"), loppu ? QStringLiteral("taistelun loppu") : QStringLiteral("taistelun OK"));
  }
  switch (koodi) {
    case Ruutu::Huutokauppa: return klikkaa(QStringLiteral("kauppab_2"), QStringLiteral("huutokaupasta kaupunkiin"));
    case Ruutu::Kaupunki: return klikkaa(QStringLiteral("cityb_0"), QStringLiteral("vuoron loppu"));
    case Ruutu::Muodostelma:
      muodostettu_ = !muodostettu_;
      if (muodostettu_) return klikkaa(QStringLiteral("fosa_nappi_3"), QStringLiteral("automaattinen muodostelma"));
      return klikkaa(QStringLiteral("Command1"), QStringLiteral("taistelu alkakoon"));
    default:
      qWarning("the bench does not know screen %d", static_cast<int>(koodi));
      return lopeta(false);
  }
}

void Kuukausiajo::klikkaa(const QString& nappi, const QString& komento) {
  auto* painike = sovellus_.paaIkkuna()->findChild<QPushButton*>(nappi);
  if (painike == nullptr || !painike->isVisible() || !painike->isEnabled()) {
    qWarning("no button %s to press", qPrintable(nappi));
    return lopeta(false);
  }
  ++ketju_;
  komento_ = komento;
  toimita(komento, nappi, painike->window());
  painike->click();
}

void Kuukausiajo::valikosta(const QString& toiminto, const QString& komento) {
  auto* valinta = sovellus_.paaIkkuna()->findChild<QAction*>(toiminto);
  if (valinta == nullptr || !valinta->isEnabled()) {
    qWarning("no menu entry %s", qPrintable(toiminto));
    return lopeta(false);
  }
  ++ketju_;
  komento_ = komento;
  toimita(komento, toiminto, sovellus_.paaIkkuna());
  valinta->trigger();
}

// The clock starts now, and the quiet timer with it: the input may open a dialog
// whose event loop the bench goes on in.
void Kuukausiajo::toimita(const QString& komento, const QString& kuvaus, const QWidget* ikkuna) {
  kello_.syote({komento, kuvaus, ketju_, sovellus_.peli().maailma.kuukausi, -1, {}}, ikkuna);
  ajastaLepo();
}

void Kuukausiajo::lopeta(bool onnistui) {
  kello_.paata(sovellus_.paaIkkuna());
  onnistui_ = onnistui;
  vaihe_ = Vaihe::Valmis;
  silmukka_.quit();
}

}  // namespace ulvera::penkki
