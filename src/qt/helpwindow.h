// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Help window: the game's handbook (handbook.h) in a browser of rich
// text, beside the game, which stays playable while it is open.
#include "platform/services.h"

class QWidget;

namespace zv::qt {

// Set true on the Help window, whose keys the game's key router hears too.
inline constexpr const char* kHelpWindow = "zvHelpWindow";

class HelpWindow {
 public:
  // Opens the one Help window over main at a topic, at the game's scale,
  // or brings it forward there.
  static void open(QWidget* main, HelpTopic topic, double scale);
  // The Help window while it is open (tests); nullptr when none is.
  static QWidget* current();
};

}  // namespace zv::qt
