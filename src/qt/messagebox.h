// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's message boxes on the desktop: Qt's, drawn at the scale of the
// game's windows and placed over the one on top.
#include <string>

#include "platform/services.h"

namespace zv::qt {

// With ZV_AUTO_ANSWER set (end-to-end tests), every message box is shown,
// written to the standard error and answered at once with its default button.
class QtDialogs : public Dialogs {
 public:
  // With a loop: a program that is ending shows no more boxes, and closes
  // the one that is open, so that nothing waits for an answer.
  explicit QtDialogs(EventLoop* loop = nullptr);
  MsgResult messageBox(const std::string& title, const std::string& text, MsgIcon icon,
                       MsgButtons buttons, MsgResult defaultButton) override;

 private:
  EventLoop* loop_;
};

}  // namespace zv::qt
