// SPDX-License-Identifier: GPL-3.0-or-later
#include "races/nimen_vaihto.h"

#include <optional>
#include <string>

#include "core/ohjelma.h"
#include "core/teksti.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/nimikysely.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

// Both the cut length handed to kysyNimi and the limit the prompt states; the prompt writes its 20
// as text, so change the two together.
constexpr int nimen_pituus = 20;

// The name to store, or nothing when the player gives none.
std::optional<std::string> kysyGladiaattorinNimi(Peli& peli, std::string oletus) {
  const std::string kehote = std::string{"Kirjoita uusi nimi."} + "\n\n" + "(Max. 20 merkkiä.)";
  return kysyNimi(peli, kehote, std::move(oletus), nimen_pituus, Tyhjana::Peruu);
}

}  // namespace

void vaihdaNimi(Peli& peli) {
  Maailma& maailma = peli.maailma;
  if (maailma.nykyjoukkue < 1 || maailma.nykyjoukkue > joukkueita) return;
  Joukkue& joukkue = maailma.joukkueet[maailma.nykyjoukkue];
  // Only slots 1..lkm of a team 1..joukkueita can be renamed; anything else returns without
  // asking.
  if (maailma.nykyglad < 1 || maailma.nykyglad > joukkue.lkm) return;
  Gladiaattori& gladiaattori = joukkue.gladiaattorit[maailma.nykyglad];
  // Any sankari value of 1 or more only shows the refusal and leaves the name as it is.
  if (gladiaattori.sankari >= 1) {
    peli.esitys.naytaViesti("Sankarien nimet ovat legendoihin kirjoitetut, niitä sinun ei pidä muuttamahan!");
    return;
  }
  // The current name, trimmed, is the default in the question.
  const auto nimi = kysyGladiaattorinNimi(peli, gladiaattori.nimi.trimmattu());
  if (!nimi) return;
  gladiaattori.nimi.aseta(*nimi);
  // Chooses the sheet's gladiator again so that it shows the new name.
  naytaLomake(peli, maailma.nykyjoukkue, maailma.nykyglad);
}

}  // namespace ulvera
