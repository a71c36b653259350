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
  // The pictures with words on them, once more in each language the game
  // speaks besides English: "btn-bet1-de".
  const size_t english = v.size();
  for (const char* lang : {"de", "fr", "es"})
    for (size_t i = 0; i < english; ++i) {
      const std::string& k = v[i].key;
      if (k == "background" || k == "paytable" || k.rfind("btn-", 0) == 0 ||
          k.rfind("banner-", 0) == 0)
        v.push_back({k + "-" + lang, v[i].widthPx, v[i].heightPx});
    }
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

std::string localArt(const std::string& name, const Texts& texts) {
  const std::string own = name + "-" + texts.language();
  return findArt(own) ? own : name;
}

std::string artDescription(const std::string& key, const Texts& texts) {
  std::string base = key.substr(0, key.find('+'));
  // A picture of one language: the English picture's name before "-de".
  if (const size_t dash = base.rfind('-');
      dash != std::string::npos && base.size() - dash == 3 && base[dash + 1] >= 'a' &&
      base[dash + 1] <= 'z' && base[dash + 2] >= 'a' && base[dash + 2] <= 'z' &&
      findArt(base.substr(0, dash)))
    base.resize(dash);
  auto numbered = [&](const char* prefix) -> int {
    const std::string p = std::string(prefix) + "-";
    if (base.rfind(p, 0) != 0 || base.size() != p.size() + 2) return 0;
    const char a = base[p.size()], b = base[p.size() + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
    return (a - '0') * 10 + (b - '0');
  };
  // The same names as the gamble's texts give the suits.
  static constexpr SourceText suits[4] = {
      ZV_TEXT3("Cards", "hearts", "card suit"), ZV_TEXT3("Cards", "clubs", "card suit"),
      ZV_TEXT3("Cards", "diamonds", "card suit"), ZV_TEXT3("Cards", "spades", "card suit")};
  if (const int i = numbered("cards")) {
    //: What a screen reader says of the card drawn in the gamble; %1 is its
    //: suit in small letters.
    if (i >= 1 && i <= 4) return fill(texts(ZV_TEXT("Cards", "ace of %1")), {texts(suits[i - 1])});
    //: The card of the gamble before it is drawn.
    if (i == 5) return texts(ZV_TEXT("Cards", "face down"));
    if (i >= 6 && i <= 9) return texts(suits[i - 6]);
  }
  if (const int i = numbered("linepics")) {
    //: A payline's marker at the side of the reels: the line is played or not.
    if (i >= 1 && i <= 20) return texts(ZV_TEXT("ScreenReader", "played"));
    if (i >= 21 && i <= 40) return texts(ZV_TEXT("ScreenReader", "not played"));
  }
  //: The banner that slides down the gamble panel after a guess.
  if (base == "banner-win") return texts(ZV_TEXT3("Gamble", "WIN", "banner"));
  if (base == "banner-lose") return texts(ZV_TEXT3("Gamble", "LOSE", "banner"));
  return {};
}

}  // namespace zv
