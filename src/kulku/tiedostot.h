// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files on disk, read and written so that no name can hurt the game. Only a regular
// file is read, and at once: a FIFO, a device, a socket or a folder of that name is
// refused without waiting. A write fills a fresh file of our own beside the target,
// puts it on the disk and only then renames it over the target.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kulku/tallennus_koodaus.h"

namespace ulvera {

// At most `enintaan` bytes from the start of a regular file; nothing when the name
// is no regular file or it cannot be read.
std::optional<std::vector<uint8_t>> lueTiedosto(const std::string& polku, std::size_t enintaan);

// Makes the bytes the target's whole content. An existing target keeps its
// permission bits; a new one gets 0666 less the umask. False when anything failed,
// and then the target is as it was and the temporary file is gone.
bool kirjoitaTiedosto(const std::string& polku, std::span<const uint8_t> data);

// The file's whole content, one byte past a save's length at most; nothing when it
// cannot be read.
std::optional<Tallennusdata> lueTallennus(const std::string& polku);

// kirjoitaTiedosto for a save: true on success.
bool kirjoitaTallennus(const std::string& polku, const Tallennusdata& data);

// A UTF-8 path as the file system takes it, and back.
std::filesystem::path tiedostopolku(const std::string& utf8);
std::string utf8Polku(const std::filesystem::path& polku);

}  // namespace ulvera
