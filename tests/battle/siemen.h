// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixed rolls for a test: the first seed whose dice make the condition true; the
// rules then roll exactly what the test names.

#include <cstdint>
#include <functional>

#include "core/noppa.h"

namespace ulvera {

inline uint32_t siemenJolle(const std::function<bool(Noppa&)>& ehto) {
  for (uint32_t s = 1;; ++s) {
    Noppa koe(s);
    if (ehto(koe)) return s;
  }
}

}  // namespace ulvera
