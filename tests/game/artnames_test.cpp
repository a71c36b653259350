// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture the main window asks for by name is one the game carries.
#include <gtest/gtest.h>

#include "harness.h"
#include "platform/artcatalog.h"

namespace zv::test {
namespace {

// Splits the key at each '+' and looks up every part on its own, so "a+b" checks "a" and then "b";
// an empty picture is skipped.
void expectKnown(const Picture& p, const std::string& where) {
  if (p.empty()) return;
  size_t start = 0;
  // After the last part, start becomes key.size() + 1, which ends the loop.
  while (start <= p.key.size()) {
    size_t plus = p.key.find('+', start);
    if (plus == std::string::npos) plus = p.key.size();
    const std::string part = p.key.substr(start, plus - start);
    EXPECT_NE(findArt(part), nullptr) << where << " asks for " << part;
    start = plus + 1;
  }
}

TEST(ArtNames, EveryPictureOfTheWindowAndItsImageListsIsCatalogued) {
  Game g;
  ASSERT_TRUE(g.start());
  expectKnown(g.win->form().background, "the window");
  expectKnown(g.win->form().icon, "the window icon");
  for (const auto& c : g.win->form().controls()) expectKnown(c->picture(), c->fullName());
  for (const ImageList* list :
       {&g.win->linepics, &g.win->ImageList1, &g.win->ImageList2, &g.win->imagelistcards}) {
    for (int i = 1; i <= list->count(); ++i) {
      expectKnown(list->image(i), list->name());
      // Here the whole key must be one catalogue entry, because its pixel size is compared with
      // the list's.
      const ArtEntry* e = findArt(list->image(i).key);
      ASSERT_NE(e, nullptr);
      // Of the cards list, only images 1 to 5 must match the list's size.
      if (list != &g.win->imagelistcards || i <= 5) {
        EXPECT_EQ(e->widthPx, list->widthPx()) << list->name() << " " << i;
        EXPECT_EQ(e->heightPx, list->heightPx()) << list->name() << " " << i;
      }
    }
  }
  // Fixed counts keep a shortened list from passing the loop above unchecked.
  EXPECT_EQ(g.win->linepics.count(), 40);
  EXPECT_EQ(g.win->ImageList1.count(), 19);
  EXPECT_EQ(g.win->ImageList2.count(), 28);
  EXPECT_EQ(g.win->imagelistcards.count(), 9);
}

}  // namespace
}  // namespace zv::test
