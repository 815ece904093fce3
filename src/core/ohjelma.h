// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's name as its windows and messages show it.

#include <string>

namespace ulvera {

// "Ulvera 5": the trimmed program title, used as the title of message boxes.
std::string ohjelmanOtsikko();

// "Ulvera 5 v1.01": the caption of the main and title windows.
std::string ikkunanOtsikko();

}  // namespace ulvera
