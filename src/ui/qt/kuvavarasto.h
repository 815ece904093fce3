// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures a window paints: each SVG is parsed once, and each picture is
// rendered once per size and pixel ratio, so painting only copies pixels. The main
// window owns one store for all its panels (an object, not Qt's global QPixmapCache:
// it also keeps the parsed SVGs, lives and dies with the window, and the style's own
// pixmaps never push the game's out), and an arena made alone in a test gets its own.

#include <QCache>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <memory>
#include <unordered_map>

class QSvgRenderer;

namespace ulvera::qt {

class Kuvavarasto {
 public:
  // Room for the pictures of a large arena on a high-density screen.
  static constexpr qsizetype oletusraja_kt = 48 * 1024;

  // Keeps at most `raja_kt` kilobytes of rendered pictures; the least recently
  // used go first. A picture larger than that is rendered every time.
  explicit Kuvavarasto(qsizetype raja_kt = oletusraja_kt);
  ~Kuvavarasto();
  Kuvavarasto(const Kuvavarasto&) = delete;
  Kuvavarasto& operator=(const Kuvavarasto&) = delete;

  // The picture rendered sharp for `koko` logical pixels at `pikselisuhde`.
  QPixmap kuva(const QString& polku, QSize koko, qreal pikselisuhde);

 private:
  struct Avain {
    QString polku;
    QSize koko;
    qreal pikselisuhde;
    bool operator==(const Avain&) const = default;
  };
  friend size_t qHash(const Avain& avain, size_t siemen) noexcept;

  QSvgRenderer& piirtaja(const QString& polku);

  // A new size of a known picture needs no second parse.
  std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> piirtajat_;
  QCache<Avain, QPixmap> kuvat_;
};

}  // namespace ulvera::qt
