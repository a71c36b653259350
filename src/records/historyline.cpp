// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A history entry as one line of the file: JSON, with the game's own
// times, and read only when it holds what the game can have written.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "records/history.h"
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
// The lines, read and written by nlohmann::json. A line is written with
// its members in the order they are given (ordered_json), so that an entry
// is written as it always was.

namespace {

using Json = nlohmann::json;

// Builds a line's value from the parser's events, as the game has always
// read its lines: whole numbers that 64 bits hold and nothing else, the
// first of two members of one name (the second is read, not kept), and
// values nested no deeper than kDeepest below the line's own, so that a
// planted line of brackets stops the reading at once instead of growing a
// tower of values.
class LineReader final : public Json::json_sax_t {
 public:
  static constexpr size_t kDeepest = 16;
  Json value;

  bool null() override { return put(nullptr); }
  bool boolean(bool v) override { return put(v); }
  bool number_integer(number_integer_t v) override { return put(v); }
  bool number_unsigned(number_unsigned_t v) override {
    return v <= uint64_t(std::numeric_limits<int64_t>::max()) && put(int64_t(v));
  }
  bool number_float(number_float_t, const string_t&) override { return false; }
  bool string(string_t& v) override { return put(std::move(v)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return open(Json::object()); }
  bool start_array(size_t) override { return open(Json::array()); }
  bool key(string_t& name) override {
    member_ = nullptr;
    if (Json* object = open_.back()) {
      auto [at, first] = object->get_ref<Json::object_t&>().try_emplace(std::move(name));
      if (first) member_ = &at->second;
    }
    return true;
  }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  // Where the next value goes: nowhere when it is a second member of a
  // name, or inside one.
  Json* place() {
    if (open_.empty()) return &value;
    Json* container = open_.back();
    if (!container) return nullptr;
    return container->is_array() ? &container->emplace_back() : member_;
  }
  bool put(Json v) {
    if (open_.size() > kDeepest) return false;
    if (Json* at = place()) *at = std::move(v);
    return true;
  }
  bool open(Json empty) {
    if (open_.size() > kDeepest) return false;
    Json* at = place();
    if (at) *at = std::move(empty);
    open_.push_back(at);
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  std::vector<Json*> open_;  // the arrays and objects being read, outermost first
  Json* member_ = nullptr;   // in an object, where its next member goes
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
bool readInt(const Json& v, T& out) {
  // Every number the reader keeps is an int64_t.
  if (!v.is_number_integer()) return false;
  const int64_t n = v.get<int64_t>();
  if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max()) return false;
  out = static_cast<T>(n);
  return true;
}

template <typename T>
bool readInt(const Json& o, const char* key, T& out) {
  const auto it = o.find(key);
  return it != o.end() && readInt(*it, out);
}

bool readText(const Json& o, const char* key, std::string& out) {
  const auto it = o.find(key);
  if (it == o.end() || !it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

}  // namespace

std::string historyLine(const HistoryEntry& e) {
  nlohmann::ordered_json o = nlohmann::ordered_json::object();
  if (e.seq > 0) o["seq"] = e.seq;
  o["time"] = isoUtc(e.utcMs);
  o["slot"] = e.slot;
  o["kind"] = kindName(e.kind);
  if (e.isSpin()) {
    o["lines"] = e.lines;
    o["betperline"] = e.betperline;
    o["stake"] = e.stake;
    o["stops"] = e.stops;
    o["redraws"] = e.redraws;
    o["multiplier"] = e.multiplier;
    auto wins = nlohmann::ordered_json::array();
    for (const HistoryLineWin& l : e.lineWins)
      wins.push_back({{"line", l.line}, {"symbol", l.symbol}, {"count", l.count}, {"pay", l.pay}});
    o["lineWins"] = std::move(wins);
    o["castles"] = e.castles;
    o["scatterPay"] = e.scatterPay;
    o["win"] = e.win;
  } else if (e.kind == HistoryEntry::Kind::Gamble) {
    o["guess"] = e.guess;
    o["card"] = e.card;
    o["before"] = e.before;
    o["after"] = e.after;
  } else {
    o["from"] = e.from;
    o["amount"] = e.amount;
  }
  o["bankAfter"] = e.bankAfter;
  // The game's texts are its own names; a byte that is not UTF-8 becomes
  // U+FFFD rather than a line no reader takes.
  return o.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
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
  // Only an object is an entry: any other line is told by its first byte,
  // without starting the parser, so that a file of empty lines reads fast.
  const size_t first = line.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos || line[first] != '{') return std::nullopt;
  LineReader reader;
  if (!Json::sax_parse(line.begin(), line.end(), &reader) || !reader.value.is_object())
    return std::nullopt;
  const Json& o = reader.value;
  HistoryEntry e;
  std::string kind, time;
  if (!readText(o, "kind", kind) || !readText(o, "time", time) || !readInt(o, "slot", e.slot) ||
      !readInt(o, "bankAfter", e.bankAfter) || e.slot < 1 || e.slot > 6)
    return std::nullopt;
  const auto when = parseIsoUtc(time);
  if (!when) return std::nullopt;
  e.utcMs = *when;
  // Numbered from 1; a line of an earlier version has no number.
  if (o.contains("seq") && (!readInt(o, "seq", e.seq) || e.seq < 1)) return std::nullopt;
  if (kind == "paid" || kind == "free") {
    e.kind = kind == "paid" ? HistoryEntry::Kind::Paid : HistoryEntry::Kind::Free;
    if (!readInt(o, "lines", e.lines) || !readInt(o, "betperline", e.betperline) ||
        !readInt(o, "stake", e.stake) || !readInt(o, "redraws", e.redraws) ||
        !readInt(o, "multiplier", e.multiplier) || !readInt(o, "castles", e.castles) ||
        !readInt(o, "scatterPay", e.scatterPay) || !readInt(o, "win", e.win))
      return std::nullopt;
    const auto stops = o.find("stops");
    if (stops == o.end() || !stops->is_array() || stops->size() != 5) return std::nullopt;
    for (size_t k = 0; k < 5; ++k)
      if (!readInt((*stops)[k], e.stops[k]) || e.stops[k] < 1 || e.stops[k] > 22)
        return std::nullopt;
    const auto wins = o.find("lineWins");
    if (wins == o.end() || !wins->is_array()) return std::nullopt;
    for (const Json& w : *wins) {
      HistoryLineWin l;
      if (!w.is_object() || !readInt(w, "line", l.line) || !readText(w, "symbol", l.symbol) ||
          !readInt(w, "count", l.count) || !readInt(w, "pay", l.pay))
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

}  // namespace zv
