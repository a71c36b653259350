// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/initext.h"

#include <algorithm>
#include <cstring>

#include "platform/utf8.h"

namespace zv::store {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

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

// A value stored as bytes: each character of its text is one byte, a
// character above 0xFF (or a byte that is not UTF-8) '?', and one beyond
// the first 65,536 two of them, one for each half of its pair.
std::string latin1Of(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      out += static_cast<char>(b);
      ++i;
      continue;
    }
    size_t need = 0;
    uint32_t cp = 0, least = 0;
    if (b >= 0xC2 && b < 0xE0) {
      need = 2, cp = b & 0x1F, least = 0x80;
    } else if (b >= 0xE0 && b < 0xF0) {
      need = 3, cp = b & 0x0F, least = 0x800;
    } else if (b >= 0xF0 && b < 0xF5) {
      need = 4, cp = b & 0x07, least = 0x10000;
    }
    bool whole = need > 0 && i + need <= text.size();
    for (size_t k = 1; whole && k < need; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      whole = isContinuation(c);
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!whole || cp < least || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
      out += '?';  // this byte only; the next is looked at afresh
      ++i;
      continue;
    }
    if (cp <= 0xFF)
      out += static_cast<char>(cp);
    else
      out += cp > 0xFFFF ? "??" : "?";
    i += need;
  }
  return out;
}

// The escapes of one letter: "\\n" stands for a line feed, and so on; the
// last four stand for themselves.
constexpr char kEscapeLetters[] = "abfnrtv\"?'\\";
constexpr char kEscaped[] = "\a\b\f\n\r\t\v\"?'\\";
constexpr ptrdiff_t kControlEscapes = 7;  // those for control characters

// The end of a line's content: before its "\n" and a "\r" ahead of it.
size_t contentEnd(const std::string& t, size_t begin, size_t lineEnd) {
  size_t e = lineEnd;
  if (e > begin && t[e - 1] == '\n') --e;
  if (e > begin && t[e - 1] == '\r') --e;
  return e;
}

size_t lineEndFrom(const std::string& t, size_t pos) {
  const void* nl = std::memchr(t.data() + pos, '\n', t.size() - pos);
  return nl ? static_cast<size_t>(static_cast<const char*>(nl) - t.data()) + 1 : t.size();
}

}  // namespace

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

void IniText::assign(std::string bytes) {
  text_ = std::move(bytes);
  pending_.clear();
  parse();
}

void IniText::parse() {
  sections_.clear();
  const size_t n = text_.size();
  // A byte-order mark, as some text editors put before the first line, is
  // not part of that line; it stays where it is.
  bom_ = text_.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  const size_t firstEnd = lineEndFrom(text_, 0);
  eol_ =
      (firstEnd >= 2 && text_[firstEnd - 1] == '\n' && text_[firstEnd - 2] == '\r') ? "\r\n" : "\n";
  // Only the headers are found now; a section's keys are indexed when it is
  // first asked for, which keeps a large file of other sections cheap.
  Section* current = nullptr;
  for (size_t pos = bom_; pos < n;) {
    const size_t lineEnd = lineEndFrom(text_, pos);
    size_t i = pos;
    while (i < lineEnd && isSpace(text_[i])) ++i;
    if (i < lineEnd && text_[i] == '[') {
      if (current) current->bodies.back().second = pos;
      const size_t end = contentEnd(text_, pos, lineEnd);
      const void* close = std::memchr(text_.data() + i + 1, ']', end > i + 1 ? end - (i + 1) : 0);
      const size_t nameEnd =
          close ? static_cast<size_t>(static_cast<const char*>(close) - text_.data()) : end;
      const std::string_view name =
          trimmed(std::string_view(text_).substr(i + 1, nameEnd - (i + 1)));
      current = &sections_[name];
      current->bodies.emplace_back(lineEnd, n);
    }
    pos = lineEnd;
  }
}

IniText::Section* IniText::section(std::string_view name) {
  auto it = sections_.find(name);
  if (it == sections_.end()) return nullptr;
  Section& s = it->second;
  if (s.indexed) return &s;
  const std::string& t = text_;
  for (const auto& [begin, end] : s.bodies) {
    size_t lastKeyEnd = begin;
    for (size_t pos = begin; pos < end;) {
      const size_t lineEnd = lineEndFrom(t, pos);
      const size_t ce = contentEnd(t, pos, lineEnd);
      size_t ks = pos;
      while (ks < ce && isSpace(t[ks])) ++ks;
      size_t eq = std::string::npos, stop = ce;
      if (ks < ce && t[ks] != ';') {
        // The key ends at the first "=" outside quotes; an unquoted ";"
        // starts a comment.
        bool inQuotes = false;
        for (size_t i = ks; i < ce; ++i) {
          const char c = t[i];
          if (c == '\\') {
            ++i;
          } else if (c == '"') {
            inQuotes = !inQuotes;
          } else if (c == '=' && !inQuotes && eq == std::string::npos) {
            eq = i;
          } else if (c == ';' && !inQuotes) {
            stop = i;
            break;
          }
        }
      }
      if (eq != std::string::npos && eq < stop) {
        const std::string_view key = trimmed(std::string_view(t).substr(ks, eq - ks));
        if (!key.empty()) {
          Entry e;
          e.rawBegin = eq + 1;
          e.rawEnd = stop;
          e.replaceBegin = eq + 1;
          while (e.replaceBegin < stop && isBlank(t[e.replaceBegin])) ++e.replaceBegin;
          e.replaceEnd = ce;
          if (stop < ce) {  // keep the comment and the blanks before it
            e.replaceEnd = stop;
            while (e.replaceEnd > e.replaceBegin && isBlank(t[e.replaceEnd - 1])) --e.replaceEnd;
          }
          s.keys.try_emplace(key, e);  // the first of a repeated key wins
          lastKeyEnd = lineEnd;
        }
      }
      pos = lineEnd;
    }
    s.appendAt = lastKeyEnd;  // in the last body of the section
  }
  s.indexed = true;
  return &s;
}

std::optional<std::string> IniText::stored(std::string_view section, std::string_view key) {
  Section* s = this->section(section);
  if (!s) return std::nullopt;
  auto it = s->keys.find(key);
  if (it == s->keys.end()) return std::nullopt;
  return decodeValue(
      std::string_view(text_).substr(it->second.rawBegin, it->second.rawEnd - it->second.rawBegin));
}

IniText::Change* IniText::pending(std::string_view section, std::string_view key) {
  for (Change& c : pending_)
    if (c.section == section && c.key == key) return &c;
  return nullptr;
}

std::optional<std::string> IniText::get(std::string_view section, std::string_view key) {
  if (Change* c = pending(section, key)) return c->value;
  return stored(section, key);
}

void IniText::set(std::string_view section, std::string_view key, std::string_view value) {
  Change* c = pending(section, key);
  if (auto now = stored(section, key); now && *now == value) {
    if (c) pending_.erase(pending_.begin() + (c - pending_.data()));
    return;
  }
  if (c)
    c->value = value;
  else
    pending_.push_back({std::string(section), std::string(key), std::string(value)});
}

std::string IniText::image() {
  struct Splice {
    size_t begin, end;
    std::string text;
    bool insert;
  };
  std::vector<Splice> splices;
  std::vector<std::pair<std::string, std::string>> newSections;  // name, its lines
  size_t extra = 0;
  for (const Change& c : pending_) {
    const std::string line = c.key + "=" + encodeValue(c.value) + eol_;
    extra += line.size();
    Section* s = section(c.section);
    if (!s) {
      auto it = std::find_if(newSections.begin(), newSections.end(),
                             [&](const auto& ns) { return ns.first == c.section; });
      if (it == newSections.end()) it = newSections.insert(newSections.end(), {c.section, {}});
      it->second += line;
      extra += c.section.size() + 8;
      continue;
    }
    if (auto k = s->keys.find(c.key); k != s->keys.end()) {
      splices.push_back(
          {k->second.replaceBegin, k->second.replaceEnd, encodeValue(c.value), false});
      continue;
    }
    auto ins = std::find_if(splices.begin(), splices.end(),
                            [&](const Splice& sp) { return sp.insert && sp.begin == s->appendAt; });
    if (ins == splices.end())
      ins = splices.insert(splices.end(), {s->appendAt, s->appendAt, {}, true});
    ins->text += line;
  }
  // A key's value lies inside its line and new keys go between lines, so
  // the splices never overlap. A blank value on a last line without an end
  // is replaced where the new keys go after it: the value comes first.
  std::stable_sort(splices.begin(), splices.end(), [](const Splice& a, const Splice& b) {
    return a.begin != b.begin ? a.begin < b.begin : !a.insert && b.insert;
  });

  std::string out;
  out.reserve(text_.size() + extra + 2 * eol_.size());
  // Ends a last line that has no end; one that ends in a carriage return
  // lacks only the line feed, which a second one would make part of it.
  auto endLine = [&] { out += !out.empty() && out.back() == '\r' ? std::string("\n") : eol_; };
  size_t cursor = 0;
  for (const Splice& sp : splices) {
    out.append(text_, cursor, sp.begin - cursor);
    if (sp.insert && sp.begin > 0 && text_[sp.begin - 1] != '\n') endLine();
    out += sp.text;
    cursor = sp.end;
  }
  out.append(text_, cursor, std::string::npos);
  for (const auto& [name, lines] : newSections) {
    if (out.size() > bom_) {
      if (out.back() != '\n') endLine();
      // A blank line before the section, unless there is one already.
      const size_t prev = out.size() >= 2 ? out.rfind('\n', out.size() - 2) : std::string::npos;
      const size_t from = prev == std::string::npos ? 0 : prev + 1;
      if (!trimmed(std::string_view(out).substr(from)).empty()) out += eol_;
    }
    out += '[';
    out += name;
    out += ']';
    out += eol_;
    out += lines;
  }
  return out;
}

}  // namespace zv::store
