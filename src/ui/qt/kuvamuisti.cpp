// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/kuvamuisti.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace ulvera::qt {
namespace {

// The file: this mark, the key, width and height, then the rows of premultiplied ARGB.
constexpr char tunnus[] = "ULVERA-KUVA-1";
// Largest width or height accepted from a file; a header that claims more is rejected before any
// image is allocated, so at most 8192 × 8192 × 4 bytes are read.
constexpr qint32 suurin_sivu = 8192;

// Bytes of tightly packed ARGB32 rows. The width is widened to qsizetype before multiplying, so
// 8192 × 8192 × 4 does not overflow an int. For example, 100 × 50 gives 20000.
qsizetype tavuja(qint32 leveys, qint32 korkeus) { return static_cast<qsizetype>(leveys) * korkeus * 4; }

}  // namespace

QByteArray kuvanAvain(const QByteArray& svg, QSize koko, qreal pikselisuhde) {
  QCryptographicHash tiiviste(QCryptographicHash::Sha256);
  tiiviste.addData(svg);
  tiiviste.addData(QByteArray::number(koko.width()) + 'x' + QByteArray::number(koko.height()) + '@' +
                   QByteArray::number(pikselisuhde, 'g', 17));
  return tiiviste.result();
}

// Every failure (no name, no file, a short or damaged header, a wrong mark or key, bad sides, a
// short body) returns nullopt, and the caller then renders afresh.
std::optional<QImage> lueMuistista(const QString& tiedosto, const QByteArray& avain, qreal pikselisuhde) {
  QFile lahde(tiedosto);
  if (tiedosto.isEmpty() || !lahde.open(QIODevice::ReadOnly)) return std::nullopt;
  QDataStream virta(&lahde);
  QByteArray merkki;
  QByteArray tallennettuAvain;
  qint32 leveys = 0;
  qint32 korkeus = 0;
  virta >> merkki >> tallennettuAvain >> leveys >> korkeus;
  // The key comparison rejects a file made for another SVG, size or ratio. Sides must lie within
  // 1..8192.
  if (virta.status() != QDataStream::Ok || merkki != tunnus || tallennettuAvain != avain || leveys <= 0 ||
      korkeus <= 0 || leveys > suurin_sivu || korkeus > suurin_sivu) {
    return std::nullopt;
  }
  QImage kuva(leveys, korkeus, QImage::Format_ARGB32_Premultiplied);
  // The image's byte count must equal the packed count, so that one raw read can fill it row after
  // row; a null image from a failed allocation is rejected too.
  if (kuva.isNull() || kuva.sizeInBytes() != tavuja(leveys, korkeus)) return std::nullopt;
  const qsizetype koko = kuva.sizeInBytes();
  // Exactly the packed bytes must be read and the file must end there; a file with extra bytes is
  // treated as foreign.
  if (virta.readRawData(reinterpret_cast<char*>(kuva.bits()), static_cast<int>(koko)) != koko || !lahde.atEnd()) {
    return std::nullopt;
  }
  // The ratio is not stored in the file, so the caller's ratio is set here; a matching key means
  // it is the same ratio.
  kuva.setDevicePixelRatio(pikselisuhde);
  return kuva;
}

void tallennaMuistiin(const QString& tiedosto, const QByteArray& avain, const QImage& kuva) {
  if (tiedosto.isEmpty() || kuva.isNull()) return;
  const QImage rivit = kuva.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // The reader expects rows without padding, so an image whose rows are padded is not written at
  // all.
  if (rivit.sizeInBytes() != tavuja(rivit.width(), rivit.height())) return;  // rows with padding
  QSaveFile kohde(tiedosto);
  // The cache folder is created first. QSaveFile writes to a temporary file and replaces the
  // target only on commit, so a failed write leaves the previous file as it was.
  if (!QFileInfo(tiedosto).dir().mkpath(QStringLiteral(".")) || !kohde.open(QIODevice::WriteOnly)) return;
  QDataStream virta(&kohde);
  virta << QByteArray(tunnus) << avain << qint32{rivit.width()} << qint32{rivit.height()};
  virta.writeRawData(reinterpret_cast<const char*>(rivit.constBits()), static_cast<int>(rivit.sizeInBytes()));
  // Without a commit, QSaveFile discards the partial file when it is destroyed.
  if (virta.status() == QDataStream::Ok) kohde.commit();
}

QString muistitiedosto(const QString& nimi) {
  const QString kansio = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  // An empty name makes both lueMuistista and tallennaMuistiin do nothing.
  return kansio.isEmpty() ? QString{} : QDir(kansio).filePath(nimi);
}

}  // namespace ulvera::qt
