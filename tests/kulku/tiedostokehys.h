// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh folder of its own for each test, what a folder holds, and a watchdog
// for reads that must never block.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <set>
#include <string>

namespace ulvera {

// Under the system's temporary folder, named after the running test and emptied.
inline std::filesystem::path testinKansio(const std::string& etuliite) {
  const auto* testi = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string nimi = etuliite + "_" + testi->test_suite_name() + "_" + testi->name();
  std::replace(nimi.begin(), nimi.end(), '/', '_');
  const std::filesystem::path kansio = std::filesystem::temp_directory_path() / nimi;
  std::filesystem::remove_all(kansio);
  std::filesystem::create_directories(kansio);
  return kansio;
}

// Every name in the folder, hidden ones too: a temporary file left behind shows.
inline std::set<std::string> nimetKansiossa(const std::filesystem::path& kansio) {
  std::set<std::string> nimet;
  for (const auto& tiedosto : std::filesystem::directory_iterator(kansio)) {
    nimet.insert(tiedosto.path().filename().string());
  }
  return nimet;
}

// Opening and closing a FIFO's writing end lets a reader blocked in open or read return.
inline void vapautaFifo(const std::filesystem::path& polku) {
  const int kuvaaja = ::open(polku.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (kuvaaja >= 0) ::close(kuvaaja);
}

// A watchdog, not a timing: a read still blocked after a generous wait fails the
// test, and the FIFO is then released until the read returns.
template <typename Tulos>
Tulos vahdittu(const std::filesystem::path& polku, std::function<Tulos()> lue) {
  std::future<Tulos> tulos = std::async(std::launch::async, std::move(lue));
  if (tulos.wait_for(std::chrono::seconds{20}) == std::future_status::timeout) {
    ADD_FAILURE() << polku << ": the read blocked";
    while (tulos.wait_for(std::chrono::milliseconds{100}) == std::future_status::timeout) vapautaFifo(polku);
  }
  return tulos.get();
}

}  // namespace ulvera
