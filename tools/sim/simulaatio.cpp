// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulaatio.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "autopilotti.h"
#include "calendar/kuukausi.h"
#include "calendar/sarjataulukko.h"
#include "core/luettelot.h"
#include "core/teksti.h"
#include "kulku/historiatiedosto.h"
#include "kulku/komennot.h"
#include "kulku/maailman_tarkistus.h"
#include "kulku/pelinkulku.h"
#include "kulku/tallennus.h"
#include "kulku/uusi_peli.h"
#include "peli/peli.h"
#include "ui/skriptattu_esitys.h"

namespace ulvera {
namespace {

// More commands than any month needs: a month that takes them is stuck.
constexpr long askelia_kuukaudessa = 200000;

// Indexed by vaikeus - vaikeus_helppo, so the order must follow the difficulty numbers from
// easiest up, as vaikeusnimet does.
constexpr std::array vaikeuskomennot = {Komento::VaikeusHelppo, Komento::VaikeusNormaali, Komento::VaikeusVaikea,
                                        Komento::VaikeusMahdoton};

// "0900-01": the year and the month, so the files sort in the order played.
std::string kuukausitunnus(const Maailma& m) {
  std::array<char, 16> puskuri{};
  std::snprintf(puskuri.data(), puskuri.size(), "%04d-%02d", m.vuosi, m.kuukausi);
  return puskuri.data();
}

// Works on a copy because jarjestaTaulukot reorders the tables, and the live world must stay as it
// is. sarjataulukko is indexed [sija][d], so the champion is place 1 of division 1.
Kausi kaudenTulos(const Maailma& maailma) {
  Maailma m = maailma;
  jarjestaTaulukot(m);
  Kausi kausi;
  kausi.vuosi = m.vuosi;
  for (int16_t d = 1; d <= divisioonia; ++d) {
    for (int16_t sija = 1; sija <= sijoja; ++sija) {
      const int16_t t = m.sarjataulukko[sija][d];
      const Joukkue& j = m.joukkueet[t];
      // The last field is true for a human team, where tietokone == 0.
      kausi.taulukot[d][sija] = {t, j.nimi.trimmattu(), j.sarjavoitot, j.tietokone == 0};
    }
  }
  kausi.mestari = m.sarjataulukko[1][1];
  kausi.mestarin_nimi = m.joukkueet[kausi.mestari].nimi.trimmattu();
  for (int16_t t = 1; t <= joukkueita; ++t) {
    // If several teams had cupmestari == 1, the last one would be kept; if none has it,
    // cupvoittaja keeps the default of Kausi.
    if (m.joukkueet[t].cupmestari != 1) continue;
    kausi.cupvoittaja = t;
    kausi.cupvoittajan_nimi = m.joukkueet[t].nimi.trimmattu();
  }
  return kausi;
}

class Simulaatio {
 public:
  // Members are built in declaration order. esitys_ comes before peli_ and autopilotti_, which
  // take it by reference, and peli_ comes before autopilotti_.
  Simulaatio(const Luettelot& luettelot, const Simulaatioasetukset& asetukset)
      : asetukset_(asetukset), peli_(luettelot, esitys_, asetukset.siemen),
        autopilotti_(peli_, esitys_, asetukset.pelaajia) {
    kytkePelinkulku(peli_);
    peli_.naytto.tekstit_luetaan = false;  // nobody looks at the lists
  }

  Simulaatiotulos aja() {
    if (!aloita()) {
      tulos_.paattyi = "Uutta peliä ei saatu aloitettua.";
      return tulos_;
    }
    // For example, starting in 900 with 2 years gives 902. The January-902 wait point is still
    // checked, because kuukausiAlkoi runs before valmis is tested again.
    viimeinenVuosi_ = static_cast<int>(peli_.maailma.vuosi) + asetukset_.vuosia;
    kuukausiAlkoi();
    long askeleita = 0;
    while (!valmis()) {
      const int16_t kuukausi = peli_.maailma.kuukausi;
      if (!autopilotti_.askel()) {
        tulos_.paattyi = "Mukana ei ole enää yhtään pelaajaa: peli loppui.";
        break;
      }
      // A change of kuukausi marks the next month's first wait point, and the count of stuck steps
      // starts again there.
      if (peli_.maailma.kuukausi != kuukausi) {
        kuukausiAlkoi();
        askeleita = 0;
      } else if (++askeleita > askelia_kuukaudessa) {
        // The message gives the number of the screen the game sat at.
        rike("peli ei etene: ruutu " + std::to_string(static_cast<int>(peli_.vuoro.koodi)));
        break;
      }
    }
    tulos_.taisteluja = autopilotti_.taisteluja();
    tulos_.eroja = autopilotti_.eroja();
    tulos_.tulokkaita = autopilotti_.tulokkaita();
    tulos_.vastaamattomia = esitys_.vastaamattomat;
    tulos_.historia = peli_.historia;
    for (int16_t t = 1; t <= joukkueita; ++t) {
      tulos_.nimet[static_cast<std::size_t>(t)] = peli_.maailma.joukkue(t).nimi.trimmattu();
    }
    return tulos_;
  }

 private:
  bool aloita() { return aloitaAutopilottipeli(peli_, esitys_, asetukset_.pelaajia, asetukset_.vaikeus); }

  bool valmis() const {
    const Maailma& m = peli_.maailma;
    return m.vuosi >= viimeinenVuosi_ && m.kuukausi == 1;
  }

  // The first wait point of a month: the checks, the save and the season's end.
  void kuukausiAlkoi() {
    const Maailma& m = peli_.maailma;
    ++tulos_.kuukausia;
    // The first month has no earlier list, so the check counts every computer team as one already
    // through a payment.
    const Tietokoneet* edelliset = tulos_.kuukausia > 1 ? &tietokoneet_ : nullptr;
    for (const std::string& teksti : tarkistaInvariantit(peli_.luettelot, m, edelliset)) rike(teksti);
    // The list is taken after the check, so next month's check compares against who was the
    // computer this month.
    tietokoneet_ = tietokoneidenJoukkueet(m);
    if (asetukset_.tallennuskansio) tallenna();
    // The season record is taken at December's first wait point. Its battles are those since the
    // previous December's record, or since the start.
    if (m.kuukausi == 12) {
      Kausi kausi = kaudenTulos(m);
      kausi.taisteluja = autopilotti_.taisteluja() - taistelujaKaudenAlussa_;
      taistelujaKaudenAlussa_ = autopilotti_.taisteluja();
      tulos_.kaudet.push_back(std::move(kausi));
    }
    // What the game showed this month is not kept: a long run would hoard it.
    esitys_.tapahtumat.clear();
  }

  // The file just written loads back and writes again byte for byte, and its
  // companion brings back the whole history.
  void tarkistaTallennus(const std::string& polku) {
    const std::optional<Tallennusdata> kuva = lueTallennus(polku);
    const std::optional<Maailma> luettu = kuva ? puraTallennus(peli_.luettelot, *kuva) : std::nullopt;
    // A file that will not open ends the check; there is no world to compare.
    if (!luettu) return rike("tallennusta ei voi avata: " + polku);
    // Re-encoding the decoded world must give the very bytes read, so no field is lost or changed
    // by a save and load.
    if (koodaaTallennus(*luettu) != *kuva) rike("avattu tallennus ei tallennu samana: " + polku);
    const LuettuHistoria historia = lueHistoria(polku, *kuva);
    if (historia.tulos != Historianluku::luettu || historia.historia != peli_.historia) {
      rike("historia ei palaa samana: " + historiapolku(polku));
    }
  }

  // The game's save command takes its file name from esitys_.tiedostot, which is cleared so only
  // this name is offered. Success is recognised only by the game's confirmation text.
  void tallenna() {
    const std::filesystem::path polku =
        std::filesystem::path{*asetukset_.tallennuskansio} / (kuukausitunnus(peli_.maailma) + ".UL5");
    // The path goes through u8string, so a non-ASCII folder name reaches the game as UTF-8 bytes.
    const std::u8string utf8 = polku.u8string();
    const std::string nimi{utf8.begin(), utf8.end()};
    esitys_.tiedostot.clear();
    esitys_.tiedostot.push_back(nimi);
    valikkokomento(peli_, Komento::Tallenna);
    if (peli_.naytto.teksti != "Tilanne on talletettu.") return rike("tallennus epäonnistui: " + polku.string());
    tarkistaTallennus(nimi);
  }

  // Every broken rule is prefixed with the month, as in "0900-01: ...".
  void rike(const std::string& teksti) { tulos_.rikkeet.push_back(kuukausitunnus(peli_.maailma) + ": " + teksti); }

  Simulaatioasetukset asetukset_;
  SkriptattuEsitys esitys_;
  Peli peli_;
  Autopilotti autopilotti_;
  Simulaatiotulos tulos_;
  int viimeinenVuosi_ = 0;
  int taistelujaKaudenAlussa_ = 0;
  Tietokoneet tietokoneet_{};
};

}  // namespace

// Queues the answers the new-game dialogs read, in order: the player count, one name per player,
// and one yes per player. Only after a successful start does it set the difficulty and run the
// first month start.
bool aloitaAutopilottipeli(Peli& peli, SkriptattuEsitys& esitys, int16_t pelaajia, int16_t vaikeus) {
  esitys.tekstit.push_back(std::to_string(pelaajia));
  for (int16_t p = 1; p <= pelaajia; ++p) esitys.tekstit.push_back("Autopilotti " + luku(p));
  for (int16_t p = 1; p <= pelaajia; ++p) esitys.kyllaEi.push_back(true);  // a ready squad
  if (!aloitaUusiPeli(peli)) return false;
  valikkokomento(peli, vaikeuskomennot[static_cast<std::size_t>(vaikeus - vaikeus_helppo)]);
  kuukaudenAlku(peli);
  return true;
}

Simulaatiotulos simuloi(const Luettelot& luettelot, const Simulaatioasetukset& asetukset) {
  return Simulaatio{luettelot, asetukset}.aja();
}

}  // namespace ulvera
