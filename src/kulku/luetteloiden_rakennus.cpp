// SPDX-License-Identifier: GPL-3.0-or-later
#include "kulku/luetteloiden_rakennus.h"

#include "economy/varusteet.h"
#include "magic/loitsukirja.h"
#include "races/nimet.h"
#include "races/rodut.h"
#include "races/sankarit.h"

namespace ulvera {

Luettelot rakennaLuettelot() {
  Luettelot luettelot;
  alustaVarusteet(luettelot.aseet, luettelot.panssarit);
  luettelot.nimilistat = alustaNimet();
  luettelot.rodut = alustaRodut();
  // The race order is worked out from the races already built, so the races must be set up before
  // this line.
  luettelot.rotujarjestys = rotujenJarjestys(luettelot.rodut);
  luettelot.sankarit = alustaSankarit();
  luettelot.loitsukirja = alustaLoitsut();
  // Each catalogue is built into a fresh Luettelot, which is returned by value.
  return luettelot;
}

}  // namespace ulvera
