// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/posix/initext.h"

#include <algorithm>
#include <cstring>

namespace zv::store {

namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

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

}  // namespace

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
