// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/texts.h"

#include <vector>

namespace zv {

std::string englishThousands(int64_t v) {
  // Negating in unsigned arithmetic lets INT64_MIN give 2^63 without signed overflow.
  const uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  std::string digits = std::to_string(magnitude);
  // Commas go in from the right, three digits at a time, and i > 0 keeps one off the front:
  // "1234567" takes one at 4, then one at 1, and becomes "1,234,567".
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, ",");
  return (v < 0 ? "-" : "") + digits;
}

std::string putCount(std::string_view text, int64_t n, const std::string& grouped) {
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    // substr clamps at the end of the text, so a '%' as the last character compares against a
    // short string and is copied as it stands.
    if (text[i] == '%' && text.substr(i + 1, 2) == "Ln") {
      out += grouped;
      i += 2;
    } else if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += std::to_string(n);
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string SourceTexts::english(const SourceText& text, int64_t n) {
  if (!text.plural) return text.text;
  std::string out = putCount(text.text, n, englishThousands(n));
  // The next search starts where the replacement went, so every "(s)" is settled: n = 1 gives "1
  // coin", and 0 gives "0 coins".
  for (size_t at = out.find("(s)"); at != std::string::npos; at = out.find("(s)", at)) {
    out.replace(at, 3, n == 1 ? "" : "s");
  }
  return out;
}

// No language table stands behind SourceTexts, so every text comes back as its English.
std::string SourceTexts::translate(const SourceText& text, int64_t n) const {
  return english(text, n);
}

std::string fill(std::string_view text, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> a(args);
  std::string out;
  out.reserve(text.size() + 16);
  for (size_t i = 0; i < text.size(); ++i) {
    // Only %1 to %9 are read, as indexes 0 to 8. "%0", or a %k past the last argument, is copied
    // literally, and an inserted argument is never scanned again.
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const size_t k = static_cast<size_t>(text[i + 1] - '1');
      if (k < a.size()) {
        out += a[k];
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace zv
