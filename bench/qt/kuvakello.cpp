// SPDX-License-Identifier: GPL-3.0-or-later
#include "kuvakello.h"

#include <QWidget>
#include <QWindow>

namespace ulvera::penkki {
namespace {

// A name for the report: the widget's object name, else its class.
QString nimi(const QWidget* widget) {
  if (widget == nullptr) return QStringLiteral("?");
  return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                        : widget->objectName();
}

// The window a frame belongs to, whether Qt sent the event to it or to its QWindow.
const QWidget* ikkunaan(QObject* kohde) {
  // An event sent to a widget belongs to that widget's top-level window.
  if (auto* widget = qobject_cast<QWidget*>(kohde)) return widget->window();
  // Otherwise the target may be a QWindow, which is matched against each top-level widget's window
  // handle. If none matches, the result is null.
  for (QWidget* ikkuna : QApplication::topLevelWidgets()) {
    if (ikkuna->windowHandle() == kohde) return ikkuna;
  }
  return nullptr;
}

}  // namespace

Kuvakello::Kuvakello(int& argc, char** argv) : QApplication(argc, argv) {}

void Kuvakello::syote(Odotus odotus, const QWidget* ikkuna) {
  // The previous input's wait is closed first. Clearing the frames makes only frames after this
  // input count toward the new wait.
  paata(ikkuna);
  kesken_ = std::move(odotus);
  kuvat_.clear();
  syotetty_ = Kello::now();
}

// With no pending input this does nothing. Otherwise the window's name is always recorded, but ms
// is set only from the first frame of that same window. If no such frame exists, ms keeps the
// value the input came with.
void Kuvakello::paata(const QWidget* ikkuna) {
  if (!kesken_) return;
  kesken_->ikkuna = nimi(ikkuna);
  for (const Kuva& kuva : kuvat_) {
    if (kuva.ikkuna != ikkuna) continue;
    kesken_->ms = std::chrono::duration<double, std::milli>(kuva.valmis - syotetty_).count();
    break;
  }
  odotukset_.push_back(std::move(*kesken_));
  kesken_.reset();
}

std::chrono::milliseconds Kuvakello::odottanut() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Kello::now() - syotetty_);
}

bool Kuvakello::notify(QObject* kohde, QEvent* tapahtuma) {
  const QEvent::Type tyyppi = tapahtuma->type();
  if (tyyppi == QEvent::Paint) ++maalauksia_;
  // Only update requests and exposes are watched. Paint events delivered inside them bump
  // maalauksia_, so a changed count means this delivery finished a frame.
  if (tyyppi != QEvent::UpdateRequest && tyyppi != QEvent::Expose) return QApplication::notify(kohde, tapahtuma);
  const uint64_t ennen = maalauksia_;
  const bool tulos = QApplication::notify(kohde, tapahtuma);
  if (maalauksia_ != ennen) kuvaValmis(kohde);
  return tulos;
}

void Kuvakello::kuvaValmis(QObject* kohde) {
  // Frames are kept only while an input's wait is open, but the after-frame callback runs on every
  // frame.
  if (kesken_) kuvat_.push_back({Kello::now(), ikkunaan(kohde)});
  if (kuvanJalkeen_) kuvanJalkeen_();
}

}  // namespace ulvera::penkki
