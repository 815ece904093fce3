// SPDX-License-Identifier: GPL-3.0-or-later
#include "json.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace ulvera {
namespace {

void lainaa(std::string& ulos, std::string_view teksti) {
  static constexpr std::string_view heksa = "0123456789abcdef";
  ulos += '"';
  for (const char merkki : teksti) {
    const auto tavu = static_cast<unsigned char>(merkki);
    switch (merkki) {
      case '"':
        ulos += "\\\"";
        break;
      case '\\':
        ulos += "\\\\";
        break;
      case '\n':
        ulos += "\\n";
        break;
      case '\r':
        ulos += "\\r";
        break;
      case '\t':
        ulos += "\\t";
        break;
      default:
        // tavu is the unsigned view of the byte. char may be signed, so testing merkki itself
        // would see UTF-8 bytes from 0x80 up as negative and escape them.
        if (tavu < 0x20) {
          ulos += "\\u00";
          ulos += heksa[tavu >> 4];
          ulos += heksa[tavu & 0xF];
        } else {
          ulos += merkki;  // UTF-8 bytes pass as they are
        }
    }
  }
  ulos += '"';
}

// JSON has no text for NaN or infinity. The throw comes before anything is written, so the
// document is left as it was.
void vaadiAarellinen(double luku) {
  if (!std::isfinite(luku)) throw std::invalid_argument("Json: luku ei ole äärellinen");
}

template <typename T>
std::string lyhinTeksti(T luku) {
  std::array<char, 64> puskuri{};
  // std::to_chars without a format gives the shortest text that reads back as the same value; 64
  // characters is more than any int64_t or double needs.
  const auto tulos = std::to_chars(puskuri.data(), puskuri.data() + puskuri.size(), luku);
  return std::string(puskuri.data(), tulos.ptr);
}

}  // namespace

Json& Json::avaaOlio() { return avaa('{', false); }
Json& Json::avaaLista() { return avaa('[', true); }

// ennenArvoa(true) marks the element as a container, so in an indented list this one and every
// later element start on their own line.
Json& Json::avaa(char merkki, bool lista) {
  ennenArvoa(true);
  teksti_ += merkki;
  tasot_.push_back(Taso{lista});
  return *this;
}

Json& Json::sulje() {
  if (tasot_.empty() || avainKirjoitettu_) throw std::logic_error("Json: ei suljettavaa");
  const Taso taso = tasot_.back();
  tasot_.pop_back();
  // The closing bracket gets its own line only when indenting and the level was spread over lines:
  // a list holding a container, or an object with at least one key. So [1, 2] and {} close where
  // they stand. tasot_ is already popped, so the bracket lines up with its opener.
  if (sisennys_ && (taso.lista ? taso.sailioita : taso.alkioita > 0)) uusiRivi(tasot_.size());
  teksti_ += taso.lista ? ']' : '}';
  // Closing the outermost level completes the document, which teksti() and a second top-level
  // value both check.
  valmis_ = tasot_.empty();
  return *this;
}

Json& Json::avain(std::string_view nimi) {
  if (tasot_.empty() || tasot_.back().lista || avainKirjoitettu_)
    throw std::logic_error("Json: avain vain oliossa ennen arvoa");
  Taso& taso = tasot_.back();
  // The key counts as the object's element, so every key but the first is preceded by a comma; the
  // value then writes no separator of its own.
  if (taso.alkioita++ > 0) teksti_ += ',';
  if (sisennys_) uusiRivi(tasot_.size());
  lainaa(teksti_, nimi);
  teksti_ += sisennys_ ? ": " : ":";
  avainKirjoitettu_ = true;
  return *this;
}

// Runs before every value and container. At the top level it only refuses a second value. In an
// object it consumes the waiting key. In a list it writes the separator.
void Json::ennenArvoa(bool sailio) {
  if (tasot_.empty()) {
    if (valmis_) throw std::logic_error("Json: toinen päätason arvo");
    return;
  }
  Taso& taso = tasot_.back();
  if (!taso.lista) {
    if (!avainKirjoitettu_) throw std::logic_error("Json: oliossa arvo ilman avainta");
    avainKirjoitettu_ = false;
    return;
  }
  if (taso.alkioita++ > 0) teksti_ += ',';
  if (!sisennys_) return;
  // Once any element has been a container the flag stays set, so plain values after it also go on
  // new lines.
  taso.sailioita = taso.sailioita || sailio;
  if (taso.sailioita) {
    uusiRivi(tasot_.size());
  } else if (taso.alkioita > 1) {
    teksti_ += ' ';
  }
}

void Json::uusiRivi(std::size_t syvyys) {
  teksti_ += '\n';
  teksti_.append(2 * syvyys, ' ');
}

// The text goes in unquoted, so callers pass only a complete JSON token such as a number, true or
// null.
Json& Json::valmisArvo(std::string_view teksti) {
  ennenArvoa(false);
  teksti_ += teksti;
  valmis_ = tasot_.empty();
  return *this;
}

Json& Json::arvo(std::string_view teksti) {
  ennenArvoa(false);
  lainaa(teksti_, teksti);
  valmis_ = tasot_.empty();
  return *this;
}

Json& Json::arvo(bool totuus) { return valmisArvo(totuus ? "true" : "false"); }
Json& Json::arvo(std::nullptr_t) { return valmisArvo("null"); }
Json& Json::kokonaisluku(int64_t luku) { return valmisArvo(lyhinTeksti(luku)); }

Json& Json::arvo(double luku) {
  vaadiAarellinen(luku);
  return valmisArvo(lyhinTeksti(luku));
}

Json& Json::arvo(float luku) {
  vaadiAarellinen(luku);
  const std::string teksti = lyhinTeksti(luku);
  // The shortest float text can, very rarely, round twice to a neighbour when a
  // reader takes it as a double and then narrows it; the float's exact double
  // text reads back the same either way.
  double luettu = 0.0;
  std::from_chars(teksti.data(), teksti.data() + teksti.size(), luettu);
  // When the short text, read as a double and narrowed, misses the float, the float's exact double
  // text is written instead; it is longer but reads back right both ways.
  if (static_cast<float>(luettu) != luku) return arvo(static_cast<double>(luku));
  return valmisArvo(teksti);
}

const std::string& Json::teksti() const {
  if (!valmis_) throw std::logic_error("Json: asiakirja on kesken");
  return teksti_;
}

}  // namespace ulvera
