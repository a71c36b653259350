// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours the game's windows are laid out with, as &H00BBGGRR&.
#include "platform/controls.h"

namespace zv::colours {

inline constexpr Colour kBlue = 0x00FF0000;
inline constexpr Colour kDarkBlue = 0x00800000;
inline constexpr Colour kRed = 0x000000FF;
inline constexpr Colour kOrange = 0x000080FF;
inline constexpr Colour kBrown = 0x00004080;
inline constexpr Colour kWhite = 0x00FFFFFF;
// The face of 3-D buttons, frames and dialogs.
inline constexpr Colour kButtonFace = 0x00C8D0D4;

}  // namespace zv::colours
