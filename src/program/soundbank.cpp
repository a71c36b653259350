// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/soundbank.h"

namespace zv {

// Each row ties an Snd value to its name and to the WAVE resource it loads from. The rows are in
// resource order, not enum order; sndwinhuge (105) comes before sndwinsmall (106) though it is
// declared later.
const std::array<SoundEntryInfo, kSoundCount> kSoundTable = {{
    {Snd::sndwinbig, "sndwinbig", "RESOURCE_ID_101"},
    {Snd::sndfreespins, "sndfreespins", "RESOURCE_ID_102"},
    {Snd::sndwinmodest, "sndwinmodest", "RESOURCE_ID_103"},
    {Snd::sndwinhuge, "sndwinhuge", "RESOURCE_ID_105"},
    {Snd::sndwinsmall, "sndwinsmall", "RESOURCE_ID_106"},
    {Snd::sndnocredit, "sndnocredit", "RESOURCE_ID_107"},
    {Snd::sndgamblelost, "sndgamblelost", "RESOURCE_ID_108"},
    {Snd::sndwintiny, "sndwintiny", "RESOURCE_ID_109"},
    {Snd::sndwingood, "sndwingood", "RESOURCE_ID_110"},
    {Snd::sndwinfair, "sndwinfair", "RESOURCE_ID_111"},
    {Snd::sndwinlarge, "sndwinlarge", "RESOURCE_ID_112"},
    {Snd::sndreelstop, "sndreelstop", "RESOURCE_ID_113"},
    {Snd::sndscatter1, "sndscatter1", "RESOURCE_ID_114"},
    {Snd::sndscatter2, "sndscatter2", "RESOURCE_ID_115"},
    {Snd::sndscatter3, "sndscatter3", "RESOURCE_ID_116"},
    {Snd::sndscatter4, "sndscatter4", "RESOURCE_ID_117"},
    {Snd::sndscatter5, "sndscatter5", "RESOURCE_ID_118"},
    {Snd::sndclick, "sndclick", "RESOURCE_ID_119"},
}};

// A linear search of the table; a value with no row gives an empty view.
std::string_view soundName(Snd s) {
  for (const auto& e : kSoundTable)
    if (e.entry == s) return e.name;
  return {};
}

// out is written only on a match, so it keeps its old value when the call returns false.
bool soundForResource(std::string_view resource, Snd& out) {
  for (const auto& e : kSoundTable)
    if (e.resource == resource) {
      out = e.entry;
      return true;
    }
  return false;
}

// Each buffer is stored at its Snd value's index, not at its table row, so playsound finds it
// whatever order the table is in.
void SoundBank::loadsounds() {
  for (const auto& e : kSoundTable) {
    // A resource that cannot be loaded leaves its entry empty: silence later.
    if (auto bytes = resources_.load("WAVE", e.resource))
      buffers_[static_cast<int>(e.entry)] = std::move(*bytes);
  }
}

// Snd values 0 to 17 index the kSoundCount buffers directly.
void SoundBank::playsound(Snd s) {
  const auto& buffer = buffers_[static_cast<int>(s)];
  // An unloaded sound returns before output_ is touched, so whatever is already playing goes on.
  if (buffer.empty()) return;
  output_.play(buffer.bytes());
}

void SoundBank::stopsound() { output_.stop(); }

}  // namespace zv
