// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player file's text: INI as the game has always written it ("[section]"
// lines, "key=value" lines). The text is kept as the bytes that were read; a
// change rewrites only the value of the key that changed, new keys go to the
// end of their section and new sections to the end of the file, so that
// everything the game does not own (other sections and keys, comments, blank
// lines, their order, bytes that are not UTF-8) stays exactly as it was.
//
// Reading follows the rules the file was written under (a byte-order mark
// before the first line is passed over and kept), with three choices of our
// own for hand-edited files:
// - a value ends with its line: a quote left open does not swallow the lines
//   after it;
// - a value with commas is the text with its commas, never a list;
// - when a key appears twice in a section, the first one is the value, and
//   the first one is the line a change rewrites; the later ones are kept as
//   they are.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zv::store {

// The value stored after "key=" as the text it stands for: quotes and
// backslash escapes undone (a pair of 16-bit escapes is one character),
// blanks around an unquoted value dropped; of the typed forms, "@@" reads
// as "@", "@String(text)" as the text, "@ByteArray(text)" as the bytes the
// text's characters stand for, "@Invalid()" as nothing. Bytes are kept as
// they are, UTF-8 or not.
std::string decodeValue(std::string_view stored);

// The text to store after "key=" for a value: plain when that reads back
// the same everywhere, otherwise in double quotes with backslash escapes.
std::string encodeValue(std::string_view value);

class IniText {
 public:
  IniText() = default;
  explicit IniText(std::string bytes) { assign(std::move(bytes)); }
  // The names it indexes point into its own bytes.
  IniText(const IniText&) = delete;
  IniText& operator=(const IniText&) = delete;

  // The text is now these bytes, with no change pending.
  void assign(std::string bytes);

  // The value of a key, with what was set since the last assign; nullopt
  // when the key is not there.
  std::optional<std::string> get(std::string_view section, std::string_view key);
  // A value equal to the one in the text is no change.
  void set(std::string_view section, std::string_view key, std::string_view value);
  bool changed() const { return !pending_.empty(); }

  // The whole text with the changes set since the last assign; once it is on
  // disk, assign it.
  std::string image();
  const std::string& bytes() const { return text_; }

 private:
  struct Entry {
    size_t rawBegin = 0, rawEnd = 0;          // the stored value, up to a comment
    size_t replaceBegin = 0, replaceEnd = 0;  // what a new value replaces
  };
  struct Section {
    std::vector<std::pair<size_t, size_t>> bodies;  // the lines under each of its headers
    bool indexed = false;
    std::unordered_map<std::string_view, Entry> keys;
    size_t appendAt = 0;  // where its new keys go
  };
  struct Change {
    std::string section, key, value;
  };

  void parse();
  Section* section(std::string_view name);
  std::optional<std::string> stored(std::string_view section, std::string_view key);
  Change* pending(std::string_view section, std::string_view key);

  static constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

  std::string text_;
  size_t bom_ = 0;  // the length of the byte-order mark the text starts with
  std::string eol_ = "\n";
  std::unordered_map<std::string_view, Section> sections_;  // names point into text_
  std::vector<Change> pending_;                             // in the order set
};

}  // namespace zv::store
