// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/inicoding.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/utf8.h"

namespace zv::store {

namespace {


// A numeric escape stands for a 16-bit character, and two of them in a row
// for a character beyond the first 65,536 (an emoji, say), as a pair of
// surrogates; the value keeps the character as UTF-8.
class Units {
 public:
  explicit Units(std::string& out) : out_(out) {}
  void add(uint32_t unit) {
    unit &= 0xFFFF;
    if (unit >= 0xDC00 && unit <= 0xDFFF && high_) {
      appendUtf8(out_, 0x10000 + ((high_ - 0xD800) << 10) + (unit - 0xDC00));
      high_ = 0;
      return;
    }
    settle();
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      high_ = unit;
      return;
    }
    // Half a pair says nothing alone.
    appendUtf8(out_, unit >= 0xDC00 && unit <= 0xDFFF ? 0xFFFD : unit);
  }
  // Anything else comes next: a first half still waiting stands alone.
  void settle() {
    if (high_) appendUtf8(out_, 0xFFFD);
    high_ = 0;
  }

 private:
  std::string& out_;
  uint32_t high_ = 0;
};

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The character whose UTF-8 form starts at text[i] and how many bytes that
// form takes; no bytes (and the byte itself) where no whole, shortest form
// of a character starts there.
struct Utf8Char {
  uint32_t cp;
  size_t bytes;
};
Utf8Char utf8At(std::string_view text, size_t i) {
  const auto b = static_cast<unsigned char>(text[i]);
  if (b < 0x80) return {b, 1};
  size_t need = 0;
  uint32_t cp = 0, least = 0;
  if (b >= 0xC2 && b < 0xE0) need = 2, cp = b & 0x1F, least = 0x80;
  else if (b >= 0xE0 && b < 0xF0) need = 3, cp = b & 0x0F, least = 0x800;
  else if (b >= 0xF0 && b < 0xF5) need = 4, cp = b & 0x07, least = 0x10000;
  bool whole = need > 0 && i + need <= text.size();
  for (size_t k = 1; whole && k < need; ++k) {
    const auto c = static_cast<unsigned char>(text[i + k]);
    whole = isContinuation(c);
    cp = (cp << 6) | (c & 0x3F);
  }
  if (!whole || cp < least || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return {b, 0};
  return {cp, need};
}

// A value stored as bytes: each character of its text is one byte, a
// character above 0xFF (or a byte that is not UTF-8) '?', and one beyond
// the first 65,536 two of them, one for each half of its pair.
std::string latin1Of(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const Utf8Char c = utf8At(text, i);
    if (c.bytes == 0) {
      out += '?';  // this byte only; the next is looked at afresh
      ++i;
      continue;
    }
    if (c.cp <= 0xFF)
      out += static_cast<char>(c.cp);
    else
      out += c.cp > 0xFFFF ? "??" : "?";
    i += c.bytes;
  }
  return out;
}

// The escapes of one letter: "\\n" stands for a line feed, and so on; the
// last four stand for themselves.
constexpr char kEscapeLetters[] = "abfnrtv\"?'\\";
constexpr char kEscaped[] = "\a\b\f\n\r\t\v\"?'\\";
constexpr ptrdiff_t kControlEscapes = 7;  // those for control characters

}  // namespace

std::optional<std::string> fromUtf16(std::string_view bytes, bool little) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); i += 2) {
    auto unit = [&](size_t at) -> uint32_t {
      const auto a = static_cast<unsigned char>(bytes[at]);
      const auto b = static_cast<unsigned char>(bytes[at + 1]);
      return little ? (uint32_t{b} << 8 | a) : (uint32_t{a} << 8 | b);
    };
    uint32_t cp = unit(i);
    if (cp >= 0xDC00 && cp <= 0xDFFF) return std::nullopt;
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      if (i + 4 > bytes.size()) return std::nullopt;
      const uint32_t low = unit(i + 2);
      if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
      i += 2;
    }
    appendUtf8(out, cp);
  }
  return out;
}

std::string toUtf16(std::string_view text, bool little) {
  std::string out;
  out.reserve(text.size() * 2);
  auto put = [&](uint32_t u) {
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    out += little ? lo : hi;
    out += little ? hi : lo;
  };
  for (size_t i = 0; i < text.size();) {
    const Utf8Char c = utf8At(text, i);
    if (c.bytes == 0) {
      put(c.cp);
      ++i;
      continue;
    }
    i += c.bytes;
    if (c.cp >= 0x10000) {
      put(0xD800 + ((c.cp - 0x10000) >> 10));
      put(0xDC00 + ((c.cp - 0x10000) & 0x3FF));
    } else {
      put(c.cp);
    }
  }
  return out;
}

std::string decodeValue(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  Units units(out);
  size_t i = 0;
  const size_t n = s.size();
  bool inQuotes = false, quoted = false;
  auto skipBlanks = [&] {
    while (i < n && isBlank(s[i])) ++i;
  };
  skipBlanks();
  // Trailing blanks of an unquoted value are dropped, but not those that an
  // escape or a closing quote put there.
  size_t keep = 0;
  while (i < n) {
    const char c = s[i];
    if (c == '\\') {
      if (++i >= n) break;
      const char e = s[i++];
      if (const char* letter = std::strchr(kEscapeLetters, e); letter && e != '\0') {
        units.settle();
        out += kEscaped[letter - kEscapeLetters];
        keep = out.size();
        continue;
      }
      switch (e) {
        case 'x':
          if (i < n && hexDigit(s[i]) >= 0) {
            uint32_t v = 0;
            while (i < n && hexDigit(s[i]) >= 0) v = ((v << 4) | hexDigit(s[i++])) & 0xFFFF;
            units.add(v);
          }
          break;
        default:
          if (e >= '0' && e <= '7') {
            uint32_t v = static_cast<uint32_t>(e - '0');
            while (i < n && s[i] >= '0' && s[i] <= '7') v = ((v << 3) | (s[i++] - '0')) & 0xFFFF;
            units.add(v);
          }
          // Any other escaped character is dropped, as it always was.
          break;
      }
      keep = out.size();
      continue;
    }
    if (c == '"') {
      ++i;
      quoted = true;
      inQuotes = !inQuotes;
      if (!inQuotes) {
        skipBlanks();
        keep = out.size();
      }
      continue;
    }
    units.settle();
    out += c;
    ++i;
  }
  units.settle();
  if (!quoted)
    while (out.size() > keep && isBlank(out.back())) out.pop_back();
  // A leading "@" marks a typed value; "@@" is a plain "@".
  if (out.size() >= 2 && out[0] == '@') {
    if (out.back() == ')') {
      if (out.starts_with("@ByteArray("))
        return latin1Of(std::string_view(out).substr(11, out.size() - 12));
      if (out.starts_with("@String(")) return out.substr(8, out.size() - 9);
      if (out == "@Invalid()") return {};
    }
    if (out[1] == '@') out.erase(0, 1);
  }
  return out;
}

std::string encodeValue(std::string_view v) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string body;
  body.reserve(v.size() + 2);
  bool quote = !v.empty() && (isBlank(v.front()) || isBlank(v.back()));
  if (!v.empty() && v.front() == '@') body += '@';
  // A numeric escape runs on over every hex digit after it, so a digit that
  // follows one is escaped too.
  bool afterNumeric = false;
  for (const char c : v) {
    const auto u = static_cast<unsigned char>(c);
    if (afterNumeric && hexDigit(c) >= 0) {
      body += "\\x";
      body += kHex[u >> 4];
      body += kHex[u & 15];
      continue;
    }
    afterNumeric = false;
    switch (c) {
      case ';':
      case ',':
      case '=':
      case '#':
        quote = true;
        body += c;
        break;
      case '"':
      case '\\':
        quote = true;
        body += '\\';
        body += c;
        break;
      default:
        if (const char* escaped = u ? std::strchr(kEscaped, c) : nullptr;
            escaped && escaped - kEscaped < kControlEscapes) {
          body += '\\';
          body += kEscapeLetters[escaped - kEscaped];
        } else if (u < 0x20) {
          body += "\\x";
          body += kHex[u >> 4];
          body += kHex[u & 15];
          afterNumeric = true;
        } else {
          body += c;  // bytes from 0x80 on are kept as they are, UTF-8 or not
        }
    }
  }
  if (!quote) return body;
  return '"' + body + '"';
}

}  // namespace zv::store
