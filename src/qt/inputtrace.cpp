// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/inputtrace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QWindow>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/controls.h"
#include "qt/qtwindows.h"
#include "platform/services.h"

namespace zv::qt {

namespace {
std::string nowNs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  // Seconds times 10^9 plus the nanoseconds, as one decimal number: 2 s and 5 ns give
  // "2000000005".
  return std::to_string(static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec);
}

// Names carry no blanks in the trace.
std::string word(std::string_view text) {
  // Blanks become '_' so the fields of a line can be split at spaces, and an empty name becomes
  // "-" so no field goes missing: "New game" gives "New_game".
  std::string out(text);
  for (char& ch : out)
    if (ch == ' ' || ch == '\n' || ch == '\t') ch = '_';
  return out.empty() ? "-" : out;
}

// A text at the end of a line of the trace: on that one line.
std::string lineText(std::string_view text) {
  std::string out;
  // A newline is written as the two characters backslash and n, and a carriage return is dropped,
  // so "a\r\nb" becomes a\nb on one line.
  for (char ch : text) out += ch == '\n' ? std::string("\\n") : ch == '\r' ? std::string() : std::string(1, ch);
  return out;
}
}  // namespace

std::unique_ptr<InputTrace> InputTrace::fromEnvironment(EventLoop& loop, QtWindows& windows,
                                                        Form& main) {
  const char* path = std::getenv("ZV_TRACE_INPUT");
  // An unset or empty variable means no trace at all.
  if (!path || !*path) return nullptr;
  // O_APPEND puts every line at the file's end, even where the file is added to by others
  // meanwhile.
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    std::fprintf(stderr, "zuruv-valdoran: cannot write the input trace %s\n", path);
    return nullptr;
  }
  // The constructor is private, so make_unique cannot reach it.
  return std::unique_ptr<InputTrace>(new InputTrace(loop, windows, main, fd));
}

InputTrace::InputTrace(EventLoop& loop, QtWindows& windows, Form& main, int fd)
    : loop_(loop), windows_(windows), main_(main), fd_(fd) {
  InputGate& gate = loop_.gate();
  gate.onInputStarts = [this](std::string_view what, bool waited) {
    // A press that ran makes the next rest line be written even when the state it lists has not
    // changed.
    pressRan_ = true;
    line("start " + nowNs() + " " + word(what) + (waited ? " waited" : " now"));
  };
  gate.onInputDropped = [this](std::string_view what) {
    line("drop " + nowNs() + " " + word(what));
  };
  // The idle handler already set keeps running, before the rest line is considered.
  auto idle = std::move(gate.onIdle);
  gate.onIdle = [this, idle] {
    if (idle) idle();
    rest();
  };
  // Emitted after the application has made the window its active one: a
  // shortcut or an Alt letter typed from now on is heard by that window.
  focus_ = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [this](QWindow*) {
    const QWidget* window = QApplication::activeWindow();
    std::string name = "-";
    // A window of a form is named by the form, any other by its class, and no active window by
    // "-".
    if (const Form* f = window ? windows_.formOf(window) : nullptr)
      name = f->name();
    else if (window)
      name = window->metaObject()->className();
    // Focus changes that land on the same name as before write nothing.
    if (name == lastFocus_) return;
    lastFocus_ = name;
    line("focus " + word(name));
  });
}

InputTrace::~InputTrace() {
  QObject::disconnect(focus_);
  InputGate& gate = loop_.gate();
  // Clears the two gate hooks that call back into this object before its file is closed.
  gate.onInputStarts = nullptr;
  gate.onInputDropped = nullptr;
  ::close(fd_);
}

void InputTrace::line(const std::string& text) {
  const std::string out = text + "\n";
  size_t done = 0;
  // A write may take only part of the line, so it loops; an interrupted write is retried, and any
  // other failure drops the rest of the line without stopping the game.
  while (done < out.size()) {
    const ssize_t n = ::write(fd_, out.data() + done, out.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

void InputTrace::windowShown(Form& form) {
  // What the window says, as its title bar and a screen reader give it:
  // "title FORM TEXT", "says FORM CONTROL NAME", "menutext FORM MENU CAPTION".
  if (QWidget* window = windows_.windowFor(form))
    line("title " + word(form.name()) + ' ' + lineText(window->windowTitle().toStdString()));
  // Only controls with a click handler and a widget are listed, at the global screen position of
  // their top-left corner.
  for (const auto& c : form.controls()) {
    if (!c->onClick) continue;
    QWidget* w = windows_.widgetFor(*c);
    if (!w) continue;
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    std::ostringstream os;
    os << "control " << word(form.name()) << ' ' << word(c->fullName()) << ' ' << at.x() << ' '
       << at.y() << ' ' << w->width() << ' ' << w->height();
    line(os.str());
    // The "says" line is written only where Qt has an accessible interface for the widget.
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w))
      line("says " + word(form.name()) + ' ' + word(c->fullName()) + ' ' +
           lineText(a->text(QAccessible::Name).toStdString()));
  }
  for (const MenuItem& m : form.menus()) {
    const QRect r = windows_.menuRect(form, m.name);
    // A menu command with an empty rectangle has no place on screen and is left out.
    if (r.isEmpty()) continue;
    std::ostringstream os;
    os << "menu " << word(form.name()) << ' ' << word(m.name) << ' ' << r.x() << ' ' << r.y()
       << ' ' << r.width() << ' ' << r.height();
    line(os.str());
    line("menutext " + word(form.name()) + ' ' + word(m.name) + ' ' + lineText(m.caption));
  }
}

void InputTrace::rest() {
  std::string state;
  for (const auto& t : main_.timers())
    if (t->enabled()) state += " " + t->name();
  state += " |";
  for (const auto& c : main_.controls())
    if (c->onClick && c->userMayUse()) state += " " + word(c->fullName());
  if (state == lastRest_ && !pressRan_) return;
  lastRest_ = state;
  pressRan_ = false;
  line("rest " + nowNs() + state);
}

std::unique_ptr<ScriptedDraws> ScriptedDraws::fromEnvironment() {
  const char* path = std::getenv("ZV_DRAWS");
  if (!path || !*path) return nullptr;
  // Opened so that it cannot block (a FIFO waits for a writer), and only a
  // regular file is taken.
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    std::fprintf(stderr, "zuruv-valdoran: cannot read the draws of %s%s\n", path,
                 fd >= 0 ? ": not a regular file" : "");
    // Nothing is saved yet: the program ends here, without taking down the
    // threads already running.
    std::fflush(nullptr);
    // _Exit ends the process at once, running no atexit handlers or static destructors, so output
    // is flushed by hand first to get the message out.
    std::_Exit(2);
  }
  return std::unique_ptr<ScriptedDraws>(new ScriptedDraws(path, fd));
}

bool ScriptedDraws::next(double& u) {
  // The file is read again only when every draw already parsed is used up.
  if (ready_.empty()) {
    // What was appended since the last look; a word ends at a blank.
    std::string text;
    char buf[4096];
    for (;;) {
      // pread reads at the count taken so far and leaves the descriptor's offset alone, so each
      // look starts where the last one stopped and takes only what was appended since.
      const ssize_t n = ::pread(fd_, buf, sizeof buf, static_cast<off_t>(read_));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      text.append(buf, static_cast<size_t>(n));
      read_ += n;
    }
    for (const char ch : text) {
      if (comment_) {
        comment_ = ch != '\n';
        continue;
      }
      // A '#' ends a word written right before it as well: "3/4#note" yields the draw 3/4.
      if (ch == '#') {
        comment_ = true;
      } else if (ch != ' ' && ch != '\n' && ch != '\t' && ch != '\r') {
        pending_ += ch;
        continue;
      }
      // A word that the file ends in, with no blank after it, stays in pending_ until a later look
      // finds its end.
      if (pending_.empty()) continue;
      double d = -1;
      int k = 0, n = 0;
      char slash = 0;
      std::istringstream is(pending_);
      if (pending_.find('/') != std::string::npos) {
        if (is >> k >> slash >> n && slash == '/' && n > 0 && k >= 1 && k <= n &&
            is.peek() == EOF)
          d = (k - 0.5) / n;
      } else if (!(is >> d) || is.peek() != EOF) {
        d = -1;
      }
      // Written as a negated range check so that anything outside [0, 1), including 1 itself and a
      // negative value, ends the program.
      if (!(d >= 0 && d < 1)) {
        std::fprintf(stderr, "zuruv-valdoran: %s: \"%s\" is no draw (K/N or a number in [0, 1))\n",
                     path_.c_str(), pending_.c_str());
        std::fflush(nullptr);
        std::_Exit(2);
      }
      ready_.push_back(d);
      pending_.clear();
    }
  }
  // False when no whole word is ready yet; the header says the draws are then random.
  if (ready_.empty()) return false;
  u = ready_.front();
  ready_.pop_front();
  return true;
}

}  // namespace zv::qt
