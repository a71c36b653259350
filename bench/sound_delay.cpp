// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound service on the real sound server, listened to at the
// sink's monitor: how long from `playsound` to the first sound that is not
// silence, with the device open and with it rested, and whether a sound was
// never heard. The monitor comes on standard input, raw mono 16-bit samples
// at 44.1 kHz (from parec); each block is stamped when it arrives, and a
// sound's start is that stamp less the samples that follow it in the block.
// Usage: parec ... | zv_sound_delay TRIES REST_MS
#include <stdio.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "qt/qtplatform.h"
#include "qt/sdlsound.h"
#include "program/soundbank.h"

using zv::Snd;
using zv::SoundBank;
using zv::qt::QtResources;
using zv::qt::SdlSound;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRate = 44100;      // mono, 16 bits: what parec is asked for
constexpr int kLoud = 64;         // a sample beyond this is sound
constexpr int kQuietGap = 2205;   // 50 ms of silence ends a sound

// Starts of sounds heard at the monitor, in the order heard.
struct Listener {
  std::mutex mutex;
  std::vector<Clock::time_point> starts;
  std::atomic<bool> flowing{false};  // the first block has arrived

  void run(FILE* in) {
    int16_t block[256];
    long quiet = kQuietGap;
    for (;;) {
      const size_t n = fread(block, sizeof block[0], std::size(block), in);
      const auto at = Clock::now();
      if (n == 0) return;
      flowing = true;
      for (size_t i = 0; i < n; ++i) {
        if (std::abs(block[i]) <= kLoud) {
          ++quiet;
          continue;
        }
        if (quiet >= kQuietGap) {
          const auto after = std::chrono::microseconds((n - i) * 1000000L / kRate);
          std::lock_guard lock(mutex);
          starts.push_back(at - after);
        }
        quiet = 0;
      }
    }
  }
  size_t heard() {
    std::lock_guard lock(mutex);
    return starts.size();
  }
};

template <class F>
bool waitUntil(F done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(2);
  }
  return true;
}

double median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: parec ... | %s TRIES REST_MS\n", argv[0]);
    return 2;
  }
  const int tries = std::atoi(argv[1]);
  const int restMs = std::atoi(argv[2]);
  QCoreApplication app(argc, argv);

  Listener listener;
  std::thread(&Listener::run, &listener, stdin).detach();
  // The listener may be in the middle of a read: no orderly exit.
  auto finish = [](int status) {
    fflush(stdout);
    _exit(status);
    return status;
  };
  if (!waitUntil([&] { return listener.flowing.load(); }, 5000)) {
    fprintf(stderr, "%s: nothing from the monitor\n", argv[0]);
    return finish(1);
  }

  QtResources resources;
  SdlSound sound;
  sound.setRestAfter(restMs);
  SoundBank bank(resources, sound);
  bank.loadsounds();
  sound.setMuted(false);
  sound.waitForDevice();
  if (sound.state() != SdlSound::State::Open) {
    fprintf(stderr, "%s: the sound device did not open\n", argv[0]);
    return finish(1);
  }

  // One sound: the delay to its start at the monitor in ms, or -1 unheard.
  // The call itself must return at once.
  double longestCall = 0;
  auto once = [&] {
    const size_t before = listener.heard();
    const auto asked = Clock::now();
    bank.playsound(Snd::sndwinhuge);
    longestCall = std::max(
        longestCall, std::chrono::duration<double, std::milli>(Clock::now() - asked).count());
    double delay = -1;
    if (waitUntil([&] { return listener.heard() > before; }, 2000)) {
      std::lock_guard lock(listener.mutex);
      delay = std::chrono::duration<double, std::milli>(listener.starts[before] - asked).count();
    }
    waitUntil([] { return false; }, 150);
    bank.stopsound();
    waitUntil([] { return false; }, 150);  // its end is heard as silence
    return delay;
  };

  std::vector<double> open, rested;
  int dropped[2] = {0, 0};
  for (int i = 0; i < tries; ++i) {
    const double o = once();  // the device has just played: open
    if (o < 0) ++dropped[0]; else open.push_back(o);
    if (!waitUntil([&] { return sound.state() == SdlSound::State::Resting; }, restMs + 5000)) {
      fprintf(stderr, "%s: the device did not rest\n", argv[0]);
      return finish(1);
    }
    waitUntil([] { return false; }, 300);  // well at rest
    const double r = once();
    if (r < 0) ++dropped[1]; else rested.push_back(r);
    printf("try %d: open %.1f ms, after rest %.1f ms\n", i + 1, o, r);
  }
  printf("median delay, device open: %.1f ms (%d of %d unheard)\n", median(open), dropped[0],
         tries);
  printf("median delay, after rest:  %.1f ms (%d of %d unheard)\n", median(rested), dropped[1],
         tries);
  printf("longest playsound call: %.2f ms\n", longestCall);
  return finish(0);
}
