// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eighteen recordings of the game, copied into memory once and played
// from there; a new sound cuts off the one still playing.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace zv {

enum class Snd : uint8_t {
  sndwinbig,
  sndfreespins,
  sndwinmodest,
  sndwinhuge,
  sndwinsmall,
  sndnocredit,
  sndgamblelost,
  sndwintiny,
  sndwingood,
  sndwinfair,
  sndwinlarge,
  sndreelstop,
  sndscatter1,
  sndscatter2,
  sndscatter3,
  sndscatter4,
  sndscatter5,
  sndclick,
};
constexpr int kSoundCount = 18;

struct SoundEntryInfo {
  Snd entry;
  std::string_view name;
  std::string_view resource;
};
// In loading order: resource 101 first, 119 last (there is no 104).
extern const std::array<SoundEntryInfo, kSoundCount> kSoundTable;
std::string_view soundName(Snd s);
// The entry stored under a resource name; false when there is none.
bool soundForResource(std::string_view resource, Snd& out);

class SoundBank {
 public:
  SoundBank(Resources& resources, SoundOutput& output) : resources_(resources), output_(output) {}
  void loadsounds();
  void playsound(Snd s);
  void stopsound();
  bool loaded(Snd s) const { return !buffers_[static_cast<int>(s)].empty(); }

 private:
  Resources& resources_;
  SoundOutput& output_;
  std::array<ResourceBytes, kSoundCount> buffers_;
};

}  // namespace zv
