// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands every desktop program has: the window filling the screen,
// and the handbook.
#include "game/valdoran.h"

namespace zv {

void Valdoran::fullScreenMenu() {
  WindowPreferences w = program_.preferences.window();
  w.fullScreen = !w.fullScreen;
  program_.platform.windows.setFullScreen(w.fullScreen);
  program_.preferences.setWindow(w);
  form_->setMenuChecked("mnufullscreen", w.fullScreen);
  tellFileFailure(program_.preferences.loadError());
}

void Valdoran::helpMenu(HelpTopic topic) { program_.platform.windows.showHelp(topic); }

}  // namespace zv
