// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player file's text, from any bytes at all: read as the game reads it,
// written back unchanged when nothing changed, and with changes made only
// the values set change; every value reads back as it was set, and every
// value reads back through its stored form.
//
// A file in UTF-16 is read as the characters it holds and written back as
// UTF-16, so the same holds for it with values that are characters.
//
// Input: one byte (its low three bits: how many values to set; bit 3: then
// save a whole record, as the game does, to the section its high bits
// choose), then for each value a section byte, a key byte, a length byte
// and that many bytes of value; the rest is the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/posix/initext.h"

namespace {

using zv::store::IniText;

constexpr const char* kSections[] = {"player1", "player2", "player3", "player4",
                                     "player5", "player6", "player",  "General"};
constexpr const char* kKeys[] = {"machinepay", "winroll", "reelspeed", "amountinvested", "wager",
                                 "total",      "bank",    "games",     "currentplayer",  "colour"};

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "ini_fuzz: %s\n", what);
  std::abort();
}

struct Write {
  const char* section;
  const char* key;
  std::string value;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view in(reinterpret_cast<const char*>(data), size);
  std::vector<Write> writes;
  if (!in.empty()) {
    const auto first = static_cast<unsigned char>(in[0]);
    in.remove_prefix(1);
    for (int w = 0; w < (first & 7) && in.size() >= 3; ++w) {
      const auto s = static_cast<unsigned char>(in[0]), k = static_cast<unsigned char>(in[1]);
      const size_t len = std::min<size_t>(static_cast<unsigned char>(in[2]), in.size() - 3);
      writes.push_back({kSections[s % std::size(kSections)], kKeys[k % std::size(kKeys)],
                        std::string(in.substr(3, len))});
      in.remove_prefix(3 + len);
    }
    if (first & 8) {
      const char* section = kSections[(first >> 4) % std::size(kSections)];
      for (size_t k = 0; k < 9; ++k)
        writes.push_back({section, kKeys[k], k == 8 ? "Ann" : std::to_string(k)});
    }
  }
  const std::string file(in);
  // A file that claims to be UTF-16 and is not is never written (the store
  // takes it for unreadable); one that is UTF-16 holds characters, so only
  // values that are characters (UTF-8) are set in it.
  if (IniText::isBrokenUtf16(file)) return 0;
  if (file.starts_with("\xff\xfe") || file.starts_with("\xfe\xff"))
    for (Write& w : writes)
      for (char& c : w.value)
        if (static_cast<unsigned char>(c) >= 0x80) c = '?';

  // Any value reads back through the form it is stored in.
  for (const Write& w : writes)
    check(zv::store::decodeValue(zv::store::encodeValue(w.value)) == w.value,
          "a value does not read back through its stored form");
  (void)zv::store::decodeValue(file);

  IniText text(file);
  std::vector<std::pair<std::string, std::string>> probes;
  std::vector<std::optional<std::string>> before;
  for (const char* s : kSections)
    for (const char* k : kKeys) {
      before.push_back(text.get(s, k));
      probes.emplace_back(s, k);
    }
  check(text.image() == file, "an unchanged file is not written back byte for byte");

  for (const Write& w : writes) text.set(w.section, w.key, w.value);
  const std::string image = text.image();
  if (writes.empty()) check(image == file, "no change, yet the file changed");

  IniText again(image);
  for (size_t i = 0; i < probes.size(); ++i) {
    const auto& [s, k] = probes[i];
    const Write* last = nullptr;
    for (const Write& w : writes)
      if (s == w.section && k == w.key) last = &w;
    const std::optional<std::string> now = again.get(s, k);
    if (last)
      check(now == last->value, "a value set does not read back");
    else
      check(now == before[i], "a value not set changed");
  }
  // Written again, the new text stays as it is.
  check(again.image() == image, "the written file does not write back byte for byte");
  return 0;
}
