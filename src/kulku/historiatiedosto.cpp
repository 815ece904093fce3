// SPDX-License-Identifier: GPL-3.0-or-later
#include "kulku/historiatiedosto.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "kulku/tiedostot.h"

namespace ulvera {
namespace {

// First line of every history file; puraHistoria rejects a file with any other first line.
constexpr std::string_view otsake = "Ulvera 5 historia 1";
// Second line: this key and the 16 hex digits of tallenteenTunniste, which tie the history to the
// exact bytes of one save.
constexpr std::string_view tunnisteen_avain = "tallenne ";
constexpr std::string_view historian_paate = ".UL5H";
// About six thousand years of play; anything longer is no file of ours.
constexpr std::size_t enimmaispituus = std::size_t{64} << 20;

// Both ends inclusive.
struct Alue {
  int64_t pienin;
  int64_t suurin;
};
constexpr Alue int16_alue{std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()};
constexpr Alue int32_alue{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
constexpr Alue joukkueen_alue{1, joukkueita};
constexpr Alue vuoden_alue{1, 30000};
constexpr Alue divisioonan_alue{1, divisioonia};
constexpr Alue sijan_alue{1, sijoja};

// A line's numbers after its letter: the team first, then the record's fields in
// their order.
constexpr std::array<Alue, 10> kuukauden_kentat = {joukkueen_alue, vuoden_alue, Alue{1, 12}, divisioonan_alue,
                                                   sijan_alue,     int16_alue,  int32_alue,  int16_alue,
                                                   int16_alue,     int32_alue};
// The fields of a year line after the team: mestari is stored as 0 or 1, and cupkierros runs from
// 0 to cup_voitettu.
constexpr std::array<Alue, 8> vuoden_kentat = {
    joukkueen_alue, vuoden_alue, divisioonan_alue,      sijan_alue,
    int16_alue,     Alue{0, 1},  Alue{0, cup_voitettu}, int32_alue};

template <std::size_t N>
using Luvut = std::array<int64_t, N>;

// The order here must match the indices that kuukausikirjaus reads back, with the team at index 0.
Luvut<kuukauden_kentat.size()> luvuiksi(int16_t t, const Kuukausikirjaus& k) {
  return {t,       k.vuosi,        k.kuukausi,        k.divisioona, k.sija, k.sarjavoitot,
          k.rahat, k.tyytyvaisyys, k.gladiaattoreita, k.taitosumma};
}

Luvut<vuoden_kentat.size()> luvuiksi(int16_t t, const Vuosikirjaus& v) {
  return {t, v.vuosi, v.divisioona, v.sija, v.sarjavoitot, v.mestari ? 1 : 0, v.cupkierros, v.kaadot};
}

// The ranges were checked, so every number fits its field.
template <typename T>
T kentta(int64_t luku) {
  return static_cast<T>(luku);
}

// Indices 1..9 only; the team number at index 0 picks the team and is not a field of the record.
Kuukausikirjaus kuukausikirjaus(const Luvut<kuukauden_kentat.size()>& l) {
  return {kentta<int16_t>(l[1]), kentta<int16_t>(l[2]), kentta<int16_t>(l[3]),
          kentta<int16_t>(l[4]), kentta<int16_t>(l[5]), kentta<int32_t>(l[6]),
          kentta<int16_t>(l[7]), kentta<int16_t>(l[8]), kentta<int32_t>(l[9])};
}

Vuosikirjaus vuosikirjaus(const Luvut<vuoden_kentat.size()>& l) {
  return {
      kentta<int16_t>(l[1]), kentta<int16_t>(l[2]), kentta<int16_t>(l[3]), kentta<int16_t>(l[4]), l[5] == 1,
      kentta<int16_t>(l[6]), kentta<int32_t>(l[7])};
}

// "k 3 1 5 ...": the letter, then each number after one blank, and a line feed; lueLuvut reads
// exactly this shape.
template <std::size_t N>
void kirjoitaRivi(std::string& teksti, char kirjain, const Luvut<N>& luvut) {
  teksti += kirjain;
  for (const int64_t luku : luvut) teksti += ' ' + std::to_string(luku);
  teksti += '\n';
}

// Exactly N numbers apart by single blanks, each in its range.
template <std::size_t N>
std::optional<Luvut<N>> lueLuvut(std::string_view rivi, const std::array<Alue, N>& alueet) {
  // Each number must follow exactly one blank, because from_chars takes no leading space or plus
  // sign: for N = 2, " 1 2" passes, while " 1  2" and " 1 2 " fail. A number too large for int64_t
  // is an error, and so is any text after the last one.
  Luvut<N> luvut{};
  const char* kohta = rivi.data();
  const char* loppu = rivi.data() + rivi.size();
  for (std::size_t i = 0; i < N; ++i) {
    if (kohta == loppu || *kohta != ' ') return std::nullopt;
    const auto [jalkeen, virhe] = std::from_chars(kohta + 1, loppu, luvut[i]);
    if (virhe != std::errc{} || luvut[i] < alueet[i].pienin || luvut[i] > alueet[i].suurin)
      return std::nullopt;
    kohta = jalkeen;
  }
  if (kohta != loppu) return std::nullopt;
  return luvut;
}

// An empty line or an unknown letter fails, and one failing line makes puraHistoria reject the
// whole file.
bool lueKirjausrivi(Historia& historia, std::string_view rivi) {
  if (rivi.empty()) return false;
  const std::string_view luvut = rivi.substr(1);
  if (rivi.front() == 'k') {
    const auto l = lueLuvut(luvut, kuukauden_kentat);
    // The team number was range-checked to 1..joukkueita before joukkue() is called with it.
    if (l) historia.joukkue(kentta<int16_t>((*l)[0])).kuukaudet.push_back(kuukausikirjaus(*l));
    return l.has_value();
  }
  if (rivi.front() == 'v') {
    const auto l = lueLuvut(luvut, vuoden_kentat);
    if (l) historia.joukkue(kentta<int16_t>((*l)[0])).vuodet.push_back(vuosikirjaus(*l));
    return l.has_value();
  }
  return false;
}

// Lowercase hex left-padded with zeros to 16 characters: 0xab becomes "00000000000000ab".
std::string tunnisteteksti(std::span<const uint8_t> tallenne) {
  std::array<char, 16> hex{};
  const uint64_t tunniste = tallenteenTunniste(tallenne);
  const auto tulos = std::to_chars(hex.data(), hex.data() + hex.size(), tunniste, 16);
  const std::string luku(hex.data(), tulos.ptr);
  return std::string(hex.size() - luku.size(), '0') + luku;
}

// The next line without its line feed; every line ends in one.
std::optional<std::string_view> seuraavaRivi(std::string_view& teksti) {
  const std::size_t loppu = teksti.find('\n');
  if (loppu == std::string_view::npos) return std::nullopt;
  const std::string_view rivi = teksti.substr(0, loppu);
  teksti.remove_prefix(loppu + 1);
  return rivi;
}

}  // namespace

// The extension ".UL5" in any case is replaced; any other extension stays and gets the suffix
// after it: "peli.ul5" becomes "peli.UL5H" and "peli.txt" becomes "peli.txt.UL5H".
std::string historiapolku(const std::string& tallennuspolku) {
  std::filesystem::path polku = tiedostopolku(tallennuspolku);
  std::string paate = utf8Polku(polku.extension());
  for (char& merkki : paate) merkki = static_cast<char>(std::toupper(static_cast<unsigned char>(merkki)));
  if (paate == ".UL5") polku.replace_extension();
  polku += std::string{historian_paate};
  return utf8Polku(polku);
}

// Each byte is XORed in and then multiplied, wrapping modulo 2^64, so the result depends on the
// order of the bytes as well as their values.
uint64_t tallenteenTunniste(std::span<const uint8_t> tallenne) {
  uint64_t tunniste = 14695981039346656037ULL;
  for (const uint8_t tavu : tallenne) {
    tunniste ^= tavu;
    tunniste *= 1099511628211ULL;
  }
  return tunniste;
}

// Teams are written 1..joukkueita, each with its month lines before its year lines; reading
// appends in file order, so each list keeps its order.
std::string koodaaHistoria(const Historia& historia, std::span<const uint8_t> tallenne) {
  std::string teksti =
      std::string{otsake} + '\n' + std::string{tunnisteen_avain} + tunnisteteksti(tallenne) + '\n';
  for (int16_t t = 1; t <= joukkueita; ++t) {
    for (const Kuukausikirjaus& k : historia.joukkue(t).kuukaudet) kirjoitaRivi(teksti, 'k', luvuiksi(t, k));
    for (const Vuosikirjaus& v : historia.joukkue(t).vuodet) kirjoitaRivi(teksti, 'v', luvuiksi(t, v));
  }
  return teksti;
}

// A missing line gives an empty optional, which compares unequal to the expected header, so a
// truncated header fails too.
std::optional<Historia> puraHistoria(std::string_view teksti, std::span<const uint8_t> tallenne) {
  if (seuraavaRivi(teksti) != otsake) return std::nullopt;
  if (seuraavaRivi(teksti) != std::string{tunnisteen_avain} + tunnisteteksti(tallenne)) return std::nullopt;
  Historia historia;
  // Nothing after the two header lines is a valid, empty history.
  while (!teksti.empty()) {
    const auto rivi = seuraavaRivi(teksti);
    if (!rivi || !lueKirjausrivi(historia, *rivi)) return std::nullopt;
  }
  return historia;
}

bool kirjoitaHistoria(const std::string& tallennuspolku, const Historia& historia,
                      std::span<const uint8_t> tallenne) {
  const std::string teksti = koodaaHistoria(historia, tallenne);
  const std::vector<uint8_t> data(teksti.begin(), teksti.end());
  return kirjoitaTiedosto(historiapolku(tallennuspolku), data);
}

// No file at the path gives the default result; a file that cannot be read, is too long or does
// not parse gives vioittunut.
LuettuHistoria lueHistoria(const std::string& tallennuspolku, std::span<const uint8_t> tallenne) {
  const std::string polku = historiapolku(tallennuspolku);
  std::error_code virhe;
  // symlink_status does not follow links, so a dangling link counts as present and then fails as
  // vioittunut when read.
  if (!std::filesystem::exists(std::filesystem::symlink_status(tiedostopolku(polku), virhe))) return {};
  // Reading one byte past the limit lets an oversized file be told apart from one exactly at the
  // limit.
  const auto data = lueTiedosto(polku, enimmaispituus + 1);
  if (!data || data->size() > enimmaispituus) return {Historianluku::vioittunut, {}};
  auto historia =
      puraHistoria(std::string_view{reinterpret_cast<const char*>(data->data()), data->size()}, tallenne);
  if (!historia) return {Historianluku::vioittunut, {}};
  return {Historianluku::luettu, std::move(*historia)};
}

}  // namespace ulvera
