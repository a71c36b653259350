// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program carries inside itself: the art, the fonts and the
// recordings, reachable under ":/", and the bundled fonts registered.
#include <QString>
#include <string>

namespace zv::qt {

// Makes the built-in art, fonts and recordings reachable under ":/".
void ensureResources();
// Registers the bundled fonts; returns how many were added.
int registerBundledFonts();

}  // namespace zv::qt
