// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's handbook: how to play and the keys, the one source of its
// text. The Help window shows it as rich text with the symbols' pictures;
// the manual page prints the same sections as plain text.
//
// For translators: every paragraph is a text of its own in the context
// "Handbook" (QCoreApplication::translate), with a comment where it needs
// one. A paragraph may hold <b>...</b> and <i>...</i>, which stay around
// the words they mark; %1, %2 ... are figures or file names the game puts
// in.
#include <QString>
#include <vector>

namespace zv::handbook {

// A row of a list: a key and what it does, or a symbol and its pays.
struct Row {
  QString term;
  QString text;
  QString symbol;  // the symbol's name in the art ("Mace"), for its picture; empty: none
};

struct Block {
  enum class Kind { Paragraph, Rows };
  Kind kind = Kind::Paragraph;
  QString text;           // a paragraph
  std::vector<Row> rows;  // a list
};

struct Section {
  QString title;
  std::vector<Block> blocks;
  const char* anchor = "";  // where a link can take the reader ("pays"); empty: none
};

// The return to player of each payout level at twenty lines, as the par
// sheet works it out from the rules while the game is built ("58.90 %").
struct Returns {
  QString tight, loose, looser;
};
Returns returns();

// The pages, translated into the language the program has loaded.
std::vector<Section> howToPlay();
std::vector<Section> keys();

// The markup of a paragraph taken away, for plain text.
QString plain(QString text);

}  // namespace zv::handbook
