// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/liike.h"

#include <QGuiApplication>
#include <QSettings>
#include <algorithm>
#include <array>
#include <cstdlib>

namespace ulvera::qt {
namespace {

// The same gladiator stands on place f in both pictures.
bool sama(const Areenamalli& vanha, const Areenamalli& uusi, std::size_t f) {
  // A place counts as the same gladiator only when it is visible in both pictures with the same
  // race and name. A new figure on the place gets no slide, strike or damage.
  return vanha.se[f].nakyva && uusi.se[f].nakyva && vanha.se[f].rotu == uusi.se[f].rotu &&
         vanha.tiedot[f].nimi == uusi.tiedot[f].nimi;
}

}  // namespace

// Either the environment variable or the offscreen platform bars animations, whatever the saved
// choice is.
bool animaatiotEstetty() {
  return qEnvironmentVariableIsSet("ULVERA_EI_ANIMAATIOITA") ||
         QGuiApplication::platformName() == QLatin1String("offscreen");
}

bool animaatiotPaalla() {
  if (animaatiotEstetty()) return false;
  // With nothing saved, animations are on.
  return QSettings().value(QLatin1String(animaatioasetus), true).toBool();
}

void muistaAnimaatiot(bool paalla) {
  if (animaatiotEstetty()) return;
  QSettings().setValue(QLatin1String(animaatioasetus), paalla);
}

int Liikkeet::kesto() const {
  int loppu = 0;
  // The latest end over all three lists, where a strike lasts the lunge or the flight time. For
  // example, a lunge at 150 ms ends at 330, damage shown at 240 ends at 840, and kesto is 840.
  for (const Siirto& s : siirrot) loppu = std::max(loppu, s.viive + siirron_kesto);
  for (const Isku& i : iskut) loppu = std::max(loppu, i.viive + (i.lahella ? syoksyn_kesto : lennon_kesto));
  for (const Vahinko& v : vahingot) loppu = std::max(loppu, v.viive + vahingon_kesto);
  return loppu;
}

Liikkeet liikkeetValilla(const Areenamalli& vanha, const Areenamalli& uusi) {
  Liikkeet liikkeet;
  // A different floor or different side names means another battle, so the result is empty.
  if (vanha.tausta != uusi.tausta || vanha.puolen_nimi != uusi.puolen_nimi) return liikkeet;
  std::array<bool, taistelupaikkoja> liikkui{};
  for (std::size_t f = 0; f < uusi.se.size(); ++f) {
    if (!sama(vanha, uusi, f)) continue;
    const Hahmokuva& ennen = vanha.se[f];
    const Hahmokuva& nyt = uusi.se[f];
    if (ennen.x == nyt.x && ennen.y == nyt.y) continue;
    liikkeet.siirrot.push_back({static_cast<int>(f), QPointF(ennen.x, ennen.y), QPointF(nyt.x, nyt.y)});
    liikkui[f] = true;
  }

  // The actor of the new picture strikes whoever got a new effect picture; one that
  // stepped first strikes when his step is done.
  int toimija = -1;
  // The actor is the lowest-numbered visible place that has a frame; with none, nobody strikes.
  for (std::size_t f = 0; f < uusi.se.size() && toimija < 0; ++f) {
    if (uusi.se[f].nakyva && uusi.se[f].kehys) toimija = static_cast<int>(f);
  }
  std::array<int, taistelupaikkoja> osuma{};  // when the blow or missile reaches f
  if (toimija >= 0) {
    const Hahmokuva& t = uusi.se[static_cast<std::size_t>(toimija)];
    // An actor who also stepped strikes only after his 150 ms slide.
    const int viive = liikkui[static_cast<std::size_t>(toimija)] ? siirron_kesto : 0;
    for (std::size_t f = 0; f < uusi.ef.size(); ++f) {
      if (static_cast<int>(f) == toimija || !sama(vanha, uusi, f)) continue;
      // Only places whose visible effect picture changed from the old picture are struck.
      if (!uusi.ef[f].nakyva || uusi.ef[f].naytetty == vanha.ef[f].naytetty) continue;
      const Hahmokuva& k = uusi.se[f];
      // Neighbours include the diagonals: an actor at (2,3) and a target at (3,4) give max(1,1) =
      // 1, a lunge, while a target at (2,5) gives 2, a missile.
      const bool lahella = std::max(std::abs(k.x - t.x), std::abs(k.y - t.y)) <= 1;
      liikkeet.iskut.push_back({toimija, static_cast<int>(f), lahella, viive});
      // A lunge lands halfway through, and a missile at the end of its flight. For example, after
      // a step: 150 + 90 = 240 ms.
      osuma[f] = viive + (lahella ? syoksyn_kesto / 2 : lennon_kesto);
    }
  }

  for (std::size_t f = 0; f < uusi.tiedot.size(); ++f) {
    // Only a drop in kesto_nyt is shown, and only for places with a positive kesto. It starts when
    // the blow arrives, or at 0 when no strike reached that place.
    if (!sama(vanha, uusi, f) || uusi.tiedot[f].kesto <= 0) continue;
    const int ennen = vanha.tiedot[f].kesto_nyt;
    const int nyt = uusi.tiedot[f].kesto_nyt;
    if (nyt < ennen) liikkeet.vahingot.push_back({static_cast<int>(f), ennen - nyt, osuma[f]});
  }
  return liikkeet;
}

qreal edistyminen(qreal aika, int viive, int kesto) {
  // A duration of zero or less counts as finished. Otherwise the fraction is clamped: aika 225,
  // viive 150 and kesto 150 give 0.5.
  if (kesto <= 0) return 1.0;
  return std::clamp((aika - viive) / static_cast<qreal>(kesto), 0.0, 1.0);
}

}  // namespace ulvera::qt
