// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qtplatform.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QFont>
#include <QMessageBox>
#include <QResource>
#include <QScreen>
#include <QTime>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <type_traits>
#include <utility>

#include "platform/controls.h"
#include "platform/posix/homes.h"
#include "qt/desktop.h"
#include "qt/qtwindows.h"
#include "qt/stacking.h"

extern char** environ;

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
// Dialogs

QtDialogs::QtDialogs(EventLoop* loop) : loop_(loop) {
  if (!loop_) return;
  loop_->gate().onHurry = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) box->reject();
  };
}

MsgResult QtDialogs::messageBox(const std::string& title, const std::string& text, MsgIcon icon,
                                MsgButtons buttons, MsgResult defaultButton) {
  if (loop_ && loop_->gate().hurrying()) return buttons == MsgButtons::Ok ? MsgResult::Ok : defaultButton;
  QString body = QString::fromStdString(text);
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // Over the window the player sees on top, even when none of the game's
  // windows has the focus (a disabled main window never has).
  QWidget* over = QApplication::activeWindow();
  if (!over || !over->isEnabled()) over = windowOnTop();
  QMessageBox box(over);
  // As large as the game's windows are drawn.
  if (const double scale = windowScale(); scale > 1.0) {
    QFont font = box.font();
    font.setPointSizeF(font.pointSizeF() * scale);
    box.setFont(font);
  }
  if (over) {
    makeSecondary(&box, over, true);
    // Centred on that window as the game's own windows are, once the box
    // has its size, which it takes as it is shown.
    QTimer::singleShot(0, &box, [&box, over = QPointer<QWidget>(over)] {
      if (over) placeOnShow(&box, desktopSpace(over->screen()));
    });
  }
  box.setWindowTitle(QString::fromStdString(title));
  box.setText(body);
  switch (icon) {
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
  }
  QMessageBox::StandardButton answer = QMessageBox::Ok;
  if (buttons == MsgButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    answer = defaultButton == MsgResult::Yes ? QMessageBox::Yes : QMessageBox::No;
    box.setDefaultButton(answer);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  if (qEnvironmentVariableIsSet("ZV_AUTO_ANSWER")) {
    std::fprintf(stderr, "message box: %s: %s\n", title.c_str(), body.toStdString().c_str());
    QTimer::singleShot(0, &box, [&box, answer] { box.button(answer)->click(); });
  }
  const int result = box.exec();
  if (buttons == MsgButtons::Ok) return MsgResult::Ok;
  if (loop_ && loop_->gate().hurrying()) return defaultButton;
  return result == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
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

// ---------------------------------------------------------------------------
// Shell

namespace {

constexpr const char* kOpener = "xdg-open";

// What xdg-open's documented exit statuses mean.
std::string openerFailure(int status) {
  const std::string name = kOpener;
  switch (status) {
    case 1: return name + " found an error in its command line";
    case 2: return name + " was given a file that does not exist";
    case 3: return name + " could not find a program it needs to open the address";
    case 4: return name + " failed to open the address";
    default: return name + " ended with exit status " + std::to_string(status);
  }
}

}  // namespace

bool QtShell::open(const std::string& address, ShellError& error) {
  // The opener runs in its own process group, with the signal dispositions a
  // fresh program expects, so that what it starts outlives a signal meant
  // for the game.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, reset;
  sigemptyset(&none);
  sigemptyset(&reset);
  for (int sig : {SIGPIPE, SIGCHLD, SIGINT, SIGQUIT, SIGHUP, SIGTERM}) sigaddset(&reset, sig);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &reset);
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr,
                           POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
  std::string program = kOpener;
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, kOpener, nullptr, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  if (spawned != 0) {
    error = {spawned, std::string(kOpener) + " could not be started: " + std::strerror(spawned)};
    return false;
  }

  int status = 0;
  for (int waited = 0;; waited += 10) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return true;  // reaped elsewhere: nothing to tell
    if (waited >= waitMs_) {
      // Still at work: it has started the program that shows the address.
      // Its end is collected in the background.
      std::thread([pid] {
        int ignored = 0;
        while (waitpid(pid, &ignored, 0) < 0 && errno == EINTR) {
        }
      }).detach();
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (WIFEXITED(status)) {
    if (WEXITSTATUS(status) == 0) return true;
    error = {WEXITSTATUS(status), openerFailure(WEXITSTATUS(status))};
    return false;
  }
  const int sig = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  error = {128 + sig, std::string(kOpener) + " was ended by signal " + std::to_string(sig) + " (" +
                          strsignal(sig) + ")"};
  return false;
}

// ---------------------------------------------------------------------------
// Sound

namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The sound library tries its drivers in turn; ALSA's, failing to find a
// card, writes its complaints to the terminal through an error handler of
// its own. The game tells it to keep them: no device is silence, not news.
// ALSA is reached through the library the sound library itself loads, so
// the game does not depend on it.
void quietAlsa() {
  static const bool done = [] {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return true;
    auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(ignoreAlsaError);
    return true;  // the library stays loaded, with its handler
  }();
  (void)done;
}

// The sound libraries, loaded by the first opening of the device, on the
// thread that opens it. Linked to the program they, their codecs and their
// audio servers (some forty libraries) would be loaded before anything
// else, and the window would wait for them.
struct SdlLibrary {
  int (*InitSubSystem)(Uint32);
  void (*QuitSubSystem)(Uint32);
  void (*LogSetPriority)(int, SDL_LogPriority);
  SDL_RWops* (*RWFromConstMem)(const void*, int);
  int (*OpenAudio)(int, Uint16, int, int);
  void (*CloseAudio)();
  int (*AllocateChannels)(int);
  int (*Volume)(int, int);
  int (*HaltChannel)(int);
  void (*FreeChunk)(Mix_Chunk*);
  Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int);
  int (*PlayChannelTimed)(int, Mix_Chunk*, int, int);
  int (*Playing)(int);
};

// Null when the library is missing: no sound, as without a device.
const SdlLibrary* sdl() {
  static const SdlLibrary* const library = []() -> const SdlLibrary* {
    void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!mixer) return nullptr;
    static SdlLibrary l;
    bool all = true;
    // SDL's own functions are found through the mixer, which depends on it.
    auto bind = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(mixer, name));
      if (!fn) all = false;
    };
    bind(l.InitSubSystem, "SDL_InitSubSystem");
    bind(l.QuitSubSystem, "SDL_QuitSubSystem");
    bind(l.LogSetPriority, "SDL_LogSetPriority");
    bind(l.RWFromConstMem, "SDL_RWFromConstMem");
    bind(l.OpenAudio, "Mix_OpenAudio");
    bind(l.CloseAudio, "Mix_CloseAudio");
    bind(l.AllocateChannels, "Mix_AllocateChannels");
    bind(l.Volume, "Mix_Volume");
    bind(l.HaltChannel, "Mix_HaltChannel");
    bind(l.FreeChunk, "Mix_FreeChunk");
    bind(l.LoadWAV_RW, "Mix_LoadWAV_RW");
    bind(l.PlayChannelTimed, "Mix_PlayChannelTimed");
    bind(l.Playing, "Mix_Playing");
    return all ? &l : nullptr;  // the library stays loaded
  }();
  return library;
}

}  // namespace

SdlSound::SdlSound() {
  restTimer_.setSingleShot(true);
  QObject::connect(&restTimer_, &QTimer::timeout, [this] { restIfSilent(); });
}

SdlSound::~SdlSound() {
  restTimer_.stop();
  wanted_ = false;
  if (opener_.joinable()) opener_.join();
  std::lock_guard lock(mutex_);
  closeDevice();
}

void SdlSound::setMuted(bool muted) {
  wanted_ = !muted;
  if (muted) {
    // An opening in progress closes the device itself when it is done.
    std::lock_guard lock(mutex_);
    if (state_ == State::Open) closeDevice();
    if (state_ == State::Resting) state_ = State::Closed;
    return;
  }
  if (state_ == State::Opening || state_ == State::Open || state_ == State::Resting) return;
  if (opener_.joinable()) opener_.join();  // an earlier opening, finished
  waking_ = false;
  state_ = State::Opening;
  // The sound libraries load and the device opens once the first frame is
  // on screen: the window need not wait for them.
  afterFirstFrame([this, alive = std::weak_ptr<int>(alive_)] {
    if (alive.lock()) startOpening();
  });
}

void SdlSound::startOpening() {
  if (state_ != State::Opening || opener_.joinable()) return;
  opener_ = std::thread([this] {
    const SdlLibrary* l = sdl();
    bool open = l != nullptr;
    if (open) {
      quietAlsa();
      l->LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_LOG_PRIORITY_CRITICAL);
      open = l->InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (open && l->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      l->QuitSubSystem(SDL_INIT_AUDIO);
      open = false;
    }
    std::lock_guard lock(mutex_);
    if (!open) {
      state_ = State::NoDevice;
      return;
    }
    l->AllocateChannels(1);
    state_ = State::Open;
    applyVolume();
    if (!wanted_) {
      closeDevice();  // muted while it opened
      return;
    }
    // Kept while the device is open: its chunk is known by its bytes.
    late_ = std::exchange(pending_, {});
    if (!late_.empty() && (waking_ || std::chrono::steady_clock::now() - pendingAt_ <=
                                          std::chrono::milliseconds(freshMs_.load())))
      playNow(late_);
    waking_ = false;
    armRest();  // an opening with nothing (fresh) to play rests too
  });
}

void SdlSound::setVolume(int percent) {
  volume_ = std::clamp(percent, 0, 100);
  std::lock_guard lock(mutex_);
  if (state_ == State::Open) applyVolume();
}

void SdlSound::applyVolume() { sdl()->Volume(-1, (MIX_MAX_VOLUME * volume_ + 50) / 100); }

void SdlSound::closeDevice() {
  if (state_ != State::Open) return;
  const SdlLibrary* l = sdl();  // loaded: the device is open
  l->HaltChannel(-1);
  for (auto& [k, chunk] : chunks_) l->FreeChunk(static_cast<Mix_Chunk*>(chunk));
  chunks_.clear();
  l->CloseAudio();
  l->QuitSubSystem(SDL_INIT_AUDIO);
  state_ = State::Closed;
}

void SdlSound::waitForDevice() {
  // The opening thread shows the device open before it has played what
  // waited for it: the wait is for the thread, not for the state.
  if (state_ == State::Opening) startOpening();
  if (opener_.joinable()) opener_.join();
}

void SdlSound::play(std::span<const uint8_t> waveImage) {
  // Until the device is open there is nothing to play on: no waiting, the
  // sound is kept for the opening in case it is the last.
  if (waveImage.empty() || state_ == State::Closed || state_ == State::NoDevice) return;
  std::unique_lock lock(mutex_);
  if (state_ == State::Resting) {
    // Woken by a sound: the device opens again beside the game.
    pending_ = waveImage;
    pendingAt_ = std::chrono::steady_clock::now();
    waking_ = true;
    state_ = State::Opening;
    lock.unlock();
    if (opener_.joinable()) opener_.join();  // the last opening, long done
    startOpening();
    return;
  }
  if (state_ == State::Opening) {
    pending_ = waveImage;
    pendingAt_ = std::chrono::steady_clock::now();
    return;
  }
  if (state_ == State::Open) playNow(waveImage);
}

void SdlSound::playNow(std::span<const uint8_t> waveImage) {
  const SdlLibrary* l = sdl();
  auto& slot = chunks_[waveImage.data()];
  if (!slot) {
    SDL_RWops* rw = l->RWFromConstMem(waveImage.data(), static_cast<int>(waveImage.size()));
    slot = rw ? l->LoadWAV_RW(rw, 1) : nullptr;
    if (!slot) return;
  }
  l->HaltChannel(0);
  l->PlayChannelTimed(0, static_cast<Mix_Chunk*>(slot), 0, -1);
  armRest();
}

void SdlSound::armRest() {
  // The timer belongs to the program's thread; an opening thread's sound
  // arms it from there.
  QMetaObject::invokeMethod(
      &restTimer_, [this] { restTimer_.start(restMs_.load()); }, Qt::QueuedConnection);
}

void SdlSound::restIfSilent() {
  std::lock_guard lock(mutex_);
  if (state_ != State::Open) return;
  if (sdl()->Playing(0) != 0) {
    restTimer_.start(restMs_.load());  // still sounding: look again later
    return;
  }
  closeDevice();
  state_ = State::Resting;
}

void SdlSound::stop() {
  std::lock_guard lock(mutex_);
  pending_ = {};
  if (state_ == State::Open) sdl()->HaltChannel(0);
}

}  // namespace zv::qt
