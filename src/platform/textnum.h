// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one conversion between stored text and numbers.
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// Reads the whole text as a decimal number: optional sign, digits, an
// optional fraction after '.', surrounding blanks allowed. The fraction goes
// to the nearest integer, a half to the even one. Empty when the text is not
// such a number or the magnitude is absurd.
std::optional<int64_t> parseWhole(std::string_view text);

// parseWhole, then the field's range: a number outside it does not convert.
template <std::integral T>
std::optional<T> textTo(std::string_view text) {
  auto v = parseWhole(text);
  if (!v || *v < std::numeric_limits<T>::min() || *v > std::numeric_limits<T>::max())
    return std::nullopt;
  return static_cast<T>(*v);
}

// Plain decimal form: optional '-', digits, no separators.
std::string numberText(int64_t v);

}  // namespace zv
