// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "par/progress.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace zv::par {

using Clock = std::chrono::steady_clock;

// Whether standard error is a terminal is checked once, here; start_ marks when the one-second
// wait before any drawing begins.
ProgressBar::ProgressBar(std::string label)
    : label_(std::move(label)), terminal_(isatty(STDERR_FILENO) != 0), start_(Clock::now()) {}

ProgressBar::~ProgressBar() { finish(); }

void ProgressBar::update(double fraction) {
  if (!terminal_) return;
  const auto now = Clock::now();
  // Work that ends within its first second never shows a bar.
  if (now - start_ < std::chrono::seconds(1)) return;
  // Once shown, the bar is redrawn at most every 100 ms.
  if (shown_ && now - lastDrawn_ < std::chrono::milliseconds(100)) return;
  constexpr int kWidth = 40;
  fraction = std::clamp(fraction, 0.0, 1.0);
  // For example, fraction 0.5 gives 20 of 40: %.*s prints 20 characters of the hash string and %*s
  // pads the other 20 with spaces.
  const int filled = static_cast<int>(fraction * kWidth);
  std::fprintf(stderr, "\r%s [%.*s%*s] %3d %%", label_.c_str(), filled,
               "########################################", kWidth - filled, "",
               static_cast<int>(fraction * 100));
  std::fflush(stderr);
  shown_ = true;
  lastDrawn_ = now;
}

void ProgressBar::finish() {
  if (!shown_) return;
  // \r returns to the start of the line and ESC [K erases to its end, so the bar leaves no trace.
  std::fprintf(stderr, "\r\033[K");
  std::fflush(stderr);
  shown_ = false;
}

}  // namespace zv::par
