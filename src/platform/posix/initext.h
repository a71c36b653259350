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
// before the first line is passed over and kept; a line ends at a line
// feed, a carriage return and line feed, or a carriage return alone; a file
// that starts with the UTF-16 byte-order mark is UTF-16, and is written back
// as it came), with three choices of our own for hand-edited files:
// - a value ends with its line: a quote left open does not swallow the lines
//   after it;
// - a value with commas is the text with its commas, never a list;
// - when a key appears twice in a section, the first one is the value, and
//   the first one is the line a change rewrites; the later ones are kept as
//   they are.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/posix/inicoding.h"

namespace zv::store {

class IniText {
 public:
  // A change to make: the value of a key of a section.
  struct Change {
    std::string section, key, value;
  };

  IniText() = default;
  explicit IniText(std::string bytes) { assign(std::move(bytes)); }
  // The names it indexes point into its own bytes.
  IniText(const IniText&) = delete;
  IniText& operator=(const IniText&) = delete;

  // Bytes that start with UTF-16's byte-order mark and yet are not UTF-16
  // (an odd count, a surrogate out of its pair): they cannot be read as
  // the text they claim to be.
  static bool isBrokenUtf16(std::string_view bytes);

  // The text is now these bytes, with no change pending. They are read once,
  // here: afterwards a section is found by its name at once, and only the
  // sections asked for have their keys read.
  void assign(std::string bytes);

  // The value of a key, with what was set since the last assign; nullopt
  // when the key is not there.
  std::optional<std::string> get(std::string_view section, std::string_view key);
  // A value equal to the one in the text is no change.
  void set(std::string_view section, std::string_view key, std::string_view value);
  // The changes set since the last assign, in the order first set.
  const std::vector<Change>& changes() const { return pending_; }

  // The whole text with the changes set since the last assign, in the form
  // it was read in (UTF-16 stays UTF-16, CR line ends stay CR).
  std::string image() { return image(pending_); }
  // The same with other changes. It reads only what assign made and the
  // keys of sections already asked for, and so may run on another thread
  // while this one is read and changed; the sections of the changes must
  // have been asked for (get or set) first.
  std::string image(const std::vector<Change>& changes);

 private:
  struct Entry {
    size_t rawBegin = 0, rawEnd = 0;          // the stored value, up to a comment
    size_t replaceBegin = 0, replaceEnd = 0;  // what a new value replaces
  };
  // A "[name]" line and the lines under it, up to the next such line.
  struct Header {
    uint32_t nameBegin, nameLength;
    uint32_t bodyBegin, bodyEnd;
    uint32_t next;  // the next header of the same name; kNone after the last
  };
  // A section's keys, read when it is first asked for.
  struct Section {
    std::unordered_map<std::string_view, Entry> keys;
    size_t appendAt = 0;  // where its new keys go
  };
  static constexpr uint32_t kNone = 0xFFFFFFFFu;
  enum class Encoding { Utf8, Utf16LE, Utf16BE };

  void parse();
  std::string_view nameOf(const Header& h) const {
    return std::string_view(text_).substr(h.nameBegin, h.nameLength);
  }
  // The first header of a name; kNone when there is none.
  uint32_t find(std::string_view name) const;
  const Section* section(std::string_view name);
  std::optional<std::string> stored(std::string_view section, std::string_view key);
  Change* pending(std::string_view section, std::string_view key);

  static constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

  std::string text_;  // as UTF-8 when it was read as UTF-16
  Encoding encoding_ = Encoding::Utf8;
  size_t bom_ = 0;  // the length of the byte-order mark the text starts with
  std::string eol_ = "\n";
  std::vector<Header> headers_;
  std::vector<uint32_t> table_;  // open addressing: the first header of each name, kNone
  // The keys of the sections asked for, by their first header. Its own lock:
  // image() may read it from another thread while get() adds to it. An
  // element, once made, is never changed or moved.
  std::mutex sectionsMutex_;
  std::unordered_map<uint32_t, Section> sections_;
  std::vector<Change> pending_;  // in the order set
};

}  // namespace zv::store
