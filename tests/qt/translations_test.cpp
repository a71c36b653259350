// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in the player's language: which language the desktop's list
// chooses, that every text of a control of fixed size fits it in every
// language with the game's own fonts at scale 1, that no two commands of a
// menu share an Alt letter, that Qt's own buttons speak the language too,
// and that a language the game has no translation for leaves the windows
// exactly as in English.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMenuBar>
#include <QTranslator>
#include <map>
#include <set>

#include "harness.h"
#include "platform/artcatalog.h"
#include "qt/qttexts.h"
#include "sim/qtwindow.h"
#include "windows/aboutwindow.h"
#include "windows/historywindow.h"
#include "windows/optionswindow.h"
#include "windows/paytablewindow.h"

namespace zv::qt {
namespace {

const QStringList kLanguages = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};

TEST(Translations, TheDesktopsFirstLanguageWithATranslationIsSpoken) {
  struct Case {
    QStringList desktop;
    const char* spoken;
  };
  const Case cases[] = {
      {{"de-DE", "de"}, "de"},
      {{"fr-CA"}, "fr"},
      {{"es_MX.UTF-8"}, "es"},
      // Arabic has no translation: the next language that has one, else English.
      {{"ar-EG", "fr-FR"}, "fr"},
      {{"ar-EG"}, "en"},
      {{"he-IL", "ar"}, "en"},
      // English first wins over a translation further down.
      {{"en-GB", "de-DE"}, "en"},
      {{"C"}, "en"},
      {{}, "en"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QtTexts(c.desktop).language(), c.spoken) << c.desktop.join(',').toStdString();
  EXPECT_EQ(QtTexts::translatedLanguages(), QStringList({"de", "es", "fr"}));
}

TEST(Translations, NumbersDatesAndPluralsFollowTheLanguage) {
  const QtTexts de({"de-DE"}), fr({"fr-FR"}), es({"es-ES"}), english({"ar-EG"});
  EXPECT_EQ(de.number(4990), "4.990");
  EXPECT_EQ(fr.number(4990), "4\u202f990");
  EXPECT_EQ(es.number(49900), "49.900");
  EXPECT_FALSE(english.number(4990));  // the game's own English forms
  EXPECT_FALSE(english.dateTime(0, DateForm::Full));
  setenv("TZ", "UTC", 1);
  tzset();
  const int64_t dec17 = 1797510603000;  // 2026-12-17 12:30:03 UTC
  EXPECT_EQ(de.dateTime(dec17, DateForm::Short), "17. Dez. 12:30:03");
  EXPECT_EQ(de.dateTime(dec17, DateForm::Full), "17.12.2026 12:30:03");
  EXPECT_EQ(fr.dateTime(dec17, DateForm::Short), "17 déc. 12:30:03");
  EXPECT_EQ(es.dateTime(dec17, DateForm::Full), "17/12/2026 12:30:03");
  // Plural forms by the language's rule: French counts 0 as one.
  const SourceText lines = ZV_PLURAL("History", "%Ln line(s)");
  EXPECT_EQ(de(lines, 1), "1 Linie");
  EXPECT_EQ(de(lines, 1000), "1.000 Linien");
  EXPECT_EQ(fr(lines, 0), "0 ligne");
  EXPECT_EQ(fr(lines, 2), "2 lignes");
  EXPECT_EQ(es(lines, 20), "20 líneas");
  EXPECT_EQ(english(lines, 1000), "1,000 lines");
}

// The pictures with words on them come in the player's language, and say
// so to a screen reader.
TEST(Translations, PicturesSpeakTheLanguage) {
  const QtTexts de({"de-DE"}), english({"ar-EG"});
  EXPECT_EQ(localArt("btn-bet5", de), "btn-bet5-de");
  EXPECT_EQ(localArt("paytable", de), "paytable-de");
  EXPECT_EQ(localArt("btn-bet5", english), "btn-bet5");
  EXPECT_EQ(localArt("reel1", de), "reel1");  // no words: one picture for all
  EXPECT_EQ(artDescription("banner-win-de", de), "GEWONNEN");
  EXPECT_EQ(artDescription("cards-04", de), "Pik-Ass");
  EXPECT_EQ(artDescription("cards-05+cards-06", de), "verdeckt");
  EXPECT_EQ(artDescription("linepics-25", de), "nicht gespielt");
  EXPECT_EQ(artDescription("banner-win", english), "WIN");
  EXPECT_EQ(artDescription("cards-04", english), "ace of spades");
  // The window's own texts tell its pictures' descriptions.
  sim::QtWindow w({"de"});
  EXPECT_EQ(w.win.form().control("piccardholder").spokenValue(), "verdeckt");
  EXPECT_EQ(w.win.form().control("COINSIN").picture().key, "btn-coins-de");
}

TEST(Translations, QtsOwnButtonsSpeakTheLanguageAndEnglishInstallsNothing) {
  QtTexts english({"ar-EG"});
  english.installInto(*qApp);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  {
    QtTexts de({"de-DE"});
    de.installInto(*qApp);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&No"), "&Nein");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  }
  // Gone with the texts that installed them.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
}

// Every caption the game gives a control in one language while a game is
// played on the virtual platform: at rest, a win gambled and lost, a
// free-spin run, the Options window in both its states, the About window,
// the pay table and the History window with each of its games chosen.
struct Shown {
  std::string form, control;
  bool operator<(const Shown& o) const { return std::tie(form, control) < std::tie(o.form, o.control); }
};
using Captions = std::map<Shown, std::set<std::string>>;

Captions captionsOfAGame(const Texts& texts) {
  test::Game g;
  test::storeRecord(g.tp.store, 1, "1", "1", "1", "200000", "150200", "143100", "49900", "7510",
                    "MAXIMILIANUS");
  g.tp.texts.chosen = &texts;
  g.win.reset();
  g.program = std::make_unique<Program>(g.tp.platform);
  g.win = std::make_unique<Valdoran>(*g.program);
  Captions out;
  auto gather = [&out](const Form& f) {
    for (const auto& c : f.controls())
      if (!c->caption().empty()) out[{f.name(), c->fullName()}].insert(c->caption());
  };
  gather(g.win->form());
  EXPECT_TRUE(g.start());
  gather(g.win->form());
  g.spin(6, test::kThreeJacks);
  gather(g.win->form());
  g.click("doublebutton");
  gather(g.win->form());
  g.tp.random.script({0.1});  // hearts: red wins
  g.click("betred");
  gather(g.win->form());
  g.tp.random.script({0.4});  // clubs: red loses
  g.click("betred");
  gather(g.win->form());
  g.tp.loop.advance(5000);
  gather(g.win->form());
  g.spin(6, test::kThreeCastles);
  // The run's spins win nothing; the multiplier and sound draws come after the stops.
  for (int spins = 0; spins < 20 && !g.c("takewin").visible(); ++spins) {
    const int before = g.win->state().run.freespinsplayed;
    g.tp.random.scriptStops(2, 3, 2, 2, 2);
    g.tp.random.script({0.5, 0.5});
    EXPECT_TRUE(g.tp.loop.advanceUntil(
        [&] { return g.win->state().run.freespinsplayed != before; }, 60000));
    gather(g.win->form());
  }
  EXPECT_TRUE(g.c("takewin").visible());
  g.click("takewin");
  g.tp.loop.advance(20000);
  gather(g.win->form());

  g.win->form().userMenu("mnuplayer");
  if (OptionsWindow* o = g.win->optionsWindow()) {
    Form& f = o->form();
    gather(f);
    f.control("wincounter(2)").userClick();
    f.control("setspeed(4)").userClick();
    gather(f);
    f.control("machine(2)").userClick();  // a vacant slot: the texts without numbers
    g.tp.loop.advance(100);
    gather(f);
    f.control("machine(1)").userClick();
    g.tp.loop.advance(100);
    gather(f);
    f.control("btnokplayer").userClick();
  }
  g.win->form().userMenu("mnuabout");
  if (AboutWindow* a = g.win->aboutWindow()) {
    gather(a->form());
    a->form().control("cmdOK").userClick();
  }
  g.win->form().userMenu("mnuptble");
  if (PaytableWindow* p = g.win->paytableWindow()) {
    gather(p->form());
    p->form().control("btnunloadpays").userClick();
  }
  g.win->form().userMenu("mnuhistory");
  if (HistoryWindow* h = g.win->historyWindow()) {
    Form& f = h->form();
    Control& list = f.control("lstgames");
    for (int i = 0; i < static_cast<int>(list.items().size()); ++i) {
      list.setListIndex(i);
      list.userClick();
      gather(f);
    }
  }
  return out;
}

// Why a caption does not fit its control as the binding draws it; empty
// when it fits.
std::string misfit(const Control& c, const QWidget& w, const std::string& caption) {
  const QFontMetrics fm(w.font());
  const QString text = QString::fromStdString(caption);
  const QRect r = w.rect();
  auto tooWide = [&](int room) {
    const int need = fm.horizontalAdvance(text);
    return need > room ? "needs " + std::to_string(need) + " of " + std::to_string(room) + " px"
                       : std::string();
  };
  auto tooTall = [&](int width, int height) {
    const QRect need = fm.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text);
    return need.height() > height || need.width() > width
               ? "needs " + std::to_string(need.width()) + " x " + std::to_string(need.height()) +
                     " of " + std::to_string(width) + " x " + std::to_string(height) + " px"
               : std::string();
  };
  switch (c.kind()) {
    case ControlKind::Label:
      if (c.autoSize) {
        // Sized to its caption: it must stay inside its window.
        const int room = w.parentWidget()->width() - w.x();
        return tooWide(room);
      }
      return c.wordWrap ? tooTall(r.width() - 2, r.height()) : tooWide(r.width() - 2);
    case ControlKind::OptionButton: {
      const int d = std::min(r.height() - 2, fm.height());
      return tooWide(r.width() - d - 5);
    }
    case ControlKind::Frame:
      return tooWide(r.width() - 12);
    case ControlKind::Panel:
      return tooWide(r.width() - 4);
    case ControlKind::Button:
    case ControlKind::PictureButton:
      return tooTall(r.width() - 4, r.height() - 2);
    default:
      return {};
  }
}

// The label that runs around the name box: the words before the box end
// left of it, the words after begin right of it.
std::string misplacedAroundBox(const QWidget& label, const QWidget& box, const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  const qsizetype gap = text.indexOf(QStringLiteral("   "));
  if (gap < 0) return "no run of spaces to stand the name box in";
  qsizetype after = gap;
  while (after < text.size() && text[after] == ' ') ++after;
  const QFontMetrics fm(label.font());
  const QPoint boxAt = box.mapTo(label.window(), QPoint(0, 0)) - label.mapTo(label.window(), QPoint(1, 0));
  const int beforeEnds = fm.horizontalAdvance(text.left(gap));
  const int afterStarts = fm.horizontalAdvance(text.left(after));
  const int afterEnds = fm.horizontalAdvance(text);
  if (beforeEnds > boxAt.x()) return "the words before the box run under it";
  if (afterStarts < boxAt.x() + box.width()) return "the words after the box start under it";
  if (afterEnds > label.width() - 2) return "the words after the box run past the label";
  return {};
}

TEST(Translations, EveryTextFitsItsControlInEveryLanguage) {
  for (const QString& lang : QStringList{QStringLiteral("en")} + kLanguages) {
    SCOPED_TRACE(lang.toStdString());
    sim::QtWindow w({lang});
    ASSERT_EQ(w.texts.language(), lang.toStdString());
    const Captions captions = captionsOfAGame(w.texts);
    // The real windows in that language, at scale 1, each opened from its
    // menu command in turn.
    w.start();
    ASSERT_DOUBLE_EQ(w.windows.scale(), 1.0);
    const std::map<std::string, const char*> menuOf = {{"frmvaldoranoptions", "mnuplayer"},
                                                       {"aboutvaldoran", "mnuabout"},
                                                       {"valdoranpays", "mnuptble"},
                                                       {"frmhistory", "mnuhistory"}};
    std::string open = "valdoran";
    std::set<std::string> forms;
    size_t checked = 0;
    for (const auto& [shown, texts] : captions) {
      if (shown.form != open) {
        if (open != "valdoran") w.windows.formNamed(open)->unload();
        w.win.enableMainWindow();
        open = shown.form;
        if (open != "valdoran") w.win.form().userMenu(menuOf.at(open));
        QApplication::processEvents();
      }
      const Form* f = w.windows.formNamed(shown.form);
      ASSERT_NE(f, nullptr) << shown.form;
      forms.insert(shown.form);
      const Control& c = f->control(shown.control);
      const QWidget* widget = w.windows.widgetFor(c);
      if (!widget) continue;
      for (const std::string& caption : texts) {
        ++checked;
        const std::string why = misfit(c, *widget, caption);
        EXPECT_TRUE(why.empty()) << shown.form << " " << shown.control << " \"" << caption << "\" " << why;
        if (shown.control == "lblplayername") {
          const std::string around =
              misplacedAroundBox(*widget, *w.windows.widgetFor(f->control("player1")), caption);
          EXPECT_TRUE(around.empty()) << "\"" << caption << "\": " << around;
        }
      }
    }
    EXPECT_EQ(forms.size(), 5u);  // the main window and the four others
    EXPECT_GT(checked, 100u);
    // The menu bar keeps to one row, as the window's height expects.
    auto* main = static_cast<QMainWindow*>(w.windows.windowFor(w.win.form()));
    std::set<int> rows;
    for (QAction* a : main->menuBar()->actions()) rows.insert(main->menuBar()->actionGeometry(a).top());
    EXPECT_EQ(rows.size(), 1u) << "the menu bar wraps";
  }
}

// No two commands of the menu bar, nor of a menu, share an Alt letter.
TEST(Translations, AltLettersDoNotCollide) {
  for (const QString& lang : QStringList{QStringLiteral("en")} + kLanguages) {
    const QtTexts texts({lang});
    test::Game g;
    g.tp.texts.chosen = &texts;
    g.win.reset();
    g.win = std::make_unique<Valdoran>(*g.program);
    auto letter = [](const std::string& caption) -> QChar {
      const QString c = QString::fromStdString(caption);
      const qsizetype at = c.indexOf('&');
      return at >= 0 && at + 1 < c.size() ? c[at + 1].toLower() : QChar();
    };
    auto distinct = [&](const std::vector<MenuItem>& items, const std::string& where) {
      std::map<QChar, std::string> seen;
      for (const MenuItem& m : items) {
        const QChar k = letter(m.caption);
        if (k.isNull()) continue;
        EXPECT_TRUE(seen.emplace(k, m.caption).second)
            << lang.toStdString() << " " << where << ": \"" << m.caption << "\" and \""
            << seen[k] << "\" share " << QString(k).toStdString();
      }
    };
    distinct(g.win->form().menus(), "menu bar");
    for (const MenuItem& m : g.win->form().menus())
      if (!m.items.empty()) distinct(m.items, m.caption);
    if (lang != "en") EXPECT_NE(g.win->form().menus().front().caption, "&about");
  }
}

// A language without a translation (Arabic, Hebrew: written right to left)
// shows the windows exactly as English does, left to right, picture for
// picture.
TEST(Translations, ARightToLeftLanguageWithoutATranslationShowsTheEnglishWindows) {
  auto pictures = [](const QStringList& languages) {
    sim::QtWindow w(languages);
    w.texts.installInto(*qApp);
    w.start();
    w.win.form().userMenu("mnuplayer");
    QApplication::processEvents();
    std::vector<QImage> shots;
    for (const char* name : {"valdoran", "frmvaldoranoptions"}) {
      QWidget* window = w.windows.windowFor(*w.windows.formNamed(name));
      EXPECT_EQ(window->layoutDirection(), Qt::LeftToRight) << name;
      shots.push_back(window->grab().toImage());
    }
    return shots;
  };
  const std::vector<QImage> english = pictures({});
  for (const QStringList& rtl : {QStringList{"ar-EG"}, QStringList{"he-IL"}}) {
    const std::vector<QImage> shown = pictures(rtl);
    ASSERT_EQ(shown.size(), english.size());
    for (size_t i = 0; i < shown.size(); ++i)
      EXPECT_TRUE(shown[i] == english[i]) << rtl.join(',').toStdString() << " window " << i;
  }
}

}  // namespace
}  // namespace zv::qt
