// SPDX-License-Identifier: GPL-3.0-or-later
#include "kulku/tallennus.h"

#include "calendar/cup_polku.h"
#include "calendar/historian_kirjaus.h"
#include "calendar/kaupunki.h"
#include "calendar/ottelupaiva.h"
#include "calendar/pelaajat.h"
#include "calendar/sarja.h"
#include "core/kaikkien_aikojen.h"
#include "kulku/historiatiedosto.h"
#include "kulku/komennot.h"
#include "peli/otsikkorivi.h"
#include "peli/peli.h"

namespace ulvera {
namespace {

// Dialog filter as description|pattern, given together with paate to both the save and the open
// dialog.
constexpr const char* suodatin = "Ulvera 5 tallennustiedosto (*.UL5)|*.UL5";
constexpr const char* paate = "UL5";
constexpr const char* historia_jai_tallentamatta =
    "Tilanne on talletettu, mutta sen historiaa ei voitu tallentaa.";

// Runs before peli.maailma has been touched, so only the wait cursor is reset and the player told;
// the running game stays as it was.
void avausEpaonnistui(Peli& peli) {
  peli.esitys.odotuskursori(false);
  peli.esitys.naytaViesti("Tiedoston avauksessa tapahtui virhe!");
  naytaKommentti(peli, "Tilannetta ei avattu.");
}

// The file keeps only what cannot be worked out again.
void rakennaJohdetut(Maailma& m) {
  // A loaded world is always a running game; the all-time list, division places, match schedule
  // and cup bracket are then rebuilt from the stored teams.
  m.kaynnissa = true;
  paivitaKaikkienAikojen(m);
  rakennaSarjapaikat(m);
  rakennaOtteluohjelma(m);
  palautaCupkaavio(m);
}

// A loaded game opens in the city of the current team; an auction waits there for
// the team whose turn it is, as it was saved.
void naytaAvattuPeli(Peli& peli) {
  const Maailma& m = peli.maailma;
  vapautaLukitus(peli);
  naytaKaupunki(peli);
  lepotila(peli);
  peli.esitys.odotuskursori(false);
  naytaKommentti(peli, "Tilanne on avattu.");
  naytaOtsikossa(peli, m.nykyjoukkue);
  paivitaPelaajavalikko(peli);
  paivitaVaikeusvalikko(peli.naytto, peli.maailma.vaikeus);
}

}  // namespace

bool voiTallentaa(const Peli& peli) {
  const Maailma& m = peli.maailma;
  return m.kaynnissa && !ottelutKaynnissa(peli) && m.kuukausi >= 1 && m.kuukausi <= 12;
}

Tallennustulos tallennaPolkuun(Peli& peli, const std::string& polku) {
  // Both calls change peli.maailma itself before encoding: the all-time list is brought up to date
  // and the bracket is copied into the teams' cup fields, so the file holds what the game shows.
  paivitaKaikkienAikojen(peli.maailma);
  tallennaCuppolku(peli.maailma);
  const Tallennusdata data = koodaaTallennus(peli.maailma);
  // A failed main write returns before the history file, so no companion is written beside a save
  // that failed; a failed history write still counts as a save.
  if (!kirjoitaTallennus(polku, data)) return Tallennustulos::epaonnistui;
  return kirjoitaHistoria(polku, peli.historia, data) ? Tallennustulos::tallennettu
                                                      : Tallennustulos::ilman_historiaa;
}

Tallennusdata tallennuskuva(const Maailma& maailma) {
  // Works on a copy so that comparing with the last save never changes the running world; the same
  // two preparation steps as tallennaPolkuun make the bytes equal to what a save would write.
  Maailma kopio = maailma;
  paivitaKaikkienAikojen(kopio);
  tallennaCuppolku(kopio);
  return koodaaTallennus(kopio);
}

void merkitseTallennetuksi(Peli& peli) { peli.tallennettu = tallennuskuva(peli.maailma); }

bool tallentamattomiaMuutoksia(const Peli& peli) {
  // Without any snapshot a running game counts as changed; otherwise the whole encoded file is
  // compared byte by byte, so a change to any saved field counts, and a game that is not running
  // never does.
  return peli.maailma.kaynnissa && (!peli.tallennettu || *peli.tallennettu != tallennuskuva(peli.maailma));
}

// The file's derived parts are brought up to date only once a file was named, so a
// cancelled dialog leaves the game exactly as it was.
void tallenna(Peli& peli) {
  if (!voiTallentaa(peli)) return;
  const auto polku = peli.esitys.tallennaTiedosto({"Tallenna nimellä...", paate, suodatin});
  if (!polku) return naytaKommentti(peli, "Tilannetta ei talletettu.");
  peli.esitys.odotuskursori(true);
  const Tallennustulos tulos = tallennaPolkuun(peli, *polku);
  peli.esitys.odotuskursori(false);
  // ilman_historiaa still marks the game saved, because the .UL5 file itself was written.
  if (tulos != Tallennustulos::epaonnistui) {
    merkitseTallennetuksi(peli);
    return naytaKommentti(
        peli, tulos == Tallennustulos::tallennettu ? "Tilanne on talletettu." : historia_jai_tallentamatta);
  }
  peli.esitys.naytaViesti("Tiedoston tallennuksessa tapahtui virhe!");
  naytaKommentti(peli, "Tilannetta ei talletettu.");
}

bool avaa(Peli& peli) {
  // Refused before the dialog opens, so no file is even asked for while matches run.
  if (ottelutKaynnissa(peli)) return false;
  const auto polku = peli.esitys.avaaTiedosto({"Avaa tilanne", paate, suodatin});
  if (!polku) {
    naytaKommentti(peli, "Tilannetta ei avattu.");
    return false;
  }
  return avaaPolusta(peli, *polku);
}

bool avaaPolusta(Peli& peli, const std::string& polku) {
  if (ottelutKaynnissa(peli)) return false;
  peli.esitys.odotuskursori(true);
  const auto data = lueTallennus(polku);
  // A read failure and a world that fails the check both end here, and since the new world is
  // built apart in uusi, peli.maailma is untouched either way.
  auto uusi = data ? puraTallennus(peli.luettelot, *data) : std::nullopt;
  if (!uusi) {
    avausEpaonnistui(peli);
    return false;
  }
  // The derived tables are rebuilt on the new world before it replaces the running one.
  rakennaJohdetut(*uusi);
  peli.maailma = std::move(*uusi);
  // The history is read against the save's own data, so a companion that does not belong to this
  // save is not taken as its history.
  LuettuHistoria historia = lueHistoria(polku, *data);
  peli.historia = std::move(historia.historia);
  // Without a history that was read, it starts with an entry for the loaded month.
  if (historia.tulos != Historianluku::luettu) kirjaaKuukausi(peli.historia, peli.maailma);
  peli.naytto.unohdaKatselu();
  naytaAvattuPeli(peli);
  if (historia.tulos == Historianluku::vioittunut) {
    naytaKommentti(peli, "Historiatiedosto oli vioittunut, joten historia alkaa tästä kuukaudesta.");
  }
  // Marked saved last, so a freshly loaded game reports no unsaved changes until something
  // changes.
  merkitseTallennetuksi(peli);
  return true;
}

}  // namespace ulvera
