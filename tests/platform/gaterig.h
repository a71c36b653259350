// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window on the virtual event loop with two buttons, a key handler, a
// menu, a close handler and a running timer, each telling what ran: the
// rig the input gate's tests press through.
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/sim/testplatform.h"

namespace zv {

// The gate: one handler at a time, whatever delivers the input.
struct GateRig {
  sim::FakeEventLoop loop;
  Form f{loop, "f"};
  Control& outer = f.add(ControlKind::PictureButton, "outer", 0, nullptr, 0, 0, 10, 10);
  Control& other = f.add(ControlKind::PictureButton, "other", 0, nullptr, 0, 0, 10, 10);
  Timer& timer = f.addTimer("t", 5, true);
  std::vector<std::string> ran;
  GateRig() {
    f.show();
    f.setKeyPreview(true);
    other.onClick = [this] { ran.push_back("other"); };
    f.onKeyPress = [this](int16_t&) { ran.push_back("key"); };
    f.addMenu("m", "&M").onClick = [this] { ran.push_back("menu"); };
    f.onClose = [this] { ran.push_back("close"); };
    timer.onTick = [this] { ran.push_back("tick"); };
  }
};

}  // namespace zv
