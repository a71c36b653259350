// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/history.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <utility>

#include "platform/utf8.h"
#include "rules/rules.h"

namespace zv {

// ---------------------------------------------------------------------------
// Time

std::string isoUtc(int64_t utcMs) {
  using namespace std::chrono;
  const sys_time<milliseconds> t{milliseconds{utcMs}};
  const sys_days day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss<milliseconds> hms{t - day};
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d", int(ymd.year()),
                unsigned(ymd.month()), unsigned(ymd.day()), int(hms.hours().count()),
                int(hms.minutes().count()), int(hms.seconds().count()));
  std::string text = buf;
  // The game's own times are whole seconds; a time read with a fraction
  // keeps its milliseconds.
  if (const auto ms = hms.subseconds().count(); ms != 0) {
    std::snprintf(buf, sizeof buf, ".%03d", int(ms));
    text += buf;
  }
  return text + "Z";
}

std::optional<int64_t> parseIsoUtc(std::string_view s) {
  // YYYY-MM-DDTHH:MM:SS, an optional fraction of a second, then Z; nothing
  // else. The game writes whole seconds; a fraction keeps its milliseconds.
  if (s.size() < 20 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':' ||
      s.back() != 'Z')
    return std::nullopt;
  auto digits = [&](size_t at, size_t len) -> std::optional<int> {
    int v = 0;
    for (size_t i = at; i < at + len; ++i) {
      if (s[i] < '0' || s[i] > '9') return std::nullopt;
      v = v * 10 + (s[i] - '0');
    }
    return v;
  };
  int ms = 0;
  if (s.size() > 20) {
    // ".d" to ".ddddddddd" before the Z.
    const size_t figures = s.size() - 21;
    if (s[19] != '.' || figures < 1 || figures > 9 || !digits(20, figures)) return std::nullopt;
    for (size_t i = 0; i < 3; ++i) ms = ms * 10 + (i < figures ? s[20 + i] - '0' : 0);
  }
  const auto y = digits(0, 4), mo = digits(5, 2), d = digits(8, 2), h = digits(11, 2),
             mi = digits(14, 2), sec = digits(17, 2);
  if (!y || !mo || !d || !h || !mi || !sec) return std::nullopt;
  using namespace std::chrono;
  const year_month_day ymd{year{*y}, month{unsigned(*mo)}, day{unsigned(*d)}};
  // The clock the game reads never shows a leap second.
  if (!ymd.ok() || *h > 23 || *mi > 59 || *sec > 59) return std::nullopt;
  const sys_seconds t = sys_days{ymd} + hours{*h} + minutes{*mi} + seconds{*sec};
  return duration_cast<milliseconds>(t.time_since_epoch()).count() + ms;
}

const char* suitName(int suit) {
  static const char* const names[] = {"hearts", "clubs", "diamonds", "spades"};
  return suit >= 1 && suit <= 4 ? names[suit - 1] : "";
}

// ---------------------------------------------------------------------------
// JSON, as much as the history needs: objects, arrays, strings, integers.

namespace {

struct Json {
  enum class Type { Null, Bool, Number, String, Array, Object };
  Type type = Type::Null;
  bool b = false;
  int64_t n = 0;
  std::string s;
  std::vector<Json> items;        // an array's; an object's member values
  std::vector<std::string> keys;  // an object's member names, beside items

  // The value of an object's first member of that name.
  const Json* get(std::string_view key) const {
    for (size_t k = 0; k < keys.size(); ++k)
      if (keys[k] == key) return &items[k];
    return nullptr;
  }
};

class Parser {
 public:
  explicit Parser(std::string_view text) : t_(text) {}

  std::optional<Json> document() {
    Json v;
    if (!value(v, 0)) return std::nullopt;
    space();
    if (i_ != t_.size()) return std::nullopt;
    return v;
  }

 private:
  void space() {
    while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\r' || t_[i_] == '\n'))
      ++i_;
  }
  bool literal(std::string_view word) {
    if (t_.substr(i_, word.size()) != word) return false;
    i_ += word.size();
    return true;
  }
  bool value(Json& v, int depth) {
    if (depth > 16) return false;
    space();
    if (i_ >= t_.size()) return false;
    const char ch = t_[i_];
    if (ch == '{') return object(v, depth);
    if (ch == '[') return array(v, depth);
    if (ch == '"') {
      v.type = Json::Type::String;
      return string(v.s);
    }
    if (ch == 't' || ch == 'f') {
      v.type = Json::Type::Bool;
      v.b = ch == 't';
      return literal(v.b ? "true" : "false");
    }
    if (ch == 'n') return literal("null");
    return number(v);
  }
  bool number(Json& v) {
    const size_t start = i_;
    if (i_ < t_.size() && t_[i_] == '-') ++i_;
    while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9') ++i_;
    // Whole numbers only: every amount of the game is one.
    const auto r = std::from_chars(t_.data() + start, t_.data() + i_, v.n);
    if (r.ec != std::errc() || r.ptr != t_.data() + i_) return false;
    v.type = Json::Type::Number;
    return true;
  }
  bool string(std::string& out) {
    ++i_;  // the opening quote
    while (i_ < t_.size()) {
      const char c = t_[i_++];
      if (c == '"') return true;
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i_ >= t_.size()) return false;
      const char e = t_[i_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          if (i_ + 4 > t_.size()) return false;
          uint32_t cp = 0;
          for (int k = 0; k < 4; ++k) {
            const int h = hexDigit(t_[i_++]);
            if (h < 0) return false;
            cp = cp * 16 + static_cast<uint32_t>(h);
          }
          appendUtf8(out, cp);
          break;
        }
        default:
          return false;
      }
    }
    return false;
  }
  bool array(Json& v, int depth) {
    v.type = Json::Type::Array;
    ++i_;
    space();
    if (i_ < t_.size() && t_[i_] == ']') {
      ++i_;
      return true;
    }
    for (;;) {
      Json item;
      if (!value(item, depth + 1)) return false;
      v.items.push_back(std::move(item));
      space();
      if (i_ >= t_.size()) return false;
      if (t_[i_] == ',') {
        ++i_;
        continue;
      }
      if (t_[i_] != ']') return false;
      ++i_;
      return true;
    }
  }
  bool object(Json& v, int depth) {
    v.type = Json::Type::Object;
    ++i_;
    space();
    if (i_ < t_.size() && t_[i_] == '}') {
      ++i_;
      return true;
    }
    for (;;) {
      space();
      if (i_ >= t_.size() || t_[i_] != '"') return false;
      std::string key;
      if (!string(key)) return false;
      space();
      if (i_ >= t_.size() || t_[i_] != ':') return false;
      ++i_;
      Json member;
      if (!value(member, depth + 1)) return false;
      v.keys.push_back(std::move(key));
      v.items.push_back(std::move(member));
      space();
      if (i_ >= t_.size()) return false;
      if (t_[i_] == ',') {
        ++i_;
        continue;
      }
      if (t_[i_] != '}') return false;
      ++i_;
      return true;
    }
  }

  std::string_view t_;
  size_t i_ = 0;
};

std::string quoted(std::string_view s) {
  std::string out = "\"";
  for (const char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// Writes "key":value pairs in order.
class ObjectWriter {
 public:
  ObjectWriter& num(const char* key, int64_t v) { return raw(key, std::to_string(v)); }
  ObjectWriter& str(const char* key, std::string_view v) { return raw(key, quoted(v)); }
  ObjectWriter& raw(const char* key, const std::string& v) {
    out_ += out_.size() > 1 ? "," : "";
    out_ += quoted(key) + ":" + v;
    return *this;
  }
  std::string done() { return out_ + "}"; }

 private:
  std::string out_ = "{";
};

const char* kindName(HistoryEntry::Kind k) {
  switch (k) {
    case HistoryEntry::Kind::Paid:
      return "paid";
    case HistoryEntry::Kind::Free:
      return "free";
    case HistoryEntry::Kind::Gamble:
      return "gamble";
    case HistoryEntry::Kind::Take:
      return "take";
  }
  return "";
}

template <typename T>
bool readInt(const Json& o, const char* key, T& out) {
  const Json* v = o.get(key);
  if (!v || v->type != Json::Type::Number) return false;
  if (v->n < std::numeric_limits<T>::min() || v->n > std::numeric_limits<T>::max()) return false;
  out = static_cast<T>(v->n);
  return true;
}

bool readText(const Json& o, const char* key, std::string& out) {
  const Json* v = o.get(key);
  if (!v || v->type != Json::Type::String) return false;
  out = v->s;
  return true;
}

}  // namespace

std::string historyLine(const HistoryEntry& e) {
  ObjectWriter w;
  if (e.seq > 0) w.num("seq", e.seq);
  w.str("time", isoUtc(e.utcMs)).num("slot", e.slot).str("kind", kindName(e.kind));
  if (e.isSpin()) {
    std::string stops = "[";
    for (size_t k = 0; k < e.stops.size(); ++k)
      stops += (k ? "," : "") + std::to_string(e.stops[k]);
    std::string wins = "[";
    for (const HistoryLineWin& l : e.lineWins) {
      wins += wins.size() > 1 ? "," : "";
      wins += ObjectWriter()
                  .num("line", l.line)
                  .str("symbol", l.symbol)
                  .num("count", l.count)
                  .num("pay", l.pay)
                  .done();
    }
    w.num("lines", e.lines)
        .num("betperline", e.betperline)
        .num("stake", e.stake)
        .raw("stops", stops + "]")
        .num("redraws", e.redraws)
        .num("multiplier", e.multiplier)
        .raw("lineWins", wins + "]")
        .num("castles", e.castles)
        .num("scatterPay", e.scatterPay)
        .num("win", e.win);
  } else if (e.kind == HistoryEntry::Kind::Gamble) {
    w.str("guess", e.guess).str("card", e.card).num("before", e.before).num("after", e.after);
  } else {
    w.str("from", e.from).num("amount", e.amount);
  }
  return w.num("bankAfter", e.bankAfter).done();
}

namespace {

bool oneOf(int64_t v, std::initializer_list<int64_t> values) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

bool isSymbolName(std::string_view name) {
  for (const char* symbol : rules::kSymbolNames)
    if (name == symbol) return true;
  return false;
}

bool isSuitName(std::string_view name) {
  for (int suit = 1; suit <= 4; ++suit)
    if (name == suitName(suit)) return true;
  return false;
}

// Whether the game can have written the spin: lines and bets it offers,
// the stake they make (none for a free spin), a multiplier it draws, pays
// on lines that were played and the scatter pay of the Castles shown.
bool possibleSpin(const HistoryEntry& e) {
  if (!oneOf(e.lines, {1, 5, 10, 15, 20}) || !oneOf(e.betperline, {1, 2, 3, 5, 10, 20}))
    return false;
  const int32_t stake = int32_t{e.lines} * e.betperline;
  if (e.stake != (e.kind == HistoryEntry::Kind::Paid ? stake : 0)) return false;
  if (e.redraws < 0 || e.redraws > std::numeric_limits<int16_t>::max()) return false;
  if (!oneOf(e.multiplier, {1, 2, 3, 5, 10})) return false;
  for (const HistoryLineWin& l : e.lineWins)
    if (l.line < 1 || l.line > e.lines || !isSymbolName(l.symbol) || l.count < 2 || l.count > 5 ||
        l.pay < 1)
      return false;
  if (e.castles < 0 || e.castles >= static_cast<int>(rules::kScatterMultiples.size()) ||
      e.scatterPay != rules::kScatterMultiples[e.castles] * stake)
    return false;
  return e.win >= 0;
}

// Whether the game can have written the gamble step: a colour or a suit
// guessed, a card drawn, and the amount at risk lost, doubled on a colour,
// quadrupled on a suit, or left as it was when that would not fit.
bool possibleGamble(const HistoryEntry& e) {
  const bool colour = e.guess == "red" || e.guess == "black";
  if ((!colour && !isSuitName(e.guess)) || !isSuitName(e.card) || e.before < 0) return false;
  const int64_t won = int64_t{e.before} * (colour ? 2 : 4);
  const bool fits = won <= std::numeric_limits<int32_t>::max();
  return e.after == 0 || (fits ? e.after == won : e.after == e.before);
}

}  // namespace

std::optional<HistoryEntry> parseHistoryLine(std::string_view line) {
  const std::optional<Json> doc = Parser(line).document();
  if (!doc || doc->type != Json::Type::Object) return std::nullopt;
  const Json& o = *doc;
  HistoryEntry e;
  std::string kind, time;
  if (!readText(o, "kind", kind) || !readText(o, "time", time) || !readInt(o, "slot", e.slot) ||
      !readInt(o, "bankAfter", e.bankAfter) || e.slot < 1 || e.slot > 6)
    return std::nullopt;
  const auto when = parseIsoUtc(time);
  if (!when) return std::nullopt;
  e.utcMs = *when;
  // Numbered from 1; a line of an earlier version has no number.
  if (o.get("seq") && (!readInt(o, "seq", e.seq) || e.seq < 1)) return std::nullopt;
  if (kind == "paid" || kind == "free") {
    e.kind = kind == "paid" ? HistoryEntry::Kind::Paid : HistoryEntry::Kind::Free;
    if (!readInt(o, "lines", e.lines) || !readInt(o, "betperline", e.betperline) ||
        !readInt(o, "stake", e.stake) || !readInt(o, "redraws", e.redraws) ||
        !readInt(o, "multiplier", e.multiplier) || !readInt(o, "castles", e.castles) ||
        !readInt(o, "scatterPay", e.scatterPay) || !readInt(o, "win", e.win))
      return std::nullopt;
    const Json* stops = o.get("stops");
    if (!stops || stops->type != Json::Type::Array || stops->items.size() != 5) return std::nullopt;
    for (size_t k = 0; k < 5; ++k) {
      const Json& s = stops->items[k];
      if (s.type != Json::Type::Number || s.n < 1 || s.n > 22) return std::nullopt;
      e.stops[k] = static_cast<int16_t>(s.n);
    }
    const Json* wins = o.get("lineWins");
    if (!wins || wins->type != Json::Type::Array) return std::nullopt;
    for (const Json& w : wins->items) {
      HistoryLineWin l;
      if (w.type != Json::Type::Object || !readInt(w, "line", l.line) ||
          !readText(w, "symbol", l.symbol) || !readInt(w, "count", l.count) ||
          !readInt(w, "pay", l.pay))
        return std::nullopt;
      e.lineWins.push_back(std::move(l));
    }
    if (!possibleSpin(e)) return std::nullopt;
    return e;
  }
  if (kind == "gamble") {
    e.kind = HistoryEntry::Kind::Gamble;
    if (!readText(o, "guess", e.guess) || !readText(o, "card", e.card) ||
        !readInt(o, "before", e.before) || !readInt(o, "after", e.after) || !possibleGamble(e))
      return std::nullopt;
    return e;
  }
  if (kind == "take") {
    e.kind = HistoryEntry::Kind::Take;
    if (!readText(o, "from", e.from) || !readInt(o, "amount", e.amount) ||
        (e.from != "gamble" && e.from != "freespins") || e.amount < 0)
      return std::nullopt;
    return e;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------------------
// The store

std::string History::fileName(int slot) {
  return "history/player" + std::to_string(slot) + ".jsonl";
}

void History::add(HistoryEntry e) { gathered_.push_back(std::move(e)); }

void History::cutBack(SlotFile& f) {
  if (f.entries <= kKept) return;
  while (f.entries > kKept) {
    if (f.lines.front().entry) --f.entries;
    f.lines.pop_front();
  }
  // The lines between the last entry dropped and the oldest one kept are
  // older than every game kept: they go with the games around them.
  while (!f.lines.front().entry) f.lines.pop_front();
}

void History::keep(SlotFile& f, std::string_view text, std::unique_ptr<const HistoryEntry> entry) {
  if (entry) {
    ++f.entries;
  } else if (!f.lines.empty() && !f.lines.back().entry) {
    // A run of lines that are not entries takes one place, however many.
    f.lines.back().text += '\n';
    f.lines.back().text += text;
    return;
  }
  f.lines.push_back({std::string(text), std::move(entry)});
}

bool History::load(int slot) {
  SlotFile& f = slots_[slot];
  // A file that could not be read is tried again each time it is needed.
  if (f.loaded && !f.unreadable) return true;
  GameFiles::Text file = files_.read(GameFiles::Folder::Data, fileName(slot));
  f = SlotFile{};
  f.loaded = true;
  if (!file.error.empty()) {
    // What cannot be read is never written over: its games are not lost.
    f.unreadable = true;
    readError_ = file.error;
    return false;
  }
  readError_.clear();
  if (!file.text) return true;
  const std::string text = std::move(*file.text);
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    const bool ended = end != std::string::npos;
    if (!ended) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    start = end + 1;
    // A line longer than any the game writes is not read at all.
    std::optional<HistoryEntry> e;
    if (line.size() <= kMaxLineBytes) e = parseHistoryLine(line);
    if (!ended) {
      // The last line has no end: a write was cut short there. An entry
      // that made it whole stays and gets its end; anything else is what
      // is left of one, and goes. Either way the file is written whole.
      f.whole = true;
      if (!e) break;
    }
    keep(f, line,
         e && e->slot == slot ? std::make_unique<const HistoryEntry>(std::move(*e)) : nullptr);
    // Cut back as it is read, so that a file of many games takes no more
    // than the games kept.
    if (f.entries > kKept + kTrimAfter) {
      cutBack(f);
      f.whole = true;
    }
  }
  if (f.whole) cutBack(f);
  return true;
}

void History::flush() {
  std::vector<HistoryEntry> gathered = std::exchange(gathered_, {});
  std::map<int, std::string> added;
  for (HistoryEntry& e : gathered) {
    if (!load(e.slot)) {
      // Kept until the file can be read again, so that nothing is lost.
      gathered_.push_back(std::move(e));
      continue;
    }
    SlotFile& f = slots_[e.slot];
    std::string line = historyLine(e);
    added[e.slot] += line + '\n';
    keep(f, line, std::make_unique<const HistoryEntry>(std::move(e)));
  }
  for (auto& [slot, f] : slots_) {
    const auto it = added.find(slot);
    const bool adds = it != added.end();
    if (!f.loaded || f.unreadable || (!adds && !f.retry)) continue;
    if (adds && !f.whole && f.entries <= kKept + kTrimAfter) {
      files_.append(GameFiles::Folder::Data, fileName(slot), std::move(it->second));
      continue;
    }
    cutBack(f);
    writeWhole(slot, f);
  }
}

void History::writeWhole(int slot, SlotFile& f) {
  size_t bytes = 0;
  for (const Line& l : f.lines) bytes += l.text.size() + 1;
  std::string whole;
  whole.reserve(bytes);
  for (const Line& l : f.lines) {
    whole += l.text;
    whole += '\n';
  }
  files_.replace(GameFiles::Folder::Data, fileName(slot), std::move(whole));
  f.whole = f.retry = false;
}

int32_t History::agreeWith(int slot, std::optional<int32_t> recorded) {
  if (!load(slot)) return recorded.value_or(0);
  SlotFile& f = slots_[slot];
  if (!recorded) {
    int32_t highest = 0;
    for (const Line& l : f.lines)
      if (l.entry) highest = std::max(highest, l.entry->seq);
    return highest;
  }
  const size_t before = f.lines.size();
  std::erase_if(f.lines, [&](const Line& l) { return l.entry && l.entry->seq > *recorded; });
  if (f.lines.size() != before) {
    f.entries -= before - f.lines.size();
    // On disk before any game of this record is: the file is the record's
    // history again whatever happens next.
    writeWhole(slot, f);
  }
  return *recorded;
}

void History::writeFailed() {
  for (auto& [slot, f] : slots_)
    if (f.loaded && !f.unreadable) f.whole = f.retry = true;
}

std::vector<HistoryEntry> History::entries(int slot) {
  load(slot);
  std::vector<HistoryEntry> out;
  for (const Line& line : slots_[slot].lines)
    if (line.entry) out.push_back(*line.entry);
  for (const HistoryEntry& e : gathered_)
    if (e.slot == slot) out.push_back(e);
  if (out.size() > kKept) out.erase(out.begin(), out.end() - kKept);
  return out;
}

void History::erase(int slot) {
  std::erase_if(gathered_, [slot](const HistoryEntry& e) { return e.slot == slot; });
  SlotFile& f = slots_[slot];
  f = SlotFile{};
  f.loaded = true;
  files_.remove(GameFiles::Folder::Data, fileName(slot));
}

}  // namespace zv
