// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the real game window offscreen on scripted draws, plays a fixed
// winning spin and a free-spin run, and saves screenshots of the window.
// Usage: zuruv-valdoran-shots OUT_DIR [scale [language] | fullscreen]
// With a language ("de"), the game speaks it, the pictures are named after
// it ("options-de.png"), and only the main window at rest, the pay table,
// the Options and the History window are saved.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QMainWindow>
#include <QPixmap>
#include <QTextBrowser>
#include <QThread>
#include <cstdio>
#include <functional>

#include "game/valdoran.h"
#include "sim/virtualgame.h"
#include "windows/aboutwindow.h"
#include "windows/paytablewindow.h"
#include "qt/helpwindow.h"
#include "qt/qtplatform.h"
#include "qt/qtwindows.h"
#include "sim/qtwindow.h"
#include "windows/historywindow.h"
#include "windows/optionswindow.h"

namespace {

using namespace zv;

struct Shots : sim::QtWindow {
  explicit Shots(const QStringList& languages) : QtWindow(languages) {}
  QString dir;

  bool runUntil(const std::function<bool()>& done, int maxMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
      if (t.elapsed() > maxMs) return false;
      QApplication::processEvents(QEventLoop::AllEvents, 5);
      QThread::msleep(2);
    }
    return true;
  }
  void runFor(int ms) { runUntil([] { return false; }, ms); }

  void save(const char* name) { save(name, win.form()); }
  void save(const char* name, Form& form) {
    windows.flush();
    QApplication::processEvents();
    auto* w = static_cast<QMainWindow*>(windows.windowFor(form));
    const QString path = dir + QLatin1Char('/') + QLatin1String(name);
    if (w->grab().save(path))
      std::printf("saved %s\n", path.toLocal8Bit().constData());
    else
      std::fprintf(stderr, "could not save %s\n", path.toLocal8Bit().constData());
  }

  void spin(int bet, std::array<int, 5> s) {
    random.scriptStops(s[0], s[1], s[2], s[3], s[4]);
    win.form().control("play", bet).userClick();
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  qt::registerBundledFonts();
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
  const bool fullScreen = argc > 2 && QLatin1String(argv[2]) == QLatin1String("fullscreen");
  const int scale = argc > 2 && !fullScreen ? std::atoi(argv[2]) : 1;
  const QString language = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
  QDir().mkpath(dir);

  Shots s(language.isEmpty() ? QStringList() : QStringList{language});
  if (!language.isEmpty() && s.texts.language() != language.toStdString()) {
    std::fprintf(stderr, "the game has no translation for %s\n", language.toLocal8Bit().constData());
    return 1;
  }
  s.dir = dir;
  sim::storeRecord(s.store, 1, "1", "1", "1", "20000", "15000", "14200", "9200", "750",
                    "Aldric");
  s.win.load();
  if (fullScreen) {
    // The game filling its screen (as large as the offscreen screen is
    // made), after the winning spin.
    s.windows.setFullScreen(true);
    s.runFor(300);
    s.spin(1, {2, 1, 10, 5, 7});
    s.runUntil([&] { return s.win.form().control("Lineflash", 1).visible(); }, 5000);
    s.runFor(40);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const std::string shot =
        "fullscreen-" + std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + ".png";
    s.save(shot.c_str());
    return 0;
  }
  // The offscreen screen is 800 x 600: presenting 400 x 300 doubles the scale.
  if (scale == 2) s.program.display.SetScreenResolution(400, 300);
  s.runFor(300);
  const std::string suffix =
      (language.isEmpty() ? std::string() : "-" + language.toStdString()) + (scale == 2 ? "@2x" : "");
  auto name = [&](const char* base) {
    static std::string n;
    n = std::string(base) + suffix + ".png";
    return n.c_str();
  };
  // In another language, the windows with the most words only.
  auto shoot = [&](const char* base, Form& form) {
    const std::string b = base;
    if (language.isEmpty() || b == "rest" || b == "options" || b == "paytable" || b == "history")
      s.save(name(base), form);
  };
  shoot("rest", s.win.form());

  // Six lines pay, three of them through Shields; two Castles burn.
  s.spin(1, {2, 1, 10, 5, 7});
  s.runUntil([&] { return s.win.form().control("Lineflash", 1).visible(); }, 5000);
  s.runFor(40);
  shoot("win", s.win.form());

  // Double up on red, and win.
  s.runFor(2500);
  s.win.form().control("doublebutton").userClick();
  s.random.script({0.1});  // hearts
  s.win.form().control("betred").userClick();
  s.runFor(300);
  shoot("gamble", s.win.form());
  s.win.form().control("cancelbet").userClick();
  s.runFor(300);

  // The pay table, the About window and the options.
  s.win.form().findMenu("mnuptble")->onClick();
  s.runFor(300);
  shoot("paytable", s.win.paytableWindow()->form());
  s.win.paytableWindow()->form().userClose();
  s.win.form().findMenu("mnuabout")->onClick();
  s.runFor(300);
  shoot("about", s.win.aboutWindow()->form());
  s.win.aboutWindow()->form().userClose();
  s.win.form().findMenu("mnuplayer")->onClick();
  s.runFor(300);
  shoot("options", s.win.optionsWindow()->form());
  s.win.optionsWindow()->form().userClose();
  s.runFor(300);
  // The handbook, at its pay table.
  s.windows.showHelp(HelpTopic::HowToPlay);
  s.runFor(300);
  if (QWidget* help = qt::HelpWindow::current()) {
    if (auto* text = help->findChild<QTextBrowser*>()) text->scrollToAnchor(QStringLiteral("pays"));
    s.runFor(100);
    const QString path = dir + QLatin1Char('/') + QLatin1String(name("help"));
    if (help->grab().save(path)) std::printf("saved %s\n", path.toLocal8Bit().constData());
    help->close();
    s.runFor(100);
  }

  // Two more games, then the History window with the winning spin chosen:
  // its six paying lines over the reels, its gamble, and the balance chart.
  s.spin(4, {1, 5, 5, 1, 3});  // three Jacks at BET 5
  s.runFor(2500);
  s.spin(2, {2, 2, 2, 2, 2});
  s.runFor(1500);
  s.win.form().findMenu("mnuhistory")->onClick();
  s.runFor(300);
  if (HistoryWindow* h = s.win.historyWindow()) {
    h->form().control("lstgames").userSelect(2);
    s.runFor(300);
    shoot("history", h->form());
    h->form().userClose();
    s.runFor(300);
  }

  // Three Castles start a run; its next spin pays through a Shield at x10.
  s.spin(1, {1, 1, 1, 1, 7});
  s.random.scriptStops(1, 1, 4, 1, 1);
  s.random.script({0.0});
  s.runUntil([&] { return s.win.state().run.freespinsplayed >= 2; }, 30000);
  s.runFor(1200);
  shoot("freespins", s.win.form());

  // The run plays itself to its end and waits for TAKE WIN (scale 1 only:
  // fourteen more spins take a minute and a half of real time).
  if (scale == 1 && language.isEmpty()) {
    s.runUntil([&] { return s.win.form().control("takewin").visible(); }, 400000);
    s.runFor(500);
    s.save(name("complete"));
  }
  return 0;
}
