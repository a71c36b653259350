// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checked arithmetic on the game's fixed-width fields. A result that does not
// fit the field is not stored: the target keeps its value and the step is
// skipped, which is how every handler treats an overflow.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

namespace zv {

template <std::integral T>
constexpr bool fits(int64_t v) {
  return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
}

// target = v when v fits T; returns whether it was stored.
template <std::integral T>
constexpr bool setChecked(T& target, int64_t v) {
  if (!fits<T>(v)) return false;
  target = static_cast<T>(v);
  return true;
}

template <std::integral T>
constexpr bool addChecked(T& target, int64_t v) {
  return setChecked(target, static_cast<int64_t>(target) + v);
}

template <std::integral T>
constexpr bool subChecked(T& target, int64_t v) {
  return setChecked(target, static_cast<int64_t>(target) - v);
}

// A product in the width T, empty when it overflows T.
template <std::integral T>
constexpr std::optional<T> mulChecked(int64_t a, int64_t b) {
  const int64_t p = a * b;  // operands are at most 32-bit wide, so no 64-bit overflow
  if (!fits<T>(p)) return std::nullopt;
  return static_cast<T>(p);
}

}  // namespace zv

namespace zv {

// One change of several fields that belong together (a credit and its
// total): every field moves by its amount, or none moves when one of them
// would not fit. Returns whether the change was booked.
struct Booking {
  int32_t* field;
  int64_t amount;
};
inline bool bookTogether(std::initializer_list<Booking> changes) {
  for (const Booking& b : changes)
    if (!fits<int32_t>(int64_t{*b.field} + b.amount)) return false;
  for (const Booking& b : changes) *b.field = static_cast<int32_t>(*b.field + b.amount);
  return true;
}

}  // namespace zv
