// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "records/machinestate.h"
#include "platform/checked.h"
#include "platform/textnum.h"

namespace zv {
namespace {

TEST(TextToNumber, StoreRules) {
  struct Case {
    const char* text;
    std::optional<int64_t> int32;
    std::optional<int64_t> int16;
  };
  const Case cases[] = {
      {"1234", 1234, 1234},
      {"-150", -150, -150},
      {"  42 ", 42, 42},
      {"+7", 7, 7},
      {"2.5", 2, 2},      // half to even
      {"3.5", 4, 4},      // half to even
      {"-2.5", -2, -2},
      {"2.51", 3, 3},
      {"2.4999", 2, 2},
      {"0.5", 0, 0},
      {"40000", 40000, std::nullopt},  // outside 16 bits
      {"2147483647", 2147483647, std::nullopt},
      {"2147483648", std::nullopt, std::nullopt},
      {"-2147483648", -2147483647 - 1, std::nullopt},
      {"32767", 32767, 32767},
      {"-32769", -32769, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"   ", std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt},
      {"12abc", std::nullopt, std::nullopt},
      {"1 2", std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt},
      {".", std::nullopt, std::nullopt},
      {"99999999999999999999999", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    auto a = textTo<int32_t>(c.text);
    auto b = textTo<int16_t>(c.text);
    // Widening both the result and nullopt to optional<int64_t> lets one expected column serve
    // both widths, and quoting the text in the message makes leading and trailing spaces visible.
    EXPECT_EQ(a ? std::optional<int64_t>(*a) : std::nullopt, c.int32) << '"' << c.text << '"';
    EXPECT_EQ(b ? std::optional<int64_t>(*b) : std::nullopt, c.int16) << '"' << c.text << '"';
  }
  EXPECT_EQ(numberText(-150), "-150");
  EXPECT_EQ(numberText(0), "0");
}

TEST(CheckedArithmetic, OverflowLeavesTheTargetUnchanged) {
  int16_t a = 32760;
  // 32760 + 8 = 32768 is one past the int16 maximum, so the add fails and a keeps 32760; adding 7
  // instead lands exactly on 32767.
  EXPECT_FALSE(addChecked(a, 8));
  EXPECT_EQ(a, 32760);
  EXPECT_TRUE(addChecked(a, 7));
  EXPECT_EQ(a, 32767);
  int32_t b = -2147483647;
  // -2147483647 - 2 is one below the int32 minimum, so the subtraction is refused and b is
  // untouched.
  EXPECT_FALSE(subChecked(b, 2));
  EXPECT_EQ(b, -2147483647);
  EXPECT_EQ(mulChecked<int16_t>(20, 20), 400);
  // 200 * 200 = 40000 exceeds 32767, so no value comes back rather than a wrapped one.
  EXPECT_FALSE(mulChecked<int16_t>(200, 200).has_value());
}

TEST(MoneyText, DollarsInGeneralFormat) {
  // Amounts are in hundredths, and trailing zero decimals are dropped: 1234 gives "$ 12.34", 1250
  // gives "$ 12.5", 1200 gives "$ 12".
  const std::pair<int64_t, const char*> cases[] = {
      {1234, "$ 12.34"}, {1250, "$ 12.5"}, {1200, "$ 12"},   {5, "$ 0.05"},
      {0, "$ 0"},        {15, "$ 0.15"},   {-150, "$ -1.5"}, {5000000, "$ 50000"},
  };
  for (auto [credits, text] : cases) EXPECT_EQ(moneytext(credits), text) << credits;
  // The separator is a global setting, so it is put back to "." at the end so that later tests see
  // the default.
  setDecimalSeparator(",");
  EXPECT_EQ(moneytext(1234), "$ 12,34");
  // A whole amount has no decimals, so the separator never appears.
  EXPECT_EQ(moneytext(1200), "$ 12");
  setDecimalSeparator(".");
}

}  // namespace
}  // namespace zv
