// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/skriptattu_esitys.h"

#include "core/ohjelma.h"
#include "core/teksti.h"

namespace ulvera {

// Takes the next scripted answer from the front of the queue. An empty queue gives the default
// instead and counts the call in vastaamattomat, so the count shows how many calls found no
// scripted answer.
template <typename T>
T SkriptattuEsitys::seuraava(std::deque<T>& jono, T oletus) {
  if (jono.empty()) {
    ++vastaamattomat;
    return oletus;
  }
  T vastaus = std::move(jono.front());
  jono.pop_front();
  return vastaus;
}

void SkriptattuEsitys::kirjaa(Tapahtuma tapahtuma) {
  // The hook, when it is set, runs before each event is recorded.
  if (ennenDialogia) ennenDialogia();
  tapahtumat.push_back(std::move(tapahtuma));
}

void SkriptattuEsitys::naytaViesti(const std::string& teksti, const std::string& otsikko, Viestikuvake kuvake) {
  kirjaa(
      {Laji::Viesti, teksti, otsikko.empty() ? ohjelmanOtsikko() : otsikko, 0, Oletusvastaus::Kylla, kuvake});
}

bool SkriptattuEsitys::kysy(const std::string& teksti, const std::string& otsikko, Oletusvastaus oletus) {
  kirjaa({Laji::Kysymys, teksti, otsikko.empty() ? ohjelmanOtsikko() : otsikko, 0, oletus});
  // A question with no scripted answer counts as no.
  return seuraava(kyllaEi, false);
}

// The answer stops at the box's limit, as the player's typing would.
std::string SkriptattuEsitys::kysyTeksti(const std::string& kehote, const std::string& otsikko,
                                         const std::string&, std::size_t enintaan) {
  // Unlike kysy, an empty title stays empty here; the limit is recorded with the event.
  kirjaa({Laji::Tekstikysely, kehote, otsikko, enintaan});
  const std::string vastaus = seuraava(tekstit, std::string{});
  // A limit of 0 leaves the answer uncut.
  return enintaan > 0 ? katkaise(vastaus, static_cast<int>(enintaan)) : vastaus;
}

int SkriptattuEsitys::valitse(const std::string& otsikko, const std::array<std::string, 4>& vaihtoehdot,
                              const std::string& viimeinen) {
  std::string rivit;
  for (const auto& v : vaihtoehdot) {
    // Empty options are skipped: options {"A", "", "B", ""} with "Peruuta" last give
    // "A\nB\nPeruuta", where the last line has no newline.
    if (!v.empty()) rivit += v + "\n";
  }
  rivit += viimeinen;
  kirjaa({Laji::Valinta, rivit, otsikko});
  // A choice with no scripted answer gives valinta_peruuta.
  return seuraava(valinnat, valinta_peruuta);
}

void SkriptattuEsitys::naytaSivu(const std::string& teksti, const std::string& otsikko) {
  kirjaa({Laji::Sivu, teksti, otsikko});
}

void SkriptattuEsitys::naytaCup(const Cupnimet& nimet, const std::string& otsikko) {
  // One line a round: the names of its places in order, then the winner.
  std::string rivit;
  const auto kierros = [&rivit](const auto& paikat) {
    // Each name is trimmed and followed by "|", so an empty place still shows as an empty field.
    for (const auto& nimi : paikat) rivit += trimmaa(nimi) + "|";
    rivit += "\n";
  };
  kierros(nimet.cupnimi1);
  kierros(nimet.cupnimi2);
  kierros(nimet.cupnimi3);
  kierros(nimet.cupnimi4);
  rivit += trimmaa(nimet.cupnimi5);
  kirjaa({Laji::Cup, rivit, otsikko});
}

void SkriptattuEsitys::naytaHistoria(const Historianakyma& nakyma) {
  historia = nakyma;
  // The whole view is kept, but only the selected team's name is recorded, so valittu must index
  // an existing team.
  kirjaa({Laji::Historia, nakyma.joukkueet[static_cast<std::size_t>(nakyma.valittu)].nimi, "Historia"});
}

std::optional<std::string> SkriptattuEsitys::avaaTiedosto(const Tiedostokysely& kysely) {
  kirjaa({Laji::Avaus, kysely.suodatin, kysely.otsikko});
  // Opening and saving draw from the same tiedostot queue, so the scripted paths must follow the
  // order of the calls; an empty queue gives no path.
  return seuraava(tiedostot, std::optional<std::string>{});
}

std::optional<std::string> SkriptattuEsitys::tallennaTiedosto(const Tiedostokysely& kysely) {
  kirjaa({Laji::Tallennus, kysely.suodatin, kysely.otsikko});
  return seuraava(tiedostot, std::optional<std::string>{});
}

void SkriptattuEsitys::naytaOhje() { kirjaa({Laji::Ohje, {}, {}}); }

// Only the state is stored; no event is recorded.
void SkriptattuEsitys::odotuskursori(bool paalla) { odotuskursoriPaalla = paalla; }

// Returns the texts of the events of one kind, in the order they were recorded.
std::vector<std::string> SkriptattuEsitys::tekstitLajia(Laji laji) const {
  std::vector<std::string> tulos;
  for (const auto& t : tapahtumat) {
    if (t.laji == laji) tulos.push_back(t.teksti);
  }
  return tulos;
}

}  // namespace ulvera
