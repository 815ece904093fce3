// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small streaming JSON writer for the simulator's views and summaries. It puts
// in the commas itself and, when asked, indents by two spaces; a list of plain
// values stays on one line, so a record's tables read as rows.
//
//   Json j(true);
//   j.avaaOlio();
//   j.avain("siemen").arvo(1);
//   j.lista("tulokset", tulokset);
//   j.sulje();
//   std::cout << j.teksti();
//
// A misplaced call (a value in an object without its key, a key in a list, a
// close with nothing open, reading an unfinished document) throws std::logic_error.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ulvera {

class Json {
 public:
  explicit Json(bool sisennys = false) : sisennys_(sisennys) {}

  Json& avaaOlio();
  Json& avaaOlio(std::string_view nimi) { return avain(nimi).avaaOlio(); }
  Json& avaaLista();
  Json& avaaLista(std::string_view nimi) { return avain(nimi).avaaLista(); }
  // Closes the innermost open object or list.
  Json& sulje();

  Json& avain(std::string_view nimi);

  // Text must be UTF-8; quotes, backslashes and control characters are escaped.
  Json& arvo(std::string_view teksti);
  Json& arvo(const char* teksti) { return arvo(std::string_view{teksti}); }
  Json& arvo(bool totuus);
  Json& arvo(std::nullptr_t);
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) Json& arvo(T luku) {
    static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(int64_t), "the value must fit in int64_t");
    return kokonaisluku(static_cast<int64_t>(luku));
  }
  // Finite values only (std::invalid_argument otherwise), in the shortest text that
  // reads back as the same value; a float reads back the same as float or as double.
  Json& arvo(double luku);
  Json& arvo(float luku);

  template <typename T>
  Json& kentta(std::string_view nimi, const T& x) {
    return avain(nimi).arvo(x);
  }

  template <std::ranges::input_range R>
  Json& lista(const R& alkiot) {
    avaaLista();
    for (const auto& alkio : alkiot) arvo(alkio);
    return sulje();
  }
  template <std::ranges::input_range R>
  Json& lista(std::string_view nimi, const R& alkiot) {
    return avain(nimi).lista(alkiot);
  }
  // The elements from index `alku` on: the records leave index 0 of many tables unused.
  template <typename T, std::size_t N>
  Json& lista(std::string_view nimi, const std::array<T, N>& alkiot, std::size_t alku) {
    return lista(nimi, std::span<const T>{alkiot}.subspan(alku));
  }
  // A two-dimensional table as a list of rows: rows from `rivista`, columns from `sarakkeesta`.
  template <typename T, std::size_t R, std::size_t S>
  Json& taulu(std::string_view nimi, const std::array<std::array<T, S>, R>& rivit, std::size_t rivista,
              std::size_t sarakkeesta) {
    avaaLista(nimi);
    for (std::size_t r = rivista; r < R; ++r) lista(std::span<const T>{rivit[r]}.subspan(sarakkeesta));
    return sulje();
  }

  // The finished document.
  const std::string& teksti() const;

 private:
  struct Taso {
    bool lista = false;
    int alkioita = 0;
    bool sailioita = false;  // some element is an object or a list
  };

  Json& avaa(char merkki, bool lista);
  void ennenArvoa(bool sailio);
  void uusiRivi(std::size_t syvyys);
  Json& kokonaisluku(int64_t luku);
  Json& valmisArvo(std::string_view teksti);

  bool sisennys_;
  std::string teksti_;
  std::vector<Taso> tasot_;
  bool avainKirjoitettu_ = false;  // a key waits for its value
  bool valmis_ = false;            // the top-level value is complete
};

}  // namespace ulvera
