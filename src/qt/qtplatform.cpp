// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qtplatform.h"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QResource>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/posix/homes.h"
#include "qt/qtwindows.h"

namespace zv::qt {

// ---------------------------------------------------------------------------
// Event loop and timers

QtEventLoop::QtEventLoop(QtWindows& windows) : windows_(windows) { clock_.start(); }

QtEventLoop::~QtEventLoop() {
  for (auto& [t, q] : timers_) delete q;
}

void QtEventLoop::letEventsRun() {
  // A program that is ending settles what is in progress without showing
  // it: nothing is painted, and no further event runs.
  if (gate().hurrying()) return;
  windows_.flush();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventLoop::showFrame(int) {
  // A program that is ending settles what is in progress without painting
  // its frames.
  if (gate().hurrying()) return;
  // The frame that was just set up is painted before the pause.
  windows_.flush();
}

void QtEventLoop::pauseFor(int64_t microseconds) {
  paused_ = true;
  if (microseconds > 0) std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}

int64_t QtEventLoop::paceClockUs() { return clock_.nsecsElapsed() / 1000; }

void QtEventLoop::tick(Timer& timer) {
  const bool outermost = !gate().busy();
  if (outermost) paused_ = false;
  timer.fire();
  // A tick that paused held the thread while the player may have acted, and
  // its timer (or another) is due by now: what came meanwhile is let in
  // before any further tick starts, so that a press waits for one pause at
  // most, not for the next tick too.
  if (outermost && paused_ && !gate().busy()) {
    paused_ = false;
    windows_.flush();
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
  }
}

int64_t QtEventLoop::nowMs() { return clock_.elapsed(); }

int64_t QtEventLoop::timeOfDayMs() { return QTime::currentTime().msecsSinceStartOfDay(); }

Qt::TimerType QtEventLoop::timerTypeFor(int intervalMs) {
  // A coarse timer may come up to 5 % of its interval late: nothing a player
  // sees in an animation's tick of 50 ms, but up to 200 ms on the respin's 4 s.
  return intervalMs < 20 || intervalMs >= kFeltIntervalMs ? Qt::PreciseTimer : Qt::CoarseTimer;
}

std::optional<Qt::TimerType> QtEventLoop::timerTypeOf(const Timer& timer) const {
  const auto it = timers_.find(const_cast<Timer*>(&timer));
  if (it == timers_.end()) return std::nullopt;
  return it->second->timerType();
}

void QtEventLoop::timerChanged(Timer& timer) {
  QTimer*& q = timers_[&timer];
  if (!q) {
    q = new QTimer();
    QObject::connect(q, &QTimer::timeout, [this, &timer] { tick(timer); });
  }
  // A running timer takes a new kind when it starts again.
  if (const Qt::TimerType type = timerTypeFor(timer.interval()); q->timerType() != type) {
    q->stop();
    q->setTimerType(type);
  }
  q->setInterval(std::max(1, timer.interval()));
  if (timer.armed()) {
    if (!q->isActive()) q->start();
  } else {
    q->stop();
  }
}

void QtEventLoop::timerDestroyed(Timer& timer) {
  auto it = timers_.find(&timer);
  if (it == timers_.end()) return;
  it->second->stop();
  it->second->deleteLater();
  timers_.erase(it);
}

void QtEventLoop::endProgram(int code) {
  if (beforeExit) beforeExit();
  // At once: no window's close handler, no further event, no destructors
  // that could run game code.
  std::fflush(nullptr);
  std::_Exit(code);
}

// ---------------------------------------------------------------------------
// Random

namespace {
uint64_t splitmix(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}
}  // namespace

QtRandom::QtRandom(EventLoop& loop) : loop_(loop) {
  std::random_device rd;
  engine_.seed((uint64_t(rd()) << 32) ^ rd());
}

QtRandom::QtRandom(EventLoop& loop, uint64_t seed) : loop_(loop) { engine_.seed(seed); }

void QtRandom::reseedFromClock() {
  // The clock is mixed into the running state, so that a re-seed from the
  // same clock reading does not start the sequence over.
  engine_.seed(splitmix(engine_() ^ static_cast<uint64_t>(loop_.timeOfDayMs())));
}

double QtRandom::uniform() {
  if (double u = 0; script && script(u)) return u;
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

// ---------------------------------------------------------------------------
// Settings

std::optional<std::string> settingsFolder() {
  return posix::userFolder(posix::UserFolder::Config);
}

// ---------------------------------------------------------------------------
// Resources

namespace {

// Finding a resource reads the few bytes before it, and the system then maps
// in the whole run of the program file it has read at once, neighbours and
// all: a recording would take memory from the start on, played or not.
// Whole pages of it are unmapped again and kept in a mapping of their own,
// read at random rather than ahead, which reading elsewhere does not map in:
// they take memory once played. Only where they lie in the program's own
// file, which they are read again from.
void keepApart(const uchar* data, qint64 size) {
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<uintptr_t>(data);
  const uintptr_t from = (start + page - 1) & ~(page - 1);
  const uintptr_t to = (start + static_cast<uintptr_t>(size)) & ~(page - 1);
  Dl_info in{};
  if (page == 0 || to <= from || dladdr(data, &in) == 0 || !in.dli_fname) return;
  auto* pages = reinterpret_cast<void*>(from);
  if (madvise(pages, to - from, MADV_RANDOM) == 0) madvise(pages, to - from, MADV_DONTNEED);
}

}  // namespace

std::optional<ResourceBytes> QtResources::load(std::string_view type, std::string_view name) {
  ensureResources();
  const QResource r(QStringLiteral(":/") + QString::fromStdString(std::string(type)) +
                    QLatin1Char('/') + QString::fromStdString(std::string(name)) +
                    QStringLiteral(".wav"));
  if (!r.isValid() || !r.data()) return std::nullopt;
  // Played straight from where the program carries it, never copied: its
  // pages are read from the program file when it first plays, and the
  // system may let them go again when memory runs short.
  if (r.compressionAlgorithm() == QResource::NoCompression) {
    if (r.size() <= 0) return std::nullopt;
    keepApart(r.data(), r.size());
    return ResourceBytes::lasting(
        std::span(reinterpret_cast<const uint8_t*>(r.data()), static_cast<size_t>(r.size())));
  }
  const QByteArray bytes = r.uncompressedData();
  if (bytes.isEmpty()) return std::nullopt;
  return ResourceBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// ---------------------------------------------------------------------------
// Display

std::optional<int32_t> QtDisplay::logicalDpiX() {
  // What the layout needs of the screen is that the game's text is drawn at
  // the layout's size: the pixels per inch of the layout that it gets.
  if (!QGuiApplication::primaryScreen()) return std::nullopt;
  return layoutTextDpi(windows_);
}

bool QtDisplay::enumMode(int i, DisplayMode& mode) {
  // The user's desktop mode is the only one offered: the game never changes
  // it, it presents itself at the scale of the requested size instead.
  QScreen* s = QGuiApplication::primaryScreen();
  if (!s || i != 0) return false;
  const QSize size = s->geometry().size();
  mode.pelsWidth = static_cast<uint32_t>(size.width());
  mode.pelsHeight = static_cast<uint32_t>(size.height());
  mode.bitsPerPel = static_cast<uint32_t>(s->depth());
  mode.displayFrequency = static_cast<uint32_t>(std::lround(s->refreshRate()));
  return true;
}

void QtDisplay::changeMode(const DisplayMode& mode) {
  if (!QGuiApplication::primaryScreen()) return;
  if (mode.pelsWidth == 0 || mode.pelsHeight == 0) {
    windows_.present(std::nullopt);  // the natural size
    return;
  }
  windows_.present(QSize(static_cast<int>(std::min<uint32_t>(mode.pelsWidth, 1u << 16)),
                         static_cast<int>(std::min<uint32_t>(mode.pelsHeight, 1u << 16))));
}

void QtDisplay::setMousePointer(MousePointer pointer) {
  const bool busy = pointer == MousePointer::Hourglass;
  if (busy && !busyCursor_) QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!busy)
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  busyCursor_ = busy;
}

}  // namespace zv::qt
