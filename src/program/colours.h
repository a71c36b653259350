// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours the game's windows are laid out with, as &H00BBGGRR&.
#include <array>

#include "platform/controls.h"

namespace zv {

namespace colours {

inline constexpr Colour kBlue = 0x00FF0000;
inline constexpr Colour kDarkBlue = 0x00800000;
inline constexpr Colour kRed = 0x000000FF;
inline constexpr Colour kOrange = 0x000080FF;
inline constexpr Colour kBrown = 0x00004080;
inline constexpr Colour kWhite = 0x00FFFFFF;
// The face of 3-D buttons, frames and dialogs.
inline constexpr Colour kButtonFace = 0x00C8D0D4;

// The colour of each of the twenty lines (index 0 is no line): its path
// across the reels on the main window, and its drawing in the History window.
inline constexpr std::array<Colour, 21> kWinLines = {
    0,          0x00FFFF00, 0x0000FF00, 0x00C0C0FF, 0x00C000C0, 0x00FF0000, 0x000040C0,
    0x000000FF, 0x00FFC0C0, 0x00C00000, 0x00C0E0FF, 0x00FF00FF, 0x00808000, 0x0000C0C0,
    0x00FFC0FF, 0x00404080, 0x00000080, 0x00C0C000, 0x000080FF, 0x0000FFFF, 0x00C000C0,
};

}  // namespace colours

// The colour in which line 1..20 is drawn; 0 for any other number.
constexpr Colour winLineColour(int line) {
  return line >= 1 && line <= 20 ? colours::kWinLines[static_cast<size_t>(line)] : 0;
}

}  // namespace zv
