// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <qpa/qplatformbackingstore.h>

#include <QApplication>
#include <QBackingStore>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "handbook/handbook.h"
#include "harness.h"
#include "qt/desktop.h"
#include "qt/fullscreen.h"
#include "qt/helpwindow.h"
#include "qt/qtwindows.h"
#include "qt/runningcopy.h"
#include "sim/qtwindow.h"
#include "windows/historywindow.h"

namespace zv::qt {
namespace {

struct Game : sim::QtWindow {
  Game() {
    test::storeRecord(store, 1, "1", "1", "1", "0", "0", "0", "1000", "0", "ann");
    start();
  }
  void spin(int bet, std::array<int, 5> s) {
    random.scriptStops(s[0], s[1], s[2], s[3], s[4]);
    QTest::mouseClick(widget("play(" + std::to_string(bet) + ")"), Qt::LeftButton);
  }
  QMainWindow* main() { return static_cast<QMainWindow*>(windows.windowFor(win.form())); }
};

// ---------------------------------------------------------------------------
// The window system

TEST(WindowSystem, EachDesktopGetsItsWindowSystem) {
  struct Case {
    const char* scene;
    WindowSystemScene in;
    const char* platform;
    const char* refusalMentions;  // nullptr: no refusal
  };
  const Case cases[] = {
      {"the user's choice stands", {true, true, true, true}, "", nullptr},
      {"Wayland session with Qt's Wayland support", {false, true, true, true}, "wayland;xcb", nullptr},
      {"Wayland without Xwayland", {false, true, false, true}, "wayland", nullptr},
      {"Wayland session, no Wayland support, Xwayland", {false, true, true, false}, "xcb", nullptr},
      {"Wayland session, no Wayland support, no Xwayland", {false, true, false, false}, "",
       "qt6-wayland"},
      {"X11", {false, false, true, false}, "xcb", nullptr},
      {"no display at all", {false, false, false, true}, "", "DISPLAY and WAYLAND_DISPLAY"},
  };
  for (const Case& c : cases) {
    const WindowSystemChoice choice = chooseWindowSystem(c.in);
    EXPECT_EQ(choice.qpaPlatform, c.platform) << c.scene;
    if (c.refusalMentions)
      EXPECT_NE(choice.refusal.find(c.refusalMentions), std::string::npos) << c.scene;
    else
      EXPECT_EQ(choice.refusal, "") << c.scene;
  }
}

TEST(WindowSystem, TheSceneIsReadFromTheEnvironmentAndTheCommandLine) {
  struct Saved {
    const char* name;
    QByteArray value;
    bool set;
  };
  std::vector<Saved> saved;
  for (const char* n : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DISPLAY"})
    saved.push_back({n, qgetenv(n), qEnvironmentVariableIsSet(n)});
  for (const Saved& s : saved) qunsetenv(s.name);

  qputenv("XDG_SESSION_TYPE", "wayland");
  WindowSystemScene s = windowSystemScene({"zuruv-valdoran"});
  EXPECT_TRUE(s.waylandSession);
  EXPECT_FALSE(s.x11Display);
  EXPECT_FALSE(s.platformChosen);
  s = windowSystemScene({"zuruv-valdoran", "-display", ":3", "-platform", "xcb"});
  EXPECT_TRUE(s.x11Display);
  EXPECT_TRUE(s.platformChosen);
  qunsetenv("XDG_SESSION_TYPE");
  qputenv("WAYLAND_DISPLAY", "wayland-9");
  EXPECT_TRUE(windowSystemScene({"zuruv-valdoran"}).waylandSession);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  EXPECT_TRUE(windowSystemScene({"zuruv-valdoran"}).platformChosen);

  for (const Saved& v : saved)
    if (v.set) qputenv(v.name, v.value); else qunsetenv(v.name);
}

// ---------------------------------------------------------------------------
// Seams: a box's own colour shows nowhere behind the picture that fills it

// How many device pixels of a window change when a colour behind its
// pictures changes. The window is grabbed whole, as it is composed on
// screen: each control at its own place in device pixels, which at a
// fractional device-pixel ratio may fall between two.
int colourShowing(QWidget* window, Colour& colour) {
  const Colour kept = colour;
  const QImage before = window->grab().toImage();
  colour = kept ^ 0x00FFFFFF;
  const QImage after = window->grab().toImage();
  colour = kept;
  window->update();
  if (before.size() != after.size() || before.format() != after.format()) return -1;
  int differ = 0;
  for (int y = 0; y < before.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
    for (int x = 0; x < before.width(); ++x) differ += a[x] != b[x];
  }
  return differ;
}

int backgroundShowing(QtWindows& windows, Control& box) {
  return colourShowing(windows.widgetFor(box)->window(), box.backColour);
}

TEST(Seams, ReelsFillTheirBoxesAtEveryScale) {
  Game g;
  g.spin(6, test::kThreeJacks);
  g.win.form().userMenu("mnuhistory");
  HistoryWindow* h = g.win.historyWindow();
  ASSERT_NE(h, nullptr);
  // Among them the scales of full screen on 1920 x 1080 and 3840 x 2160.
  const auto none = [](double) { return std::vector<QSize>{}; };
  const double fullHd = fullScreenScale(QSize(1920, 1080), {}, none);
  const double uhd = fullScreenScale(QSize(3840, 2160), {}, none);
  EXPECT_DOUBLE_EQ(fullHd, 1.8);  // 800 x 600 fitted to 1080 lines
  EXPECT_DOUBLE_EQ(uhd, 3.6);
  for (const double scale : {1.2, 1.28, 1.5, 2.0, fullHd, uhd}) {
    g.windows.setScale(scale);
    QApplication::processEvents();
    const std::string at = QStringLiteral("at scale %1, %2 device pixels to the pixel")
                               .arg(scale)
                               .arg(g.main()->devicePixelRatioF())
                               .toStdString();
    for (int r = 1; r <= 5; ++r) {
      EXPECT_EQ(backgroundShowing(g.windows, h->form().control("picreel", r)), 0)
          << "History reel " << r << " " << at;
      EXPECT_EQ(backgroundShowing(g.windows, g.win.form().control("Picture" + std::to_string(r))),
                0)
          << "reel " << r << " " << at;
    }
    // The main window's picture fills the window.
    EXPECT_EQ(colourShowing(g.main(), g.win.form().backColour), 0) << "main window " << at;
    // And a colour that does show is seen: the balance chart's white.
    EXPECT_GT(backgroundShowing(g.windows, h->form().control("picchart")), 1000) << at;
  }
}

// What is on screen after each frame of the turning reels, painted only
// where it changed, is the window drawn afresh: no row of a strip missing
// or left from an earlier frame, nothing beneath a reel showing through. At
// the natural scale and at ones whose edges fall between pixels; through a
// spin's first positions, the glide back and the rest.
// How many device pixels of what a window has put on screen differ from
// the window painted afresh, whole, into the same place.
int differsFromAFreshPaint(QWidget* window) {
  QBackingStore* store = window->backingStore();
  if (!store || !store->handle()) {
    ADD_FAILURE() << "the window has no backing store";
    return -1;
  }
  // What the window system was given: the window's backing store.
  const QImage shown = store->handle()->toImage().convertToFormat(QImage::Format_RGB32);
  window->repaint();
  const QImage fresh = store->handle()->toImage().convertToFormat(QImage::Format_RGB32);
  if (shown.size() != fresh.size()) return -1;
  int differ = 0;
  for (int row = 0; row < shown.height(); ++row) {
    const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(row));
    const auto* b = reinterpret_cast<const QRgb*>(fresh.constScanLine(row));
    for (int x = 0; x < shown.width(); ++x) differ += a[x] != b[x];
  }
  return differ;
}

TEST(Seams, EveryFrameOfTheTurningReelsIsTheWindowDrawnAfresh) {
  Game g;
  QWidget* window = g.main();
  zv::Control* strips[5];
  for (int r = 0; r < 5; ++r) strips[r] = &g.win.form().control("reel" + std::to_string(r + 1));
  for (const double scale : {1.0, 1.28, 2.0}) {
    g.windows.setScale(scale);
    QApplication::processEvents();
    window->grab();
    QApplication::processEvents();
    int frame = 0;
    for (int32_t y = -32400; y <= -1500; y += 1370, ++frame) {
      strips[0]->setTop(y + 600 - (frame % 3) * 60);
      for (int r = 1; r < 5; ++r) strips[r]->setTop(y - (frame % 2) * 45);
      g.loop.sleep(0);  // the frame is painted and put on screen
      EXPECT_EQ(differsFromAFreshPaint(window), 0)
          << "frame " << frame << " at scale " << scale << ", " << window->devicePixelRatioF()
          << " device pixels to the pixel";
    }
  }
}

// So is every tick of the win lines: a line's path shown and hidden on the
// window's surface, in new places, with cells lit and indicators blinking
// over and beside it.
TEST(Seams, EveryTickOfTheFlashingLinesIsTheWindowDrawnAfresh) {
  Game g;
  QWidget* window = g.main();
  Form& f = g.win.form();
  for (const double scale : {1.0, 1.28, 2.0}) {
    g.windows.setScale(scale);
    QApplication::processEvents();
    window->grab();
    QApplication::processEvents();
    for (int tick = 0; tick < 8; ++tick) {
      for (int k = 1; k <= 6; ++k) {
        Control& seg = f.control("Lineflash", k);
        const int32_t y = 1710 + 690 * ((tick + k) % 5);
        seg.setLine(570 + 1650 * (k - 1), y, 2400 + 1650 * (k - 1), 4440 - (y - 1710));
        seg.setLineColour(tick % 2 ? 0x0000FF : 0x00FF00);
        seg.setVisible(tick % 3 != 2);
      }
      f.control("flasher", 1 + tick % 15).setVisible(tick % 2 == 0);
      f.control("l", 1 + tick % 20).setVisible(tick % 2 == 1);
      g.loop.sleep(0);
      EXPECT_EQ(differsFromAFreshPaint(window), 0)
          << "tick " << tick << " at scale " << scale << ", " << window->devicePixelRatioF()
          << " device pixels to the pixel";
    }
  }
}

// ---------------------------------------------------------------------------
// The space the desktop leaves

bool fitsIn(const QRect& space, const QWidget* w) {
  return w->width() <= space.width() && w->height() <= space.height();
}

TEST(Space, TheLargeScreenSizeKeepsEveryWindowOnTheScreen) {
  Game g;
  const QRect space = desktopSpace(QGuiApplication::primaryScreen());
  ASSERT_EQ(space.width(), 800);  // the offscreen screen: 800 wide, 800 high
  EXPECT_DOUBLE_EQ(g.windows.scale(), 1.0);  // 800 x 600 is the natural size
  // 640 x 480 would draw the window 1.25 times as large: 804 pixels wide.
  g.program.display.SetScreenResolution(640, 480);
  EXPECT_TRUE(fitsIn(space, g.main())) << g.main()->width() << " x " << g.main()->height();
  EXPECT_GE(g.main()->width(), 790);  // and no smaller than it need be
  EXPECT_GT(g.windows.scale(), 1.2);
  // The History window is larger than the main window: opened, every window
  // is drawn smaller so that it fits too.
  g.win.form().userMenu("mnuhistory");
  HistoryWindow* h = g.win.historyWindow();
  ASSERT_NE(h, nullptr);
  QWidget* history = g.windows.windowFor(h->form());
  EXPECT_TRUE(fitsIn(space, history)) << history->width() << " x " << history->height();
  EXPECT_TRUE(fitsIn(space, g.main()));
  EXPECT_GE(history->width(), 790);
  // The natural size again.
  g.program.display.RestoreScreenResolution();
  EXPECT_DOUBLE_EQ(g.windows.scale(), 1.0);
}

TEST(Space, TheScaleFitsEveryWindowWithItsFrame) {
  // Windows of a given size at scale 1, and a menu bar of 20 pixels that
  // grows by half as fast.
  const auto windowsAt = [](double s) {
    return std::vector<QSize>{QSize(qRound(643 * s), qRound(441 * s) + qRound(20 + 10 * (s - 1))),
                              QSize(qRound(680 * s), qRound(497 * s))};
  };
  struct Case {
    const char* desktop;
    QSize presented;
    QRect space;
    QMargins frame;
  };
  const Case cases[] = {
      {"1920 x 1080, a top bar, 640 x 480", {640, 480}, {0, 32, 1920, 1048}, {4, 30, 4, 4}},
      {"1920 x 1080, a top bar, 800 x 600", {800, 600}, {0, 32, 1920, 1048}, {4, 30, 4, 4}},
      {"800 x 600, 640 x 480", {640, 480}, {0, 0, 800, 600}, {0, 0, 0, 0}},
      {"Wayland at 200 %, 640 x 480", {640, 480}, {0, 0, 960, 492}, {3, 30, 3, 3}},
      {"a small netbook, 800 x 600", {800, 600}, {0, 0, 1024, 552}, {1, 24, 1, 1}},
  };
  for (const Case& c : cases) {
    const double s = fittingScale(c.presented, c.space, c.frame, windowsAt);
    const double asked = std::min(double(c.space.width()) / c.presented.width(),
                                  double(c.space.height()) / c.presented.height());
    EXPECT_LE(s, asked) << c.desktop;
    for (const QSize& w : windowsAt(s)) {
      EXPECT_LE(w.width() + c.frame.left() + c.frame.right(), c.space.width()) << c.desktop;
      EXPECT_LE(w.height() + c.frame.top() + c.frame.bottom(), c.space.height()) << c.desktop;
    }
    // No smaller than it need be: a hundredth more and a window would not
    // fit, unless the screen size asked for is what holds it.
    bool tight = s >= asked - 1e-9;
    for (const QSize& w : windowsAt(s * 1.01))
      tight = tight || w.width() + c.frame.left() + c.frame.right() > c.space.width() ||
              w.height() + c.frame.top() + c.frame.bottom() > c.space.height();
    EXPECT_TRUE(tight) << c.desktop << ": scale " << s;
  }
}

// ---------------------------------------------------------------------------
// Text at the layout's size, whatever the desktop's font setting

TEST(Text, TheGameDrawsItsTextAtTheLayoutsSizeOnAnyDesktop) {
  Game g;
  // The start-up's check holds: the game's text is drawn at the layout's
  // 96 pixels per inch, whatever the screen's logical resolution.
  EXPECT_EQ(g.program.books.totals().screendpi, 96)
      << "screen at " << QGuiApplication::primaryScreen()->logicalDotsPerInch()
      << " logical pixels per inch";
  EXPECT_TRUE(g.dialogs.shown.empty());
  g.windows.setScale(1.0);
  EXPECT_EQ(g.widget("PANELBANK")->font().pixelSize(), 19);  // 14.25 points
  const QFont bar = g.main()->menuBar()->font();
  EXPECT_EQ(bar.pixelSize(), 12);  // 9 points
  const QList<QMenu*> menus = g.main()->menuBar()->findChildren<QMenu*>();
  ASSERT_FALSE(menus.isEmpty());  // Sound
  for (QMenu* m : menus) EXPECT_EQ(m->font(), bar) << m->title().toStdString();
  g.windows.setScale(2.0);
  EXPECT_EQ(g.main()->menuBar()->font().pixelSize(), 24);
  for (QMenu* m : menus) EXPECT_EQ(m->font().pixelSize(), 24);
}

// ---------------------------------------------------------------------------
// Full screen and the Help window, from their keys

TEST(FullScreen, F11FillsTheScreenWithTheGameInTheMiddleAndEscapeLeavesIt) {
  Game g;
  QMainWindow* main = g.main();
  QWidget* client = main->centralWidget();
  const QSize windowed = main->size();
  const QRect screen = main->screen()->geometry();
  QWidget* button = g.widget("play(1)");
  button->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(button, Qt::Key_F11);
  QApplication::processEvents();
  ASSERT_TRUE(g.windows.fullScreen());
  EXPECT_TRUE(main->windowState() & Qt::WindowFullScreen);
  EXPECT_EQ(main->size(), screen.size());
  EXPECT_DOUBLE_EQ(g.windows.scale(), fullScreenScale(screen.size(), {}, [](double) {
                     return std::vector<QSize>{};
                   }));
  // The game's area in the middle, on whole pixels, the cabinet's colour around it.
  QWidget* around = main->centralWidget();
  ASSERT_NE(around, client);
  EXPECT_EQ(client->parentWidget(), around);
  const QPoint off = client->geometry().center() - around->rect().center();
  EXPECT_LE(std::abs(off.x()), 1);
  EXPECT_LE(std::abs(off.y()), 1);
  const QImage shown = main->grab().toImage();
  const QPoint corner = around->mapTo(main, QPoint(2, 2)) * shown.devicePixelRatio();
  EXPECT_EQ(QColor(shown.pixel(corner)), kCabinetColour);
  // The game answers there as anywhere.
  QTest::mouseClick(g.widget("COINSIN"), Qt::LeftButton);
  EXPECT_EQ(g.win.totals().bank, 1015);
  // Escape leaves full screen (and is no character of the game's then).
  QTest::keyClick(g.widget("play(1)"), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(g.windows.fullScreen());
  EXPECT_EQ(main->centralWidget(), client);
  EXPECT_EQ(main->size(), windowed);
  EXPECT_DOUBLE_EQ(g.windows.scale(), 1.0);
}

TEST(Help, F1OpensTheHandbookWithTheSymbolsAndTheExactReturns) {
  Game g;
  QWidget* button = g.widget("play(1)");
  button->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(button, Qt::Key_F1);
  QWidget* help = HelpWindow::current();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowHandle()->transientParent(), g.main()->windowHandle());
  auto* text = help->findChild<QTextBrowser*>();
  ASSERT_NE(text, nullptr);
  const QString plain = text->toPlainText();
  // The returns the par sheet worked out as the game was built.
  const handbook::Returns r = handbook::returns();
  for (const QString& figure : {r.tight, r.loose, r.looser}) {
    EXPECT_TRUE(figure.endsWith(QStringLiteral(" %"))) << figure.toStdString();
    EXPECT_TRUE(plain.contains(figure)) << figure.toStdString();
  }
  EXPECT_TRUE(plain.contains(QStringLiteral("three 50, four 250, five 1000")));  // the Mace
  EXPECT_TRUE(plain.contains(QStringLiteral("Ctrl+Q")));
  // Each symbol's picture is drawn from the reels' art.
  for (const char* symbol : {"Mace", "Nine", "Shield", "Castle"}) {
    const QImage picture = text->document()
                               ->resource(QTextDocument::ImageResource,
                                          QUrl(QStringLiteral("symbol:") + QLatin1String(symbol)))
                               .value<QImage>();
    ASSERT_FALSE(picture.isNull()) << symbol;
    int opaque = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) opaque += qAlpha(picture.pixel(x, y)) == 255;
    EXPECT_GT(opaque, picture.width() * picture.height() / 2) << symbol;
  }
  // The game stays playable beside it.
  EXPECT_TRUE(g.win.form().enabled());
  help->close();
}

// ---------------------------------------------------------------------------
// Windows of a fixed size, and their icon

TEST(Windows, AMaximiseRequestIsTakenBackAndTheSizeKept) {
  Game g;
  QWindow* window = g.main()->windowHandle();
  ASSERT_NE(window, nullptr);
  const QSize size = g.main()->size();
  window->setWindowStates(Qt::WindowMaximized);
  EXPECT_EQ(window->windowStates(), Qt::WindowNoState);
  window->setWindowStates(Qt::WindowFullScreen);
  EXPECT_EQ(window->windowStates(), Qt::WindowNoState);
  QApplication::processEvents();
  EXPECT_EQ(g.main()->size(), size);
  // A window that may grow is left to grow.
  QWidget free;
  free.resize(200, 100);
  free.show();
  free.windowHandle()->setWindowStates(Qt::WindowMaximized);
  EXPECT_EQ(free.windowHandle()->windowStates(), Qt::WindowMaximized);
}

TEST(Windows, TheIconComesAtEverySizeDesktopsAskFor) {
  Game g;
  for (int i = 0; i < 200 && g.main()->windowIcon().availableSizes().size() < 2; ++i)
    QTest::qWait(10);
  const QList<QSize> sizes = g.main()->windowIcon().availableSizes();
  for (const int s : kIconSizes) EXPECT_TRUE(sizes.contains(QSize(s, s))) << s;
  EXPECT_EQ(QApplication::windowIcon().availableSizes(), sizes);  // message boxes too
}

// ---------------------------------------------------------------------------
// The menu bar from the keyboard

TEST(MenuBar, F10OrAltAloneReachesTheMenuBar) {
  Game g;
  QMainWindow* main = g.main();
  main->activateWindow();
  QWidget* button = g.widget("play(1)");
  button->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), button);
  QMenuBar* bar = main->menuBar();
  ASSERT_GE(bar->actions().size(), 2);  // about, Paytable, ...
  QTest::keyClick(button, Qt::Key_F10);
  EXPECT_EQ(QApplication::focusWidget(), bar);
  EXPECT_EQ(bar->activeAction(), bar->actions().first());
  // The arrows go from command to command; Escape gives the keys back.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(bar->activeAction(), bar->actions().at(1));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), button);
  EXPECT_EQ(g.windows.formNamed("valdoranpays"), nullptr);

  // Enter runs the command, whichever way the menu bar was reached.
  struct Way {
    const char* keys;
    std::function<void()> press;
    const char* opens;
  };
  const Way ways[] = {
      {"F10, Right, Enter",
       [&] {
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
       },
       "valdoranpays"},
      {"Alt alone, Enter",
       [&] {
         QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
         QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
       },
       "aboutvaldoran"},
  };
  for (const Way& way : ways) {
    main->activateWindow();
    button->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), button) << way.keys;
    way.press();
    ASSERT_EQ(QApplication::focusWidget(), bar) << way.keys;
    QTest::keyClick(bar, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return g.windows.formNamed(way.opens) != nullptr; }, 2000))
        << way.keys;
    if (Form* opened = g.windows.formNamed(way.opens)) opened->userClose();
    QApplication::processEvents();
  }
}

// ---------------------------------------------------------------------------
// A second start hands its activation token to the running copy

TEST(RunningCopy, TheActivationTokenOfASecondStartReachesTheRunningCopy) {
  QTemporaryDir dir;
  const std::string lock = dir.path().toStdString() + "/sad.ini.lock";
  RunningCopyListener listener;
  std::vector<std::string> heard;
  ASSERT_TRUE(listener.listen(lock, [&](const std::string& token) { heard.push_back(token); }));
  const std::string launcherToken = "weston-42_ab.c:seat0/7";
  for (const std::string& sent : {launcherToken, std::string(), std::string("two words"),
                                  std::string(kMaxTokenLength + 1, 'x')}) {
    const size_t before = heard.size();
    EXPECT_TRUE(callRunningCopy(lock, sent));
    for (int i = 0; i < 200 && heard.size() == before; ++i) QTest::qWait(5);
    ASSERT_EQ(heard.size(), before + 1);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{launcherToken, "", "", ""}));

  // The second start takes the token out of its environment; the running
  // copy, not on Wayland here, spends it on nothing and leaves none behind.
  qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(launcherToken));
  EXPECT_EQ(takeActivationToken(), launcherToken);
  EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
  QWidget window;
  window.show();
  bringForward(&window, launcherToken);
  EXPECT_FALSE(qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
}

}  // namespace
}  // namespace zv::qt
