// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first frame's bookkeeping: from the moment the program's windows are
// set up until the first of them has painted its first frame, what that
// frame does not need (pictures written to disk, the window icon, the sound
// device) waits, so that it does not hold the frame up.
#include <functional>

namespace zv::qt {

// Runs action once the program's first window has painted its first frame,
// just after it is on screen (at once if that is behind us or no window is
// coming; at the latest a second after the windows were set up), so that
// what the first frame does not need does not hold it up.
void afterFirstFrame(std::function<void()> action);

// Windows are being set up and none has painted yet.
bool firstFrameAwaited();
// Windows are coming: what waits for the first frame waits from now on (once
// in the program's life; a second at most).
void expectFirstFrame();
// The first frame is on screen: what waited for it runs now.
void firstFrameShown();

}  // namespace zv::qt
