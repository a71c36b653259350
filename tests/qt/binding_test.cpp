// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "game/valdoran.h"
#include "platform/posix/filestore.h"
#include "qt/qtplatform.h"
#include "qt/qtwindows.h"
#include "qt/runningcopy.h"
#include "qt/sdlsound.h"
#include "platform/sim/testplatform.h"
#include "sim/qtwindow.h"

namespace zv::qt {
namespace {

// The real window, started.
struct RealWindow : sim::QtWindow {
  RealWindow() { start(); }
};

TEST(QtBinding, WidgetsStandWhereTheLayoutPutsThemAtScaleOne) {
  RealWindow w;
  ASSERT_DOUBLE_EQ(w.windows.scale(), 1.0);  // the offscreen screen is 800 x 600
  struct Case {
    const char* name;
    QRect expected;
  };
  // Twips at 15 to the pixel; edges rounded to the nearest pixel.
  const Case cases[] = {
      {"cmdfastmoney", QRect(432, 24, 145, 21)}, {"Lblcredit", QRect(120, 0, 73, 17)},
      {"LABLAST", QRect(347, 13, 72, 24)},       {"Picture1", QRect(53, 53, 100, 300)},
      {"Picture5", QRect(493, 53, 100, 300)},    {"reel1", QRect(0, 0, 100, 2900)},
      {"reel3", QRect(0, -3, 100, 2900)},        {"flasher(5)", QRect(0, 100, 100, 100)},
      {"flasher(10)", QRect(0, 200, 100, 100)},  {"l(4)", QRect(8, 48, 30, 30)},
      {"l(19)", QRect(603, 327, 30, 30)},        {"payline(2)", QRect(97, 360, 87, 40)},
      {"play(6)", QRect(449, 400, 91, 40)},      {"doublebutton", QRect(540, 360, 93, 80)},
      {"SSPanel1", QRect(152, 176, 329, 41)},    {"pandouble", QRect(160, 0, 256, 352)},
  };
  for (const Case& c : cases) {
    QWidget* widget = w.widget(c.name);
    ASSERT_NE(widget, nullptr) << c.name;
    EXPECT_EQ(widget->geometry(), c.expected) << c.name;
  }
  QWidget* window = w.windows.windowFor(w.win.form());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(static_cast<QMainWindow*>(window)->centralWidget()->size(), QSize(643, 441));
  // With no window manager to place it, the window stands in the middle of
  // the screen (the offscreen screen: 800 x 800).
  const QPoint off = window->frameGeometry().center() - QRect(0, 0, 800, 800).center();
  EXPECT_LE(off.manhattanLength(), 4) << off.x() << ", " << off.y();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Current Player       "));
  EXPECT_FALSE(w.widget("takewin")->isVisible());
  EXPECT_FALSE(w.widget("SSPanel1")->isVisible());
  EXPECT_TRUE(w.widget("play(1)")->hasFocus());
}

TEST(QtBinding, ScaleFollowsThePresentedScreenSize) {
  RealWindow w;
  // The screen seems twice as large: the window is drawn at half its size.
  // (A screen that would make it larger than the desktop's is fitted to the
  // desktop instead; see the desktop tests.)
  w.program.display.SetScreenResolution(1600, 1200);
  EXPECT_DOUBLE_EQ(w.windows.scale(), 0.5);
  EXPECT_EQ(w.widget("Picture1")->geometry(), QRect(27, 26, 50, 150));
  EXPECT_EQ(w.widget("PANELBANK")->font().pixelSize(), 10);
  w.program.display.RestoreScreenResolution();
  EXPECT_DOUBLE_EQ(w.windows.scale(), 1.0);
  EXPECT_EQ(w.widget("PANELBANK")->font().pixelSize(), 19);
}

TEST(QtBinding, ScreenshotIsNotBlank) {
  RealWindow w;
  const QImage shot = w.windows.windowFor(w.win.form())->grab().toImage();
  ASSERT_FALSE(shot.isNull());
  QSet<QRgb> colours;
  for (int y = 0; y < shot.height(); y += 3)
    for (int x = 0; x < shot.width(); x += 3) colours.insert(shot.pixel(x, y));
  EXPECT_GT(colours.size(), 50);
}

TEST(QtBinding, ClicksReachTheModel) {
  RealWindow w;
  const int32_t bank = w.program.books.totals().bank;
  QTest::mouseClick(w.widget("COINSIN"), Qt::LeftButton);
  EXPECT_EQ(w.program.books.totals().bank, bank + 15);
  EXPECT_EQ(w.win.form().control("PANELBANK").caption(), std::to_string(bank + 15));
  // A disabled button takes no click.
  w.win.form().control("COINSIN").setEnabled(false);
  QTest::mouseClick(w.widget("COINSIN"), Qt::LeftButton);
  EXPECT_EQ(w.program.books.totals().bank, bank + 15);
}

// Counts the paint events of the widgets it watches.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A Shield's animation on a hidden cell at rest, frame after frame: no
// paint, no composition, nothing left to repaint or announce. Shown, the
// cell paints the latest frame, composed once; the same picture again, or
// a picture on a cell that does not show, paints nothing.
TEST(QtBinding, PicturesThatDoNotShowCostNothing) {
  RealWindow w;
  Control& cell = w.win.form().control("flasher(3)");
  ASSERT_FALSE(cell.visible());
  PaintCounter counter;
  for (const char* name : {"flasher(3)", "Picture1"}) w.widget(name)->installEventFilter(&counter);
  auto frame = [](int i) {
    return Picture{"imagelist2-" + std::string(i < 10 ? "0" : "") + std::to_string(i)};
  };
  auto settle = [&] {
    w.loop.sleep(0);  // paints what changed, as each animation frame does
    QApplication::processEvents();
  };
  settle();
  // The whole reel strips, drawn aside after the first frame, are in.
  w.widget("Picture1")->window()->grab();
  settle();
  // What start-up changed is announced once it has rested (pictures kept
  // from an earlier run make it quicker than that).
  ASSERT_TRUE(QTest::qWaitFor([&] { return w.windows.pendingAnnouncements() == 0; }, 2000));
  counter.paints = 0;  // the window's first paint
  const int composedBefore = w.windows.art().composed();
  for (int tick = 0; tick < 24; ++tick) {
    cell.setPicture(frame(tick % 11 + 1));
    settle();
  }
  EXPECT_EQ(counter.paints, 0);
  EXPECT_EQ(w.windows.art().composed(), composedBefore);
  EXPECT_EQ(w.windows.pendingRepaints(), 0);
  EXPECT_EQ(w.windows.pendingAnnouncements(), 0);

  cell.setVisible(true);
  settle();
  EXPECT_GE(counter.paints, 1);
  EXPECT_EQ(w.windows.art().composed(), composedBefore + 1);  // frame 2, the last one set
  const QImage shown = w.widget("flasher(3)")->grab().toImage();
  settle();
  counter.paints = 0;         // grab() paints too
  cell.setPicture(frame(2));  // what already shows
  settle();
  EXPECT_EQ(counter.paints, 0);
  EXPECT_EQ(w.windows.pendingAnnouncements(), 0);
  cell.setPicture(frame(5));  // a new frame where it shows: painted
  settle();
  EXPECT_GE(counter.paints, 1);
  EXPECT_NE(w.widget("flasher(3)")->grab().toImage(), shown);
}

// A pause the player waits through (the respin four seconds after a run's
// count ends) runs on a precise Qt timer, kept to the millisecond; the
// animations' ticks of 50 ms may come a little late and run on coarse ones,
// as may the win counter's 20 ms. A timer given another interval takes the
// kind that interval asks for.
TEST(QtBinding, PausesThePlayerWaitsThroughRunOnPreciseTimers) {
  RealWindow w;
  struct Case {
    const char* timer;
    int interval;
    Qt::TimerType type;
  };
  const Case cases[] = {
      {"Timerrespin", 4000, Qt::PreciseTimer}, {"Timer1", 50, Qt::CoarseTimer},
      {"Timer4", 50, Qt::CoarseTimer},         {"Timerwincounter", 1, Qt::PreciseTimer},
      {"Timerwincounter", 20, Qt::CoarseTimer}, {"Timerwincounter", 1, Qt::PreciseTimer},
  };
  for (const Case& c : cases) {
    Timer* t = w.win.form().findTimer(c.timer);
    ASSERT_NE(t, nullptr) << c.timer;
    t->setInterval(c.interval);
    t->start();
    EXPECT_EQ(w.loop.timerTypeOf(*t), c.type) << c.timer << " at " << c.interval << " ms";
    t->stop();
  }
}

TEST(QtBinding, SpaceBarGoesToTheGamesKeyHandler) {
  RealWindow w;
  // Before any bet the space bar finds no button and holds the guard.
  QTest::keyClick(w.widget("play(1)"), Qt::Key_Space);
  EXPECT_EQ(w.win.state().wager.keypresscount, 1);
  EXPECT_EQ(w.program.books.totals().games, 0);
}

// Real input events put in the window system's queue, to be delivered at the
// next point where the game lets events through.
void postClick(QWidget* w) {
  const QPointF at = QRectF(w->rect()).center();
  const QPointF global = w->mapToGlobal(at);
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                 Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}
void postSpace(QWidget* w) {
  QCoreApplication::postEvent(
      w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
  QCoreApplication::postEvent(
      w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
}

TEST(QtBinding, RealKeysClicksAndMenusWhileTheReelsTurnBookOneGame) {
  RealWindow w;
  MachineTotals& t = w.program.books.recordForTests();
  t.bank = 1000;
  t.amountinvested = 1000;
  w.win.stateForTests().wager.betperline = 20;  // the space bar has a bet to repeat
  w.win.showbank();
  QWidget* window = w.windows.windowFor(w.win.form());
  QAction* options = nullptr;
  for (QAction* a : static_cast<QMainWindow*>(window)->menuBar()->actions())
    if (a->text().contains(QStringLiteral("Options"))) options = a;
  ASSERT_NE(options, nullptr);
  // The player's own events while the reels turn: the space bar, BET, COINS,
  // DOUBLE UP and the Options command, some delivered at once where the spin
  // lets events through, some queued for its next such point.
  auto wrongMoment = [&] {
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QTest::keyClick(focus, Qt::Key_Space);
    QTest::mouseClick(w.widget("play(1)"), Qt::LeftButton);
    QTest::mouseClick(w.widget("doublebutton"), Qt::LeftButton);
    options->trigger();
    postSpace(focus);
    postClick(w.widget("COINSIN"));
    postClick(w.widget("play(2)"));
  };
  int midSpin = 0;
  QTimer during;
  QObject::connect(&during, &QTimer::timeout, [&] {
    if (w.win.form().control("play(1)").enabled()) return;
    ++midSpin;
    wrongMoment();
  });
  during.start(5);
  postSpace(window->focusWidget() ? window->focusWidget() : window);
  postClick(w.widget("COINSIN"));
  w.random.scriptStops(1, 5, 5, 1, 3);  // three Jacks: 100 on a stake of 400
  QTest::mouseClick(w.widget("play(6)"), Qt::LeftButton);
  during.stop();
  EXPECT_GE(midSpin, 1);
  EXPECT_EQ(t.games, 1);
  EXPECT_EQ(t.bank, 700);
  EXPECT_EQ(t.amountinvested, 1000);
  EXPECT_EQ(w.win.optionsWindow(), nullptr);
  EXPECT_FALSE(w.win.form().control("pandouble").visible());
  EXPECT_TRUE(w.win.form().enabled());
}

// A click as the window system queues it, to be read with the window
// system's other events (after timers that are due).
void queueClick(QWidget* w) {
  QWidget* top = w->window();
  const QPointF at = w->mapTo(top, QRectF(w->rect()).center().toPoint());
  const QPointF global = top->mapToGlobal(at);
  using Async = QWindowSystemInterface::AsynchronousDelivery;
  QWindowSystemInterface::handleMouseEvent<Async>(top->windowHandle(), at, global, Qt::LeftButton,
                                                  Qt::LeftButton, QEvent::MouseButtonPress);
  QWindowSystemInterface::handleMouseEvent<Async>(top->windowHandle(), at, global, Qt::NoButton,
                                                  Qt::LeftButton, QEvent::MouseButtonRelease);
}

TEST(QtBinding, AClickThatCameDuringAWinLinePauseRunsBeforeTheNextTick) {
  RealWindow w;
  MachineTotals& t = w.program.books.recordForTests();
  t.bank = 1000;
  t.amountinvested = 1000;
  w.win.showbank();
  w.random.scriptStops(1, 5, 5, 1, 3);  // line 1 pays: its line flashes
  QTest::mouseClick(w.widget("play(1)"), Qt::LeftButton);
  ASSERT_EQ(t.games, 1);
  ASSERT_TRUE(timerOf(w.win.form(), "Timer1").enabled());
  // Every tick and the BET handler, in order. The click is queued as the
  // win-line tick returns from its pause, as a click made during the pause
  // is: by then the timers are overdue.
  std::vector<std::string> log;
  bool posted = false;
  for (auto& timer : w.win.form().timers()) {
    auto inner = timer->onTick;
    const std::string name = timer->name();
    timer->onTick = [&, inner, name] {
      log.push_back(name);
      inner();
      if (name == "Timer1" && !posted) {
        posted = true;
        log.push_back("click queued");
        w.random.scriptStops(2, 3, 2, 2, 2);
        queueClick(w.widget("play(1)"));
      }
    };
  }
  Control& bet = w.win.form().control("play(1)");
  auto spin = bet.onClick;
  bet.onClick = [&, spin] {
    log.push_back("BET");
    spin();
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return t.games == 2; }, 5000));
  const auto queued = std::find(log.begin(), log.end(), "click queued");
  ASSERT_NE(queued, log.end());
  ASSERT_NE(queued + 1, log.end());
  EXPECT_EQ(*(queued + 1), "BET");
}

TEST(PlayerFile, RoundTripInTheUsersConfigFolder) {
  const std::string folder = settingsFolder().value_or("");
  ASSERT_EQ(folder, qEnvironmentVariable("XDG_CONFIG_HOME").toStdString());
  {
    store::IniFileStore store(folder);
    Books books;
    MachineTotals& t = books.recordForTests();
    t.playerslot = "2";
    t.bank = -150;
    t.machinepay = 2;
    t.currentplayer = "Ann, Bo";
    EXPECT_EQ(PlayerStore(store, books).SavePlayerRecord(), std::nullopt);
  }
  ASSERT_TRUE(QFile::exists(QString::fromStdString(folder) + "/sad.ini"));
  store::IniFileStore store(folder);
  Books back;
  PlayerStore(store, back).LoadPlayerRecordSelection(2);
  EXPECT_EQ(back.totals().bank, -150);
  EXPECT_EQ(back.totals().machinepay, 2);
  EXPECT_EQ(back.totals().currentplayer, "Ann, Bo");
  EXPECT_EQ(store.read("sad", "player2", "nosuchkey"), std::string());
}

// Files that QSettings wrote read as it wrote them, and QSettings reads the
// store's files as the store wrote them.
TEST(PlayerFile, SameValuesAsQSettingsBothWays) {
  const std::vector<std::string> values = {
      "Ann Bo",
      "Ann, Bo",
      "a;b",
      "x=y",
      "say \"hi\"",
      "back\\slash",
      "  padded ",
      "#hash",
      "",
      "Zo\xc3\xab",
      "@at",
      "@@two",
      "tab\there",
      "line\nbreak",
      "\x01"
      "1f",
      "12,5",
      "-150",
      "\"",
  };
  QTemporaryDir dir;
  const QString file = dir.path() + "/sad.ini";
  {
    QSettings old(file, QSettings::IniFormat);
    for (size_t i = 0; i < values.size(); ++i)
      old.setValue(QStringLiteral("player3/k%1").arg(i), QString::fromStdString(values[i]));
    old.sync();
    ASSERT_EQ(old.status(), QSettings::NoError);
  }
  store::IniFileStore store(dir.path().toStdString());
  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(store.read("sad", "player3", "k" + std::to_string(i)), values[i]) << i;
    store.write("sad", "player4", "k" + std::to_string(i), values[i]);
  }
  ASSERT_EQ(store.flush(), std::nullopt);
  QSettings back(file, QSettings::IniFormat);
  for (size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(back.value(QStringLiteral("player4/k%1").arg(i)).toString().toStdString(), values[i])
        << i;
}

TEST(RunningCopy, ASecondStartCallsTheRunningCopy) {
  QTemporaryDir dir;
  const std::string lock = dir.path().toStdString() + "/sad.ini.lock";
  EXPECT_FALSE(callRunningCopy(lock));  // nobody listens yet
  RunningCopyListener listener;
  int calls = 0;
  ASSERT_TRUE(listener.listen(lock, [&](const std::string&) { ++calls; }));
  EXPECT_TRUE(callRunningCopy(lock));
  for (int i = 0; i < 100 && calls == 0; ++i) QTest::qWait(10);
  EXPECT_EQ(calls, 1);
  // Another store file has another name.
  EXPECT_FALSE(callRunningCopy(dir.path().toStdString() + "/other.ini.lock"));
  // The name is one copy's at a time, and free again the moment it stops.
  RunningCopyListener next;
  EXPECT_FALSE(next.listen(lock, [](const std::string&) {}));
  listener.close();
  EXPECT_TRUE(next.listen(lock, [](const std::string&) {}));
}

TEST(BuiltInArt, PayTableStatesTheReturnOfEachLevel) {
  ensureResources();
  QFile f(QStringLiteral(":/art/paytable.svg"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString svg = QString::fromUtf8(f.readAll());
  EXPECT_FALSE(svg.contains(QStringLiteral("{RTP_")));
  const QRegularExpression figures(
      QStringLiteral("Tight \\d+\\.\\d\\d %.*Loose \\d+\\.\\d\\d %.*Looser \\d+\\.\\d\\d %"));
  EXPECT_TRUE(svg.contains(figures)) << svg.toStdString().substr(0, 200);
}

TEST(SdlSound, PlaysRecordingsFromMemoryOnADummyDevice) {
  QtResources resources;
  SdlSound sound;
  SoundBank bank(resources, sound);
  bank.loadsounds();
  for (const auto& e : kSoundTable) EXPECT_TRUE(bank.loaded(e.entry)) << e.name;
  bank.playsound(Snd::sndwinhuge);
  bank.playsound(Snd::sndclick);  // cuts the first off
  bank.stopsound();
  static const uint8_t notAWave[] = {1, 2, 3};
  sound.play(notAWave);  // silence
}

}  // namespace
}  // namespace zv::qt
