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

// The end of a line's content: before its line end ("\n", "\r\n" or "\r").
size_t contentEnd(const std::string& t, size_t begin, size_t lineEnd) {
  size_t e = lineEnd;
  if (e > begin && t[e - 1] == '\n') --e;
  if (e > begin && t[e - 1] == '\r') --e;
  return e;
}

// Where the line from pos ends, its line end included.
size_t lineEndFrom(const std::string& t, size_t pos) {
  const char* p = t.data() + pos;
  const char* const end = t.data() + t.size();
  for (; p < end; ++p) {
    if (*p == '\n') return static_cast<size_t>(p - t.data()) + 1;
    if (*p == '\r') {
      const size_t after = static_cast<size_t>(p - t.data()) + 1;
      return after < t.size() && t[after] == '\n' ? after + 1 : after;
    }
  }
  return t.size();
}

bool endsALine(char c) { return c == '\n' || c == '\r'; }

uint64_t hashOf(std::string_view s) {
  uint64_t h = 0xCBF29CE484222325ULL;
  for (const char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001B3ULL;
  }
  return h ^ (h >> 29);
}

// UTF-16 to UTF-8, when the bytes are UTF-16 throughout: an even count,
// every surrogate in its pair. Nothing otherwise: the bytes are then kept as
// they are, and written back so.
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

// UTF-8 back to UTF-16. Bytes that are not UTF-8 (a value the game was
// given as bytes) each stand for the character of their number.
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

bool IniText::isBrokenUtf16(std::string_view bytes) {
  if (bytes.size() < 2 || !(bytes.starts_with("\xff\xfe") || bytes.starts_with("\xfe\xff")))
    return false;
  return !fromUtf16(bytes.substr(2), bytes[0] == '\xff');
}

void IniText::assign(std::string bytes) {
  encoding_ = Encoding::Utf8;
  // UTF-16, as some editors save a hand-edited file, with its byte-order
  // mark: read as the UTF-8 it stands for, the mark kept as UTF-8's.
  if (bytes.size() >= 2 && (bytes.starts_with("\xff\xfe") || bytes.starts_with("\xfe\xff"))) {
    const bool little = bytes[0] == '\xff';
    if (auto text = fromUtf16(std::string_view(bytes).substr(2), little)) {
      bytes = std::string(kByteOrderMark) + *text;
      encoding_ = little ? Encoding::Utf16LE : Encoding::Utf16BE;
    }
  }
  text_ = std::move(bytes);
  pending_.clear();
  parse();
}

void IniText::parse() {
  {
    std::lock_guard lock(sectionsMutex_);
    sections_.clear();
  }
  headers_.clear();
  table_.clear();
  const size_t n = text_.size();
  // A byte-order mark, as some text editors put before the first line, is
  // not part of that line; it stays where it is.
  bom_ = text_.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  const size_t firstEnd = lineEndFrom(text_, bom_);
  eol_ = firstEnd >= 2 && text_[firstEnd - 1] == '\n' && text_[firstEnd - 2] == '\r' ? "\r\n"
         : firstEnd >= 1 && text_[firstEnd - 1] == '\r'                              ? "\r"
                                                                                     : "\n";
  // Only the headers are found now; a section's keys are read when it is
  // first asked for, which keeps a large file of other sections cheap.
  for (size_t pos = bom_; pos < n;) {
    const size_t lineEnd = lineEndFrom(text_, pos);
    size_t i = pos;
    while (i < lineEnd && isSpace(text_[i])) ++i;
    if (i < lineEnd && text_[i] == '[') {
      if (!headers_.empty()) headers_.back().bodyEnd = static_cast<uint32_t>(pos);
      const size_t end = contentEnd(text_, pos, lineEnd);
      const void* close = std::memchr(text_.data() + i + 1, ']', end > i + 1 ? end - (i + 1) : 0);
      size_t nameBegin = i + 1;
      size_t nameEnd = close ? static_cast<size_t>(static_cast<const char*>(close) - text_.data()) : end;
      while (nameBegin < nameEnd && isSpace(text_[nameBegin])) ++nameBegin;
      while (nameEnd > nameBegin && isSpace(text_[nameEnd - 1])) --nameEnd;
      headers_.push_back({static_cast<uint32_t>(nameBegin), static_cast<uint32_t>(nameEnd - nameBegin),
                          static_cast<uint32_t>(lineEnd), static_cast<uint32_t>(n), kNone});
    }
    pos = lineEnd;
  }
  // The table of names: twice as many places as headers, a power of two.
  size_t places = 16;
  while (places < 2 * headers_.size()) places *= 2;
  table_.assign(places, kNone);
  // Each name's place holds its first header; a header of a name seen
  // before is chained after the last one of that name.
  std::vector<uint32_t> tail;  // per place: the last header of its name
  tail.assign(places, kNone);
  for (uint32_t h = 0; h < headers_.size(); ++h) {
    const std::string_view name = nameOf(headers_[h]);
    for (size_t p = hashOf(name) & (places - 1);; p = (p + 1) & (places - 1)) {
      if (table_[p] == kNone) {
        table_[p] = tail[p] = h;
        break;
      }
      if (nameOf(headers_[table_[p]]) == name) {
        headers_[tail[p]].next = h;
        tail[p] = h;
        break;
      }
    }
  }
}

uint32_t IniText::find(std::string_view name) const {
  if (table_.empty()) return kNone;
  const size_t places = table_.size();
  for (size_t p = hashOf(name) & (places - 1);; p = (p + 1) & (places - 1)) {
    if (table_[p] == kNone) return kNone;
    if (nameOf(headers_[table_[p]]) == name) return table_[p];
  }
}

const IniText::Section* IniText::section(std::string_view name) {
  const uint32_t first = find(name);
  if (first == kNone) return nullptr;
  std::lock_guard lock(sectionsMutex_);
  if (auto it = sections_.find(first); it != sections_.end()) return &it->second;
  Section& s = sections_[first];
  const std::string& t = text_;
  for (uint32_t h = first; h != kNone; h = headers_[h].next) {
    const size_t begin = headers_[h].bodyBegin, end = headers_[h].bodyEnd;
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
  return &s;
}

std::optional<std::string> IniText::stored(std::string_view section, std::string_view key) {
  const Section* s = this->section(section);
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

std::string IniText::image(const std::vector<Change>& changes) {
  struct Splice {
    size_t begin, end;
    std::string text;
    bool insert;
  };
  std::vector<Splice> splices;
  std::vector<std::pair<std::string, std::string>> newSections;  // name, its lines
  size_t extra = 0;
  for (const Change& c : changes) {
    const std::string line = c.key + "=" + encodeValue(c.value) + eol_;
    extra += line.size();
    const Section* s = section(c.section);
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
  // Ends a last line that has no end. One that ends in a carriage return is
  // ended already; where the file's lines end in both, it gets its line
  // feed.
  auto endLine = [&] {
    if (!out.empty() && out.back() == '\r') {
      if (eol_ == "\r\n") out += '\n';
      return;
    }
    out += eol_;
  };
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
      size_t lastEnd = out.size();
      if (lastEnd > 0 && out[lastEnd - 1] == '\n') --lastEnd;
      if (lastEnd > 0 && out[lastEnd - 1] == '\r') --lastEnd;
      size_t from = lastEnd;
      while (from > bom_ && !endsALine(out[from - 1])) --from;
      if (!trimmed(std::string_view(out).substr(from, lastEnd - from)).empty()) out += eol_;
    }
    out += '[';
    out += name;
    out += ']';
    out += eol_;
    out += lines;
  }
  if (encoding_ == Encoding::Utf8) return out;
  const bool little = encoding_ == Encoding::Utf16LE;
  return std::string(little ? "\xff\xfe" : "\xfe\xff") +
         toUtf16(std::string_view(out).substr(bom_), little);
}

}  // namespace zv::store
