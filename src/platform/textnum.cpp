// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textnum.h"

#include <cctype>

namespace zv {

// Trims the blanks, reads an optional sign, the whole digits and then the fraction, and rounds
// half to even using only the first fraction digit and whether any later digit is nonzero: "2.5"
// gives 2, "3.5" gives 4, "2.51" gives 3.
std::optional<int64_t> parseWhole(std::string_view text) {
  size_t i = 0, n = text.size();
  auto blank = [&](size_t k) { return std::isspace(static_cast<unsigned char>(text[k])) != 0; };
  while (i < n && blank(i)) ++i;
  while (n > i && blank(n - 1)) --n;
  // Empty or blank-only text has no number.
  if (i == n) return std::nullopt;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') {
    negative = text[i] == '-';
    ++i;
  }
  // The limit is checked after each digit, so whole stays below 2^54 and whole * 10 never
  // overflows int64.
  constexpr int64_t kLimit = int64_t{1} << 53;  // far beyond any field's range
  int64_t whole = 0;
  size_t digits = 0;
  while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
    whole = whole * 10 + (text[i] - '0');
    if (whole > kLimit) return std::nullopt;
    ++i;
    ++digits;
  }
  // Rounding needs the first fraction digit and whether anything follows it.
  int first = -1;
  bool rest = false;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
      if (first < 0)
        first = text[i] - '0';
      else if (text[i] != '0')
        rest = true;
      ++i;
      ++digits;
    }
  }
  // digits counts both sides of the point, so ".5" and "7." pass while "-" and "." fail. Any
  // character left over, such as a second '.', rejects the whole text.
  if (i != n || digits == 0) return std::nullopt;
  // Rounding works on the magnitude before the sign is applied, so "-2.5" gives -2 and "-3.5"
  // gives -4.
  if (first > 5 || (first == 5 && (rest || whole % 2 == 1))) ++whole;
  return negative ? -whole : whole;
}

std::string numberText(int64_t v) { return std::to_string(v); }

}  // namespace zv
