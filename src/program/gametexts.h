// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the game's things in the player's language: the symbols on
// the reels and the cards' colours and suits, which the rules and the
// history keep by their English names.
#include <string>
#include <string_view>

#include "platform/texts.h"

namespace zv {

// "Mace", "Castle", ...: the symbol as the reels and the pay table call it.
std::string symbolText(const Texts& texts, std::string_view englishName);
// "hearts", "clubs", "diamonds", "spades", "red", "black": a guess or a card
// of the gamble, in small letters.
std::string cardText(const Texts& texts, std::string_view englishName);

}  // namespace zv
