// SPDX-License-Identifier: GPL-3.0-or-later
#include "kulku/tallennus_koodaus.h"

#include <bit>

#include "kulku/maailman_tarkistus.h"

namespace ulvera {
namespace {

// Four carriers of five slots hold the recruit pool and two the all-time list; list index i sits
// in carrier (i-1)/5, slot (i-1)%5+1.
constexpr std::size_t poolin_kantajia = 4;
constexpr std::size_t kantajan_paikkoja = 5;
constexpr std::size_t listan_kantajia = 2;
constexpr std::size_t ensimmainen_poolin_tietue = 16;
constexpr std::size_t ensimmainen_listan_tietue = ensimmainen_poolin_tietue + poolin_kantajia;
constexpr std::size_t tilan_tietue = ensimmainen_listan_tietue + listan_kantajia;
// kuukauden_tarjoukset is saved at indexes 1..7 only; index 0 is not stored.
constexpr std::size_t tarjousluokkia = 7;

class Kirjoittaja {
 public:
  explicit Kirjoittaja(uint8_t* kohta) : kohta_(kohta) {}

  // An int16 is written as its uint16 bit pattern, so -1 becomes the bytes FF FF.
  void sana(int16_t arvo) { tavut(static_cast<uint16_t>(arvo), 2); }
  void pitka(int32_t arvo) { tavut(static_cast<uint32_t>(arvo), 4); }
  // A float goes out as its raw 32-bit pattern, so reading it back gives the same bits.
  void liuku(float arvo) { tavut(std::bit_cast<uint32_t>(arvo), 4); }
  template <std::size_t N>
  void teksti(const Teksti<N>& t) {
    // All N bytes of the fixed text go out as they are, with no length or terminator added.
    for (const char merkki : t.tavut()) *kohta_++ = static_cast<uint8_t>(merkki);
  }
  // A 2-D field goes column by column.
  template <std::size_t R, std::size_t S>
  void taulu(const std::array<std::array<int16_t, S>, R>& t) {
    // For a 3x2 array the order is t[0][0], t[1][0], t[2][0], t[0][1], t[1][1], t[2][1];
    // Lukija::taulu reads in the same order.
    for (std::size_t s = 0; s < S; ++s) {
      for (std::size_t r = 0; r < R; ++r) sana(t[r][s]);
    }
  }
  template <std::size_t N>
  void rivi(const std::array<int16_t, N>& t) {
    for (const int16_t arvo : t) sana(arvo);
  }

 private:
  void tavut(uint32_t arvo, int maara) {
    // Byte i takes bits 8i..8i+7, lowest first: 0x1234 is written as 34 then 12.
    for (int i = 0; i < maara; ++i) *kohta_++ = static_cast<uint8_t>(arvo >> (8 * i));
  }
  uint8_t* kohta_;
};

class Lukija {
 public:
  explicit Lukija(const uint8_t* kohta) : kohta_(kohta) {}

  // The 16 bits are cast back to int16_t, so FF FF reads as -1, mirroring sana in Kirjoittaja.
  void sana(int16_t& arvo) { arvo = static_cast<int16_t>(tavut(2)); }
  void pitka(int32_t& arvo) { arvo = static_cast<int32_t>(tavut(4)); }
  void liuku(float& arvo) { arvo = std::bit_cast<float>(tavut(4)); }
  template <std::size_t N>
  void teksti(Teksti<N>& t) {
    for (char& merkki : t.tavut()) merkki = static_cast<char>(*kohta_++);
  }
  template <std::size_t R, std::size_t S>
  void taulu(std::array<std::array<int16_t, S>, R>& t) {
    for (std::size_t s = 0; s < S; ++s) {
      for (std::size_t r = 0; r < R; ++r) sana(t[r][s]);
    }
  }
  template <std::size_t N>
  void rivi(std::array<int16_t, N>& t) {
    for (int16_t& arvo : t) sana(arvo);
  }

 private:
  uint32_t tavut(int maara) {
    uint32_t arvo = 0;
    // Assembles the value lowest byte first, the exact inverse of Kirjoittaja::tavut.
    for (int i = 0; i < maara; ++i) arvo |= static_cast<uint32_t>(*kohta_++) << (8 * i);
    return arvo;
  }
  const uint8_t* kohta_;
};

// One field list for both directions, so writing and reading can never drift apart.
template <typename Kasittelija, typename G>
void gladiaattorinKentat(Kasittelija& k, G& g) {
  // This order is the file layout: moving, adding or removing a line shifts every later offset and
  // makes existing files read wrongly. G is a const gladiator when writing and a mutable one when
  // reading.
  k.sana(g.paikka_x);
  k.sana(g.paikka_y);
  k.sana(g.rotu);
  k.teksti(g.nimi);
  k.taulu(g.kyky);
  k.taulu(g.kokemus);
  k.sana(g.lahiase_laji);
  k.sana(g.lahiase);
  k.sana(g.heittoase_laji);
  k.sana(g.heittoase);
  k.sana(g.panssari);
  k.sana(g.sankari);
  k.sana(g.voima);
  k.sana(g.nopeus);
  k.sana(g.mana);
  k.sana(g.kesto);
  k.sana(g.kesto_nyt);
  k.sana(g.mana_nyt);
  k.taulu(g.loitsut);
  k.taulu(g.vaikutus);
  k.sana(g.loukkaantunut);
  k.sana(g.ika);
  k.sana(g.kaadot);
  k.sana(g.vuoden_kaadot);
  k.sana(g.palkka);
  k.sana(g.valittu);
  k.liuku(g.lajittelu);
  k.sana(g.ammukset);
  k.sana(g.loitsunvastustus);
  k.sana(g.lataamatta);
  k.sana(g.otteluja);
  k.liuku(g.moraali);
}

template <typename Kasittelija, typename J>
void joukkueenKentat(Kasittelija& k, J& j) {
  k.sana(j.tietokone);
  k.teksti(j.nimi);
  k.sana(j.divisioona);
  k.sana(j.sija);
  k.sana(j.sarjavoitot);
  k.sana(j.lkm);
  k.sana(j.varatut);
  k.pitka(j.rahat);
  k.sana(j.tyytyvaisyys);
  // Every slot of gladiaattorit is written in array order, index 0 included.
  for (auto& g : j.gladiaattorit) gladiaattorinKentat(k, g);
  k.rivi(j.sarjatulos);
  k.taulu(j.cup);
  k.sana(j.mestaruudet);
  k.sana(j.cupvoitot);
  k.sana(j.lajittelu);
  k.sana(j.cupmestari);
  k.sana(j.pelaaja);
  k.rivi(j.muodostelma);
  k.rivi(j.tyyppiosuudet);
  k.sana(j.voittoja);
  k.sana(j.tappioita);
}

// Writes from kohde onward; bytes the fields do not reach keep the zeros koodaaTallennus filled
// the buffer with.
void koodaaJoukkue(const Joukkue& joukkue, uint8_t* kohde) {
  Kirjoittaja k{kohde};
  joukkueenKentat(k, joukkue);
}

// Starts from a default Joukkue, and every listed field is then overwritten from the bytes.
Joukkue puraJoukkue(const uint8_t* lahde) {
  Joukkue joukkue;
  Lukija l{lahde};
  joukkueenKentat(l, joukkue);
  return joukkue;
}

// A carrier's meaningless fields are zeros, names included.
Gladiaattori tyhjaKantajanPaikka() {
  Gladiaattori g;
  g.nimi.tavut().fill('\0');
  return g;
}

Joukkue tyhjaKantaja() {
  Joukkue kantaja;
  kantaja.nimi.tavut().fill('\0');
  // Every slot, index 0 included, gets the empty gladiator before listanKantaja fills slots 1..5.
  kantaja.gladiaattorit.fill(tyhjaKantajanPaikka());
  return kantaja;
}

// Carrier c (0-based) of a list holds its entries 5c+1..5c+5 in slots 1..5.
template <std::size_t N>
Joukkue listanKantaja(const std::array<Gladiaattori, N>& lista, std::size_t c) {
  Joukkue kantaja = tyhjaKantaja();
  for (std::size_t p = 1; p <= kantajan_paikkoja; ++p) {
    // For c = 1 this gives entries 6..10 in slots 1..5; list index 0 is never stored.
    const std::size_t i = kantajan_paikkoja * c + p;
    // Entries at or past N leave their slot as the empty carrier made it.
    if (i < N) kantaja.gladiaattorit[p] = lista[i];
  }
  return kantaja;
}

template <std::size_t N>
void puraListanKantaja(const Joukkue& kantaja, std::array<Gladiaattori, N>& lista, std::size_t c) {
  for (std::size_t p = 1; p <= kantajan_paikkoja; ++p) {
    const std::size_t i = kantajan_paikkoja * c + p;
    // Slots whose index reaches N are skipped, so the list entries beyond its size are never
    // written.
    if (i < N) lista[i] = kantaja.gladiaattorit[p];
  }
}

Joukkue tilanKantaja(const Maailma& m) {
  Joukkue kantaja = tyhjaKantaja();
  // The world's state words are carried in fields of gladiator slot 1 that have nothing to do with
  // their meaning; puraTila must read exactly these fields.
  Gladiaattori& g = kantaja.gladiaattorit[1];
  g.lahiase_laji = m.varvays;
  g.lahiase = m.tarjousvuoro;
  g.heittoase_laji = m.tarjouskierros;
  g.heittoase = m.vaikeus;
  g.voima = m.vuosi;
  g.nopeus = m.kuukausi;
  g.mana = m.nykyjoukkue;
  g.kesto = m.nykyglad;
  g.mana_nyt = m.kuukauden_rotu;
  // The seven bid classes ride in row 1 of kyky, columns 1..7.
  for (std::size_t i = 1; i <= tarjousluokkia; ++i) g.kyky[1][i] = m.kuukauden_tarjoukset[i];
  return kantaja;
}

void puraTila(const Joukkue& kantaja, Maailma& m) {
  // Must stay the exact mirror of tilanKantaja, field for field.
  const Gladiaattori& g = kantaja.gladiaattorit[1];
  m.varvays = g.lahiase_laji;
  m.tarjousvuoro = g.lahiase;
  m.tarjouskierros = g.heittoase_laji;
  m.vaikeus = g.heittoase;
  m.vuosi = g.voima;
  m.kuukausi = g.nopeus;
  m.nykyjoukkue = g.mana;
  m.nykyglad = g.kesto;
  m.kuukauden_rotu = g.mana_nyt;
  for (std::size_t i = 1; i <= tarjousluokkia; ++i) m.kuukauden_tarjoukset[i] = g.kyky[1][i];
}

}  // namespace

Tallennusdata koodaaTallennus(const Maailma& maailma) {
  // The buffer starts zeroed, so any byte that no record's fields cover is 0 on disk.
  Tallennusdata data(tallennuksen_koko, 0);
  // Record i begins at byte tietueen_koko * i, e.g. the state record 22 at 3044 * 22 = 66968.
  auto tietue = [&data](std::size_t i) { return data.data() + tietueen_koko * i; };
  // Team t, counted from 1, goes to record t - 1.
  for (std::size_t t = 1; t <= joukkueita; ++t) koodaaJoukkue(maailma.joukkueet[t], tietue(t - 1));
  for (std::size_t c = 0; c < poolin_kantajia; ++c) {
    Joukkue kantaja = listanKantaja(maailma.varvattavat, c);
    // Only the first pool carrier's lkm holds varvattavia; the other carriers keep the empty
    // carrier's count.
    if (c == 0) kantaja.lkm = maailma.varvattavia;
    koodaaJoukkue(kantaja, tietue(ensimmainen_poolin_tietue + c));
  }
  for (std::size_t c = 0; c < listan_kantajia; ++c) {
    koodaaJoukkue(listanKantaja(maailma.kaikkien_aikojen, c), tietue(ensimmainen_listan_tietue + c));
  }
  koodaaJoukkue(tilanKantaja(maailma), tietue(tilan_tietue));
  return data;
}

std::optional<Maailma> puraKentat(std::span<const uint8_t> data) {
  // Only the length is checked here; any field values pass, which is why puraTallennus runs the
  // world check afterwards.
  if (data.size() != tallennuksen_koko) return std::nullopt;
  auto tietue = [&data](std::size_t i) { return puraJoukkue(data.data() + tietueen_koko * i); };
  // A default world, so the parts the file does not hold keep their defaults until the caller
  // rebuilds them.
  Maailma m;
  for (std::size_t t = 1; t <= joukkueita; ++t) m.joukkueet[t] = tietue(t - 1);
  for (std::size_t c = 0; c < poolin_kantajia; ++c) {
    const Joukkue kantaja = tietue(ensimmainen_poolin_tietue + c);
    puraListanKantaja(kantaja, m.varvattavat, c);
    // Reads the pool size back from the same first carrier that koodaaTallennus wrote it to.
    if (c == 0) m.varvattavia = kantaja.lkm;
  }
  for (std::size_t c = 0; c < listan_kantajia; ++c) {
    puraListanKantaja(tietue(ensimmainen_listan_tietue + c), m.kaikkien_aikojen, c);
  }
  puraTila(tietue(tilan_tietue), m);
  return m;
}

std::optional<Maailma> puraTallennus(const Luettelot& luettelot, std::span<const uint8_t> data) {
  std::optional<Maailma> m = puraKentat(data);
  // A wrong length and a world that fails onMahdollinenMaailma both give nullopt, with no reason
  // passed on to the caller.
  if (!m || !onMahdollinenMaailma(luettelot, *m)) return std::nullopt;
  return m;
}

}  // namespace ulvera
