// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/gametexts.h"

#include <array>
#include <utility>

namespace zv {

namespace {

//: The symbols of the reels, as the pay table names them.
constexpr std::array kSymbols = {
    ZV_TEXT3("Symbols", "Mace", "reel symbol"),   ZV_TEXT3("Symbols", "Tent", "reel symbol"),
    ZV_TEXT3("Symbols", "Banner", "reel symbol"), ZV_TEXT3("Symbols", "Lion", "reel symbol"),
    ZV_TEXT3("Symbols", "Knight", "reel symbol"), ZV_TEXT3("Symbols", "Helmet", "reel symbol"),
    ZV_TEXT3("Symbols", "King", "reel symbol"),   ZV_TEXT3("Symbols", "Queen", "reel symbol"),
    ZV_TEXT3("Symbols", "Jack", "reel symbol"),   ZV_TEXT3("Symbols", "Nine", "reel symbol"),
    ZV_TEXT3("Symbols", "Castle", "reel symbol"), ZV_TEXT3("Symbols", "Shield", "reel symbol"),
};

//: What a gamble was played on and the card it drew, in a sentence of the
//: history ("Gamble 40 on red, card spades: won 80.").
constexpr std::array kCards = {
    ZV_TEXT3("Cards", "hearts", "card suit"), ZV_TEXT3("Cards", "clubs", "card suit"),
    ZV_TEXT3("Cards", "diamonds", "card suit"), ZV_TEXT3("Cards", "spades", "card suit"),
    ZV_TEXT3("Cards", "red", "card colour"),   ZV_TEXT3("Cards", "black", "card colour"),
};

template <size_t N>
std::string lookUp(const Texts& texts, const std::array<SourceText, N>& table,
                   std::string_view name) {
  for (const SourceText& t : table)
    if (name == t.text) return texts(t);
  return std::string(name);
}

}  // namespace

std::string symbolText(const Texts& texts, std::string_view englishName) {
  return lookUp(texts, kSymbols, englishName);
}

std::string cardText(const Texts& texts, std::string_view englishName) {
  return lookUp(texts, kCards, englishName);
}

}  // namespace zv
