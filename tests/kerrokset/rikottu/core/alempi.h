// SPDX-License-Identifier: GPL-3.0-or-later
// The bottom reaching up into the game flow: the check must refuse this tree.
#pragma once
#include "kulku/ylempi.h"
