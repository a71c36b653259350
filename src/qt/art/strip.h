// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Art that is a strip of equal cells (a reel): a panel under the whole of
// it, and in each cell a backdrop with one symbol laid over it. Such a
// picture is composed from its cells, each symbol drawn once per size and
// position within a device pixel; this is the strip as read from its art and
// the geometry and drawing of its cells.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "qt/art/picturecache.h"

class QSvgRenderer;

namespace zv::qt {

struct Strip {
  QSize units;     // the art's size in its own units
  int cellUnits = 0;
  QColor panel;
  QString backdrop;              // the element drawn under every symbol
  std::vector<QString> symbols;  // the element each cell shows, from the top
  QByteArray looks;              // what decides how a cell looks: the art's definitions
  std::string drawnFrom;         // the art whose reading draws the cells (strips alike share it)

  // A cell's picture reaches this share of a cell beyond it above and below,
  // for what a symbol lays over its neighbours.
  static constexpr double kCellMargin = 0.1;
  // The strip `svg` describes, none when it is not exactly such a strip.
  static std::optional<Strip> read(const QByteArray& svg);
  // Whether art may be a strip, told without reading it as text: the art of
  // one has numbered cells.
  static bool mayBe(const QByteArray& svg) { return svg.contains("<use id=\"cell-"); }
};

// The device rows of cell c's picture in a strip `device` pixels large.
struct CellRows {
  int top = 0, bottom = 0;  // device rows of the cell's picture
  double offset = 0;        // where the cell itself starts in it
};
CellRows cellRows(const Strip& s, int c, QSize device);
// The cells that show of a strip, by the device rows they cross.
std::vector<int> cellsCrossing(const Strip& s, QSize device, int from, int to);
// The key a cell's picture is kept under, and the drawing of one.
PictureStore::Key cellKey(const Strip& s, int c, const CellRows& rows, QSize device, qreal dpr);
QImage drawCell(QSvgRenderer& art, const Strip& s, int c, QSize device, qreal dpr);

}  // namespace zv::qt
