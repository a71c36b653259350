// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the secondary windows ask of the main window: the Options window
// blanks the credit displays after a reset, hides the win lines, takes the
// double-up away and names the player in the title; every window gives the
// main window its input back as it closes.
#include "game/valdoran.h"

namespace zv {

void Valdoran::blankBank() {
  ui.PANELBANK.setCaption("");
  ui.Lblcredit.setCaption("");
}

void Valdoran::hideWinLines() {
  for (Control& box : ui.flasher) box.setVisible(false);
}

void Valdoran::disableDoubleUp() { ui.doublebutton.setEnabled(false); }

void Valdoran::setPlayerCaption(const std::string& caption) { form_->setCaption(caption); }

void Valdoran::enableMainWindow() { form_->setEnabled(true); }

void Valdoran::showMainWindow() { form_->show(); }

void Valdoran::moveMainWindowToCorner() { form_->move(0, 0); }

}  // namespace zv
