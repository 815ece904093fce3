// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window bench's report: for each command the number of inputs, the median
// wait and the longest wait between frames, in milliseconds.

#include <cstdint>
#include <ostream>
#include <vector>

#include "kuvakello.h"

namespace ulvera::penkki {

// The chain of the command that turned the month holds the month's last battle: its
// inputs before the one that brings the month's first results page are "kuukauden
// viimeinen taistelu" (the last blow and the battle's messages), that one and the
// rest "kuukauden loppu".
std::vector<Odotus> nimeaKuukaudenLoppu(std::vector<Odotus> odotukset, int16_t alkukuukausi);

void tulostaRaportti(const std::vector<Odotus>& odotukset, std::ostream& ulos);

// Every input with its wait, in order.
void tulostaLoki(const std::vector<Odotus>& odotukset, std::ostream& ulos);

}  // namespace ulvera::penkki
