// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qttexts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLibraryInfo>
#include <algorithm>
#include <climits>
#include <cstring>

#ifndef ZV_TRANSLATIONS_DIR
#error "ZV_TRANSLATIONS_DIR must name the folder of the installed translations"
#endif

namespace zv::qt {

namespace {

constexpr const char* kPrefix = "zuruv-valdoran_";

// Where the compiled translations are looked for: built into the program
// first, then the system's data folder.
QStringList translationFolders() {
  return {QStringLiteral(":/translations"), QStringLiteral(ZV_TRANSLATIONS_DIR)};
}

QString languageOf(const QString& entry) {
  return entry.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

}  // namespace

QtTexts::QtTexts(const QStringList& languages) {
  for (const QString& entry : languages) {
    const QString lang = languageOf(entry);
    if (lang.isEmpty() || lang == QLatin1String("c") || lang == QLatin1String("posix")) continue;
    // English wanted before any translation: the source texts.
    if (lang == QLatin1String("en")) return;
    auto t = std::make_unique<QTranslator>();
    bool found = false;
    for (const QString& folder : translationFolders())
      if (t->load(QLatin1String(kPrefix) + lang, folder)) {
        found = true;
        break;
      }
    // A translation with no text in it yet is none.
    if (!found || t->isEmpty()) continue;
    game_ = std::move(t);
    language_ = lang.toStdString();
    // The player's own region where it writes the language ("de-AT"),
    // else the language's main one.
    const QLocale region(QString(entry).replace(QLatin1Char('-'), QLatin1Char('_')));
    locale_ = languageOf(region.name()) == lang ? region : QLocale(lang);
    return;
  }
}

QtTexts::~QtTexts() = default;

QStringList QtTexts::desktopLanguages() { return QLocale::system().uiLanguages(); }

QStringList QtTexts::translatedLanguages() {
  QStringList out;
  for (const QString& folder : translationFolders())
    for (const QString& f : QDir(folder).entryList({QLatin1String(kPrefix) + "*.qm"}, QDir::Files)) {
      const QString lang = f.mid(int(std::strlen(kPrefix))).chopped(3);
      if (!out.contains(lang)) out << lang;
    }
  out.sort();
  return out;
}

void QtTexts::installInto(QCoreApplication& app) {
  if (!game_) return;
  // Qt's own texts of the same language; the direction of the windows
  // follows the translations installed, so none is installed for a
  // language the game itself does not speak.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QStringLiteral("qtbase_") + QString::fromStdString(language_),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(qt.get());
    qt_ = std::move(qt);
  }
  app.installTranslator(game_.get());
}

std::string QtTexts::translate(const SourceText& text, int64_t n) const {
  if (!game_) return SourceTexts::english(text, n);
  const int count = text.plural ? static_cast<int>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX)) : -1;
  const QString t = game_->translate(text.context, text.text, text.disambiguation, count);
  if (t.isEmpty()) return SourceTexts::english(text, n);
  if (!text.plural) return t.toStdString();
  return putCount(t.toStdString(), n, locale_.toString(static_cast<qlonglong>(n)).toStdString());
}

std::optional<std::string> QtTexts::number(int64_t n) const {
  if (!game_) return std::nullopt;
  return locale_.toString(static_cast<qlonglong>(n)).toStdString();
}

std::optional<std::string> QtTexts::dateTime(int64_t utcMs, DateForm form) const {
  if (!game_) return std::nullopt;
  //: The form of a game's date and time in full, as a Qt date pattern
  //: (yyyy year, MM month, dd day, HH hour, mm minutes, ss seconds).
  const SourceText full = ZV_TEXT("Dates", "yyyy-MM-dd HH:mm:ss");
  //: The short form of a game's date and time in the list of games, as a Qt
  //: date pattern (MMM the month's short name).
  const SourceText brief = ZV_TEXT("Dates", "dd MMM HH:mm:ss");
  const QDateTime at = QDateTime::fromMSecsSinceEpoch(utcMs).toLocalTime();
  return locale_.toString(at, QString::fromStdString(translate(form == DateForm::Full ? full : brief)))
      .toStdString();
}

}  // namespace zv::qt
