// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts the game's windows are laid out with.
#include "platform/controls.h"

namespace zv {

// Comic Sans MS, the face of the credit displays, the gamble panel and the
// frames of the Options window; bold unless told otherwise.
inline Font comic(double points, bool bold = true) { return Font{"Comic Sans MS", points, bold}; }

}  // namespace zv
