#include "core/luettelot.h"

namespace ulvera {

Luettelot rakennaLuettelot() { return Luettelot{}; }

}  // namespace ulvera
