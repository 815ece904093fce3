// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/ammunta.h"

#include <cstdlib>
#include <string>

#include "battle/areena.h"
#include "battle/lahitaistelu.h"
#include "battle/tekoaly.h"
#include "battle/vuorot.h"
#include "core/luettelot.h"
#include "peli/lomakkeen_valinta.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

// The shoot command takes two steps. First, ammu checks that the actor is not in melee and has a
// missile weapon with ammunition left. It then either reloads a crossbow, which spends the turn,
// or switches the screen code to AmpumisKohde and shows the aiming cursor. Next, ammuKohteeseen
// takes the clicked figure, refuses anyone outside the opposing team and any unconscious enemy,
// and otherwise strikes with isku. Every way out of aiming goes through lopetaTahtays, which
// restores the Taistelu code and hides the cursor. The computer's path, tietokoneAmpuu, makes none
// of these checks.
Gladiaattori& toimija(Peli& peli) {
  return peli.maailma.gladiaattori(peli.maailma.nykyjoukkue, peli.maailma.nykyglad);
}

void lopetaTahtays(Peli& peli) {
  peli.vuoro.koodi = Ruutu::Taistelu;
  peli.naytto.tahtayskursori = false;
}

// A reload uses the turn; during a quick round nothing waits and nothing is told.
void lataa(Peli& peli) {
  Gladiaattori& g = toimija(peli);
  g.lataamatta = 0;
  // In a quick round (pikakierros nonzero) the reload still clears lataamatta but shows no comment
  // and waits for no OK.
  if (peli.maailma.taistelu.pikakierros != 0) return;
  naytaKommentti(peli, g.nimi.trimmattu() + " latasi varsijousensa.");
  naytaOk(peli);
}

}  // namespace

bool voiAmpua(Peli& peli, int16_t joukkue, int16_t glad, bool ilmoita) {
  const Gladiaattori& g = peli.maailma.gladiaattori(joukkue, glad);
  const char* syy = nullptr;
  // The weapon is checked before the ammunition, so with neither only the missing weapon is
  // reported; the result is true exactly when no reason was set.
  if (g.heittoase == 0) {
    syy = "Ei ole heittoasetta.";
  } else if (g.ammukset <= 0) {
    syy = "Ammukset ovat loppuneet.";
  }
  if (syy != nullptr && ilmoita) peli.esitys.naytaViesti(syy);
  return syy == nullptr;
}

bool lahitaistelussa(const Maailma& maailma, int16_t joukkue, int16_t glad) {
  const int16_t vihollinen = vastapuoli(maailma, joukkue);
  if (vihollinen < 1) return false;
  const Gladiaattori& g =
      maailma.joukkueet[static_cast<std::size_t>(joukkue)].gladiaattorit[static_cast<std::size_t>(glad)];
  const Joukkue& v = maailma.joukkueet[static_cast<std::size_t>(vihollinen)];
  for (int16_t s = 1; s <= v.lkm; ++s) {
    const Gladiaattori& e = v.gladiaattorit[static_cast<std::size_t>(s)];
    // Chebyshev distance at most 1: an actor at (3,4) and an enemy at (4,5) differ by 1 and 1,
    // which counts as melee.
    if (e.valittu == 1 && e.kesto_nyt > 0 && std::abs(e.paikka_x - g.paikka_x) <= 1 &&
        std::abs(e.paikka_y - g.paikka_y) <= 1) {
      return true;
    }
  }
  return false;
}

void ammu(Peli& peli) {
  Maailma& m = peli.maailma;
  // While a target is already being chosen, repeating the command only repeats the prompt.
  if (valitaanKohdetta(peli.vuoro.koodi)) return peli.esitys.naytaViesti(ampumiskehote);
  if (lahitaistelussa(m, m.nykyjoukkue, m.nykyglad)) {
    return peli.esitys.naytaViesti(toimija(peli).nimi.trimmattu() +
                                   " on vihollisen kanssa lähitaistelussa, eikä siksi voi ampua jousella.");
  }
  if (!voiAmpua(peli, m.nykyjoukkue, m.nykyglad, true)) return;
  // Any nonzero lataamatta sends the turn to reloading instead of aiming.
  if (toimija(peli).lataamatta != 0) return lataa(peli);
  peli.vuoro.koodi = Ruutu::AmpumisKohde;
  naytaKommentti(peli, ampumiskehote);
  peli.naytto.tahtayskursori = true;
}

void ammuKohteeseen(Peli& peli, int f) {
  Maailma& m = peli.maailma;
  if (peli.vuoro.koodi != Ruutu::AmpumisKohde) return;
  int16_t t = 0;
  int16_t s = 0;
  // A click on an empty figure place is ignored and aiming continues.
  if (!hahmonGladiaattori(m, f, t, s)) return;
  const std::string nimi = toimija(peli).nimi.trimmattu();
  // Any team other than the opponent is the actor's own; the actor's own slot gets the self-shot
  // refusal, and both refusals end aiming without using the turn.
  if (t != m.vastustaja) {
    lopetaTahtays(peli);
    return naytaKommentti(peli,
                          nimi + (s == m.nykyglad ? " ei voi eikä halua ampua itseään."
                                                  : " kieltäytyy jyrkästi ampumasta joukkuetoveriaan."));
  }
  if (peli.maailma.gladiaattori(t, s).kesto_nyt < 1) {
    lopetaTahtays(peli);
    return naytaKommentti(peli, "Gladiaattorien Liiton säännöt kieltävät tajuttomien ampumisen.");
  }
  isku(peli, isku_ammus, t, s);
  lopetaTahtays(peli);
  naytaLomake(peli, m.nykyjoukkue, m.nykyglad);
}

void tietokoneAmpuu(Peli& peli) {
  // Only lataamatta equal to 1 triggers the reload here; otherwise the enemy chosen by ammuttava
  // is shot at once.
  if (toimija(peli).lataamatta == 1) return lataa(peli);
  isku(peli, isku_ammus, peli.maailma.vastustaja, ammuttava(peli, ammuttava_ammus));
}

}  // namespace ulvera
