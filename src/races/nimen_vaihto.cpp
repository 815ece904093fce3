#include "races/nimen_vaihto.h"

#include <optional>
#include <string>

#include "core/lomake.h"
#include "core/ohjelma.h"
#include "core/peli.h"
#include "core/teksti.h"

namespace ulvera {
namespace {

constexpr int nimen_pituus = 20;

// The name to store, or nothing when the player gives none. A character the save
// file cannot hold is never turned into something else behind his back.
std::optional<std::string> kysyNimi(Peli& peli, std::string oletus) {
  const std::string kehote = std::string{"Kirjoita uusi nimi."} + "\n\n" + "(Max. 20 merkkiä.)";
  for (;;) {
    const std::string vastaus = peli.esitys.kysyTeksti(kehote, ohjelmanOtsikko(), oletus, nimen_pituus);
    // Blanks alone would store an invisible name: the same as no answer.
    if (trimmaa(vastaus).empty()) return std::nullopt;
    std::string nimi = katkaise(vastaus, nimen_pituus);
    if (Teksti<nimen_pituus>::voiTallentaa(nimi)) return nimi;
    peli.esitys.naytaViesti("Nimessä on merkki, jota peli ei osaa tallentaa. Kirjoita nimi ilman sitä.");
    oletus = std::move(nimi);
  }
}

}  // namespace

void vaihdaNimi(Peli& peli) {
  Maailma& maailma = peli.maailma;
  if (maailma.nykyjoukkue < 1 || maailma.nykyjoukkue > joukkueita) return;
  Joukkue& joukkue = maailma.joukkueet[maailma.nykyjoukkue];
  if (maailma.nykyglad < 1 || maailma.nykyglad > joukkue.lkm) return;
  Gladiaattori& gladiaattori = joukkue.gladiaattorit[maailma.nykyglad];
  if (gladiaattori.sankari >= 1) {
    peli.esitys.naytaViesti("Sankarien nimet ovat legendoihin kirjoitetut, niitä sinun ei pidä muuttamahan!");
    return;
  }
  const auto nimi = kysyNimi(peli, gladiaattori.nimi.trimmattu());
  if (!nimi) return;
  gladiaattori.nimi.aseta(*nimi);
  naytaLomake(peli, maailma.nykyjoukkue, maailma.nykyglad);
}

}  // namespace ulvera
