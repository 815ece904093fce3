// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/historiaikkuna.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "core/vakiot.h"
#include "ui/qt/tyyli.h"

namespace ulvera::qt {
namespace {

// The chosen team's line is drawn at the thick width and every other shown team's at the thin one;
// see piirraKaaviot.
constexpr qreal paksu_viiva = 3.0;
constexpr qreal ohut_viiva = 1.5;

// A month's place on the shared axis: the year, and its months as twelfths.
qreal kuukausiluku(const Kuukausikirjaus& k) { return k.vuosi + (k.kuukausi - 1) / 12.0; }

// Indexes the month-name table with the month number as it stands, then appends the year; used as
// the first line of a chart's hover text.
QString kuukaudenNimi(const Kuukausikirjaus& k) {
  const std::string_view nimi = kuukaudet[static_cast<std::size_t>(k.kuukausi)];
  return QString::fromUtf8(nimi.data(), static_cast<qsizetype>(nimi.size())) + ' ' + QString::number(k.vuosi);
}

// Turns a ladder step back into division and place; for example, step sijoja+1 gives
// (sijoja)/sijoja+1 = division 2 and sijoja%sijoja+1 = place 1.
QString sijaTekstina(qreal y) {
  const int tikas = qRound(y);
  return QStringLiteral("%1. divisioona, sija %2")
      .arg((tikas - 1) / sijoja + 1)
      .arg((tikas - 1) % sijoja + 1);
}
// Hover values are rounded to whole numbers, so a fractional point still reads as an integer.
QString rahaTekstina(qreal y) { return QString::number(qRound(y)) + QStringLiteral(" kr"); }
QString lukuTekstina(qreal y) { return QString::number(qRound(y)); }

// Each function takes one month's entry and returns the value its chart draws; the standing goes
// through sarjatikas onto the single ladder the y axis spans.
qreal sarjaArvo(const Kuukausikirjaus& k) { return sarjatikas(k.divisioona, k.sija); }
qreal rahaArvo(const Kuukausikirjaus& k) { return k.rahat; }
qreal tyytyvaisyysArvo(const Kuukausikirjaus& k) { return k.tyytyvaisyys; }
qreal vahvuusArvo(const Kuukausikirjaus& k) { return k.taitosumma; }

// The kind of y axis: tikas is the division ladder, prosentit a value axis kept at least 0..100,
// luvut a value axis with rounded ends.
enum class Asteikko { tikas, prosentit, luvut };

// One chart: what it draws from a month's point and how its hover names a value.
struct Mittari {
  // Becomes the object name of the chart view built for this entry.
  const char* kontrolli;
  const char* otsikko;
  // Gives the y of one month's point; the same function feeds the line and the hover text.
  qreal (*arvo)(const Kuukausikirjaus&);
  QString (*teksti)(qreal);
  Asteikko asteikko;
};
// The order sets the layout: entry i goes to grid row i/2 and column i%2, and into kaaviot_[i],
// whose size must match.
const std::array<Mittari, 4> mittarit = {{
    {"kaavio_sarja", "Sarjasijoitus", sarjaArvo, sijaTekstina, Asteikko::tikas},
    {"kaavio_rahat", "Rahat", rahaArvo, rahaTekstina, Asteikko::luvut},
    {"kaavio_tyytyvaisyys", "Johtoportaan tyytyväisyys", tyytyvaisyysArvo, lukuTekstina, Asteikko::prosentit},
    {"kaavio_vahvuus", "Joukkueen vahvuus (parhaiden taitojen summa)", vahvuusArvo, lukuTekstina,
     Asteikko::luvut},
}};

QColor vari(const Vari& v) { return {v.r, v.g, v.b}; }

// A default font at the given point size, used for axis labels, titles and the table heading.
QFont pieni(qreal koko, bool lihava = false) {
  QFont fontti;
  fontti.setPointSizeF(koko);
  fontti.setBold(lihava);
  return fontti;
}

// Years on the labels; months as minor lines while the years are few.
QValueAxis* kuukausiakseli(qreal alku, qreal loppu) {
  auto* akseli = new QValueAxis;
  const qreal vuosia = loppu - alku;
  // A single month, or no points at all (both ends 0), would give an empty range, so the axis is
  // kept at least one month wide.
  akseli->setRange(alku, std::max(loppu, alku + 1.0 / 12.0));
  akseli->setTickType(QValueAxis::TicksDynamic);
  // Anchoring the ticks at the whole year below the start puts every labelled tick on a year
  // boundary.
  akseli->setTickAnchor(std::floor(alku));
  // Roughly eight year labels at most: a 20-year span gives ceil(2.5) = 3 years between ticks,
  // while anything up to 8 years labels every year.
  akseli->setTickInterval(std::max(1.0, std::ceil(vuosia / 8.0)));
  // With three years or fewer the interval is one year, so 11 minor ticks split each year into its
  // 12 months.
  akseli->setMinorTickCount(vuosia <= 3.0 ? 11 : 0);
  akseli->setLabelFormat(QStringLiteral("%.0f"));
  akseli->setLabelsFont(pieni(8.0));
  return akseli;
}

// The ladder 1..16 top down, a line at each division's boundary.
QAbstractAxis* tikasakseli() {
  auto* akseli = new QCategoryAxis;
  // Each step sits at a whole number, so the half-step margins keep the first and last places off
  // the axis ends.
  akseli->setRange(0.5, joukkueita + 0.5);
  for (int16_t d = 1; d <= divisioonia; ++d)
    akseli->append(QStringLiteral("%1. div").arg(d), d * sijoja + 0.5);
  akseli->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
  // Reversed so step 1, the top place, is drawn at the top.
  akseli->setReverse(true);
  akseli->setLabelsFont(pieni(8.0));
  return akseli;
}

// The value axes always include zero; a value below zero, such as negative money, extends the
// range downward.
QAbstractAxis* arvoakseli(Asteikko asteikko, qreal pienin, qreal suurin) {
  if (asteikko == Asteikko::tikas) return tikasakseli();
  auto* akseli = new QValueAxis;
  if (asteikko == Asteikko::prosentit) {
    akseli->setRange(std::min(0.0, pienin), std::max(100.0, suurin));
    akseli->setTickCount(6);
  } else {
    // The upper end of at least 1 keeps a series that is zero throughout from giving an empty
    // range.
    akseli->setRange(std::min(0.0, pienin), std::max(1.0, suurin));
    akseli->applyNiceNumbers();
  }
  akseli->setLabelFormat(QStringLiteral("%.0f"));
  akseli->setLabelsFont(pieni(8.0));
  return akseli;
}

QTableWidgetItem* solu(const QString& teksti) {
  auto* s = new QTableWidgetItem(teksti);
  s->setTextAlignment(Qt::AlignCenter);
  return s;
}

// Rounds 0..cup_voitettu map to their names; any value outside that range gives an empty cell.
QString cupTekstina(int16_t kierros) {
  static const std::array<const char*, cup_voitettu + 1> nimet = {"–",        "1. kierros", "2. kierros",
                                                                  "Välierät", "Finaali",    "CUP-mestari"};
  return kierros >= 0 && kierros <= cup_voitettu ? QString::fromUtf8(nimet[static_cast<std::size_t>(kierros)])
                                                 : QString{};
}

// The month nearest the axis value x and every shown team's value in it; empty
// where nobody has a point.
QString kuukaudenArvot(const Historianakyma& nakyma, const std::vector<int16_t>& joukkueet,
                       const Mittari& mittari, qreal x) {
  // Compares months as whole counts of months: x = 3.4 gives lround(40.8) = 41 = 3*12 + 5, which
  // matches the entry with year 3 and month 6.
  const long kuukausi = std::lround(x * 12.0);
  QString teksti;
  // The teams come in the order of naytettavat, so the chosen team is listed first; a team with no
  // point in that month is left out.
  for (const int16_t t : joukkueet) {
    for (const Kuukausikirjaus& k : nakyma.historia.joukkue(t).kuukaudet) {
      if (std::lround(kuukausiluku(k) * 12.0) != kuukausi) continue;
      if (teksti.isEmpty()) teksti = kuukaudenNimi(k);
      teksti += '\n' + qs(nakyma.joukkueet[static_cast<std::size_t>(t)].nimi) + QStringLiteral(": ") +
                mittari.teksti(mittari.arvo(k));
      // Only the first entry that matches counts for each team.
      break;
    }
  }
  return teksti;
}

// A chart whose pointer names the month under it and every team's value there.
class Kaavionakyma : public QChartView {
 public:
  using Kuvaus = std::function<QString(qreal kuukausi)>;
  // The view starts with an empty chart that piirraKaaviot replaces.
  explicit Kaavionakyma(QWidget* isa) : QChartView(new QChart, isa) {}
  void asetaKuvaus(Kuvaus kuvaus) { kuvaus_ = std::move(kuvaus); }

 protected:
  // The view's own tooltip handling would hide ours: it speaks for its items only.
  bool viewportEvent(QEvent* tapahtuma) override {
    if (tapahtuma->type() != QEvent::ToolTip) return QChartView::viewportEvent(tapahtuma);
    const auto* ohje = static_cast<QHelpEvent*>(tapahtuma);
    const QPointF kohta = ohje->pos();
    // Outside the plot area, or before a description has been set, the text stays empty and any
    // tooltip already shown is hidden.
    const QString teksti =
        chart()->plotArea().contains(kohta) && kuvaus_ ? kuvaus_(chart()->mapToValue(kohta).x()) : QString{};
    if (teksti.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(ohje->globalPos(), teksti, viewport());
    }
    // The event is always consumed, so the base view never shows its own tooltip as well.
    return true;
  }

 private:
  Kuvaus kuvaus_;
};

}  // namespace

Historiaikkuna::Historiaikkuna(Historianakyma nakyma, QWidget* isanta)
    : QDialog(isanta),
      nakyma_(std::move(nakyma)),
      joukkue_(new QComboBox(this)),
      selite_(new QLabel(this)),
      kaudet_(new QTableWidget(this)) {
  setObjectName(QStringLiteral("historia"));
  setWindowTitle(QStringLiteral("Historia"));

  joukkue_->setObjectName(QStringLiteral("historia_joukkue"));
  // Row t-1 holds team t, with the team number as item data; valitse and the index signal below
  // both rely on this.
  for (int16_t t = 1; t <= joukkueita; ++t) {
    const Historianakyma::Joukkue& j = nakyma_.joukkueet[static_cast<std::size_t>(t)];
    QPixmap merkki(12, 12);
    merkki.fill(vari(j.vari));
    // Human-controlled teams are marked in the list.
    joukkue_->addItem(QIcon(merkki), qs(j.nimi) + (j.ihminen ? QStringLiteral(" (pelaaja)") : QString{}), t);
  }
  auto* valinta = new QHBoxLayout;
  auto* nimi = new QLabel(QStringLiteral("&Joukkue:"), this);
  // The label's shortcut moves the focus to the team list.
  nimi->setBuddy(joukkue_);
  valinta->addWidget(nimi);
  valinta->addWidget(joukkue_);
  valinta->addSpacing(16);
  selite_->setObjectName(QStringLiteral("historia_selite"));
  selite_->setTextFormat(Qt::RichText);
  valinta->addWidget(selite_, 1);

  auto* kaaviot = new QGridLayout;
  for (std::size_t i = 0; i < mittarit.size(); ++i) {
    auto* nakyma_kaavio = new Kaavionakyma(this);
    nakyma_kaavio->setObjectName(QString::fromLatin1(mittarit[i].kontrolli));
    nakyma_kaavio->setRenderHint(QPainter::Antialiasing);
    nakyma_kaavio->setMinimumSize(240, 170);
    kaaviot->addWidget(nakyma_kaavio, static_cast<int>(i / 2), static_cast<int>(i % 2));
    kaaviot_[i] = nakyma_kaavio;
  }

  kaudet_->setObjectName(QStringLiteral("historia_kaudet"));
  kaudet_->setColumnCount(7);
  kaudet_->setHorizontalHeaderLabels({QStringLiteral("Vuosi"), QStringLiteral("Divisioona"),
                                      QStringLiteral("Sija"), QStringLiteral("Voitot"),
                                      QStringLiteral("Mestaruus"), QStringLiteral("CUP"),
                                      QStringLiteral("Kaadot")});
  kaudet_->verticalHeader()->hide();
  // Rows are kept only a little taller than the text, so more seasons fit within the limited
  // height.
  kaudet_->verticalHeader()->setDefaultSectionSize(kaudet_->fontMetrics().height() + 6);
  kaudet_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  kaudet_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  kaudet_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The table's height is capped so the charts get most of the window.
  kaudet_->setMaximumHeight(150);

  auto* sulje = new QPushButton(QStringLiteral("Sulje"), this);
  sulje->setObjectName(QStringLiteral("historia_sulje"));
  // Because the button never becomes the default button, Enter does not close the window through
  // it.
  sulje->setAutoDefault(false);
  connect(sulje, &QPushButton::clicked, this, &QDialog::accept);
  auto* alarivi = new QHBoxLayout;
  alarivi->addStretch();
  alarivi->addWidget(sulje);

  auto* asettelu = new QVBoxLayout(this);
  asettelu->addLayout(valinta);
  asettelu->addLayout(kaaviot, 1);
  auto* kausiotsikko = new QLabel(QStringLiteral("Kaudet"), this);
  kausiotsikko->setFont(pieni(10.0, true));
  asettelu->addWidget(kausiotsikko);
  asettelu->addWidget(kaudet_);
  asettelu->addLayout(alarivi);

  // Only changes the player makes reach valitse here; valitse blocks this signal when it sets the
  // row itself.
  connect(joukkue_, &QComboBox::currentIndexChanged, this,
          [this](int rivi) { valitse(static_cast<int16_t>(joukkue_->itemData(rivi).toInt())); });
  // The window is no larger than the available screen, minus room for its frame.
  const QRect tila = screen()->availableGeometry();
  resize(std::min(1000, tila.width() - 24), std::min(740, tila.height() - 48));
  valitse(nakyma_.valittu);
  joukkue_->setFocus();
}

void Historiaikkuna::valitse(int16_t joukkue) {
  // Numbers outside 1..joukkueita are ignored and leave the window as it was.
  if (joukkue < 1 || joukkue > joukkueita) return;
  valittu_ = joukkue;
  {
    // Without the blocker, setting the row would emit currentIndexChanged and call valitse again.
    const QSignalBlocker hiljaa(joukkue_);
    joukkue_->setCurrentIndex(joukkue - 1);
  }
  // The legend, the charts and the table all read valittu_, so it must be set before they are
  // built.
  kirjoitaSelite();
  piirraKaaviot();
  taytaKaudet();
}

std::vector<int16_t> Historiaikkuna::naytettavat() const {
  std::vector<int16_t> joukkueet{valittu_};
  for (int16_t t = 1; t <= joukkueita; ++t) {
    if (t != valittu_ && nakyma_.joukkueet[static_cast<std::size_t>(t)].ihminen) joukkueet.push_back(t);
  }
  return joukkueet;
}

void Historiaikkuna::kirjoitaSelite() {
  QString teksti;
  for (const int16_t t : naytettavat()) {
    const Historianakyma::Joukkue& j = nakyma_.joukkueet[static_cast<std::size_t>(t)];
    const QString nimi = qs(j.nimi).toHtmlEscaped();
    // Entries after the first are separated by a few non-breaking spaces.
    if (!teksti.isEmpty()) teksti += QStringLiteral("&nbsp;&nbsp;&nbsp; ");
    // Each entry is a short line sample in the team's colour followed by the name, HTML-escaped,
    // with the chosen team in bold.
    teksti += QStringLiteral("<span style=\"color:%1\">&#9473;&#9473;&#9473;</span>&nbsp;%2")
                  .arg(vari(j.vari).name(), t == valittu_ ? QStringLiteral("<b>%1</b>").arg(nimi) : nimi);
  }
  selite_->setText(teksti);
}

void Historiaikkuna::piirraKaaviot() {
  const std::vector<int16_t> joukkueet = naytettavat();
  // The month span runs across every shown team, so all four charts share one x range; the first
  // point seeds both ends.
  qreal alku = 0;
  qreal loppu = 0;
  bool pisteita = false;
  for (const int16_t t : joukkueet) {
    for (const Kuukausikirjaus& k : nakyma_.historia.joukkue(t).kuukaudet) {
      alku = pisteita ? std::min(alku, kuukausiluku(k)) : kuukausiluku(k);
      loppu = pisteita ? std::max(loppu, kuukausiluku(k)) : kuukausiluku(k);
      pisteita = true;
    }
  }
  for (std::size_t i = 0; i < mittarit.size(); ++i) {
    const Mittari& mittari = mittarit[i];
    auto* kaavio = new QChart;
    kaavio->setTitle(QString::fromUtf8(mittari.otsikko));
    kaavio->setTitleFont(pieni(10.0, true));
    kaavio->legend()->hide();
    kaavio->setMargins(QMargins(2, 2, 2, 2));
    kaavio->setBackgroundRoundness(0);
    // Starting both at zero keeps zero inside the y range even before arvoakseli adds it.
    qreal pienin = 0;
    qreal suurin = 0;
    // The chosen team last, so its line lies on top.
    for (auto t = joukkueet.rbegin(); t != joukkueet.rend(); ++t) {
      const Historianakyma::Joukkue& j = nakyma_.joukkueet[static_cast<std::size_t>(*t)];
      auto* sarja = new QLineSeries;
      sarja->setName(qs(j.nimi));
      for (const Kuukausikirjaus& k : nakyma_.historia.joukkue(*t).kuukaudet) {
        sarja->append(kuukausiluku(k), mittari.arvo(k));
        pienin = std::min(pienin, mittari.arvo(k));
        suurin = std::max(suurin, mittari.arvo(k));
      }
      QPen kyna(vari(j.vari));
      kyna.setWidthF(*t == valittu_ ? paksu_viiva : ohut_viiva);
      sarja->setPen(kyna);
      kaavio->addSeries(sarja);
    }
    // Every redraw builds fresh axes for each new chart, and every series is attached to both of
    // them.
    QAbstractAxis* x = kuukausiakseli(alku, loppu);
    QAbstractAxis* y = arvoakseli(mittari.asteikko, pienin, suurin);
    kaavio->addAxis(x, Qt::AlignBottom);
    kaavio->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* sarja : kaavio->series()) {
      sarja->attachAxis(x);
      sarja->attachAxis(y);
    }
    // The view gives the old chart back to us.
    QChart* vanha = kaaviot_[i]->chart();
    // The old chart is deleted only after the view holds the new one, so the view never refers to
    // a deleted chart.
    kaaviot_[i]->setChart(kaavio);
    delete vanha;
    // The cast holds because every entry of kaaviot_ is created as a Kaavionakyma; the team list
    // is captured by copy, and mittari refers to an element of the static table, which outlives
    // the view.
    static_cast<Kaavionakyma*>(kaaviot_[i])->asetaKuvaus([this, joukkueet, &mittari](qreal kohta) {
      return kuukaudenArvot(nakyma_, joukkueet, mittari, kohta);
    });
  }
}

void Historiaikkuna::taytaKaudet() {
  const JoukkueenHistoria& h = nakyma_.historia.joukkue(valittu_);
  // The rows are cleared first, because each team change rebuilds the table.
  kaudet_->setRowCount(0);
  // Appends one row of seven centred cells, one for each column set in the constructor.
  const auto lisaa = [this](const std::array<QString, 7>& solut) {
    const int rivi = kaudet_->rowCount();
    kaudet_->insertRow(rivi);
    for (std::size_t s = 0; s < solut.size(); ++s)
      kaudet_->setItem(rivi, static_cast<int>(s), solu(solut[s]));
  };
  for (const Vuosikirjaus& v : h.vuodet) {
    lisaa({QString::number(v.vuosi), QStringLiteral("%1.").arg(v.divisioona), QString::number(v.sija),
           QString::number(v.sarjavoitot), v.mestari ? QStringLiteral("Mestari") : QString{},
           cupTekstina(v.cupkierros), QString::number(v.kaadot)});
  }
  // The season under way, as its last month started.
  if (!h.kuukaudet.empty() && (h.vuodet.empty() || h.kuukaudet.back().vuosi > h.vuodet.back().vuosi)) {
    const Kuukausikirjaus& k = h.kuukaudet.back();
    lisaa({QStringLiteral("%1 (kesken)").arg(k.vuosi), QStringLiteral("%1.").arg(k.divisioona),
           QString::number(k.sija), QString::number(k.sarjavoitot), QString{}, QString{}, QString{}});
  }
  // Scrolls to the bottom so the most recent seasons are in view.
  kaudet_->scrollToBottom();
}

}  // namespace ulvera::qt
