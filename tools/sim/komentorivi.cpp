// SPDX-License-Identifier: GPL-3.0-or-later
#include "komentorivi.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

namespace ulvera {
namespace {

constexpr std::array<std::string_view, 4> vaikeusnimet = {"helppo", "normaali", "vaikea", "mahdoton"};
constexpr int64_t vuosia_enintaan = 30000;  // one turn of the calendar

// The whole text as a number in [alin, ylin].
std::optional<int64_t> luku(std::string_view teksti, int64_t alin, int64_t ylin) {
  // from_chars takes no plus sign or leading space, and the end check refuses trailing text, so
  // "12x" and "" fail. A value too large for int64_t fails on virhe, and one outside [alin, ylin]
  // fails on the range test.
  int64_t arvo = 0;
  const auto [loppu, virhe] = std::from_chars(teksti.data(), teksti.data() + teksti.size(), arvo);
  if (virhe != std::errc{} || loppu != teksti.data() + teksti.size() || arvo < alin || arvo > ylin)
    return std::nullopt;
  return arvo;
}

// A name or its number 1..4, easiest first.
std::optional<int16_t> vaikeus(std::string_view teksti) {
  for (std::size_t i = 0; i < vaikeusnimet.size(); ++i) {
    // Each name matches its own 1-based position, so "vaikea" and "3" both give vaikeus_helppo +
    // 2.
    if (teksti == vaikeusnimet[i] || teksti == std::to_string(i + 1))
      return static_cast<int16_t>(vaikeus_helppo + static_cast<int16_t>(i));
  }
  return std::nullopt;
}

// Walks the arguments once. i_ moves past each option and past any value seuraava takes, and
// virhe_ keeps the first mistake, which stops the walk.
class Jasennin {
 public:
  explicit Jasennin(const std::vector<std::string>& argumentit) : argumentit_(argumentit) {}

  Jasennys jasenna() {
    Simulointikomento simulointi;
    std::optional<Komentorivi> muu;
    while (i_ < argumentit_.size() && virhe_.empty()) {
      const std::string& valitsin = argumentit_[i_++];
      if (valitsin == "--seed") {
        // The range runs up to the largest uint32_t, so the cast to the seed's type cannot wrap.
        if (auto n = arvo(valitsin, 0, std::numeric_limits<uint32_t>::max())) simulointi.asetukset.siemen = static_cast<uint32_t>(*n);
      } else if (valitsin == "--years") {
        if (auto n = arvo(valitsin, 1, vuosia_enintaan)) simulointi.asetukset.vuosia = static_cast<int>(*n);
      } else if (valitsin == "--players") {
        if (auto n = arvo(valitsin, 1, enintaan_pelaajia)) simulointi.asetukset.pelaajia = static_cast<int16_t>(*n);
      } else if (valitsin == "--difficulty") {
        const std::string* teksti = seuraava(valitsin);
        // seuraava has already set the error, and the loop would stop on it anyway.
        if (!teksti) break;
        if (auto d = vaikeus(*teksti)) {
          simulointi.asetukset.vaikeus = *d;
        } else {
          virhe_ = "tuntematon vaikeustaso: " + *teksti;
        }
      } else if (valitsin == "--save-dir") {
        if (const std::string* kansio = seuraava(valitsin)) simulointi.asetukset.tallennuskansio = *kansio;
      } else if (valitsin == "--json") {
        simulointi.json = true;
      } else if (valitsin == "--dump") {
        // --dump, --catalogue and --help all write muu, so the last of them given wins.
        if (const std::string* tiedosto = seuraava(valitsin)) muu = Vedoskomento{*tiedosto};
      } else if (valitsin == "--catalogue") {
        muu = Luettelokomento{};
      } else if (valitsin == "--help" || valitsin == "-h") {
        muu = Ohjekomento{};
      } else {
        virhe_ = "tuntematon valitsin: " + valitsin;
      }
    }
    // The first mistake wins over the standalone test below it.
    if (!virhe_.empty()) return {std::nullopt, virhe_};
    // --dump and --catalogue stand alone: a simulation option beside them is a mistake.
    if (muu && argumentit_.size() != (std::holds_alternative<Vedoskomento>(*muu) ? 2U : 1U))
      return {std::nullopt, "--dump, --catalogue ja --help käytetään yksinään"};
    // With none of the standalone commands, the simulation runs with the defaults of
    // Simulaatioasetukset for every option not given.
    return {muu ? *muu : Komentorivi{simulointi}, {}};
  }

 private:
  // The returned pointer points into the caller's vector. At the end of the arguments it records
  // "<valitsin> tarvitsee arvon" and returns nullptr.
  const std::string* seuraava(const std::string& valitsin) {
    if (i_ < argumentit_.size()) return &argumentit_[i_++];
    virhe_ = valitsin + " tarvitsee arvon";
    return nullptr;
  }

  // A bad value names the allowed range: "--years 0" gives "--years odottaa kokonaislukua
  // 1..30000: 0".
  std::optional<int64_t> arvo(const std::string& valitsin, int64_t alin, int64_t ylin) {
    const std::string* teksti = seuraava(valitsin);
    if (!teksti) return std::nullopt;
    auto n = luku(*teksti, alin, ylin);
    if (!n)
      virhe_ = valitsin + " odottaa kokonaislukua " + std::to_string(alin) + ".." + std::to_string(ylin) + ": " +
               *teksti;
    return n;
  }

  // A reference to the caller's vector, so a Jasennin must not outlive it; jasennaKomentorivi uses
  // only a temporary one.
  const std::vector<std::string>& argumentit_;
  std::size_t i_ = 0;
  std::string virhe_;
};

}  // namespace

Jasennys jasennaKomentorivi(const std::vector<std::string>& argumentit) { return Jasennin{argumentit}.jasenna(); }

}  // namespace ulvera
