// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys that the main window hands to the rules before its controls see them.

namespace ulvera {

struct Peli;

// Numero1..Numero6 are the digit keys above the letters (the keypad's digits come
// as the keys that share their direction); Poisto is Delete or Backspace.
enum class Nappain {
  Esc, Enter, Vasen, Oikea, Ylos, Alas, Home, End, PageUp, PageDown, Clear, A, P, L,
  Numero1, Numero2, Numero3, Numero4, Numero5, Numero6, Poisto
};

// Returns true when the key was used.
bool nappainPainettu(Peli& peli, Nappain nappain);

}  // namespace ulvera
