// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout at a scale: its twips (15 to a pixel at scale 1) as pixels and
// rectangles, and its fonts as the bundled families at the size the layout
// gives them.
#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>
#include <string>

#include "platform/controls.h"

namespace zv::qt {

// Pixels of a scale.
int scaledPixels(int32_t twips, double scale);
// A control's rectangle: its edges rounded, not its size, so neighbouring
// controls stay flush.
QRect scaledRect(int32_t left, int32_t top, int32_t width, int32_t height, double scale);
// A font of the layout at a scale, in pixels whatever the desktop's font
// setting.
QFont scaledFont(const Font& f, double scale);
// The bundled family that stands for a family the game names.
QString familyFor(const std::string& family);

}  // namespace zv::qt
