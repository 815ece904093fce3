// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up builds every catalogue once.

#include "core/luettelot.h"

namespace ulvera {

// Builds every catalogue in the start-up order.
Luettelot rakennaLuettelot();

}  // namespace ulvera
