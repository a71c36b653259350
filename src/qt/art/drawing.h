// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a picture meets the device pixels: where its art lies, the sizes and
// names of the pictures drawn from it, and the painter's side of putting a
// picture on exactly the device pixels a widget covers.
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <string>
#include <vector>

class QSvgRenderer;

namespace zv::qt {

// Where the built-in art of a picture (one layer of it) lies.
QString artPath(const std::string& layer);
// The layers of "a+b" (b laid over a).
std::vector<std::string> layersOf(const std::string& key);

// The device pixels of a picture `size` large (in device-independent
// pixels, fractions included) at a device-pixel ratio.
QSize deviceSize(QSizeF size, qreal dpr);
// The name a picture is kept under in memory, by its size in device pixels.
QString pictureId(const std::string& key, QSize device, qreal dpr);
// Where the art goes in a picture `device` pixels large: over all of it, to
// its last device column and row, even where the picture's size in
// device-independent pixels ends in the middle of one; a line of pixels
// half covered would let the colour beneath show through.
QRectF artRect(QSize device, qreal dpr);
// Device rows from..to of a picture `device` pixels large, drawn from its
// layers into an image of those rows alone.
QImage drawRowsOf(const std::vector<QSvgRenderer*>& layers, QSize device, qreal dpr, int from,
                  int to);

// The device pixels a widget's rectangle r covers where the widget stands
// in its window: its edges rounded to device pixels, as the window system
// rounds them when it clips the widget. At a fractional device-pixel ratio
// this is not r's size times the ratio, and a widget may start in the middle
// of a device pixel: a picture drawn at r's size from r's corner would leave
// a line of pixels for the colour beneath to show through.
QRect devicePixelsOf(const QPainter& p, const QRect& r);
// The size, in device-independent pixels, of a picture drawn over exactly
// these device pixels.
inline QSizeF sizeOver(const QRect& device, qreal dpr) { return QSizeF(device.size()) / dpr; }
// Draws a picture with its top left corner on device pixel `at`.
void drawAtDevicePixel(QPainter& p, QPoint at, const QPixmap& pm);
// Draws device rows from..to of a picture with its row `from` on device
// pixel `at`.
void drawRowsAtDevicePixel(QPainter& p, QPoint at, const QImage& image, int from, int to);

}  // namespace zv::qt
