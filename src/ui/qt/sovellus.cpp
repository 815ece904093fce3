// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/sovellus.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>

#include "battle/vuorot.h"
#include "calendar/kaupunki.h"
#include "calendar/muodostelma.h"
#include "economy/koulu.h"
#include "kulku/komennot.h"
#include "kulku/luetteloiden_rakennus.h"
#include "kulku/nappaimet.h"
#include "kulku/paivitys.h"
#include "kulku/pelinkulku.h"
#include "sivut/lomake.h"
#include "ui/qt/ensimmainen_kuva.h"
#include "ui/qt/kuvat.h"
#include "ui/qt/lomakenakyma.h"
#include "ui/qt/muodostelmanakyma.h"
#include "ui/qt/nimiikkuna.h"
#include "ui/qt/paaikkuna.h"
#include "ui/qt/paneelit.h"
#include "ui/qt/taistelunakyma.h"

namespace ulvera::qt {
namespace {

// The month starts' autosaves go to the player's data folder. A folder that cannot
// be made now is still named, so the game tells when an autosave fails.
QString automaattikansio() {
  // writableLocation gives an empty string when Qt knows no such folder; then nothing is made, and
  // the empty name is handed on as it is.
  const QString kansio = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (!kansio.isEmpty()) QDir().mkpath(kansio);
  return kansio;
}

}  // namespace

// Members are built in their declared order, and peli_ is given luettelot_ and esitys_, so both
// must stay declared above it in the header. The presentation's redraw callback calls paivita,
// which reads peli_, so it must not run before the constructor body.
Sovellus::Sovellus(uint32_t siemen)
    : luettelot_(rakennaLuettelot()),
      esitys_([this] { paivita(); }),
      peli_(luettelot_, esitys_, siemen),
      nimi_(std::make_unique<NimiIkkuna>()) {
  kytkePelinkulku(peli_);
  lataaKuvat();
  QApplication::setWindowIcon(QIcon(ikonikuva()));
  // Until the main window is built, dialogs centre over the title window; paaIkkuna later gives
  // them the main window as their owner.
  esitys_.asetaNimiIkkuna(nimi_.get());
  // One folder serves both the rules, through peli_.automaattikansio, and the presentation, which
  // keeps the save dialog from starting in it.
  const QString kansio = automaattikansio();
  peli_.automaattikansio = kansio.toStdString();
  esitys_.asetaAutomaattikansio(kansio);
  // The title window's button index is cast to NimiIkkunanNappi as it stands. It goes through
  // suorita like every other command, so a redraw follows it.
  connect(nimi_.get(), &NimiIkkuna::nappi, this, [this](int i) {
    suorita([i](Peli& p) { nimiIkkunanNappi(p, static_cast<NimiIkkunanNappi>(i)); });
  });
}

Sovellus::~Sovellus() = default;

PaaIkkuna* Sovellus::paaIkkuna() {
  // Built only once. Later calls just return the window, so the owner is set and the signals are
  // connected a single time.
  if (!paa_) {
    paa_ = std::make_unique<PaaIkkuna>();
    esitys_.asetaIsanta(paa_.get());
    kytkePaaIkkuna();
    paa_->paivita(peli_.naytto);  // a new window shows the model as it stands
    // While the player takes in the window's first frame, long before he reaches the menu.
    new EnsimmaisenKuvanJalkeen(this, paa_.get(), [this] { esitys_.valmisteleTiedostodialogi(); });
  }
  return paa_.get();
}

void Sovellus::kytkePaaIkkuna() {
  // Every connection wraps its rules call in suorita, so each signal runs one command, then
  // redraws, and does nothing once the program has ended. The lambdas copy the signal's arguments
  // into the command.
  connect(paa_.get(), &PaaIkkuna::komento, this,
          [this](Komento k) { suorita([k](Peli& p) { valikkokomento(p, k); }); });
  connect(paa_->kaupunki(), &KaupunkiNakyma::nappi, this,
          [this](int i) { suorita([i](Peli& p) { cityNappi(p, static_cast<int16_t>(i)); }); });
  ListaNakyma* lista = paa_->lista();
  connect(lista, &ListaNakyma::nappi, this, [this](int i) { suorita([i](Peli& p) { listanNappi(p, i); }); });
  connect(lista, &ListaNakyma::riviValittu, this,
          [this](int rivi) { suorita([rivi](Peli& p) { listanRiviValittu(p, rivi); }); });
  connect(lista, &ListaNakyma::riviTuplaklikattu, this,
          [this](int rivi) { suorita([rivi](Peli& p) { listanRiviTuplaklikattu(p, rivi); }); });
  TaisteluNakyma* taistelu = paa_->taistelu();
  connect(taistelu->areena(), &Areena::hahmoaKlikattu, this,
          [this](int f) { suorita([f](Peli& p) { hahmoaKlikattu(p, f); }); });
  connect(taistelu->komennot(), &KomentoNakyma::ok, this, [this] { suorita(taisteluOk); });
  connect(taistelu->komennot(), &KomentoNakyma::suunta, this,
          [this](int i) { suorita([i](Peli& p) { suuntanappi(p, i); }); });
  connect(taistelu->komennot(), &KomentoNakyma::ammu, this, [this](int i) {
    // shoot(0) shoots or reloads, shoot(2) plays a quick round; shoot(3) has no command.
    if (i == 0) suorita(ammuNappi);
    if (i == 2) suorita(pikakierros);
  });
  connect(taistelu->komennot(), &KomentoNakyma::loppuun, this, [this] { suorita(taisteleLoppuun); });
  MuodostelmaNakyma* muodostelma = paa_->muodostelma();
  connect(muodostelma, &MuodostelmaNakyma::paikalle, this,
          [this](int paikka, int lahde) { suorita([=](Peli& p) { pudotaPaikalle(p, paikka, lahde); }); });
  connect(muodostelma, &MuodostelmaNakyma::penkille, this,
          [this](int lahde) { suorita([lahde](Peli& p) { pudotaPenkille(p, lahde); }); });
  connect(muodostelma, &MuodostelmaNakyma::paikkaaNapsautettu, this,
          [this](int paikka) { suorita([paikka](Peli& p) { napsautaPaikkaa(p, paikka); }); });
  connect(muodostelma, &MuodostelmaNakyma::penkkiaNapsautettu, this,
          [this](int slot) { suorita([slot](Peli& p) { napsautaPenkkia(p, slot); }); });
  connect(muodostelma, &MuodostelmaNakyma::nappi, this, [this](int i) { suorita([i](Peli& p) { fosaNappi(p, i); }); });
  connect(muodostelma, &MuodostelmaNakyma::taisteluAlkaa, this, [this] { suorita(taisteluAlkakoon); });
  connect(taistelu->komennot(), &KomentoNakyma::loitsi, this,
          [this](int i) { suorita([i](Peli& p) { loitsiNappi(p, i); }); });
  connect(paa_->koulu(), &KouluNakyma::nappi, this, [this](int i) { suorita([i](Peli& p) { kouluNappi(p, i); }); });
  LomakeNakyma* lomake = paa_->lomake();
  connect(lomake, &LomakeNakyma::hkuva, this,
          [this](int i) { suorita([i](Peli& p) { hkuvaa(p, static_cast<int16_t>(i)); }); });
  connect(lomake, &LomakeNakyma::varuste, this,
          [this](int i) { suorita([i](Peli& p) { varustenappi(p, static_cast<int16_t>(i)); }); });
  connect(lomake, &LomakeNakyma::loitsu, this,
          [this](int i) { suorita([i](Peli& p) { loitsunamiska(p, static_cast<int16_t>(i)); }); });
  connect(lomake, &LomakeNakyma::vaikuttavatLoitsut, this, [this] { suorita(vaikuttavatLoitsut); });
  // The handler tells the window whether the rules used the key. suorita runs the command at once,
  // so the flag captured by reference is written before it is returned. After the end the command
  // is skipped and false is returned.
  paa_->asetaNappainkasittelija([this](Nappain n) {
    bool kaytetty = false;
    suorita([n, &kaytetty](Peli& p) { kaytetty = nappainPainettu(p, n); });
    return kaytetty;
  });
}

// The title window is prepared and shown first, so a save given to the program opens with the
// title window already on screen.
void Sovellus::kaynnista(const QString& tallennus) {
  paivitaVaikeusvalikko(peli_.naytto, peli_.maailma.vaikeus);
  naytaNimiIkkuna(peli_);
  paivita();
  if (tallennus.isEmpty()) return;
  const std::string polku = tallennus.toStdString();
  // The lambda runs inside suorita while polku still lives, so capturing it by reference holds.
  suorita([&polku](Peli& peli) { avaaNimiIkkunasta(peli, polku); });
}

void Sovellus::suorita(const std::function<void(Peli&)>& komento) {
  // Once the program has ended, commands are dropped without running or redrawing.
  if (lopetettu_) return;
  komento(peli_);
  paivita();
}

void Sovellus::paivita() {
  // The screen model is rebuilt from the game first; everything below reads only naytto.
  paivitaNaytto(peli_);
  const Naytto& naytto = peli_.naytto;
  if (naytto.ohjelma_loppuu) {
    // The windows are hidden and lopetus is emitted only on the first redraw that sees the end;
    // later redraws return at once.
    if (!lopetettu_) {
      lopetettu_ = true;
      nimi_->hide();
      if (paa_) paa_->hide();
      emit lopetus();
    }
    return;
  }
  const bool paaNakyviin = naytto.ikkuna == Ikkuna::Paa;
  // A main window not yet needed stays unbuilt; a new one draws the model itself.
  if (paa_) {
    paa_->paivita(naytto);
  } else if (paaNakyviin) {
    paaIkkuna();
  }
  nimi_->paivita(naytto);
  // The swap happens only when the wanted window is not yet visible, so steady redraws leave the
  // windows alone. The main window takes the title window's position, and the reverse swap shows
  // the title window where it last stood.
  if (paaNakyviin && !paa_->isVisible()) {
    // The main window takes the title window's place.
    paa_->move(nimi_->pos());
    paa_->show();
    nimi_->hide();
  } else if (!paaNakyviin && !nimi_->isVisible()) {
    nimi_->show();
    if (paa_) paa_->hide();
  }
}

}  // namespace ulvera::qt
