// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one random generator of a game. Every roll of the rules is noppa() or
// arvo_valilta(); a seed makes a whole game reproducible.

#include <cstdint>
#include <random>

namespace ulvera {

class Noppa {
 public:
  explicit Noppa(uint32_t siemen) : generaattori_(siemen) {}

  // Uniform in [0, 1) with 24 bits, the precision of a single-precision value;
  // the value can never reach 1, so no roll can leave its range.
  double r() { return static_cast<double>(generaattori_() >> 8) / 16777216.0; }

  // 1..n; 1 when n <= 0.
  int16_t noppa(int n) {
    if (n <= 0) return 1;
    return static_cast<int16_t>(static_cast<int>(n * r()) + 1);
  }

  // a..b; a when b <= a.
  int16_t arvo_valilta(int a, int b) {
    if (b <= a) return static_cast<int16_t>(a);
    return static_cast<int16_t>(static_cast<int>((b - a + 1) * r()) + a);
  }

  void kylva(uint32_t siemen) { generaattori_.seed(siemen); }

 private:
  std::mt19937 generaattori_;
};

}  // namespace ulvera
