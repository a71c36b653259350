// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record store round trip, from any player file at all: a record saved
// through the store into a file on disk, as the game saves it (its writer
// thread making the new file), loads back as the same record; the file's
// other values stay as they read before; saved again unchanged, the file
// stays byte for byte.
//
// Input: two bytes (the slot, and the seed of the record's values), then
// the file.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "platform/posix/filestore.h"
#include "records/books.h"
#include "records/playerstore.h"

namespace {

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "recordstore_fuzz: %s\n", what);
  std::abort();
}

std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

const std::string& folder() {
  static const std::string dir = [] {
    std::string t = "/tmp/zv-recordstore-fuzz-XXXXXX";
    return std::string(::mkdtemp(t.data()));
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int slot = data[0] % 6 + 1;
  std::mt19937 rng(data[1]);
  const std::string file(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::string path = folder() + "/sad.ini";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << file;

  zv::Books books;
  zv::MachineTotals& t = books.recordForTests();
  t.playerslot = std::to_string(slot);
  t.machinepay = static_cast<int16_t>(rng() % 5);
  t.winroll = static_cast<int16_t>(rng() % 2);
  t.reelspeed = static_cast<int16_t>(rng() % 11);
  t.amountinvested = static_cast<int32_t>(rng());
  t.wager = static_cast<int32_t>(rng());
  t.total = static_cast<int32_t>(rng());
  t.bank = static_cast<int32_t>(rng());
  t.games = static_cast<int32_t>(rng());
  t.currentplayer = std::string(rng() % 13, static_cast<char>('a' + rng() % 26));
  const zv::MachineTotals saved = t;

  std::string other;  // another slot's name, as read before the save
  const std::string otherSection = "player" + std::to_string(slot % 6 + 1);
  {
    zv::store::IniFileStore store(folder(), false);
    const auto before = store.read("sad", otherSection, "currentplayer");
    other = before.value_or("<unreadable>");
    store.writeInBackground(nullptr);
    zv::PlayerStore records(store, books);
    records.saveInBackground([&] {
      store.flush();
      store.drain();
      return std::optional<std::string>();
    });
    records.SaveAtEnd();
    if (!before) {
      // A file that cannot be read is never written.
      check(slurp(path) == file, "a file that could not be read was written");
      return 0;
    }
  }
  const std::string written = slurp(path);
  {
    zv::store::IniFileStore store(folder(), false);
    zv::Books back;
    zv::PlayerStore records(store, back);
    records.LoadPlayerRecordSelection(slot);
    const zv::MachineTotals& r = back.totals();
    check(r.machinepay == saved.machinepay && r.winroll == saved.winroll &&
              r.reelspeed == saved.reelspeed && r.amountinvested == saved.amountinvested &&
              r.wager == saved.wager && r.total == saved.total && r.bank == saved.bank &&
              r.games == saved.games && r.currentplayer == saved.currentplayer,
          "the record saved does not load back");
    check(store.read("sad", otherSection, "currentplayer").value_or("<unreadable>") == other,
          "another slot changed");
    records.SavePlayerRecord();
  }
  check(slurp(path) == written, "saved again unchanged, the file changed");
  return 0;
}
