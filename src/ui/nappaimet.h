#pragma once
// Keys that the main window hands to the rules before its controls see them.

namespace ulvera {

struct Peli;

enum class Nappain { Esc, Enter, Vasen, Oikea, Ylos, Alas, Home, End, PageUp, PageDown, Clear, A, P };

// Returns true when the key was used.
bool nappainPainettu(Peli& peli, Nappain nappain);

}  // namespace ulvera
