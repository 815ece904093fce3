// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/kuvavarasto.h"

#include <QHashFunctions>
#include <QSvgRenderer>
#include <algorithm>

#include "ui/qt/kuvat.h"

namespace ulvera::qt {

size_t qHash(const Kuvavarasto::Avain& avain, size_t siemen) noexcept {
  // All four fields are hashed, the same ones the defaulted operator== compares, so equal keys
  // hash alike.
  return qHashMulti(siemen, avain.polku, avain.koko.width(), avain.koko.height(), avain.pikselisuhde);
}

Kuvavarasto::Kuvavarasto(qsizetype raja_kt) : kuvat_(raja_kt) {}

Kuvavarasto::~Kuvavarasto() = default;

QPixmap Kuvavarasto::kuva(const QString& polku, QSize koko, qreal pikselisuhde) {
  Avain avain{polku, koko, pikselisuhde};
  if (const QPixmap* valmis = kuvat_.object(avain)) return *valmis;
  QPixmap kuva = piirra(piirtaja(polku), koko, pikselisuhde);
  // The cost is in kilobytes of device pixels at 4 bytes each, and at least 1. For example, 60 ×
  // 60 gives 14400 / 1024 = 14. QCache owns the new copy and may drop it at once if it exceeds the
  // limit, which is why the local pixmap is returned.
  const qsizetype kt = std::max<qsizetype>(1, static_cast<qsizetype>(kuva.width()) * kuva.height() * 4 / 1024);
  kuvat_.insert(std::move(avain), new QPixmap(kuva), kt);
  return kuva;
}

QSvgRenderer& Kuvavarasto::piirtaja(const QString& polku) {
  // operator[] adds an empty entry on the first request for a path; the renderer is then built
  // once and kept for the life of the store.
  std::unique_ptr<QSvgRenderer>& piirtaja = piirtajat_[polku];
  if (!piirtaja) piirtaja = std::make_unique<QSvgRenderer>(polku);
  return *piirtaja;
}

}  // namespace ulvera::qt
