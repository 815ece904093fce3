// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/taistelunakyma.h"

#include <QBuffer>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/vakiot.h"
#include "ui/qt/areenakuviot.h"
#include "ui/qt/kuvat.h"
#include "ui/qt/muistikirjaimet.h"
#include "ui/qt/tyyli.h"

namespace ulvera::qt {
namespace {

// This is the square of the size hint; minimumSizeHint uses 28 pixels, and ruudukko fits the grid
// to whatever size the layout grants.
constexpr int ruutu_px = 44;  // a grid square at normal size, in pixels
const QColor kursorivari{0, 230, 255};

// Figures are numbered side by side: indexes below muodostelmapaikkoja are side 0, and the next
// block is side 1.
int puoli(int f) { return f / muodostelmapaikkoja; }

// A figure's parts inside its square, as shares of the square's side.
constexpr qreal pohjan_reuna = 0.06;   // the base stands this far inside the square
constexpr qreal renkaan_leveys = 0.11;  // the base shows this wide around the portrait

// This is a cubic ease-out. Halfway in time, at p = 0.5, the motion is 1 - 0.125 = 0.875 done.
qreal pehmea(qreal p) { return 1.0 - std::pow(1.0 - p, 3.0); }  // ease out

// For a 44-pixel square the inset is 2.64 pixels. Below about 33 pixels the 2-pixel floor takes
// over, so the base stays off the grid lines.
QRectF pohjaRuudussa(const QRectF& ruutu) {
  const qreal reuna = std::max(2.0, ruutu.width() * pohjan_reuna);
  return ruutu.adjusted(reuna, reuna, -reuna, -reuna);
}

// The ring is cut from the base, not from the square. At 44 pixels it is 4.84 wide, leaving a
// portrait about 29 pixels across. Below about 36 pixels the ring keeps its floor of 4.
QRectF muotokuvaRuudussa(const QRectF& ruutu) {
  const qreal rengas = std::max(4.0, ruutu.width() * renkaan_leveys);
  return pohjaRuudussa(ruutu).adjusted(rengas, rengas, -rengas, -rengas);
}

// The endurance bar at the portrait's foot, 3..5 pixels high, at full length.
QRectF palkkiRuudussa(const QRectF& ruutu) {
  // For a 44-pixel square the height is round(3.67) = 4 and the inset is round(29.04 * 0.08) = 2.
  // The width is round(25.04) = 25, and the bar's foot sits 2 pixels above the portrait's bottom.
  // The rounding keeps its edges on whole pixels.
  const QRectF kuva = muotokuvaRuudussa(ruutu);
  const qreal korkeus = std::clamp(std::round(ruutu.width() / 12.0), 3.0, 5.0);
  const qreal sivuun = std::round(kuva.width() * 0.08);
  const qreal ala = std::round(kuva.bottom() - 2);
  return {std::round(kuva.left() + sivuun), ala - korkeus, std::round(kuva.width() - 2 * sivuun), korkeus};
}

QString html(const std::string& teksti) { return qs(teksti).toHtmlEscaped(); }

QString varikoodi(const QColor& vari) { return vari.name(QColor::HexRgb); }

// A team's name on a chip of its colour, the side's marker before it, the text black
// or white as reads better on the colour.
QString nimilappu(const QString& nimi, const QColor& vari, int puolen, qreal suhde) {
  // The marker is drawn in the chip's text colour at the screen's pixel ratio. It is embedded in
  // the HTML as a base64 PNG data URI and shown 16 by 16.
  const QColor teksti = luettavaTekstivari(vari);
  QByteArray png;
  QBuffer puskuri(&png);
  puskuri.open(QIODevice::WriteOnly);
  puolimerkki(puolen, teksti, 16, suhde).toImage().save(&puskuri, "PNG");
  return QStringLiteral("<td bgcolor=\"%1\" style=\"color:%2\">&nbsp;<img src=\"data:image/png;base64,%3\" "
                        "width=\"16\" height=\"16\">&nbsp;<b>%4</b>&nbsp;</td>")
      .arg(varikoodi(vari), varikoodi(teksti), QString::fromLatin1(png.toBase64()), nimi.toHtmlEscaped());
}

// The plain key of a battle command underlined: its first letter that starts a word,
// else its first anywhere. The rules read the key itself, so the button keeps no Alt
// shortcut and Alt + the letter is left to the menus.
void merkitseNappain(QPushButton* nappi, QChar kirjain) {
  // The loop stops at the first match. kirjain must be lower case, since each letter is lowered
  // before the comparison. For Pikakierros and 'p' the mark goes before index 0, giving
  // &Pikakierros. A text without the letter is set back unmarked.
  QString teksti = mallinTeksti(nappi);
  qsizetype paikka = -1;
  for (qsizetype i = 0; i < teksti.size() && paikka < 0; ++i) {
    if (teksti[i].toLower() == kirjain && (i == 0 || !teksti[i - 1].isLetterOrNumber())) paikka = i;
  }
  if (paikka < 0) paikka = teksti.indexOf(kirjain, 0, Qt::CaseInsensitive);
  if (paikka >= 0) teksti.insert(paikka, QLatin1Char('&'));
  nappi->setText(teksti);
  // The ampersand gives the button an Alt shortcut of its own when setText runs. Clearing the
  // shortcut afterwards removes it, while the underline stays.
  nappi->setShortcut(QKeySequence());
}

}  // namespace

Areena::Areena(Kuvavarasto& kuvat, QWidget* isa)
    : QWidget(isa), animaatiot_(animaatiotPaalla()), kello_(new QVariantAnimation(this)), kuvat_(kuvat) {
  setObjectName(QStringLiteral("fbattle"));
  asetaTausta(this, Qt::black);
  setFocusPolicy(Qt::StrongFocus);
  // The clock only repaints; the animation's time is read from it while painting.
  kello_->setStartValue(0.0);
  kello_->setEndValue(1.0);
  connect(kello_, &QVariantAnimation::valueChanged, this, [this] { update(); });
  // When the clock runs out the movements are dropped, so the figures stand again on the model's
  // squares.
  connect(kello_, &QVariantAnimation::finished, this, [this] {
    liikkeet_ = {};
    update();
  });
  // Each figure gets its own single-shot timer. A passing effect is hidden 3.2 seconds after it is
  // shown, and restarting the timer gives a new effect its full time.
  for (std::size_t f = 0; f < ajastimet_.size(); ++f) {
    auto* ajastin = new QTimer(this);
    ajastin->setSingleShot(true);
    ajastin->setInterval(3200);
    connect(ajastin, &QTimer::timeout, this, [this, f] {
      piilotettu_[f] = true;
      update();
    });
    ajastimet_[f] = ajastin;
  }
}

QSize Areena::sizeHint() const { return {areenan_leveys * ruutu_px + 16, areenan_korkeus * ruutu_px + 16}; }
QSize Areena::minimumSizeHint() const { return {areenan_leveys * 28 + 16, areenan_korkeus * 28 + 16}; }

// The grid keeps its squares square and stays centred as the window grows.
QRect Areena::ruudukko() const {
  const int sivu = std::max(1, std::min((width() - 16) / areenan_leveys, (height() - 16) / areenan_korkeus));
  return {(width() - sivu * areenan_leveys) / 2, (height() - sivu * areenan_korkeus) / 2, sivu * areenan_leveys,
          sivu * areenan_korkeus};
}

QRect Areena::ruutu(int x, int y) const {
  const QRect alue = ruudukko();
  const int sivu = alue.width() / areenan_leveys;
  return {alue.left() + x * sivu, alue.top() + y * sivu, sivu, sivu};
}

void Areena::ajastaPiilotus(std::size_t f) {
  const Efektikuva& ef = malli_.ef[f];
  // The timer restarts only when naytetty differs from the value last seen for this figure, so
  // redraws of the same picture leave a running countdown alone. A lasting effect stops the timer
  // and stays shown.
  if (ef.naytetty == nahdyt_[f]) return;
  nahdyt_[f] = ef.naytetty;
  piilotettu_[f] = false;
  if (ef.ohimeneva) {
    ajastimet_[f]->start();
  } else {
    ajastimet_[f]->stop();
  }
}

void Areena::nayta(const Areenamalli& malli, bool kohteenValinta) {
  // A new picture comes with a new command: what still plays ends at once.
  viimeisteleAnimaatiot();
  // Movements are found by comparing malli_ with the new model, so this must come before malli_ is
  // overwritten. With animations off, or with the arena hidden, the figures jump straight to their
  // new squares.
  if (animaatiot_ && isVisible()) {
    liikkeet_ = liikkeetValilla(malli_, malli);
    if (!liikkeet_.tyhja()) {
      kello_->setDuration(liikkeet_.kesto());
      kello_->start();
    }
  }
  malli_ = malli;
  for (std::size_t f = 0; f < malli_.ef.size(); ++f) ajastaPiilotus(f);
  // Outside target selection no cursor shows. During it, the cursor stays on its figure while that
  // figure remains visible; otherwise it starts anew.
  if (!kohteenValinta) {
    kursori_ = -1;
  } else if (kursori_ < 0 || !malli_.se[static_cast<std::size_t>(kursori_)].nakyva) {
    kursori_ = alkukohde();
  }
  update();
}

// The cursor starts on the first standing figure across from the actor, as a shot
// or an attack spell most often goes there; the arrows reach every other figure.
int Areena::alkukohde() const {
  // The actor is the last visible figure with a frame. Each visible figure gets a rank: 0 if
  // standing on the other side, or any standing figure when there is no actor; 1 if standing on
  // the actor's side; 2 if lying or the actor itself. The strict comparison keeps the lowest index
  // within a rank, and with no visible figure the result is -1.
  int toimija = -1;
  for (std::size_t f = 0; f < malli_.se.size(); ++f) {
    if (malli_.se[f].nakyva && malli_.se[f].kehys) toimija = static_cast<int>(f);
  }
  int paras = -1;
  int parasArvo = 3;
  for (std::size_t f = 0; f < malli_.se.size(); ++f) {
    const Hahmokuva& se = malli_.se[f];
    if (!se.nakyva) continue;
    const int i = static_cast<int>(f);
    const bool pystyssa = !se.makaa && i != toimija;
    const int arvo = pystyssa && (toimija < 0 || puoli(i) != puoli(toimija)) ? 0 : pystyssa ? 1 : 2;
    if (arvo < parasArvo) {
      paras = i;
      parasArvo = arvo;
    }
  }
  return paras;
}

// The nearest figure in the arrow's direction, a sideways step counting double.
// With none that way the cursor goes to the next figure in order (the previous one
// for left and up), so the arrows reach every figure.
int Areena::naapuri(int dx, int dy) const {
  // eteen is the step along the arrow, and the cross product is the step aside. Pressing right
  // from (0,0), a figure at (2,1) scores 2 + 2*1 = 4, while one at (3,0) scores 3 and wins.
  // Figures level with the cursor or behind it never count.
  const Hahmokuva& nyt = malli_.se[static_cast<std::size_t>(kursori_)];
  int paras = -1;
  int parasMatka = 0;
  for (std::size_t f = 0; f < malli_.se.size(); ++f) {
    const Hahmokuva& se = malli_.se[f];
    if (!se.nakyva || static_cast<int>(f) == kursori_) continue;
    const int ex = se.x - nyt.x;
    const int ey = se.y - nyt.y;
    const int eteen = ex * dx + ey * dy;
    if (eteen <= 0) continue;
    const int matka = eteen + 2 * std::abs(ex * dy - ey * dx);
    if (paras < 0 || matka < parasMatka) {
      paras = static_cast<int>(f);
      parasMatka = matka;
    }
  }
  if (paras >= 0) return paras;
  // The fallback step is -1 for left and up and +1 for right and down. The double modulo wraps a
  // negative index, so stepping back from 0 reaches n - 1. With no other visible figure the cursor
  // stays put.
  const int askel = dx + dy;
  const int n = static_cast<int>(malli_.se.size());
  for (int i = 1; i < n; ++i) {
    const int f = ((kursori_ + askel * i) % n + n) % n;
    if (malli_.se[static_cast<std::size_t>(f)].nakyva) return f;
  }
  return kursori_;
}

void Areena::keyPressEvent(QKeyEvent* tapahtuma) {
  // With no cursor, every key is passed on to QWidget's handler.
  if (kursori_ < 0) return QWidget::keyPressEvent(tapahtuma);
  int dx = 0;
  int dy = 0;
  switch (tapahtuma->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    // Enter and Space choose the figure under the cursor exactly as a click would.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      emit hahmoaKlikattu(kursori_);
      return;
    default:
      return QWidget::keyPressEvent(tapahtuma);
  }
  kursori_ = naapuri(dx, dy);
  update();
}

void Areena::asetaAnimaatiot(bool paalla) {
  animaatiot_ = paalla;
  // Turning them off ends a movement that is already playing.
  if (!paalla) viimeisteleAnimaatiot();
}

bool Areena::animaatioKaynnissa() const { return kello_->state() == QAbstractAnimation::Running; }

void Areena::viimeisteleAnimaatiot() {
  kello_->stop();
  if (liikkeet_.tyhja()) return;
  liikkeet_ = {};
  update();
}

// The result is in milliseconds since the clock started, or 0 when nothing moves. A paint without
// movements therefore shows the model as it is.
qreal Areena::aika() const { return liikkeet_.tyhja() ? 0.0 : static_cast<qreal>(kello_->currentTime()); }

QRectF Areena::ruutuF(QPointF paikka) const {
  const QRect alue = ruudukko();
  // Fractional positions give in-between squares for figures on the move.
  const qreal sivu = alue.width() / areenan_leveys;
  return {alue.left() + paikka.x() * sivu, alue.top() + paikka.y() * sivu, sivu, sivu};
}

// The figure's place in squares: where the model puts it, or on its way there, or
// leaning toward the one it strikes.
QPointF Areena::sijainti(int f) const {
  // A figure with several moves takes the last one in the list. A lunge pushes it toward its
  // target by up to 0.32 of a square, peaking at p = 0.5 where sin(pi/2) = 1 and back home at p =
  // 1. A target on the same square has no direction and is skipped, so no division by zero
  // happens.
  const Hahmokuva& se = malli_.se[static_cast<std::size_t>(f)];
  QPointF paikka(se.x, se.y);
  const qreal t = aika();
  for (const Siirto& s : liikkeet_.siirrot) {
    if (s.f != f) continue;
    const qreal p = pehmea(edistyminen(t, s.viive, siirron_kesto));
    paikka = s.alku + (s.loppu - s.alku) * p;
  }
  for (const Isku& i : liikkeet_.iskut) {
    if (i.toimija != f || !i.lahella) continue;
    const Hahmokuva& kohde = malli_.se[static_cast<std::size_t>(i.kohde)];
    const QPointF suunta(kohde.x - se.x, kohde.y - se.y);
    const qreal pituus = std::hypot(suunta.x(), suunta.y());
    if (pituus <= 0) continue;
    const qreal p = edistyminen(t, i.viive, syoksyn_kesto);
    paikka += suunta / pituus * (0.32 * std::sin(std::numbers::pi * p));
  }
  return paikka;
}

QRectF Areena::hahmonAlue(int f) const { return ruutuF(sijainti(f)); }

QRectF Areena::pohja(int f) const { return pohjaRuudussa(hahmonAlue(f)); }

QRectF Areena::kestopalkki(int f) const { return palkkiRuudussa(hahmonAlue(f)); }

QString Areena::tyokaluvihje(int f) const {
  // hahmoPisteessa gives -1 off the figures, so the range check comes first.
  if (f < 0 || f >= taistelupaikkoja) return {};
  const auto i = static_cast<std::size_t>(f);
  const Hahmotieto& tieto = malli_.tiedot[i];
  if (!malli_.se[i].nakyva || tieto.nimi.empty()) return {};
  const int puolen = puoli(f);
  const QColor vari = puolenVari(malli_.puolen_vari[static_cast<std::size_t>(puolen)], puolen);
  const auto rivi = [](const QString& otsikko, const QString& arvo) {
    return QStringLiteral("<tr><td valign=\"top\">%1:&nbsp;</td><td>%2</td></tr>").arg(otsikko, arvo);
  };
  QString taulu = QStringLiteral("<b>%1</b><table cellspacing=\"0\" cellpadding=\"1\">").arg(html(tieto.nimi));
  taulu += rivi(QStringLiteral("Joukkue"), QStringLiteral("<span style=\"background-color:%1; color:%2\">&nbsp;%3&nbsp;</span>")
                                               .arg(varikoodi(vari), varikoodi(luettavaTekstivari(vari)), html(tieto.joukkue)));
  taulu += rivi(QStringLiteral("Rotu"), html(tieto.rotu));
  taulu += rivi(QStringLiteral("Kesto"), QStringLiteral("%1 / %2").arg(tieto.kesto_nyt).arg(tieto.kesto));
  taulu += rivi(QStringLiteral("Kunto"), html(tieto.kunto));
  if (!tieto.vaikutukset.empty()) {
    QStringList loitsut;
    for (const std::string& v : tieto.vaikutukset) loitsut << html(v);
    taulu += rivi(QStringLiteral("Loitsut"), loitsut.join(QStringLiteral("<br>")));
  }
  return taulu + QStringLiteral("</table>");
}

int Areena::hahmoPisteessa(QPoint piste) const {
  for (std::size_t f = 0; f < malli_.se.size(); ++f) {
    const Hahmokuva& se = malli_.se[f];
    // Hit-testing uses the model's squares, not the animated positions. A click during a movement
    // therefore hits where the figure will stand.
    if (se.nakyva && ruutu(se.x, se.y).contains(piste)) return static_cast<int>(f);
  }
  return -1;
}

bool Areena::event(QEvent* tapahtuma) {
  // The tooltip is bound to the figure's square, so Qt hides it once the pointer leaves that
  // square. The event is reported handled in both cases; over an empty place the tip is hidden and
  // the event ignored.
  if (tapahtuma->type() == QEvent::ToolTip) {
    auto* apu = static_cast<QHelpEvent*>(tapahtuma);
    const int f = hahmoPisteessa(apu->pos());
    const QString teksti = tyokaluvihje(f);
    if (teksti.isEmpty()) {
      QToolTip::hideText();
      tapahtuma->ignore();
    } else {
      const Hahmokuva& se = malli_.se[static_cast<std::size_t>(f)];
      QToolTip::showText(apu->globalPos(), teksti, this, ruutu(se.x, se.y));
    }
    return true;
  }
  return QWidget::event(tapahtuma);
}

void Areena::piirraHahmo(QPainter& maalari, int f) const {
  const auto i = static_cast<std::size_t>(f);
  const Hahmokuva& se = malli_.se[i];
  const Hahmotieto& tieto = malli_.tiedot[i];
  const qreal suhde = devicePixelRatioF();
  const QRectF alue = hahmonAlue(f);
  const qreal sivu = alue.width();
  const int puolen = puoli(f);

  // The side's base; a lying figure's is dimmed with him.
  maalari.setOpacity(se.makaa ? 0.55 : 1.0);
  piirraPuolenPohja(maalari, pohjaRuudussa(alue), puolenVari(malli_.puolen_vari[static_cast<std::size_t>(puolen)], puolen),
                    puolen);
  const QRect kuva = muotokuvaRuudussa(alue).toAlignedRect();
  maalari.setOpacity(se.makaa ? 0.45 : 1.0);
  maalari.drawPixmap(kuva, kuvat_.kuva(rotukuva(se.rotu), kuva.size(), suhde));
  maalari.setOpacity(1.0);

  const qreal t = aika();
  bool lennossa = false;  // a missile still flies at him: his wound shows when it lands
  for (const Isku& isku : liikkeet_.iskut) {
    // A ranged strike at this figure keeps its effect picture hidden until the missile's flight
    // time has passed.
    if (isku.kohde == f && !isku.lahella && t < isku.viive + lennon_kesto) lennossa = true;
  }
  for (const Vahinko& v : liikkeet_.vahingot) {
    // Each hit flashes a warm overlay over the base. It fades from alpha 210 to 0 across
    // valahdyksen_kesto, starting after its delay.
    if (v.f != f || t < v.viive) continue;
    const qreal p = edistyminen(t, v.viive, valahdyksen_kesto);
    if (p >= 1.0) continue;
    QPainterPath muoto;
    muoto.addRoundedRect(pohjaRuudussa(alue), sivu * 0.2, sivu * 0.2);
    maalari.fillPath(muoto, QColor(255, 235, 200, static_cast<int>(210 * (1.0 - p))));
  }

  // Spells in effect: a small badge in the portrait's top right corner.
  if (!tieto.vaikutukset.empty()) {
    const qreal sade = std::max(3.0, sivu * 0.085);
    const QPointF keski(kuva.right() - sade * 0.6, kuva.top() + sade * 0.6);
    maalari.setPen(QPen(QColor(20, 0, 40), 1.2));
    maalari.setBrush(QColor(190, 150, 255));
    maalari.drawEllipse(keski, sade, sade);
  }

  // Endurance at the foot: the share left, coloured by the condition, on a dark backing.
  if (tieto.kesto > 0) {
    const QRectF palkki = palkkiRuudussa(alue);
    maalari.setPen(Qt::NoPen);
    maalari.setBrush(QColor(0, 0, 0, 215));
    // The backing is one pixel larger all round, so it frames the bar even when the bar is empty.
    maalari.drawRect(palkki.adjusted(-1, -1, 1, 1));
    // From condition class 5 upward the bar shows empty whatever the endurance. Otherwise its
    // filled part is kestoosuus of the two values, rounded to whole pixels.
    const qreal osuus = tieto.kuntoluokka >= 5 ? 0.0 : kestoosuus(tieto.kesto_nyt, tieto.kesto);
    const qreal leveys = std::round(palkki.width() * osuus);
    if (leveys > 0) maalari.fillRect(QRectF(palkki.left(), palkki.top(), leveys, palkki.height()), kuntovari(tieto.kuntoluokka));
  }

  const QRectF paikka = alue.adjusted(2, 2, -2, -2);
  if (se.kehys) {
    maalari.setBrush(Qt::NoBrush);
    maalari.setPen(QPen(QColor(255, 230, 60), 3));
    maalari.drawRect(paikka.adjusted(-1, -1, 1, 1));
  }
  const Efektikuva& ef = malli_.ef[i];
  // The effect picture covers the middle two thirds of the square. It is left out once its timer
  // has hidden it.
  if (ef.nakyva && !piilotettu_[i] && !lennossa) {
    const QString polku = ef.sarja == Efektikuva::Sarja::Loitsuef ? loitsukuva(ef.kuva) : efektikuva(ef.kuva);
    const QRect paalla =
        paikka.adjusted(paikka.width() / 6, paikka.height() / 6, -paikka.width() / 6, -paikka.height() / 6).toAlignedRect();
    maalari.drawPixmap(paalla, kuvat_.kuva(polku, paalla.size(), suhde));
  }
}

// A missile or a spell flies from the actor to its target: a bright ball with a tail.
void Areena::piirraLennot(QPainter& maalari) const {
  const qreal t = aika();
  for (const Isku& isku : liikkeet_.iskut) {
    // Only ranged strikes fly, and only from their delay to the end of lennon_kesto. The tail
    // starts 0.3 of the path behind the ball, clamped to the start, so early in the flight it runs
    // from the actor.
    if (isku.lahella || t < isku.viive || t >= isku.viive + lennon_kesto) continue;
    const qreal p = edistyminen(t, isku.viive, lennon_kesto);
    const QPointF alku = hahmonAlue(isku.toimija).center();
    const QPointF loppu = hahmonAlue(isku.kohde).center();
    const QPointF kohta = alku + (loppu - alku) * p;
    const QPointF hanta = alku + (loppu - alku) * std::max(0.0, p - 0.3);
    const qreal sivu = hahmonAlue(isku.kohde).width();
    const int puolen = puoli(isku.toimija);
    // The ball's rim takes the colour of the shooter's side.
    const QColor vari = puolenVari(malli_.puolen_vari[static_cast<std::size_t>(puolen)], puolen);
    QLinearGradient liuku(hanta, kohta);
    liuku.setColorAt(0.0, QColor(255, 255, 255, 0));
    liuku.setColorAt(1.0, QColor(255, 255, 220, 220));
    maalari.setPen(QPen(QBrush(liuku), std::max(2.0, sivu * 0.08), Qt::SolidLine, Qt::RoundCap));
    maalari.drawLine(hanta, kohta);
    const qreal sade = std::max(3.0, sivu * 0.1);
    maalari.setPen(QPen(vari, 2));
    maalari.setBrush(QColor(255, 255, 230));
    maalari.drawEllipse(kohta, sade, sade);
  }
}

// "-N" rises over a hurt figure and fades.
void Areena::piirraVahingot(QPainter& maalari) const {
  const qreal t = aika();
  for (const Vahinko& v : liikkeet_.vahingot) {
    if (t < v.viive) continue;
    const qreal p = edistyminen(t, v.viive, vahingon_kesto);
    if (p >= 1.0) continue;
    const QRectF alue = hahmonAlue(v.f);
    QFont fontti = font();
    fontti.setBold(true);
    // The number is sized to the square, at least 12 pixels. It rises from 0.1 to 0.65 of a square
    // above the centre. It stays opaque for the first half and then fades linearly, so it is half
    // transparent at p = 0.75.
    fontti.setPixelSize(std::max(12, static_cast<int>(alue.width() * 0.42)));
    QPainterPath polku;
    polku.addText(0, 0, fontti, QStringLiteral("-%1").arg(v.maara));
    const QRectF koko = polku.boundingRect();
    const QPointF paikka(alue.center().x() - koko.center().x(),
                         alue.center().y() - koko.center().y() - alue.height() * (0.1 + 0.55 * pehmea(p)));
    maalari.save();
    maalari.translate(paikka);
    maalari.setOpacity(p < 0.5 ? 1.0 : 1.0 - (p - 0.5) * 2.0);
    maalari.setPen(QPen(QColor(20, 0, 0), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    maalari.setBrush(QColor(255, 80, 60));
    // The path is drawn twice. The first pass strokes a dark outline, half of which falls inside
    // the letters; the second fills again without a pen, so the letters keep their full width of
    // colour.
    maalari.drawPath(polku);
    maalari.setPen(Qt::NoPen);
    maalari.drawPath(polku);
    maalari.restore();
  }
}

void Areena::paintEvent(QPaintEvent*) {
  QPainter maalari(this);
  maalari.setRenderHint(QPainter::Antialiasing);
  maalari.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRect alue = ruudukko();
  const qreal suhde = devicePixelRatioF();
  // The background picture is stretched to the grid, not to the widget, so the margins stay black.
  maalari.drawPixmap(alue, kuvat_.kuva(areenakuva(malli_.tausta), alue.size(), suhde));
  maalari.setPen(QPen(QColor(255, 255, 255, 60), 1));
  // Both loops run to the far edge inclusive, so the grid's border is drawn too; ruutu accepts the
  // index one past the last square for this.
  for (int x = 0; x <= areenan_leveys; ++x) maalari.drawLine(ruutu(x, 0).topLeft(), ruutu(x, areenan_korkeus).topLeft());
  for (int y = 0; y <= areenan_korkeus; ++y) maalari.drawLine(ruutu(0, y).topLeft(), ruutu(areenan_leveys, y).topLeft());
  // The lying first, so the standing stand over them; whoever moves goes over the rest.
  std::vector<int> jarjestys;
  for (int f = 0; f < taistelupaikkoja; ++f) {
    if (malli_.se[static_cast<std::size_t>(f)].nakyva) jarjestys.push_back(f);
  }
  const auto taso = [this](int f) {
    for (const Isku& i : liikkeet_.iskut) {
      if (i.toimija == f) return 2;
    }
    for (const Siirto& s : liikkeet_.siirrot) {
      if (s.f == f) return 2;
    }
    return malli_.se[static_cast<std::size_t>(f)].makaa ? 0 : 1;
  };
  // The stable sort keeps index order within each layer.
  std::stable_sort(jarjestys.begin(), jarjestys.end(), [&taso](int a, int b) { return taso(a) < taso(b); });
  for (const int f : jarjestys) piirraHahmo(maalari, f);
  piirraLennot(maalari);
  piirraVahingot(maalari);
  // The cursor is drawn last, over the figures, missiles and numbers.
  if (kursori_ >= 0) {
    const Hahmokuva& se = malli_.se[static_cast<std::size_t>(kursori_)];
    maalari.setBrush(Qt::NoBrush);
    maalari.setPen(QPen(kursorivari, 3, Qt::DashLine));
    maalari.drawRect(ruutu(se.x, se.y).adjusted(1, 1, -1, -1));
  }
  if (hasFocus()) {
    maalari.setBrush(Qt::NoBrush);
    maalari.setPen(QPen(palette().color(QPalette::Highlight), 2));
    maalari.drawRect(alue.adjusted(-3, -3, 2, 2));
  }
}

void Areena::mousePressEvent(QMouseEvent* tapahtuma) {
  if (tapahtuma->button() != Qt::LeftButton) return;
  if (const int f = hahmoPisteessa(tapahtuma->position().toPoint()); f >= 0) emit hahmoaKlikattu(f);
}

KomentoNakyma::KomentoNakyma(QWidget* isa)
    : QFrame(isa),
      battlejoukkueet_(new QLabel(this)),
      isonappi_(new QPushButton(QStringLiteral("OK"), this)),
      loppuun_(new QPushButton(QStringLiteral("Taistele loppuun"), this)),
      animaatiot_(new QCheckBox(QStringLiteral("Animaatiot"), this)),
      loitsinappi_(nullptr) {
  setObjectName(QStringLiteral("fcommands"));
  asetaTausta(this, varit::komennot, Qt::white);
  kirkasKohdistus(this);
  battlejoukkueet_->setObjectName(QStringLiteral("battlejoukkueet"));
  battlejoukkueet_->setAlignment(Qt::AlignCenter);
  // The names stay on their chips unwrapped (a name is at most 20 letters): a wrapping
  // rich text is laid out at several widths whenever the layout asks, a few
  // milliseconds at every new battle.
  battlejoukkueet_->setTextFormat(Qt::RichText);
  isonappi_->setObjectName(QStringLiteral("isonappi"));
  isonappi_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  QFont isoFontti = isonappi_->font();
  // The big OK is drawn at 2.5 times the normal font size. It grows to fill the panel's spare
  // height, with stretch 10 in the layout.
  isoFontti.setPointSizeF(isoFontti.pointSizeF() * 2.5);
  isoFontti.setBold(true);
  isonappi_->setFont(isoFontti);
  isonappi_->hide();
  // autoDefault lets Enter press whichever of the panel's buttons has focus.
  isonappi_->setAutoDefault(true);
  connect(isonappi_, &QPushButton::clicked, this, &KomentoNakyma::ok);

  // Index 1 has no text and index 3 no command. Both are hidden, and index 1 never enters the
  // layout.
  const std::array<const char*, 4> ammuntaTekstit = {"Ammu", "", "Pikakierros", "Seuraava"};
  for (int i = 0; i < 4; ++i) {
    auto* nappi = new QPushButton(QString::fromUtf8(ammuntaTekstit[static_cast<std::size_t>(i)]), this);
    nappi->setObjectName(QStringLiteral("shoot_%1").arg(i));
    nappi->setAutoDefault(true);
    connect(nappi, &QPushButton::clicked, this, [this, i] { emit ammu(i); });
    shoot_[static_cast<std::size_t>(i)] = nappi;
  }
  shoot_[1]->hide();
  shoot_[3]->hide();  // "Seuraava" has no command
  shoot_[0]->setToolTip(QStringLiteral("Ammu, tai lataa varsijousi. Pikanäppäin: A"));
  shoot_[2]->setToolTip(QStringLiteral("Tietokone pelaa kierroksen loppuun puolestasi. Pikanäppäin: P"));
  loppuun_->setObjectName(QStringLiteral("loppuun"));
  loppuun_->setAutoDefault(true);
  loppuun_->setToolTip(QStringLiteral("OK ja pikakierrokset, kunnes taistelu on ratkennut. Pikanäppäin: L"));
  connect(loppuun_, &QPushButton::clicked, this, &KomentoNakyma::loppuun);

  auto* suuntaruudukko = new QGridLayout;
  // Nine buttons fill a 3 by 3 pad at row i / 3 and column i % 3. Index 4 is Pass in the middle,
  // and suunta emits the pad index.
  const std::array<const char*, 9> nuolet = {"↖", "↑", "↗", "←", "Pass", "→", "↙", "↓", "↘"};
  for (int i = 0; i < 9; ++i) {
    auto* nappi = new QPushButton(QString::fromUtf8(nuolet[static_cast<std::size_t>(i)]), this);
    nappi->setObjectName(QStringLiteral("Suuntanappi_%1").arg(i));
    nappi->setAutoDefault(true);
    nappi->setMinimumSize(44, 36);
    connect(nappi, &QPushButton::clicked, this, [this, i] { emit suunta(i); });
    suuntanapit_[static_cast<std::size_t>(i)] = nappi;
    suuntaruudukko->addWidget(nappi, i / 3, i % 3);
  }

  // The switch of the arena's animations: remembered, and off where they are barred.
  animaatiot_->setObjectName(QStringLiteral("animaatiot"));
  animaatiot_->setChecked(animaatiotPaalla());
  animaatiot_->setEnabled(!animaatiotEstetty());
  animaatiot_->setToolTip(
      animaatiotEstetty()
          ? QStringLiteral("Animaatiot ovat tässä ympäristössä pois päältä.")
          : QStringLiteral("Askeleet, iskut, lentävät ammukset ja vahinkoluvut näytetään lyhyinä liikkeinä. "
                           "Seuraava komento vie liikkeen heti loppuun, joten mitään ei tarvitse odottaa. "
                           "Valinta muistetaan."));
  // The choice is stored and signalled; TaisteluNakyma wires the signal to the arena.
  connect(animaatiot_, &QCheckBox::toggled, this, [this](bool paalla) {
    muistaAnimaatiot(paalla);
    emit animaatiotVaihdettu(paalla);
  });

  loitsinappi_ = new QLabel(QStringLiteral("Loitsi"), this);
  loitsinappi_->setObjectName(QStringLiteral("loitsinappi"));
  auto* asettelu = new QVBoxLayout(this);
  asettelu->addWidget(battlejoukkueet_);
  asettelu->addWidget(isonappi_, 10);
  asettelu->addWidget(shoot_[0]);
  asettelu->addWidget(shoot_[2]);
  asettelu->addWidget(shoot_[3]);
  asettelu->addWidget(loppuun_);
  asettelu->addLayout(suuntaruudukko);
  asettelu->addWidget(loitsinappi_);
  for (int i = 0; i < 4; ++i) {
    auto* nappi = new QPushButton(this);
    nappi->setObjectName(QStringLiteral("casting_%1").arg(i));
    nappi->setAutoDefault(true);
    nappi->hide();
    connect(nappi, &QPushButton::clicked, this, [this, i] { emit loitsi(i); });
    casting_[static_cast<std::size_t>(i)] = nappi;
    asettelu->addWidget(nappi);
  }
  asettelu->addStretch(1);
  asettelu->addWidget(animaatiot_);
}

void KomentoNakyma::naytaJoukkueet(const Komentopaneeli& malli, const Areenamalli& areena) {
  const qreal suhde = devicePixelRatioF();
  // The key holds everything the text depends on, pixel ratio included, because the markers are
  // rendered for that ratio. An unchanged key leaves the label as it is.
  const QString avain = qs(malli.battlejoukkueet) + QLatin1Char('\n') + qs(areena.puolen_nimi[0]) + QLatin1Char('\n') +
                        qs(areena.puolen_nimi[1]) + QLatin1Char('\n') + puolenVari(areena.puolen_vari[0], 0).name() +
                        puolenVari(areena.puolen_vari[1], 1).name() + QString::number(suhde);
  // The chips' markers are PNG pictures inside the text: made again only for new teams.
  if (avain == joukkueidenAvain_) return;
  joukkueidenAvain_ = avain;
  // With no side names, the plain team text is shown, escaped, with its line breaks turned into
  // <br>.
  if (areena.puolen_nimi[0].empty() && areena.puolen_nimi[1].empty()) {
    battlejoukkueet_->setText(qs(malli.battlejoukkueet).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    return;
  }
  QString teksti = QStringLiteral("<table align=\"center\" cellspacing=\"0\" cellpadding=\"3\">");
  for (int p = 0; p < 2; ++p) {
    if (p == 1) teksti += QStringLiteral("<tr><td align=\"center\">vs.</td></tr>");
    const auto i = static_cast<std::size_t>(p);
    teksti += QStringLiteral("<tr>") + nimilappu(qs(areena.puolen_nimi[i]), puolenVari(areena.puolen_vari[i], p), p, suhde) +
              QStringLiteral("</tr>");
  }
  battlejoukkueet_->setText(teksti + QStringLiteral("</table>"));
}

void KomentoNakyma::nayta(const Komentopaneeli& malli, const Areenamalli& areena) {
  // The two teams, each on a chip of its side's colour with its side's marker.
  naytaJoukkueet(malli, areena);
  naytaNappi(isonappi_, malli.isonappi);
  // The big OK covers the whole panel: while it waits, no other command can be given.
  const bool komennot = !malli.isonappi.nakyva;
  // Buttons stay hidden while the OK waits, whatever the model says.
  for (std::size_t i = 0; i < shoot_.size(); ++i) naytaNappi(shoot_[i], malli.shoot[i], komennot && malli.shoot[i].nakyva);
  naytaNappi(loppuun_, malli.loppuun, komennot && malli.loppuun.nakyva);
  // Shooting (or reloading), the quick round and fighting to the end underline their keys.
  merkitseNappain(shoot_[0], QLatin1Char('a'));
  merkitseNappain(shoot_[2], QLatin1Char('p'));
  merkitseNappain(loppuun_, QLatin1Char('l'));
  for (std::size_t i = 0; i < suuntanapit_.size(); ++i) {
    // The pad keeps its arrows; the model says only what is enabled and shown.
    suuntanapit_[i]->setEnabled(malli.suuntanappi[i].kaytossa);
    suuntanapit_[i]->setVisible(komennot && malli.suuntanappi[i].nakyva);
  }
  loitsinappi_->setVisible(komennot && malli.loitsinappi.nakyva);
  for (std::size_t i = 0; i < casting_.size(); ++i) {
    naytaNappi(casting_[i], malli.casting[i], komennot && malli.casting[i].nakyva);
  }
  // The spells get Alt-letters, none of the menus' and none of the battle keys A, P and L.
  merkitseMuistikirjaimet(casting_, valikkopalkinKirjaimet() + QStringLiteral("apl"));
}

QWidget* KomentoNakyma::odottavaOk() const { return isonappi_->isHidden() ? nullptr : isonappi_; }

// Focus goes to a waiting OK, so Enter confirms it. Otherwise it goes to the arena, whose arrows
// and Enter pick targets.
QWidget* TaisteluNakyma::kohdistettava() const {
  if (QWidget* ok = komennot_->odottavaOk()) return ok;
  return areena_;
}

void TaisteluNakyma::nayta(const Naytto& naytto) {
  // Target selection, and with it the cursor, is decided from the model's code.
  areena_->nayta(naytto.areena, valitaanKohdetta(naytto.koodi));
  komennot_->nayta(naytto.komennot, naytto.areena);
}

TaisteluNakyma::TaisteluNakyma(Kuvavarasto& kuvat, QWidget* isa)
    : QWidget(isa), areena_(new Areena(kuvat, this)), komennot_(new KomentoNakyma(this)) {
  auto* asettelu = new QHBoxLayout(this);
  asettelu->setContentsMargins(0, 0, 0, 0);
  asettelu->setSpacing(0);
  // The arena and the panel get equal stretch and share spare width evenly.
  asettelu->addWidget(areena_, 1);
  asettelu->addWidget(komennot_, 1);
  connect(komennot_, &KomentoNakyma::animaatiotVaihdettu, areena_, &Areena::asetaAnimaatiot);
}

}  // namespace ulvera::qt
