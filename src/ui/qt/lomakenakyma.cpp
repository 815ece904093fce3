// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/lomakenakyma.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "economy/varusteet.h"
#include "ui/lomakekentat.h"
#include "ui/qt/kuvat.h"
#include "ui/qt/tyyli.h"

namespace ulvera::qt {
namespace {

// Attack and parry labels of the skill table rows: name, attack, parry (none: the row has no parry).
struct Taitorivi {
  // Each field is an index into the model's label list; cotsikko makes one label per index.
  std::size_t nimi, hyokkays, torjunta;
};
// Marks a row with no such label; the code checks it only for the third column of the factors.
constexpr std::size_t ei_ole = SIZE_MAX;
constexpr Taitorivi lahitaitorivi(int16_t laji) {
  return {kentta::aseenNimi(laji), kentta::hyokkays(laji), kentta::torjunta(laji)};
}
// The fist row has its own caption and parry labels; each weapon row takes its labels from kentta
// by weapon kind.
constexpr Taitorivi lahiaseet[] = {
    {kentta::nyrkki_otsikko, kentta::hyokkays(laji_nyrkki), kentta::nyrkin_torjunta},
    lahitaitorivi(laji_keihas),
    lahitaitorivi(laji_miekka),
    lahitaitorivi(laji_kirves),
    lahitaitorivi(laji_nuija)};
// Missile weapons have no parry, so only name and attack are laid out.
constexpr Taitorivi heittoaseet[] = {
    {kentta::aseenNimi(laji_jousi), kentta::hyokkays(laji_jousi), ei_ole},
    {kentta::aseenNimi(laji_varsijousi), kentta::hyokkays(laji_varsijousi), ei_ole}};
// Here the second field holds the skill value and is placed in the value column.
constexpr Taitorivi muutKyvyt[] = {{kentta::vaisto_otsikko, kentta::vaisto, ei_ole},
                                   {kentta::loitsunvastustus_otsikko, kentta::loitsunvastustus, ei_ole}};

// Label pairs of the upper half: caption, value (and a word for the factors).
using namespace kentta;
// Rows 0..5 of columns 0 and 1 of the facts grid.
constexpr std::array<std::array<std::size_t, 2>, 6> perustiedot = {{{rotu_otsikko, rotu},
                                                                    {palkka_otsikko, palkka},
                                                                    {ika_otsikko, ika},
                                                                    {loukkaantunut_otsikko, loukkaantunut},
                                                                    {kaadot_otsikko, kaadot},
                                                                    {otteluja_otsikko, otteluja}}};
// Rows 0..3 of columns 2 and 3, beside the facts.
constexpr std::array<std::array<std::size_t, 2>, 4> ominaisuudet = {
    {{voima_otsikko, voima}, {nopeus_otsikko, nopeus}, {mana_otsikko, mana}, {kesto_otsikko, kesto}}};
// Rows 6..8 under both: caption, number, and a word where there is one (loitsut has none).
constexpr std::array<std::array<std::size_t, 3>, 3> tekijat = {{{moraali_otsikko, moraali, moraalisana},
                                                                {kunto_otsikko, kunto, vammasana},
                                                                {loitsut_otsikko, loitsut, ei_ole}}};

// A bold fixed heading that no model writes to.
QLabel* otsikko(const QString& teksti, QWidget* isa) {
  auto* label = new QLabel(teksti, isa);
  QFont lihava = label->font();
  lihava.setBold(true);
  label->setFont(lihava);
  return label;
}

}  // namespace

// The store is shared with the sheet and must outlive this widget.
Muotokuva::Muotokuva(Kuvavarasto& kuvat, QWidget* isa) : QWidget(isa), kuvat_(kuvat) {
  setCursor(Qt::PointingHandCursor);
  // The width can follow the row while the height stays fixed.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // Tab only: a click shows the gladiator without taking the focus from the panel.
  setFocusPolicy(Qt::TabFocus);
}

// The whole model is copied so that paintEvent can draw from it later; a hidden place leaves no
// figure in the row.
void Muotokuva::nayta(const ulvera::Muotokuva& malli) {
  malli_ = malli;
  setVisible(malli.nakyva);
  update();
}

void Muotokuva::paintEvent(QPaintEvent*) {
  QPainter maalari(this);
  // The drawing is the largest centred square: a 100 × 60 widget gives a 60-pixel side at (20,0),
  // and the portrait inside is inset by 2 to 56 × 56.
  const int sivu = std::min(width(), height());
  const QRect alue((width() - sivu) / 2, (height() - sivu) / 2, sivu, sivu);
  maalari.fillRect(alue, varit::lomake);
  const QRect kuva = alue.adjusted(2, 2, -2, -2);
  // The picture is asked for at its device pixel ratio, so the store renders and keeps one pixmap
  // for each size and density.
  maalari.drawPixmap(kuva, kuvat_.kuva(rotukuva(malli_.rotu), kuva.size(), devicePixelRatioF()));
  maalari.setRenderHint(QPainter::Antialiasing);
  // A red cross from corner to corner over the portrait.
  if (malli_.ruksi) {
    maalari.setPen(QPen(Qt::red, 2.5));
    maalari.drawLine(alue.topLeft() + QPoint(3, 3), alue.bottomRight() - QPoint(2, 2));
    maalari.drawLine(alue.bottomLeft() + QPoint(3, -3), alue.topRight() + QPoint(-2, 2));
  }
  // The black frame lies 1 pixel inside the square; the focus mark lies on its very edge, so the
  // two can show together.
  if (malli_.kehys) {
    maalari.setPen(QPen(Qt::black, 2));
    maalari.drawRect(alue.adjusted(1, 1, -1, -1));
  }
  if (hasFocus()) {
    maalari.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
    maalari.drawRect(alue.adjusted(0, 0, -1, -1));
  }
}

// Only the left button counts; other buttons do nothing.
void Muotokuva::mousePressEvent(QMouseEvent* tapahtuma) {
  if (tapahtuma->button() == Qt::LeftButton) emit klikattu();
}

// Space, Return and Enter act as a click, since this widget is reached by Tab; other keys go to
// QWidget.
void Muotokuva::keyPressEvent(QKeyEvent* tapahtuma) {
  switch (tapahtuma->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit klikattu();
      return;
    default:
      QWidget::keyPressEvent(tapahtuma);
  }
}

QLabel* LomakeNakyma::cotsikko(std::size_t indeksi) {
  auto* label = new QLabel(this);
  label->setObjectName(QStringLiteral("cotsikot_%1").arg(indeksi));
  cotsikot_[indeksi] = label;
  return label;
}

// The layout below fixes the order top to bottom: portraits, name, facts grid, spell label 2,
// skill table, spell label 1, three equipment buttons, spell label 0, four spell buttons, and the
// active-spells button.
LomakeNakyma::LomakeNakyma(Kuvavarasto& kuvat, QWidget* isa)
    : QWidget(isa), vaikuttavat_(new QPushButton(this)), kuvat_(kuvat) {
  auto* asettelu = new QVBoxLayout(this);
  asettelu->setContentsMargins(6, 6, 6, 6);
  asettelu->setSpacing(4);

  auto* kuvarivi = new QHBoxLayout;
  kuvarivi->setSpacing(2);
  // Places are numbered 1..9, the same number that hkuva sends and the index nayta reads from
  // malli.hkuvat.
  for (int i = 1; i <= 9; ++i) {
    auto* kuva = new Muotokuva(kuvat_, this);
    kuva->setObjectName(QStringLiteral("hkuvat_%1").arg(i));
    connect(kuva, &Muotokuva::klikattu, this, [this, i] { emit hkuva(i); });
    hkuvat_[static_cast<std::size_t>(i)] = kuva;
    kuvarivi->addWidget(kuva);
  }
  // The stretch keeps the fixed portraits packed at the left.
  kuvarivi->addStretch(1);
  asettelu->addLayout(kuvarivi);

  QLabel* nimi = cotsikko(kentta::nimi);
  QFont iso = nimi->font();
  iso.setBold(true);
  // The name is 1.5 times the normal point size.
  iso.setPointSizeF(iso.pointSizeF() * 1.5);
  nimi->setFont(iso);
  nimi->setAlignment(Qt::AlignCenter);
  asettelu->addWidget(nimi);

  // Facts and attributes side by side, the factors beneath.
  auto* tiedot = new QGridLayout;
  tiedot->setHorizontalSpacing(8);
  tiedot->setVerticalSpacing(1);
  for (int r = 0; r < static_cast<int>(perustiedot.size()); ++r) {
    tiedot->addWidget(cotsikko(perustiedot[r][0]), r, 0);
    tiedot->addWidget(cotsikko(perustiedot[r][1]), r, 1);
  }
  for (int r = 0; r < static_cast<int>(ominaisuudet.size()); ++r) {
    tiedot->addWidget(cotsikko(ominaisuudet[r][0]), r, 2);
    tiedot->addWidget(cotsikko(ominaisuudet[r][1]), r, 3);
  }
  for (int r = 0; r < static_cast<int>(tekijat.size()); ++r) {
    // Factor rows start at row 6, below the six fact rows. Their value box spans columns 1..3.
    tiedot->addWidget(cotsikko(tekijat[r][0]), 6 + r, 0);
    auto* arvo = new QHBoxLayout;
    arvo->setSpacing(8);
    QLabel* luku = cotsikko(tekijat[r][1]);
    // Room for "-888", so a factor word stays in place when the number changes, say from "5" to
    // "-12".
    luku->setMinimumWidth(luku->fontMetrics().horizontalAdvance(QStringLiteral("-888")));
    arvo->addWidget(luku);
    if (tekijat[r][2] != ei_ole) arvo->addWidget(cotsikko(tekijat[r][2]));
    arvo->addStretch(1);
    tiedot->addLayout(arvo, 6 + r, 1, 1, 3);
  }
  asettelu->addLayout(tiedot);
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Loitsu_label_%1").arg(i));
    loitsu_labelit_[static_cast<std::size_t>(i)] = label;
  }
  asettelu->addWidget(loitsu_labelit_[2]);

  // The skill table: melee on the left, missiles and other skills on the right.
  auto* taidot = new QGridLayout;
  taidot->setHorizontalSpacing(10);
  taidot->setVerticalSpacing(1);
  // Melee rows 1..5 fill columns 0..2; column 3 is only an 8-pixel gap before the right-hand half.
  taidot->addWidget(otsikko(QStringLiteral("Aseet"), this), 0, 0);
  taidot->addWidget(otsikko(QStringLiteral("Osum."), this), 0, 1);
  taidot->addWidget(otsikko(QStringLiteral("Torj."), this), 0, 2);
  int rivi = 1;
  for (const auto& t : lahiaseet) {
    taidot->addWidget(cotsikko(t.nimi), rivi, 0);
    taidot->addWidget(cotsikko(t.hyokkays), rivi, 1);
    taidot->addWidget(cotsikko(t.torjunta), rivi, 2);
    ++rivi;
  }
  taidot->addWidget(otsikko(QStringLiteral("Heittoaseet"), this), 0, 4);
  taidot->addWidget(otsikko(QStringLiteral("Osum."), this), 0, 5);
  rivi = 1;
  for (const auto& t : heittoaseet) {
    taidot->addWidget(cotsikko(t.nimi), rivi, 4);
    taidot->addWidget(cotsikko(t.hyokkays), rivi++, 5);
  }
  // Other skills follow the two missile rows: a heading at row 3, values at rows 4 and 5.
  taidot->addWidget(otsikko(QStringLiteral("Muut kyvyt"), this), 3, 4);
  taidot->addWidget(otsikko(QStringLiteral("Taito"), this), 3, 5);
  rivi = 4;
  for (const auto& t : muutKyvyt) {
    taidot->addWidget(cotsikko(t.nimi), rivi, 4);
    taidot->addWidget(cotsikko(t.hyokkays), rivi++, 5);
  }
  taidot->setColumnMinimumWidth(3, 8);
  asettelu->addLayout(taidot);

  asettelu->addWidget(loitsu_labelit_[1]);
  for (int i = 0; i < 3; ++i) {
    auto* nappi = new QPushButton(this);
    nappi->setObjectName(QStringLiteral("Varustenappi_%1").arg(i));
    // Enter presses the focused button, as Space does.
    nappi->setAutoDefault(true);  // Enter presses the focused button, as Space does
    connect(nappi, &QPushButton::clicked, this, [this, i] { emit varuste(i); });
    varustenapit_[static_cast<std::size_t>(i)] = nappi;
    asettelu->addWidget(nappi);
  }
  asettelu->addWidget(loitsu_labelit_[0]);
  for (int i = 0; i < 4; ++i) {
    auto* nappi = new QPushButton(this);
    nappi->setObjectName(QStringLiteral("Loitsunamiska_%1").arg(i));
    nappi->setAutoDefault(true);
    connect(nappi, &QPushButton::clicked, this, [this, i] { emit loitsu(i); });
    loitsunamiskat_[static_cast<std::size_t>(i)] = nappi;
    asettelu->addWidget(nappi);
  }
  vaikuttavat_->setObjectName(QStringLiteral("vaikuttavat_loitsut"));
  vaikuttavat_->setAutoDefault(true);
  connect(vaikuttavat_, &QPushButton::clicked, this, &LomakeNakyma::vaikuttavatLoitsut);
  asettelu->addWidget(vaikuttavat_);
  asettelu->addStretch(1);
  // Spell labels 0 and 1 head button groups and are bold; label 2, under the facts, stays plain.
  for (auto* label : {loitsu_labelit_[0], loitsu_labelit_[1]}) {
    QFont lihava = label->font();
    lihava.setBold(true);
    label->setFont(lihava);
  }
}

void LomakeNakyma::nayta(const Lomakemalli& malli) {
  for (int i = 1; i <= 9; ++i) hkuvat_[static_cast<std::size_t>(i)]->nayta(malli.hkuvat[static_cast<std::size_t>(i)]);
  // Each label takes its text, colour and visibility from the model; the colour is written into
  // the label's own palette.
  const auto kirjoita = [](QLabel* label, const Label& m) {
    label->setText(qs(m.teksti));
    QPalette paletti = label->palette();
    paletti.setColor(QPalette::WindowText, QColor(m.vari.r, m.vari.g, m.vari.b));
    label->setPalette(paletti);
    label->setVisible(m.nakyva);
  };
  for (auto& [indeksi, label] : cotsikot_) kirjoita(label, malli.cotsikot[indeksi]);
  for (std::size_t i = 0; i < loitsu_labelit_.size(); ++i) kirjoita(loitsu_labelit_[i], malli.loitsu_label[i]);
  for (std::size_t i = 0; i < varustenapit_.size(); ++i) naytaNappi(varustenapit_[i], malli.varustenappi[i]);
  for (std::size_t i = 0; i < loitsunamiskat_.size(); ++i) naytaNappi(loitsunamiskat_[i], malli.loitsunamiska[i]);
  naytaNappi(vaikuttavat_, malli.vaikuttavat_loitsut);
  // A longer word ("(Vakavia vammoja)") must have its room now: a dialog or a
  // picture may follow before the event loop would lay the sheet out again.
  layout()->activate();
}

}  // namespace ulvera::qt
