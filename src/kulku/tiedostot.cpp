// SPDX-License-Identifier: GPL-3.0-or-later
#include "kulku/tiedostot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <random>
#include <string_view>
#include <utility>

namespace ulvera {
namespace {

namespace fs = std::filesystem;

// Owns one open descriptor and closes it however the function is left.
class Kuvaaja {
 public:
  explicit Kuvaaja(int kuvaaja) : kuvaaja_(kuvaaja) {}
  Kuvaaja(Kuvaaja&& toinen) noexcept : kuvaaja_(std::exchange(toinen.kuvaaja_, -1)) {}
  Kuvaaja(const Kuvaaja&) = delete;
  Kuvaaja& operator=(const Kuvaaja&) = delete;
  Kuvaaja& operator=(Kuvaaja&&) = delete;
  ~Kuvaaja() {
    if (kuvaaja_ >= 0) ::close(kuvaaja_);
  }

  bool auki() const { return kuvaaja_ >= 0; }
  int operator*() const { return kuvaaja_; }
  // A write the disk refused late can show only here.
  bool sulje() { return ::close(std::exchange(kuvaaja_, -1)) == 0; }

 private:
  int kuvaaja_;
};

struct Valiaikainen {
  fs::path polku;
  Kuvaaja kuvaaja;
};

bool onTavallinen(int kuvaaja) {
  struct stat tila {};
  return ::fstat(kuvaaja, &tila) == 0 && S_ISREG(tila.st_mode);
}

// Grows with what it reads, so a generous limit costs nothing for a small file.
std::optional<std::vector<uint8_t>> lueKaikki(int kuvaaja, std::size_t enintaan) {
  std::vector<uint8_t> data;
  std::array<uint8_t, 1 << 16> puskuri{};
  while (data.size() < enintaan) {
    const ssize_t n = ::read(kuvaaja, puskuri.data(), std::min(puskuri.size(), enintaan - data.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    data.insert(data.end(), puskuri.begin(), puskuri.begin() + n);
  }
  return data;
}

bool kirjoitaKaikki(int kuvaaja, std::span<const uint8_t> data) {
  while (!data.empty()) {
    const ssize_t n = ::write(kuvaaja, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data = data.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

// A short name of its own, whatever the target is called, so any name the file
// system takes for the target can be saved.
fs::path valiaikainenNimi(std::mt19937& arpa) {
  constexpr std::string_view merkit = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<std::size_t> valinta(0, merkit.size() - 1);
  std::string nimi = ".ulvera-";
  for (int i = 0; i < 6; ++i) nimi += merkit[valinta(arpa)];
  return nimi;
}

// Only a file this call created is ever written: whatever lies at a name already,
// a file, a folder or a link, just means another name.
std::optional<Valiaikainen> luoValiaikainen(const fs::path& kansio) {
  std::random_device lahde;
  std::mt19937 arpa{lahde()};
  for (int yritys = 0; yritys < 100; ++yritys) {
    fs::path polku = kansio / valiaikainenNimi(arpa);
    const int kuvaaja = ::open(polku.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (kuvaaja >= 0) return Valiaikainen{std::move(polku), Kuvaaja{kuvaaja}};
    if (errno != EEXIST && errno != EINTR) return std::nullopt;
  }
  return std::nullopt;
}

// A file the player made readable to others, or to nobody else, stays so.
bool annaKohteenOikeudet(int kuvaaja, const fs::path& kohde) {
  struct stat tila {};
  if (::stat(kohde.c_str(), &tila) != 0 || !S_ISREG(tila.st_mode)) return true;
  return ::fchmod(kuvaaja, tila.st_mode & 0777) == 0;
}

bool taytaLevylle(Valiaikainen& tiedosto, const fs::path& kohde, std::span<const uint8_t> data) {
  const int kuvaaja = *tiedosto.kuvaaja;
  return annaKohteenOikeudet(kuvaaja, kohde) && kirjoitaKaikki(kuvaaja, data) && ::fsync(kuvaaja) == 0 &&
         tiedosto.kuvaaja.sulje();
}

// The rename itself reaches the disk only with its folder. A file system that
// cannot sync a folder has the new file in place all the same.
void synkronoiKansio(const fs::path& kansio) {
  const Kuvaaja kuvaaja{::open(kansio.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (kuvaaja.auki()) static_cast<void>(::fsync(*kuvaaja));
}

}  // namespace

std::filesystem::path tiedostopolku(const std::string& utf8) {
  return std::filesystem::path{std::u8string{utf8.begin(), utf8.end()}};
}

std::string utf8Polku(const std::filesystem::path& polku) {
  const std::u8string teksti = polku.u8string();
  return std::string{teksti.begin(), teksti.end()};
}

// O_NONBLOCK: opening a FIFO waits for a writer otherwise. What was opened is what
// is checked, so a name swapped after a look cannot slip through.
std::optional<std::vector<uint8_t>> lueTiedosto(const std::string& polku, std::size_t enintaan) {
  const Kuvaaja kuvaaja{::open(tiedostopolku(polku).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (!kuvaaja.auki() || !onTavallinen(*kuvaaja)) return std::nullopt;
  return lueKaikki(*kuvaaja, enintaan);
}

bool kirjoitaTiedosto(const std::string& polku, std::span<const uint8_t> data) {
  const fs::path kohde = tiedostopolku(polku);
  const fs::path kansio = kohde.has_parent_path() ? kohde.parent_path() : fs::path{"."};
  std::optional<Valiaikainen> tiedosto = luoValiaikainen(kansio);
  if (!tiedosto) return false;
  if (!taytaLevylle(*tiedosto, kohde, data) || ::rename(tiedosto->polku.c_str(), kohde.c_str()) != 0) {
    ::unlink(tiedosto->polku.c_str());
    return false;
  }
  synkronoiKansio(kansio);
  return true;
}

// One byte past a save file's length is enough to tell a longer file, however long.
std::optional<Tallennusdata> lueTallennus(const std::string& polku) {
  return lueTiedosto(polku, tallennuksen_koko + 1);
}

bool kirjoitaTallennus(const std::string& polku, const Tallennusdata& data) {
  return kirjoitaTiedosto(polku, data);
}

}  // namespace ulvera
