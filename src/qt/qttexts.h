// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's texts through Qt's translations: the compiled translation of
// the player's language, built into the program (or beside it in the
// system's data folder), and QLocale for its numbers and dates.
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <memory>

#include "platform/texts.h"

class QCoreApplication;

namespace zv::qt {

class QtTexts final : public Texts {
 public:
  // The game in the first of languages (most wanted first, as
  // QLocale::uiLanguages gives them: "de-DE", "fr") that it has a
  // translation for; English where it has none, or where English comes
  // first. No languages: English.
  explicit QtTexts(const QStringList& languages = {});
  ~QtTexts() override;

  // The desktop's languages: LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in
  // that order.
  static QStringList desktopLanguages();
  // The languages the game has a translation for, besides English.
  static QStringList translatedLanguages();

  // Qt's own texts (the buttons of its message boxes, the text field's
  // menu) in the same language, and the windows' direction as that
  // language writes; English and left to right when the game is English.
  void installInto(QCoreApplication& app);

  std::string translate(const SourceText& text, int64_t n = 0) const override;
  std::optional<std::string> number(int64_t n) const override;
  std::optional<std::string> dateTime(int64_t utcMs, DateForm form) const override;
  std::string language() const override { return language_; }

 private:
  std::unique_ptr<QTranslator> game_;
  std::unique_ptr<QTranslator> qt_;
  QLocale locale_;
  std::string language_ = "en";
};

}  // namespace zv::qt
