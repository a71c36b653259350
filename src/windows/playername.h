// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's name as the windows show it.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/texts.h"

namespace zv {

// A name as the slot buttons and captions show it: in capitals (ASCII and
// the accented Latin letters), UTF-8 in and out.
std::string capitals(std::string_view name);
// The number of characters of a UTF-8 text.
size_t characterCount(std::string_view text);
// The main window's title: the player's name as given.
std::string playerCaption(const Texts& texts, std::string_view name);

}  // namespace zv
