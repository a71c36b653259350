// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/artcatalog.h"

namespace zv {

namespace {
std::string two(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

std::vector<ArtEntry> build() {
  std::vector<ArtEntry> v;
  v.push_back({"background", 643, 441});  // main window client area
  v.push_back({"icon", 64, 64});
  for (int r = 1; r <= 5; ++r) v.push_back({"reel" + std::to_string(r), 100, 2900});
  for (int n : {1, 5, 10, 15, 20}) v.push_back({"btn-play" + std::to_string(n), 87, 40});
  for (int n : {1, 2, 3, 5, 10, 20}) v.push_back({"btn-bet" + std::to_string(n), 87, 40});
  v.push_back({"btn-coins", 91, 40});
  v.push_back({"btn-fastmoney", 145, 21});
  v.push_back({"btn-doubleup", 93, 80});
  v.push_back({"btn-takewin", 141, 40});
  for (int i = 1; i <= 40; ++i) v.push_back({"linepics-" + two(i), 30, 30});
  for (int i = 1; i <= 19; ++i) v.push_back({"imagelist1-" + two(i), 100, 100});
  for (int i = 1; i <= 28; ++i) v.push_back({"imagelist2-" + two(i), 100, 100});
  for (int i = 1; i <= 5; ++i) v.push_back({"cards-" + two(i), 100, 153});
  for (int i = 6; i <= 9; ++i) v.push_back({"cards-" + two(i), 50, 50});
  v.push_back({"gamble-panel", 256, 352});
  v.push_back({"btn-red", 68, 30});
  v.push_back({"btn-black", 68, 30});
  v.push_back({"btn-gambletake", 104, 30});
  v.push_back({"banner-win", 150, 30});
  v.push_back({"banner-lose", 150, 30});
  v.push_back({"paytable", 496, 375});
  // The pay table in the languages the game speaks besides English.
  for (const char* lang : {"de", "fr", "es"}) v.push_back({std::string("paytable-") + lang, 496, 375});
  return v;
}
}  // namespace

const std::vector<ArtEntry>& artCatalog() {
  static const std::vector<ArtEntry> catalog = build();
  return catalog;
}

const ArtEntry* findArt(const std::string& key) {
  for (const auto& e : artCatalog())
    if (e.key == key) return &e;
  return nullptr;
}

std::string artDescription(const std::string& key) {
  const std::string base = key.substr(0, key.find('+'));
  auto numbered = [&](const char* prefix) -> int {
    const std::string p = std::string(prefix) + "-";
    if (base.rfind(p, 0) != 0 || base.size() != p.size() + 2) return 0;
    const char a = base[p.size()], b = base[p.size() + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
    return (a - '0') * 10 + (b - '0');
  };
  static const char* const suits[4] = {"hearts", "clubs", "diamonds", "spades"};
  if (const int i = numbered("cards")) {
    if (i >= 1 && i <= 4) return std::string("ace of ") + suits[i - 1];
    if (i == 5) return "face down";
    if (i >= 6 && i <= 9) return suits[i - 6];
  }
  if (const int i = numbered("linepics")) {
    if (i >= 1 && i <= 20) return "played";
    if (i >= 21 && i <= 40) return "not played";
  }
  if (base == "banner-win") return "WIN";
  if (base == "banner-lose") return "LOSE";
  return {};
}

}  // namespace zv
