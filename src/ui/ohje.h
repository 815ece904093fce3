// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The in-game help in Finnish, chapter by chapter.

#include <span>
#include <string_view>

namespace ulvera {

struct Ohjeluku {
  std::string_view otsikko;
  std::string_view teksti;
};

std::span<const Ohjeluku> ohjeluvut();

}  // namespace ulvera
