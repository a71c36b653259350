// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the secondary windows ask of the main window. The main window
// implements it; the About, pay-table, Options and History windows reach it
// only through here, never through its controls.
#include <string>

namespace zv {

class MainWindowLink {
 public:
  // The two credit displays show the credits (showbank).
  virtual void showbank() = 0;
  // The two credit displays go blank; they show the credits again the next
  // time the credits change.
  virtual void blankBank() = 0;
  // The win-line display's highlight boxes over the fifteen cells are hidden.
  virtual void hideWinLines() = 0;
  // The DOUBLE UP button stops answering until the next win enables it.
  virtual void disableDoubleUp() = 0;
  // The slot number 1..6 of the live record; 1 when it names none.
  virtual int liveSlot() const = 0;
  // The main window's title, which names the current player.
  virtual void setPlayerCaption(const std::string& caption) = 0;
  // The main window takes input again (a secondary window disabled it).
  virtual void enableMainWindow() = 0;
  virtual void showMainWindow() = 0;
  // The main window goes to the top-left corner of the screen.
  virtual void moveMainWindowToCorner() = 0;
  // The History window has closed: the main window takes input again and
  // its win-line display goes on where it paused.
  virtual void historyClosed() = 0;

 protected:
  ~MainWindowLink() = default;
};

}  // namespace zv
