// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/sdlsound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <type_traits>
#include <utility>

#include "qt/qtwindows.h"

namespace zv::qt {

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
