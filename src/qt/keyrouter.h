// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key router: the keys typed in the game's windows, on their way to the
// model. The window's key handler comes first when its key preview is on,
// then the focused control; the keys every desktop program answers go to
// the main window's menu commands, through the same input gate.
#include <QObject>
#include <functional>

class QKeyEvent;

namespace zv::qt {

class FormWindow;

// Routes typed characters to the model: the window's key handler first when
// its key preview is on, then the focused control.
class KeyRouter : public QObject {
 public:
  // `mainWindow` is the game's main window (none before it opens);
  // `exitKey` answers the key that ends the game, false where the main
  // window's exit command is to be chosen as from its menu instead.
  KeyRouter(std::function<FormWindow*()> mainWindow, std::function<bool()> exitKey)
      : QObject(nullptr), mainWindow_(std::move(mainWindow)), exitKey_(std::move(exitKey)) {}

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  // The keys every desktop program answers, whichever of the game's windows
  // has the focus: Ctrl+Q chooses the exit command, F1 the handbook, F11
  // full screen, and Escape leaves full screen (on the main window, where
  // it is no character of the game's then). Each is the main window's menu
  // command, chosen as from its menu: through the same input gate.
  bool desktopKey(FormWindow& in, const QKeyEvent& k, bool escapeCloses = true);

  std::function<FormWindow*()> mainWindow_;
  std::function<bool()> exitKey_;
  bool replaying_ = false;  // a key the game has taken, on its way to its box
};

}  // namespace zv::qt
