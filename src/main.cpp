// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Wires the Qt platform to the game and runs the event loop.
#include <QApplication>
#include <QLocale>
#include <QSocketNotifier>
#include <csignal>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "game/valdoran.h"
#include "platform/commandline.h"
#include "qt/desktop.h"
#include "qt/gamefiles.h"
#include "qt/lostrecord.h"
#include "qt/messagebox.h"
#include "qt/qtplatform.h"
#include "qt/qttexts.h"
#include "qt/sdlsound.h"
#include "qt/shell.h"
#include "platform/posix/filestore.h"
#include "platform/posix/homes.h"
#include "platform/posix/signalpipe.h"
#include "platform/posix/storelock.h"
#include "qt/qtwindows.h"
#include "qt/runningcopy.h"
#include "records/playerstore.h"
#include "testhooks.h"

int main(int argc, char* argv[]) {
  // The game speaks the desktop's language where it has a translation.
  zv::qt::QtTexts texts(zv::qt::QtTexts::desktopLanguages());
  // Help, the version and a mistyped option are answered before any window
  // or player record is touched.
  zv::CommandLine cl = zv::readCommandLine(argc, argv, texts);
  switch (cl.action) {
    case zv::CommandLine::Action::Play: break;
    case zv::CommandLine::Action::Help:
    case zv::CommandLine::Action::Version:
      std::fputs(cl.text.c_str(), stdout);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    case zv::CommandLine::Action::Refuse:
      std::fputs(cl.text.c_str(), stderr);
      return 2;
  }
  // Wayland natively where the session is Wayland, X11 otherwise; where
  // neither can be had, one line says why.
  if (const std::string refusal = zv::qt::settleWindowSystem(cl.toolkitArgs, texts); !refusal.empty()) {
    std::fprintf(stderr, "zuruv-valdoran: %s\n", refusal.c_str());
    return 1;
  }
  zv::posix::catchSignals({SIGTERM, SIGINT, SIGHUP});
#ifdef __GLIBC__
  // Every thread (the drawing threads above all) allocates from the one
  // heap, not from an area of its own each: what one lets go of the next
  // reuses, and the memory a start-up touches is the most it holds at
  // once, not the sum of each thread's most.
  mallopt(M_ARENA_MAX, 1);
#endif
  // Qt's options as the command line was read: -option=value as -option value.
  std::vector<char*> qtArgv;
  for (std::string& a : cl.toolkitArgs) qtArgv.push_back(a.data());
  int qtArgc = static_cast<int>(qtArgv.size());
  qtArgv.push_back(nullptr);
  QApplication app(qtArgc, qtArgv.data());
  // One id for the desktop: the menu entry's name, which is the Wayland app
  // id, and the X11 window class (the name Qt gives it is the application's).
  QApplication::setApplicationName(QStringLiteral(ZV_APP_ID));
  QApplication::setDesktopFileName(QStringLiteral(ZV_APP_ID));
  texts.installInto(app);
  zv::qt::registerBundledFonts();
  zv::setDecimalSeparator(QLocale::system().decimalPoint().toStdString());

  // Every file of the game is found by one rule; without a home to find
  // them in, the game does not start rather than lose what it saves.
  const std::optional<std::string> configFolder = zv::qt::settingsFolder();
  if (!configFolder || !zv::posix::userFolder(zv::posix::UserFolder::Data)) {
    const std::string why =
        texts(ZV_TEXT("Messages",
                      "Zuruv_Valdoran cannot start: there is no home folder to keep the player "
                      "records in. HOME is not set to a folder, the account has none in the "
                      "password database, and XDG_CONFIG_HOME and XDG_DATA_HOME are not both set."));
    std::fprintf(stderr, "zuruv-valdoran: %s\n", why.c_str());
    zv::qt::QtDialogs().messageBox("Zuruv_Valdoran", why, zv::MsgIcon::Stop, zv::MsgButtons::Ok,
                                   zv::MsgResult::Ok);
    return 1;
  }

  // One copy of the game per player file, settled before the file is read.
  // The lock is let go only after the store has put its last save on disk.
  zv::store::StoreLock lock;
  zv::store::IniFileStore store(*configFolder);
  const std::string storeFile = store.fileFor(zv::kStoreApp);
  const auto locked = lock.acquire(storeFile);
  switch (locked) {
    case zv::store::StoreLock::Result::Held:
      if (!lock.error().empty())
        std::fprintf(stderr, "zuruv-valdoran: %s\n", lock.error().c_str());
      break;
    case zv::store::StoreLock::Result::Busy:
      // Nothing to save here: a signal ends this copy as it would any program.
      for (int sig : {SIGTERM, SIGINT, SIGHUP}) std::signal(sig, SIG_DFL);
      zv::qt::callRunningCopy(lock.lockPath(), zv::qt::takeActivationToken());
      zv::qt::QtDialogs().messageBox(
          "Zuruv_Valdoran",
          //: %1 is the file of the player records.
          zv::fill(texts(ZV_TEXT("Messages",
                                 "Zuruv_Valdoran is already running, with the player records in\r\n"
                                 "%1\r\n\r\nOnly one copy of the game can use them at a time, "
                                 "so this copy will close.")),
                   {storeFile}),
          zv::MsgIcon::Information, zv::MsgButtons::Ok, zv::MsgResult::Ok);
      // This copy has touched nothing, so it ends at once: Qt's Wayland
      // support, taken down, can wait for ever on its event thread.
      std::fflush(nullptr);
      std::_Exit(0);
    case zv::store::StoreLock::Result::Unavailable: {
      // Two copies on one file would lose one's games: without a way to
      // know that no other copy plays, this one does not start.
      std::fprintf(stderr, "zuruv-valdoran: %s\n", lock.error().c_str());
      zv::qt::QtDialogs().messageBox(
          "Zuruv_Valdoran",
          //: %1 is the file of the player records, %2 why no lock could be had on it.
          zv::fill(texts(ZV_TEXT("Messages",
                                 "Zuruv_Valdoran cannot make sure that no other copy of the game "
                                 "uses the player records in\r\n%1\r\n(%2), so it will not start.")),
                   {storeFile, lock.error()}),
          zv::MsgIcon::Stop, zv::MsgButtons::Ok, zv::MsgResult::Ok);
      return 1;
    }
  }

  zv::qt::QtWindows windows;
  zv::qt::QtEventLoop loop(windows);
  zv::qt::QtRandom random(loop);
  zv::qt::QtDialogs dialogs(&loop);
  zv::qt::SdlSound sound;
  zv::qt::QtResources resources;
  zv::qt::QtDisplay display(windows);
  zv::qt::QtShell shell;
  zv::qt::DiskGameFiles files;
  zv::Platform platform{loop,    random, dialogs, store, sound, resources,
                        display, shell,  windows, files, texts};
  zv::qt::RunningCopyListener listener;
  loop.beforeExit = [&] {
    store.flush();
    store.drain();  // the program ends only once the record is on disk
    sound.stop();
    listener.close();
    files.settle();
  };

  zv::Program program(platform);
  zv::Valdoran valdoran(program);
  // Ctrl+Q ends the game as its exit command does, at any moment.
  windows.onExitKey = [&] { valdoran.requestExit(); };
  // Saves go to disk beside the game, which never waits for the disk; how a
  // write went is told to the game once it is at rest. The last save, as the
  // game ends, waits for the disk; if it fails, the standard error says so
  // and the record is kept beside the file.
  // The record goes to disk only after the game history handed over before
  // it: the history is never behind the record, and what it holds beyond
  // the record (the game ended before the record was on disk) is dropped
  // when the record is next read.
  std::mutex writtenMutex;
  std::optional<std::string> lastWritten;
  uint64_t writes = 0;
  store.writeInBackground(
      [&](const std::optional<std::string>& outcome) {
        uint64_t write = 0;
        {
          std::lock_guard hold(writtenMutex);
          lastWritten = outcome;
          write = ++writes;
        }
        QMetaObject::invokeMethod(
            &app,
            [&, outcome, write] {
              loop.gate().whenIdle(&store,
                                   [&, outcome, write] { program.store.written(outcome, write); });
            },
            Qt::QueuedConnection);
      },
      [&] { files.settle(); });
  program.store.saveInBackground(
      [&] {
        store.flush();
        store.drain();
        std::lock_guard hold(writtenMutex);
        return lastWritten;
      },
      [&] {
        std::lock_guard hold(writtenMutex);
        return writes;
      });
  program.store.onLastSaveFailed = [&](const zv::MachineTotals& t, const std::string& why) {
    zv::qt::keepLostRecord(storeFile, zv::PlayerStore::sectionFor(t.playerslot),
                           zv::PlayerStore::recordValues(t), why);
  };
  // Should the event loop ever return, the writer is drained and ended
  // while the game and the loop it tells are still there.
  struct StopWriting {
    zv::store::IniFileStore& store;
    ~StopWriting() { store.stopWriting(); }
  } stopWriting{store};
  // A second start brings this window forward.
  const bool listening =
      listener.listenOn(lock.takeCallSocket(), [&](const std::string& token) {
        zv::qt::bringForward(windows.windowFor(valdoran.form()), token);
      });
  if (!listening)
    std::fprintf(stderr, "zuruv-valdoran: %s\n",
                 texts(ZV_TEXT("Messages", "a second copy cannot bring this one forward")).c_str());

  // The system asking the program to end (logout, kill) saves like a close.
  QSocketNotifier* notifier = nullptr;
  if (const int signalEnd = zv::posix::signalSocket().readEnd; signalEnd >= 0) {
    notifier = new QSocketNotifier(signalEnd, QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, [&] {
      if (zv::posix::takeSignals() > 0) valdoran.systemShutdown();
    });
  }
  QObject::connect(&app, &QGuiApplication::commitDataRequest, [&](QSessionManager&) {
    // At rest the settled record is saved; in the middle of a spin the one
    // saved when the game last came to rest stands.
    if (!loop.gate().busy()) valdoran.saveIfChanged();
  });

  // The window's start-up, with the hooks that the end-to-end tests and the
  // benchmarks switch on through the environment set around it.
  const auto hooks = zv::loadWithTestHooks(app, loop, windows, random, program, valdoran);
  return app.exec();
}
