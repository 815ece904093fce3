// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/paaikkuna.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/ohjelma.h"
#include "ui/qt/kommenttinakyma.h"
#include "ui/qt/lomakenakyma.h"
#include "ui/qt/muistikirjaimet.h"
#include "ui/qt/muodostelmanakyma.h"
#include "ui/qt/paneelit.h"
#include "ui/qt/taistelunakyma.h"
#include "ui/qt/tyyli.h"
#include "ui/qt/vuoronvaihto.h"

namespace ulvera::qt {
namespace {

QString teksti(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

// The captions of a menu's entries, before their letters are marked; the model may
// rename an entry (the player menu shows the teams).
QStringList rivienTekstit(const Valikko& valikko, const Naytto* naytto) {
  QStringList tekstit;
  for (const Valikkorivi& rivi : valikko.rivit) {
    if (rivi.komento == Komento::Erotin) continue;
    const bool oma = naytto != nullptr && !naytto->tila(rivi.komento).teksti.empty();
    tekstit << (oma ? qs(naytto->tila(rivi.komento).teksti) : teksti(rivi.teksti));
  }
  return tekstit;
}

bool valintaruutu(Komento k) {
  return (k >= Komento::VaikeusHelppo && k <= Komento::VaikeusMahdoton) ||
         (k >= Komento::Pelaaja1 && k <= Komento::Pelaaja4);
}

// Keypad digits move like the keys printed on them, whatever the Num Lock state.
std::optional<Nappain> numeronappain(int koodi) {
  constexpr std::array<Nappain, 9> suunnat = {Nappain::End,  Nappain::Alas,  Nappain::PageDown,
                                              Nappain::Vasen, Nappain::Clear, Nappain::Oikea,
                                              Nappain::Home, Nappain::Ylos,  Nappain::PageUp};
  if (koodi < Qt::Key_1 || koodi > Qt::Key_9) return std::nullopt;
  return suunnat[static_cast<std::size_t>(koodi - Qt::Key_1)];
}

std::optional<Nappain> nappainKoodista(const QKeyEvent& tapahtuma) {
  if (tapahtuma.modifiers().testFlag(Qt::KeypadModifier)) {
    if (auto suunta = numeronappain(tapahtuma.key())) return suunta;
  }
  // The digits above the letters name the formation places.
  if (tapahtuma.key() >= Qt::Key_1 && tapahtuma.key() <= Qt::Key_6) {
    return static_cast<Nappain>(static_cast<int>(Nappain::Numero1) + tapahtuma.key() - Qt::Key_1);
  }
  switch (tapahtuma.key()) {
    case Qt::Key_Escape: return Nappain::Esc;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Nappain::Enter;
    case Qt::Key_Home: return Nappain::Home;
    case Qt::Key_Up: return Nappain::Ylos;
    case Qt::Key_PageUp: return Nappain::PageUp;
    case Qt::Key_Left: return Nappain::Vasen;
    case Qt::Key_Clear: return Nappain::Clear;
    case Qt::Key_Right: return Nappain::Oikea;
    case Qt::Key_End: return Nappain::End;
    case Qt::Key_Down: return Nappain::Alas;
    case Qt::Key_PageDown: return Nappain::PageDown;
    case Qt::Key_A: return Nappain::A;
    case Qt::Key_P: return Nappain::P;
    case Qt::Key_L: return Nappain::L;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: return Nappain::Poisto;
    default: return std::nullopt;
  }
}

// The panels' stack tells its parents no height for a width. Its pages have labels
// that wrap (the teams of a battle, the formation's help), and a stack that told one
// made every change of a caption lay out every page, hidden ones too, at every width
// the window tried; each page still wraps its labels at the width it gets.
class Paneelipino : public QStackedWidget {
 public:
  using QStackedWidget::QStackedWidget;
  bool hasHeightForWidth() const override { return false; }
};

}  // namespace

PaaIkkuna::PaaIkkuna(QWidget* isa)
    : QMainWindow(isa),
      otsikko_(new OtsikkoNakyma(this)),
      korostus_(new QFrame(this)),
      kommentti_(new KommenttiNakyma(this)),
      pino_(new Paneelipino(this)),
      taistelu_(new TaisteluNakyma(kuvat_, this)),
      kaupunki_(new KaupunkiNakyma(this)),
      lista_(new ListaNakyma(this)),
      koulu_(new KouluNakyma(this)),
      muodostelma_(new MuodostelmaNakyma(kuvat_, this)),
      lomake_(new QFrame(this)),
      lomakeSisalto_(new LomakeNakyma(kuvat_, lomake_)) {
  vuoronvaihto_ = new Vuoronvaihto(pino_);
  setObjectName(QStringLiteral("battle"));
  setWindowTitle(qs(ikkunanOtsikko()));
  rakennaValikot();

  // The stack's page order follows the Paneeli enumeration.
  pino_->addWidget(taistelu_);
  pino_->addWidget(kaupunki_);
  pino_->addWidget(lista_);
  pino_->addWidget(koulu_);
  pino_->addWidget(muodostelma_);

  lomake_->setObjectName(QStringLiteral("Frame1"));
  asetaTausta(lomake_, varit::lomake);
  lomake_->setMinimumWidth(370);
  // The column stays in place; only the sheet inside it comes and goes, so the
  // panels do not jump sideways when a team has nobody to show.
  auto* lomakeAsettelu = new QVBoxLayout(lomake_);
  lomakeAsettelu->addWidget(lomakeSisalto_);

  auto* keskus = new QWidget(this);
  auto* asettelu = new QGridLayout(keskus);
  asettelu->setContentsMargins(0, 0, 0, 0);
  asettelu->setSpacing(0);
  korostus_->setObjectName(QStringLiteral("joukkueen_vari"));
  korostus_->setFixedWidth(12);
  auto* ylarivi = new QHBoxLayout;
  ylarivi->setSpacing(0);
  ylarivi->addWidget(korostus_);
  ylarivi->addWidget(otsikko_, 1);
  asettelu->addLayout(ylarivi, 0, 0);
  asettelu->addWidget(pino_, 1, 0);
  asettelu->addWidget(kommentti_, 2, 0);
  asettelu->addWidget(lomake_, 0, 1, 3, 1);
  asettelu->setRowStretch(1, 1);
  asettelu->setColumnStretch(0, 8);
  asettelu->setColumnStretch(1, 5);
  setCentralWidget(keskus);
  resize(1000, 690);
  qApp->installEventFilter(this);
}

PaaIkkuna::~PaaIkkuna() { qApp->removeEventFilter(this); }

void PaaIkkuna::rakennaValikot() {
  int n = 0;
  for (const Valikko& valikko : valikkopalkki()) {
    QMenu* menu = menuBar()->addMenu(teksti(valikko.teksti));
    menu->setObjectName(teksti(valikko.kontrolli));
    valikot_[static_cast<std::size_t>(n++)] = menu;
    const QStringList tekstit = muistikirjaimin(rivienTekstit(valikko, nullptr));
    qsizetype r = 0;
    for (const Valikkorivi& rivi : valikko.rivit) {
      if (rivi.komento == Komento::Erotin) {
        menu->addSeparator()->setObjectName(teksti(rivi.kontrolli));
        continue;
      }
      QAction* toiminto = menu->addAction(tekstit[r++]);
      toiminto->setObjectName(teksti(rivi.kontrolli));
      if (!rivi.pikanappain.empty()) toiminto->setShortcut(QKeySequence(teksti(rivi.pikanappain)));
      toiminto->setCheckable(valintaruutu(rivi.komento));
      const Komento k = rivi.komento;
      connect(toiminto, &QAction::triggered, this, [this, k] { emit komento(k); });
      toiminnot_[k] = toiminto;
    }
  }
}

void PaaIkkuna::paivita(const Naytto& naytto) {
  for (std::size_t v = 0; v < valikot_.size(); ++v) valikot_[v]->setEnabled(naytto.valikot_kaytossa[v]);
  std::size_t v = 0;
  for (const Valikko& valikko : valikkopalkki()) {
    const QStringList& tekstit = merkityt(v++, rivienTekstit(valikko, &naytto));
    qsizetype r = 0;
    for (const Valikkorivi& rivi : valikko.rivit) {
      if (rivi.komento == Komento::Erotin) continue;
      QAction* toiminto = toiminnot_.at(rivi.komento);
      const Valikkotila& tila = naytto.tila(rivi.komento);
      toiminto->setEnabled(tila.kaytossa);
      toiminto->setChecked(tila.rastitettu);
      toiminto->setText(tekstit[r++]);
    }
  }
  otsikko_->nayta(naytto);
  naytaVuoro(naytto);
  kommentti_->nayta(naytto);
  pino_->setCurrentIndex(static_cast<int>(naytto.paneeli));
  kaupunki_->nayta(naytto);
  taistelu_->nayta(naytto);
  muodostelma_->nayta(naytto.muodostelma);
  lista_->nayta(naytto);
  koulu_->nayta(naytto);
  lomakeSisalto_->setVisible(naytto.lomake_nakyva);
  lomakeSisalto_->nayta(naytto.lomake);
  if (naytto.tahtayskursori) {
    setCursor(Qt::CrossCursor);
  } else {
    unsetCursor();
  }
  kohdista(naytto);
}

// The letters are chosen again only when a caption of the menu changed: choosing
// them for every menu on every command cost more than the rest of the menus' redraw.
const QStringList& PaaIkkuna::merkityt(std::size_t valikko, const QStringList& tekstit) {
  auto& [ilman, merkein] = valikkotekstit_[valikko];
  if (ilman != tekstit || merkein.isEmpty()) {
    ilman = tekstit;
    merkein = muistikirjaimin(tekstit);
  }
  return merkein;
}

// The header wears the colour of the human team it speaks for; when another human
// team takes over, its name stands out over the panels for a moment.
void PaaIkkuna::naytaVuoro(const Naytto& naytto) {
  const Otsikkorivi& rivi = naytto.otsikkorivi;
  const QColor vari = qt::vari(rivi.vari.r, rivi.vari.g, rivi.vari.b);
  korostus_->setVisible(rivi.ihminen);
  asetaTausta(korostus_, vari);
  if (naytto.ikkuna != Ikkuna::Paa || !rivi.ihminen || rivi.joukkue == vuorossa_) return;
  vuorossa_ = rivi.joukkue;
  vuoronvaihto_->nayta(qs(rivi.tekstit[0]).trimmed(), vari);
}

void PaaIkkuna::closeEvent(QCloseEvent* tapahtuma) {
  // Hidden, the program is already ending.
  if (!isVisible()) return QMainWindow::closeEvent(tapahtuma);
  tapahtuma->ignore();
  emit komento(Komento::Lopeta);
}

// After every command the keys go where the next action is: a new screen, or OK
// coming or going, moves the focus to its place; on the same screen the focus
// stays where the player put it while that control still works.
void PaaIkkuna::kohdista(const Naytto& naytto) {
  if (naytto.ikkuna != Ikkuna::Paa) {
    kohdistustila_.reset();
    return;
  }
  const Kohdistustila tila{naytto.koodi, naytto.paneeli, naytto.komennot.isonappi.nakyva};
  const bool sama = kohdistustila_ == tila;
  kohdistustila_ = tila;
  QWidget* kohde = kohdistettava(naytto);
  if (kohde == nullptr || (sama && pitaaKohdistuksen(focusWidget()))) return;
  kohde->setFocus(Qt::OtherFocusReason);
  // The focus frame shows from the start, not only after the first Tab.
  setAttribute(Qt::WA_KeyboardFocusChange);
}

QWidget* PaaIkkuna::kohdistettava(const Naytto& naytto) const {
  switch (naytto.paneeli) {
    case Paneeli::Areena: return taistelu_->kohdistettava();
    case Paneeli::Kaupunki: return kaupunki_->kohdistettava();
    case Paneeli::Lista: return lista_->kohdistettava();
    case Paneeli::Koulu: return koulu_->kohdistettava();
    case Paneeli::Muodostelma: return nullptr;  // the formation panel places its own focus
  }
  return nullptr;
}

// A control of the panel shown or of the sheet that can still be used.
bool PaaIkkuna::pitaaKohdistuksen(const QWidget* widget) const {
  if (widget == nullptr || !widget->isEnabled() || !widget->isVisibleTo(this)) return false;
  return pino_->currentWidget()->isAncestorOf(widget) || lomake_->isAncestorOf(widget);
}

void PaaIkkuna::asetaNappainkasittelija(std::function<bool(Nappain)> kasittelija) {
  nappainkasittelija_ = std::move(kasittelija);
}

bool PaaIkkuna::eventFilter(QObject* kohde, QEvent* tapahtuma) {
  if (tapahtuma->type() != QEvent::KeyPress || !nappainkasittelija_) return false;
  auto* widget = qobject_cast<QWidget*>(kohde);
  if (widget == nullptr || widget->window() != this) return false;
  const auto nappain = nappainKoodista(*static_cast<QKeyEvent*>(tapahtuma));
  return nappain && nappainkasittelija_(*nappain);
}

}  // namespace ulvera::qt
