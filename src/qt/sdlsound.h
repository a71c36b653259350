// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sound output: SDL2_mixer, loaded when the game first unmutes,
// playing the recordings the program carries.
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <unordered_map>

#include "platform/services.h"

namespace zv::qt {

// SDL2_mixer on one channel: a new sound cuts the old one off. Nothing is
// opened until the game unmutes it; the device is then opened in the
// background, once the first frame is on screen, and no sound ever waits
// for it: of the sounds asked for before it is open only the last one
// plays, if it is still fresh when the device opens (the start-up sound),
// the others are dropped. A device let go in a silence opens again for the
// next sound, which always plays: that opening is quick (measured by
// bench/sound_delay.sh), and a device kept open but paused would keep its
// audio thread waking just as often as a playing one. Without a device every
// sound is silence, and the sound libraries say nothing about it on the
// terminal.
class SdlSound : public SoundOutput {
 public:
  SdlSound();
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;
  void play(std::span<const uint8_t> waveImage) override;
  void stop() override;
  void setMuted(bool muted) override;
  void setVolume(int percent) override;

  // Resting: the device was open and has been let go in a silence; the next
  // sound opens it again.
  enum class State { Closed, Opening, Open, Resting, NoDevice };
  State state() const { return state_; }
  // Waits for an opening in progress to be done, the sound that waited for
  // it started, starting it now if it waits for the first frame (tests).
  void waitForDevice();
  // How old a sound asked for while the device first opens may be and still
  // play. The sound that opens a resting device plays however old it is.
  static constexpr int kFreshMs = 500;
  void setFreshFor(int ms) { freshMs_ = ms; }
  // A device kept open in silence keeps its audio thread waking dozens of
  // times a second: after this long without a sound it is let go.
  static constexpr int kRestMs = 3000;
  void setRestAfter(int ms) { restMs_ = ms; }

 private:
  void startOpening();
  void playNow(std::span<const uint8_t> waveImage);  // with mutex_ held, the device open
  void closeDevice();  // with mutex_ held
  void applyVolume();  // with the device open
  void armRest();      // from any thread
  void restIfSilent();
  std::mutex mutex_;
  std::thread opener_;
  std::atomic<State> state_{State::Closed};
  std::atomic<bool> wanted_{false};
  std::atomic<int> volume_{100};
  std::unordered_map<const uint8_t*, void*> chunks_;
  std::span<const uint8_t> pending_;  // the last sound asked for while opening
  std::span<const uint8_t> late_;     // that sound, played once the device opened
  std::chrono::steady_clock::time_point pendingAt_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // for the deferred opening
  std::atomic<int> restMs_{kRestMs};
  std::atomic<int> freshMs_{kFreshMs};
  bool waking_ = false;  // this opening was asked for by a sound, at rest; with mutex_
  QTimer restTimer_;  // on the program's thread
};

}  // namespace zv::qt
