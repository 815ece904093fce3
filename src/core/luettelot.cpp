// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/luettelot.h"

namespace ulvera {

// rotujarjestys is derived from rodut, so the races must be filled before it.
Luettelot rakennaLuettelot() {
  Luettelot luettelot;
  alustaVarusteet(luettelot.aseet, luettelot.panssarit);
  luettelot.nimilistat = alustaNimet();
  luettelot.rodut = alustaRodut();
  luettelot.rotujarjestys = rotujenJarjestys(luettelot.rodut);
  luettelot.sankarit = alustaSankarit();
  luettelot.loitsukirja = alustaLoitsut();
  return luettelot;
}

}  // namespace ulvera
