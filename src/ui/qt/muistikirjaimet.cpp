// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/muistikirjaimet.h"

#include <QPushButton>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "ui/qt/tyyli.h"
#include "ui/valikko.h"

namespace ulvera::qt {
namespace {

bool alkaaSanan(const QString& teksti, qsizetype i) { return i == 0 || !teksti[i - 1].isLetterOrNumber(); }

bool ascii(QChar merkki) { return merkki.unicode() < 128 && merkki.isLetter(); }

// The underline would vanish into the tail of these.
bool hanta(QChar merkki) { return QStringLiteral("gjpqy").contains(merkki); }

bool selva(QChar merkki) { return ascii(merkki) && !hanta(merkki); }

// A caption's letters in the order it would like them: the first letters of words,
// the other plain letters, ä and ö, letters with a tail below the line, then digits.
// Each letter once, with its place.
struct Ehdokas {
  QChar kirjain;
  qsizetype paikka;
  bool selva;  // the underline shows well under it
};

std::vector<Ehdokas> ehdokkaat(const QString& teksti, const QString& varatut) {
  using Ehto = std::function<bool(qsizetype)>;
  const std::array<Ehto, 5> vaiheet = {
      [&](qsizetype i) { return selva(teksti[i]) && alkaaSanan(teksti, i); },
      [&](qsizetype i) { return selva(teksti[i]); },
      [&](qsizetype i) { return teksti[i].isLetter() && !ascii(teksti[i]); },
      [&](qsizetype i) { return teksti[i].isLetter(); },
      [&](qsizetype i) { return teksti[i].isDigit(); },
  };
  std::vector<Ehdokas> tulos;
  QString nahdyt = varatut;
  for (std::size_t vaihe = 0; vaihe < vaiheet.size(); ++vaihe) {
    for (qsizetype i = 0; i < teksti.size(); ++i) {
      const QChar k = teksti[i].toLower();
      if (!vaiheet[vaihe](i) || nahdyt.contains(k)) continue;
      nahdyt += k;
      tulos.push_back({k, i, vaihe < 3});
    }
  }
  return tulos;
}

// Letters for as many captions as possible: a caption takes its best free letter;
// only when none is free does an earlier caption give up its letter for another of
// its own (and that one's holder likewise). Letters whose underline shows well are
// tried that way first, the rest only after them.
class Jako {
 public:
  explicit Jako(std::vector<std::vector<Ehdokas>> ehdokkaat)
      : ehdokkaat_(std::move(ehdokkaat)), valinta_(ehdokkaat_.size(), -1) {
    for (std::size_t i = 0; i < ehdokkaat_.size(); ++i) {
      for (const bool vainSelvat : {true, false}) {
        vainSelvat_ = vainSelvat;
        std::vector<bool> kaytu(ehdokkaat_.size(), false);
        if (vapaaKirjain(i) || sijoita(i, kaytu)) break;
      }
    }
  }

  // The place of caption i's letter, -1 for none.
  qsizetype paikka(std::size_t i) const {
    return valinta_[i] < 0 ? -1 : ehdokkaat_[i][static_cast<std::size_t>(valinta_[i])].paikka;
  }

 private:
  // The best letter nobody has yet; earlier captions keep theirs where they can.
  bool kelpaa(const Ehdokas& ehdokas) const { return ehdokas.selva || !vainSelvat_; }

  bool vapaaKirjain(std::size_t i) {
    for (std::size_t e = 0; e < ehdokkaat_[i].size(); ++e) {
      if (!kelpaa(ehdokkaat_[i][e]) || haltijaKirjaimelle(ehdokkaat_[i][e].kirjain)) continue;
      valinta_[i] = static_cast<int>(e);
      return true;
    }
    return false;
  }

  bool sijoita(std::size_t i, std::vector<bool>& kaytu) {
    for (std::size_t e = 0; e < ehdokkaat_[i].size(); ++e) {
      if (!kelpaa(ehdokkaat_[i][e])) continue;
      if (const auto haltija = haltijaKirjaimelle(ehdokkaat_[i][e].kirjain)) {
        if (kaytu[*haltija]) continue;
        kaytu[*haltija] = true;
        if (!sijoita(*haltija, kaytu)) continue;
      }
      valinta_[i] = static_cast<int>(e);
      return true;
    }
    return false;
  }

  std::optional<std::size_t> haltijaKirjaimelle(QChar k) const {
    for (std::size_t j = 0; j < valinta_.size(); ++j) {
      if (valinta_[j] >= 0 && ehdokkaat_[j][static_cast<std::size_t>(valinta_[j])].kirjain == k) return j;
    }
    return std::nullopt;
  }

  std::vector<std::vector<Ehdokas>> ehdokkaat_;
  std::vector<int> valinta_;
  bool vainSelvat_ = true;
};

// The caption with a '&' before the letter at paikka (none for -1); its own '&' doubled.
QString merkitty(const QString& teksti, qsizetype paikka) {
  QString tulos;
  for (qsizetype i = 0; i < teksti.size(); ++i) {
    if (i == paikka) tulos += QLatin1Char('&');
    tulos += teksti[i];
    if (teksti[i] == QLatin1Char('&')) tulos += QLatin1Char('&');
  }
  return tulos;
}

}  // namespace

QStringList muistikirjaimin(const QStringList& tekstit, const QString& varatut) {
  std::vector<std::vector<Ehdokas>> kaikki;
  for (const QString& teksti : tekstit) kaikki.push_back(ehdokkaat(teksti, varatut.toLower()));
  const Jako jako(kaikki);
  QStringList tulos;
  for (qsizetype t = 0; t < tekstit.size(); ++t) {
    const QString& teksti = tekstit[t];
    const auto r = static_cast<std::size_t>(t);
    // More captions than letters (the statistics menu): the caption shares its best
    // letter, and pressing it moves between the captions that have it.
    qsizetype paikka = jako.paikka(r);
    if (paikka < 0 && !kaikki[r].empty()) paikka = kaikki[r].front().paikka;
    tulos << merkitty(teksti, paikka);
  }
  return tulos;
}

QString valikkopalkinKirjaimet() {
  QString kirjaimet;
  for (const Valikko& valikko : valikkopalkki()) {
    const QString otsikko = QString::fromUtf8(valikko.teksti.data(), static_cast<qsizetype>(valikko.teksti.size()));
    const qsizetype i = otsikko.indexOf(QLatin1Char('&'));
    if (i >= 0 && i + 1 < otsikko.size()) kirjaimet += otsikko[i + 1].toLower();
  }
  return kirjaimet;
}

void merkitseMuistikirjaimet(std::span<QPushButton* const> napit, const QString& varatut) {
  QStringList tekstit;
  std::vector<QPushButton*> naytetyt;
  for (QPushButton* nappi : napit) {
    if (nappi->isHidden()) continue;
    naytetyt.push_back(nappi);
    tekstit << mallinTeksti(nappi);
  }
  const QStringList merkityt = muistikirjaimin(tekstit, varatut);
  for (std::size_t i = 0; i < naytetyt.size(); ++i) naytetyt[i]->setText(merkityt[static_cast<qsizetype>(i)]);
}

QString merkitseKirjain(const QString& teksti, QChar kirjain) {
  const QChar k = kirjain.toLower();
  qsizetype paikka = -1;
  for (qsizetype i = 0; i < teksti.size(); ++i) {
    if (teksti[i].toLower() != k) continue;
    if (alkaaSanan(teksti, i)) {
      paikka = i;
      break;
    }
    if (paikka < 0) paikka = i;
  }
  return merkitty(teksti, kirjain.isLetterOrNumber() ? paikka : -1);
}

void merkitsePysyvin(std::span<QPushButton* const> napit, QStringView kirjaimet) {
  for (std::size_t i = 0; i < napit.size(); ++i) {
    const auto n = static_cast<qsizetype>(i);
    const QChar kirjain = n < kirjaimet.size() ? kirjaimet[n] : QChar(QLatin1Char(' '));
    napit[i]->setText(merkitseKirjain(mallinTeksti(napit[i]), kirjain));
  }
}

}  // namespace ulvera::qt
