// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/machinestate.h"

namespace zv {

namespace {
std::string& separatorStore() {
  static std::string s = ".";
  return s;
}
}  // namespace

void setDecimalSeparator(std::string separator) {
  separatorStore() = separator.empty() ? std::string(".") : std::move(separator);
}

const std::string& decimalSeparator() { return separatorStore(); }

std::string moneytext(int64_t credits) {
  // Whole cents divide exactly into dollars and at most two decimals, so the
  // text is built from integers rather than from a rounded double.
  const bool negative = credits < 0;
  const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(credits) : uint64_t(credits);
  std::string text = "$ ";
  if (negative) text += "-";
  text += std::to_string(magnitude / 100);
  const unsigned cents = static_cast<unsigned>(magnitude % 100);
  if (cents != 0) {
    text += decimalSeparator();
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
  }
  return text;
}

}  // namespace zv
