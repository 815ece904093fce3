// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year end, run by the month start when December is over: final tables and
// kill lists, the best killer's reward, the new year, promotion and relegation,
// ageing and retirements, the new schedule and cup, and the boards' verdicts.

#include <array>
#include <cstdint>
#include <string>

#include "core/vakiot.h"

namespace ulvera {

struct Maailma;
struct Peli;

inline constexpr int16_t viimeinen_vuosi = 30000;

// Divisions of the human teams as the year ends (0 for computer teams), for the
// boards' comments once the new divisions are known.
using Divisioonat = std::array<int16_t, joukkueita + 1>;

// The whole year end, in its order.
void vuodenLoppu(Peli& peli);

// kuukausi 1 and the next year; after 30000 the count starts again from 1.
void kaannaVuosi(Peli& peli);

// Final ranks become places, the standings move morale, one team goes up and one
// down at each division boundary, and sarjapaikat follows.
void nousutJaPudotukset(Peli& peli);

// Every gladiator a year older with a salary for his new age; those past the
// retirement age sell their equipment and leave their teams. The human teams'
// farewells gather on the commentary line.
void ikaannyJaElakoidy(Peli& peli);

// The board's comment on the human team's division, old against new, with its
// change of satisfaction; empty text for a computer team.
std::string johtoportaanKommentti(Maailma& maailma, int16_t joukkue, int16_t vanha_divisioona);

// The comments of every human team, in team order.
void johtoportaidenKommentit(Peli& peli, const Divisioonat& vanhat);

}  // namespace ulvera
