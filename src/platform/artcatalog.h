// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every picture the game shows, by name, with the size in pixels at which it
// is drawn at scale 1. Each name is an SVG file assets/art/<name>.svg built
// into the binary; the binding renders it once per size and caches it.
#include <string>
#include <vector>

#include "platform/texts.h"

namespace zv {

struct ArtEntry {
  std::string key;
  int widthPx;
  int heightPx;
};

const std::vector<ArtEntry>& artCatalog();
const ArtEntry* findArt(const std::string& key);

// What a picture shows, in words, for pictures that tell something (the
// cards, the banners, the line indicators); empty for decoration. For a
// picture laid over another ("a+b"), the picture underneath. A picture of
// one language ("banner-win-de") says what the English one says, in texts'
// language.
std::string artDescription(const std::string& key, const Texts& texts = SourceTexts());
// The picture of name in texts' language where there is one
// ("btn-bet1-de"); name itself otherwise.
std::string localArt(const std::string& name, const Texts& texts);

}  // namespace zv
