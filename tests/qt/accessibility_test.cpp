// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology finds in the real windows, offscreen, through
// Qt's accessibility interfaces: names, roles, the press action, change
// events; and the keyboard: Tab through the enabled controls, Enter on the
// focused one, the focus plain to see. The Sound and History menus too.
#include <QtGui/private/qguiapplication_p.h>
#include <gtest/gtest.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <set>

#include "game/valdoran.h"
#include "harness.h"
#include "qt/qtwindows.h"
#include "sim/qtwindow.h"
#include "windows/aboutwindow.h"
#include "windows/historywindow.h"
#include "windows/optionswindow.h"
#include "windows/paytablewindow.h"

namespace zv::qt {
namespace {

using test::kThreeJacks;

struct Window : sim::QtWindow {
  Window() {
    test::storeRecord(store, 1, "1", "1", "1", "0", "0", "0", "1000", "0", "ann");
    start();
  }
  void spin(int bet, std::array<int, 5> s) {
    random.scriptStops(s[0], s[1], s[2], s[3], s[4]);
    QTest::mouseClick(widget("play(" + std::to_string(bet) + ")"), Qt::LeftButton);
  }
  QWidget* widget(const std::string& name) { return sim::QtWindow::widget(name); }
  QAccessibleInterface* a11y(const std::string& name) {
    return QAccessible::queryAccessibleInterface(widget(name));
  }
  void wait(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  bool waitFor(const std::function<bool()>& done, int maxMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
      if (t.elapsed() > maxMs) return false;
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
  }
};

// Every showing object under a window, as a screen reader walks it.
void walk(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& out) {
  if (!iface || iface->state().invisible) return;
  out.push_back(iface);
  for (int i = 0; i < iface->childCount(); ++i) walk(iface->child(i), out);
}

// The control behind an object of the game's windows, if there is one.
const Control* controlOf(QtWindows& windows, const Form& form, QObject* o) {
  for (const auto& c : form.controls())
    if (windows.widgetFor(*c) == o) return c.get();
  return nullptr;
}

// Every showing control of the window has a name, but pictures that only
// decorate (a strip behind its reel window, a cell's highlight).
void expectEveryControlNamed(QtWindows& windows, Form& form) {
  std::vector<QAccessibleInterface*> all;
  walk(QAccessible::queryAccessibleInterface(windows.windowFor(form)), all);
  int controls = 0;
  for (QAccessibleInterface* iface : all) {
    const Control* c = controlOf(windows, form, iface->object());
    if (!c) continue;
    ++controls;
    const bool decoration = c->accessibleName().empty() && (c->kind() == ControlKind::Image ||
                                                            c->kind() == ControlKind::PictureBox ||
                                                            c->kind() == ControlKind::Drawing);
    if (decoration) {
      EXPECT_TRUE(iface->role() == QAccessible::Graphic || iface->role() == QAccessible::Grouping)
          << c->fullName();
      continue;
    }
    // A label with nothing in it has nothing to read.
    if (c->kind() == ControlKind::Label && c->accessibleName().empty() && c->spokenValue().empty())
      continue;
    EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
        << form.name() << ": " << c->fullName();
  }
  EXPECT_GT(controls, 0) << form.name();
}

TEST(Accessibility, EveryShowingControlOfEveryWindowHasAName) {
  Window w;
  expectEveryControlNamed(w.windows, w.win.form());
  // The gamble panel with its card and past cards.
  w.spin(6, kThreeJacks);
  QTest::mouseClick(w.widget("doublebutton"), Qt::LeftButton);
  w.random.script({0.1});  // hearts
  QTest::mouseClick(w.widget("betred"), Qt::LeftButton);
  expectEveryControlNamed(w.windows, w.win.form());
  EXPECT_EQ(w.a11y("piccardholder")->text(QAccessible::Name), "Card: ace of hearts");
  EXPECT_EQ(w.a11y("historypic(1)")->text(QAccessible::Name), "Past card: hearts");
  EXPECT_EQ(w.a11y("gamblewin")->text(QAccessible::Name), "Gamble result: WIN");
  EXPECT_EQ(w.a11y("suitbet(3)")->text(QAccessible::Name), "DIAMONDS");
  QTest::mouseClick(w.widget("cancelbet"), Qt::LeftButton);
  // The secondary windows.
  w.win.form().userMenu("mnuhistory");
  ASSERT_NE(w.win.historyWindow(), nullptr);
  expectEveryControlNamed(w.windows, w.win.historyWindow()->form());
  w.win.historyWindow()->form().userClose();
  w.win.form().userMenu("mnuplayer");
  ASSERT_NE(w.win.optionsWindow(), nullptr);
  expectEveryControlNamed(w.windows, w.win.optionsWindow()->form());
  w.win.optionsWindow()->form().userClose();
  w.win.form().userMenu("mnuptble");
  ASSERT_NE(w.win.paytableWindow(), nullptr);
  expectEveryControlNamed(w.windows, w.win.paytableWindow()->form());
  w.win.paytableWindow()->form().userClose();
  w.win.form().userMenu("mnuabout");
  ASSERT_NE(w.win.aboutWindow(), nullptr);
  expectEveryControlNamed(w.windows, w.win.aboutWindow()->form());
}

TEST(Accessibility, ButtonsSayWhatTheyAreAndDoAndCanBePressed) {
  Window w;
  QAccessibleInterface* bet = w.a11y("play(4)");
  ASSERT_NE(bet, nullptr);
  EXPECT_EQ(bet->role(), QAccessible::Button);
  EXPECT_EQ(bet->text(QAccessible::Name), "BET 5");
  EXPECT_EQ(bet->text(QAccessible::Description), "spin at 5 credits per line");
  EXPECT_TRUE(bet->state().focusable);
  QAccessibleInterface* credits = w.a11y("PANELBANK");
  EXPECT_EQ(credits->role(), QAccessible::StaticText);
  EXPECT_EQ(credits->text(QAccessible::Name), "Credits: 1000");
  EXPECT_EQ(credits->text(QAccessible::Value), "1000");
  // The press action is a click, taken once the request has been answered.
  QAccessibleInterface* coins = w.a11y("COINSIN");
  ASSERT_NE(coins->actionInterface(), nullptr);
  ASSERT_TRUE(
      coins->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  coins->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(w.program.books.totals().bank, 1000);
  w.wait(50);
  EXPECT_EQ(w.program.books.totals().bank, 1015);
  // A disabled button says so and does nothing.
  w.win.form().control("COINSIN").setEnabled(false);
  EXPECT_TRUE(coins->state().disabled);
  coins->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  w.wait(50);
  EXPECT_EQ(w.program.books.totals().bank, 1015);
}

struct Events {
  static inline std::vector<std::pair<QObject*, QAccessible::Event>> seen;
  static void handler(QAccessibleEvent* e) { seen.emplace_back(e->object(), e->type()); }
  // As when a screen reader is listening.
  Events() {
    seen.clear();
    active(true);
    QAccessible::installUpdateHandler(&Events::handler);
  }
  ~Events() {
    QAccessible::installUpdateHandler(nullptr);
    active(false);
  }
  static void active(bool on) {
    if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility())
      a->setActive(on);
  }
  int count(QObject* o, QAccessible::Event type) const {
    return static_cast<int>(std::count(seen.begin(), seen.end(), std::make_pair(o, type)));
  }
};

TEST(Accessibility, AWinAndTheBalanceAreAnnouncedOnceTheyAreCounted) {
  Window w;
  Events events;
  w.spin(6, kThreeJacks);  // stake 400, win 100
  // The win counter counts up in many steps, and then the balance shows;
  // the changes are told a moment after, the names carrying the values.
  ASSERT_TRUE(
      w.waitFor([&] { return w.win.form().control("PANELBANK").caption() == "700"; }, 20000));
  w.wait(QtWindows::kAnnounceMs + 200);
  EXPECT_GE(events.count(w.widget("LABWIN"), QAccessible::NameChanged), 1);
  // Not a word per step of the count.
  EXPECT_LE(events.count(w.widget("LABWIN"), QAccessible::NameChanged), 3);
  EXPECT_GE(events.count(w.widget("PANELBANK"), QAccessible::NameChanged), 1);
  EXPECT_EQ(w.a11y("LABWIN")->text(QAccessible::Name), "Win: 100");
  EXPECT_EQ(w.a11y("PANELBANK")->text(QAccessible::Name), "Credits: 700");
  EXPECT_EQ(w.a11y("Picture1")->text(QAccessible::Name), "Reel 1: Castle, Jack, King");
  // The gamble's card.
  QTest::mouseClick(w.widget("doublebutton"), Qt::LeftButton);
  w.random.script({0.9});  // spades
  events.seen.clear();
  QTest::mouseClick(w.widget("betred"), Qt::LeftButton);
  w.wait(QtWindows::kAnnounceMs + 200);
  EXPECT_GE(events.count(w.widget("piccardholder"), QAccessible::NameChanged), 1);
  EXPECT_EQ(w.a11y("piccardholder")->text(QAccessible::Name), "Card: ace of spades");
  EXPECT_GE(events.count(w.widget("risklab"), QAccessible::NameChanged), 1);
}

TEST(Keyboard, TabVisitsTheEnabledControlsInOrderAndEnterPressesOne) {
  Window w;
  QWidget* first = w.widget("play(1)");
  ASSERT_TRUE(first->hasFocus());
  std::vector<std::string> visited;
  for (int i = 0; i < 16; ++i) {
    const Control* c = controlOf(w.windows, w.win.form(), QApplication::focusWidget());
    visited.push_back(c ? c->fullName() : "?");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  // DOUBLE UP waits for a win: before the first spin Tab passes it by.
  const std::vector<std::string> expected = {
      "play(1)",      "play(2)",    "play(3)",    "play(4)",    "play(5)",    "play(6)",
      "payline(1)",   "payline(2)", "payline(3)", "payline(4)", "payline(5)", "COINSIN",
      "cmdfastmoney", "play(1)",    "play(2)",    "play(3)"};
  EXPECT_EQ(visited, expected);
  // Tab is no character for the game: the space-bar guard never moved.
  EXPECT_EQ(w.win.state().wager.keypresscount, 0);
  // Shift+Tab goes back; Enter presses the focused button.
  for (int i = 0; i < 5; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), w.widget("COINSIN"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(w.program.books.totals().bank, 1015);
}

TEST(Keyboard, TheFocusIsPlainToSee) {
  Window w;
  QWidget* bet = w.widget("play(1)");
  ASSERT_TRUE(bet->hasFocus());
  const QImage focused = bet->grab().toImage();
  w.widget("play(2)")->setFocus();
  const QImage plain = bet->grab().toImage();
  ASSERT_EQ(focused.size(), plain.size());
  // A white ring inside a black one along every edge, whatever the picture.
  int changed = 0, dark = 0;
  for (int x = 0; x < focused.width(); ++x)
    for (int y : {1, focused.height() - 2}) {
      if (focused.pixel(x, y) != plain.pixel(x, y)) ++changed;
      if (qGray(focused.pixel(x, y)) < 64 || qGray(focused.pixel(x, y)) > 240) ++dark;
    }
  EXPECT_GT(changed, focused.width());
  EXPECT_EQ(dark, 2 * focused.width());
}

QMenu* soundMenu(QWidget* window) {
  for (QAction* a : static_cast<QMainWindow*>(window)->menuBar()->actions())
    if (a->menu() && a->text() == QStringLiteral("&Sound")) return a->menu();
  return nullptr;
}

TEST(Menus, TheFourCommandsKeepTheirPlacesAndSoundHasCheckMarks) {
  Window w;
  QWidget* window = w.windows.windowFor(w.win.form());
  QStringList top;
  for (QAction* a : static_cast<QMainWindow*>(window)->menuBar()->actions()) top << a->text();
  EXPECT_EQ(top, (QStringList{"&about", "&Paytable", "Options", "&exit", "&History", "&Sound",
                              "&View", "He&lp"}));
  QMenu* sound = soundMenu(window);
  ASSERT_NE(sound, nullptr);
  std::map<QString, QAction*> items;
  for (QAction* a : sound->actions())
    if (!a->isSeparator()) items[a->text()] = a;
  ASSERT_EQ(items.size(), 5u);
  EXPECT_TRUE(items["&Mute"]->isCheckable());
  EXPECT_FALSE(items["&Mute"]->isChecked());
  EXPECT_TRUE(items["Volume 100 %"]->isChecked());
  items["&Mute"]->trigger();
  EXPECT_TRUE(items["&Mute"]->isChecked());
  EXPECT_EQ(w.sound.muted, true);
  items["Volume 50 %"]->trigger();
  EXPECT_TRUE(items["Volume 50 %"]->isChecked());
  EXPECT_FALSE(items["Volume 100 %"]->isChecked());
  EXPECT_EQ(w.sound.volume, 50);
  EXPECT_EQ(w.files.files["config/settings.ini"], "[sound]\nmuted=true\nvolume=50\n");
  // A command the game does not take leaves the mark as it was.
  w.win.form().setEnabled(false);
  items["&Mute"]->trigger();
  EXPECT_TRUE(items["&Mute"]->isChecked());
  EXPECT_EQ(w.sound.muted, true);
}

TEST(HistoryWindowOnScreen, TheListFollowsTheKeyboard) {
  Window w;
  w.spin(6, kThreeJacks);
  w.spin(1, {2, 2, 2, 2, 2});
  w.win.form().userMenu("mnuhistory");
  HistoryWindow* h = w.win.historyWindow();
  ASSERT_NE(h, nullptr);
  auto* list = dynamic_cast<QListWidget*>(w.windows.widgetFor(h->form().control("lstgames")));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 2);
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_EQ(list->accessibleName(), "Games, newest first");
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(h->form().control("lstgames").listIndex(), 1);
  EXPECT_NE(h->form().control("lbldetails").caption().find("won 100"), std::string::npos);
  QWidget* chart = w.windows.widgetFor(h->form().control("picchart"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(chart)->role(), QAccessible::Chart);
  const QImage shot = w.windows.windowFor(h->form())->grab().toImage();
  std::set<QRgb> colours;
  for (int y = 0; y < shot.height(); y += 3)
    for (int x = 0; x < shot.width(); x += 3) colours.insert(shot.pixel(x, y));
  EXPECT_GT(colours.size(), 50u);
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_TRUE(h->form().unloaded());
  EXPECT_TRUE(w.win.form().enabled());
}

}  // namespace
}  // namespace zv::qt
