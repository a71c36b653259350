// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's texts in the player's language. Every text the game shows or
// says is written in English where it is used, marked with one of the
// macros below so that Qt's lupdate finds it (the build tells lupdate that
// ZV_TEXT is QT_TRANSLATE_NOOP, ZV_TEXT3 QT_TRANSLATE_NOOP3, ZV_PLURAL
// QT_TRANSLATE_N_NOOP and ZV_PLURAL3 QT_TRANSLATE_N_NOOP3), and handed to
// the platform's Texts, which gives it back in the player's language. A
// comment starting "//:" just before a marked text is a note for the
// translator.
//
// The English texts are the source texts: where the player's language has
// no translation, or a text has none, the game shows the source text as it
// stands, byte for byte.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// A text as the source states it: the part of the game it belongs to, the
// English text and, where the same English says two things, what this one
// says ("Loose" the payout level). plural: the text has a form per count,
// and "%n" or "%Ln" in it stands for the count ("%Ln" with the language's
// thousands separators); in English "(s)" after a word is "s" but for 1.
struct SourceText {
  const char* context;
  const char* text;
  const char* disambiguation = nullptr;
  bool plural = false;
};

#define ZV_TEXT(context, text) (::zv::SourceText{context, text, nullptr, false})
#define ZV_TEXT3(context, text, disambiguation) \
  (::zv::SourceText{context, text, disambiguation, false})
#define ZV_PLURAL(context, text) (::zv::SourceText{context, text, nullptr, true})
#define ZV_PLURAL3(context, text, disambiguation) \
  (::zv::SourceText{context, text, disambiguation, true})

// How a date and time is written: in full ("2024-05-01 12:00:03") or short,
// for a list ("01 May 12:00:03").
enum class DateForm { Full, Short };

class Texts {
 public:
  virtual ~Texts() = default;
  // The text in the player's language; n is the count of a plural text.
  virtual std::string translate(const SourceText& text, int64_t n = 0) const = 0;
  // A number and a local date and time as the player's language writes
  // them; nothing where the game keeps its own English forms.
  virtual std::optional<std::string> number(int64_t n) const = 0;
  virtual std::optional<std::string> dateTime(int64_t utcMs, DateForm form) const = 0;
  // The language the texts are in ("de", "fr"); "en" for the source texts.
  virtual std::string language() const = 0;

  std::string operator()(const SourceText& text) const { return translate(text); }
  std::string operator()(const SourceText& text, int64_t n) const { return translate(text, n); }
};

// The source texts themselves: English, as the game has always shown them.
class SourceTexts final : public Texts {
 public:
  std::string translate(const SourceText& text, int64_t n = 0) const override;
  std::optional<std::string> number(int64_t) const override { return std::nullopt; }
  std::optional<std::string> dateTime(int64_t, DateForm) const override { return std::nullopt; }
  std::string language() const override { return "en"; }
  // The English of a text: the source, with a plural's count put in and
  // its "(s)" settled.
  static std::string english(const SourceText& text, int64_t n);
};

// text with %1, %2, ... replaced by the arguments in order; a %k with no
// argument stays as it is. The arguments themselves are not searched again.
std::string fill(std::string_view text, std::initializer_list<std::string_view> args);

// n with a comma between each group of three digits ("-1,234,567"): the
// game's English form of amounts in the history.
std::string englishThousands(int64_t n);

// A plural text's count put in: "%Ln" with grouped digits, "%n" plain.
std::string putCount(std::string_view text, int64_t n, const std::string& grouped);

}  // namespace zv
