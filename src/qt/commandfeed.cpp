// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/commandfeed.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/controls.h"
#include "qt/desktop.h"
#include "qt/qtwindows.h"

namespace zv::qt {

// An empty ZV_COMMANDS counts as unset, so no feed is made and nothing is polled.
std::unique_ptr<CommandFeed> CommandFeed::fromEnvironment(QtWindows& windows, Form& main) {
  const char* path = std::getenv("ZV_COMMANDS");
  if (!path || !*path) return nullptr;
  return std::unique_ptr<CommandFeed>(new CommandFeed(windows, main, path));
}

CommandFeed::CommandFeed(QtWindows& windows, Form& main, std::string path)
    : windows_(windows), main_(main), path_(std::move(path)) {
  // Every 50 ms tick calls readOn on the game's thread, so commands run between the game's own
  // events.
  QObject::connect(&timer_, &QTimer::timeout, [this] { readOn(); });
  timer_.start(50);
}

void CommandFeed::readOn() {
  // One command at a time, as a player's hands: a command that runs a spin
  // lets events through, and the next waits for it.
  if (running_) return;
  // Opened so that it cannot block, and read only when a regular file.
  const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return;
  struct stat st {};
  std::string text;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    char buf[4096];
    // Reading from offset read_ takes only bytes appended since the last tick; for example, with
    // read_ at 20 and a 30-byte file, 10 bytes are read and read_ becomes 30. The loop ends at end
    // of file.
    for (ssize_t n; (n = ::pread(fd, buf, sizeof buf, static_cast<off_t>(read_))) != 0;) {
      // An interrupted read is retried; any other error keeps what was read so far and waits for
      // the next tick.
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      text.append(buf, static_cast<size_t>(n));
      read_ += n;
    }
  }
  ::close(fd);
  pending_ += text;
  // Set before any command runs, so a tick arriving while a command lets events through returns at
  // once.
  running_ = true;
  // Each complete line is erased before it runs, and blank lines are skipped. For example, "menu
  // A\npress F" runs "menu A" and keeps "press F" until its newline arrives.
  for (size_t end; (end = pending_.find('\n')) != std::string::npos;) {
    const std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    if (!line.empty()) run(line);
  }
  running_ = false;
}

void CommandFeed::run(const std::string& command) {
  std::istringstream words(command);
  std::string verb, form, name;
  words >> verb >> form;
  // For "menu" the second word is the item's name and the target is the main form; for other verbs
  // it names the form.
  Form* f = verb == "menu" ? &main_ : windows_.formNamed(form);
  QWidget* window = f ? windows_.windowFor(*f) : nullptr;
  bool done = false;
  if (verb == "say") {
    std::printf("%s\n", command.substr(4).c_str());
    std::fflush(stdout);
    done = true;
  } else if (verb == "menu" && window) {
    // The menu bar's own item, found by its caption.
    const MenuItem* item = main_.findMenu(form);
    // The shortcut text after a tab is ignored, and done lets only the first matching action fire.
    for (QAction* a : window->findChildren<QAction*>())
      if (item && !done &&
          a->text().section(QLatin1Char('\t'), 0, 0) == QString::fromStdString(item->caption)) {
        a->trigger();
        done = true;
      }
  } else if (verb == "press" && window && words >> name) {
    Control* c = f->find(name);
    QWidget* w = c ? windows_.widgetFor(*c) : nullptr;
    if (w && w->isVisible()) {
      const QPointF at(w->width() / 2.0, w->height() / 2.0);
      const QPointF global = w->mapToGlobal(at);
      // The press may close or delete the widget, so the release goes out only if it still exists.
      QPointer<QWidget> target(w);
      QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
      QApplication::sendEvent(w, &down);
      QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                     Qt::NoModifier);
      if (target) QApplication::sendEvent(target, &up);
      done = true;
    }
  } else if (verb == "maximise-late" && window && window->windowHandle()) {
    maximiseTakenBackLate(window->windowHandle(), 300);
    done = true;
  } else if (verb == "maximise" && window && window->windowHandle()) {
    window->windowHandle()->setWindowStates(window->windowHandle()->windowStates() |
                                            Qt::WindowMaximized);
    done = true;
  } else if (verb == "close" && window) {
    window->close();
    done = true;
  }
  // An unknown verb, a missing window or control, or a hidden control all end up here.
  if (!done) std::fprintf(stderr, "command failed: %s\n", command.c_str());
}

}  // namespace zv::qt
