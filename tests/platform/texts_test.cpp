// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/texts.h"

namespace zv {
namespace {

// The source texts are the game's English: a plural's count put in, its
// "(s)" settled, grouped where the text asks for it.
TEST(SourceTexts, EnglishPluralsAndCounts) {
  struct Case {
    SourceText text;
    int64_t n;
    const char* english;
  };
  const Case cases[] = {
      {ZV_PLURAL("T", "%Ln line(s)"), 1, "1 line"},
      {ZV_PLURAL("T", "%Ln line(s)"), 0, "0 lines"},
      {ZV_PLURAL("T", "%Ln credit(s)"), 12345, "12,345 credits"},
      {ZV_PLURAL("T", "%Ln game(s)"), -1234567, "-1,234,567 games"},
      {ZV_PLURAL("T", "     Freespins Remaining  %n"), 15000, "     Freespins Remaining  15000"},
      {ZV_PLURAL("T", " Drawn again %Ln time(s) before."), 2, " Drawn again 2 times before."},
      // Not a plural: the text as it stands, "(s)" and "%n" alike.
      {ZV_TEXT("T", "file(s) %n"), 1, "file(s) %n"},
  };
  const SourceTexts english;
  for (const Case& c : cases) EXPECT_EQ(english(c.text, c.n), c.english) << c.text.text;
  EXPECT_EQ(englishThousands(INT64_MIN), "-9,223,372,036,854,775,808");
  EXPECT_FALSE(english.number(1000));
  EXPECT_FALSE(english.dateTime(0, DateForm::Full));
}

TEST(SourceTexts, FillPutsArgumentsInOnce) {
  EXPECT_EQ(fill("%1: %2 (try '%1 --help')", {"zv", "bad"}), "zv: bad (try 'zv --help')");
  // An argument is not searched again: a player named "%2" stays "%2".
  EXPECT_EQ(fill("%1 has %2", {"%2", "5"}), "%2 has 5");
  // A place with no argument, and a lone %, stay as they are.
  EXPECT_EQ(fill("%1 and %3 at 5 %", {"a", "b"}), "a and %3 at 5 %");
  EXPECT_EQ(fill("Volume %1 %", {"50"}), "Volume 50 %");
}

}  // namespace
}  // namespace zv
