// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/art/strip.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace zv::qt {

std::optional<Strip> Strip::read(const QByteArray& bytes) {
  // Art without a numbered cell is no strip; most art is not, and is told
  // so without being read as text.
  if (!mayBe(bytes)) return std::nullopt;
  // The root element and the definitions come first, and are most of the
  // file; only the root element and what follows the definitions are read
  // as text.
  const qsizetype defsStart = bytes.indexOf("<defs>");
  const qsizetype defsEnd = bytes.indexOf("</defs>");
  if (defsStart < 0 || defsEnd < defsStart) return std::nullopt;
  static const QRegularExpression rootPattern(
      QStringLiteral(R"re(<svg [^>]*width="(\d+)" height="(\d+)" viewBox="0 0 \1 \2")re"));
  const QRegularExpressionMatch root = rootPattern.match(QString::fromUtf8(bytes.first(defsStart)));
  if (!root.hasMatch()) return std::nullopt;
  Strip s;
  s.units = QSize(root.captured(1).toInt(), root.captured(2).toInt());
  // What follows the definitions: the panel, then the cells, one under the
  // other, and nothing else.
  const QString body = QString::fromUtf8(bytes.sliced(defsEnd + 7));
  static const QRegularExpression panelPattern(QStringLiteral(
      R"re(\G\s*<rect x="0" y="0" width="(\d+)" height="(\d+)" fill="(#[0-9a-fA-F]{6})"/>)re"));
  const QRegularExpressionMatch panel = panelPattern.match(body);
  if (!panel.hasMatch() || panel.captured(1).toInt() != s.units.width() ||
      panel.captured(2).toInt() != s.units.height())
    return std::nullopt;
  s.panel = QColor(panel.captured(3));
  qsizetype at = panel.capturedEnd();
  static const QRegularExpression cellPattern(QStringLiteral(
      R"re(\G\s*<g transform="translate\(0,(\d+)\)"><use xlink:href="#([\w-]+)"/><use id="cell-(\d+)" xlink:href="#([\w-]+)"/></g>)re"));
  for (;;) {
    const QRegularExpressionMatch m = cellPattern.match(body, at);
    if (!m.hasMatch()) break;
    if (m.captured(3).toInt() != int(s.symbols.size()) ||
        (!s.backdrop.isEmpty() && m.captured(2) != s.backdrop))
      return std::nullopt;
    s.backdrop = m.captured(2);
    s.symbols.push_back(m.captured(4));
    if (s.symbols.size() == 2) s.cellUnits = m.captured(1).toInt();
    if (m.captured(1).toInt() != s.cellUnits * (int(s.symbols.size()) - 1)) return std::nullopt;
    at = m.capturedEnd();
  }
  if (s.symbols.size() < 2 || s.cellUnits <= 0 ||
      s.cellUnits * int(s.symbols.size()) != s.units.height() ||
      QStringView(body).sliced(at).trimmed() != QLatin1String("</svg>"))
    return std::nullopt;
  const QByteArray defs = bytes.sliced(defsStart, defsEnd - defsStart);
  s.looks = QByteArray::number(s.cellUnits) + '|' + s.panel.name().toLatin1() + '|' +
            s.backdrop.toUtf8() + '|' + QByteArray::number(defs.size()) + ':' +
            QByteArray::number(PictureStore::checksum(defs.constData(), defs.size(), 1), 16) + ':' +
            QByteArray::number(PictureStore::checksum(defs.constData(), defs.size(), 2), 16);
  return s;
}

CellRows cellRows(const Strip& s, int c, QSize device) {
  // Device pixels an art unit is high: the whole art over the whole of the
  // device pixels, as the strip is drawn in one piece.
  const double sy = double(device.height()) / s.units.height();
  const double y = double(c) * s.cellUnits * sy;
  const double margin = s.cellUnits * Strip::kCellMargin * sy;
  CellRows r;
  // Not cut at the strip's ends: cells alike are alike at either end too.
  r.top = static_cast<int>(std::floor(y - margin));
  r.bottom = static_cast<int>(std::ceil(y + s.cellUnits * sy + margin));
  r.offset = y - r.top;
  return r;
}

PictureStore::Key cellKey(const Strip& s, int c, const CellRows& rows, QSize device, qreal dpr) {
  const QSize size(device.width(), rows.bottom - rows.top);
  // Where the cell's own top lies in its picture.
  const QByteArray what = "cell|" + s.symbols[size_t(c)].toUtf8() + '|' +
                          QByteArray::number(device.height()) + '|' +
                          QByteArray::number(rows.offset, 'g', 17);
  return PictureStore::keyOf({s.looks, what}, size, dpr);
}

QImage drawCell(QSvgRenderer& art, const Strip& s, int c, QSize device, qreal dpr) {
  const double sx = double(device.width()) / s.units.width();
  const double sy = double(device.height()) / s.units.height();
  const CellRows rows = cellRows(s, c, device);
  // Where the cell's own top lies in its picture, which reaches beyond the
  // cell by a margin on either side for what a symbol lays over its
  // neighbours (a banner's finial, a plume).
  const double phase = rows.offset;
  QImage image(QSize(device.width(), rows.bottom - rows.top), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QString& element : {s.backdrop, s.symbols[size_t(c)]}) {
      // An element is drawn over the rectangle given for its bounds.
      const QRectF b = art.boundsOnElement(element);
      if (b.isEmpty()) continue;
      art.render(&p, element,
                 QRectF(b.x() * sx, phase + b.y() * sy, b.width() * sx, b.height() * sy));
    }
  }
  image.setDevicePixelRatio(dpr);
  return image;
}

std::vector<int> cellsCrossing(const Strip& s, QSize device, int from, int to) {
  std::vector<int> crossing;
  const double rowsACell = double(device.height()) * s.cellUnits / s.units.height();
  const int first = std::max(0, static_cast<int>(std::floor(from / rowsACell)) - 1);
  const int last =
      std::min(int(s.symbols.size()) - 1, static_cast<int>(std::ceil(to / rowsACell)) + 1);
  for (int c = first; c <= last; ++c) {
    // The device rows the cell covers, in part or whole.
    const CellRows r = cellRows(s, c, device);
    if (r.top < to && r.bottom > from) crossing.push_back(c);
  }
  return crossing;
}

}  // namespace zv::qt
