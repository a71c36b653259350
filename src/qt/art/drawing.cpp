// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/art/drawing.h"

#include <QSvgRenderer>
#include <cmath>

namespace zv::qt {

// Art is looked up among the Qt resources, one SVG per layer; a key with '+' must be split by
// layersOf first.
QString artPath(const std::string& layer) {
  return QStringLiteral(":/art/") + QString::fromStdString(layer) + QStringLiteral(".svg");
}

// Splits on every '+', and `start <= size` keeps the last part even when empty: "a+b" gives "a",
// then "b"; "" gives one empty part; "a+" ends with an empty one.
std::vector<std::string> layersOf(const std::string& key) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= key.size()) {
    size_t plus = key.find('+', start);
    if (plus == std::string::npos) plus = key.size();
    parts.push_back(key.substr(start, plus - start));
    start = plus + 1;
  }
  return parts;
}

// Rounds to the nearest device pixel: 60.5 wide at 1.5 is 90.75, so 91.
QSize deviceSize(QSizeF size, qreal dpr) {
  return QSize(static_cast<int>(std::lround(size.width() * dpr)),
               static_cast<int>(std::lround(size.height() * dpr)));
}

// Example: key "btn-bet1", 120x80 device pixels at 2 gives "btn-bet1@120x80@2".
QString pictureId(const std::string& key, QSize device, qreal dpr) {
  return QString::fromStdString(key) + QLatin1Char('@') + QString::number(device.width()) +
         QLatin1Char('x') + QString::number(device.height()) + QLatin1Char('@') +
         QString::number(dpr);
}

// Dividing the rounded device size back by dpr stretches the art over the last pixel: 91 / 1.5 is
// about 60.67, not 60.5.
QRectF artRect(QSize device, qreal dpr) {
  return QRectF(0, 0, device.width() / dpr, device.height() / dpr);
}

QImage drawRowsOf(const std::vector<QSvgRenderer*>& layers, QSize device, qreal dpr, int from,
                  int to) {
  QImage image(device.width(), to - from, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(dpr);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Moves device row `from` to the image's row 0, in device-independent units as the image's ratio
  // is set.
  p.translate(0, -from / dpr);
  for (QSvgRenderer* r : layers) r->render(&p, artRect(device, dpr));
  return image;
}

// Each edge is rounded on its own: left 10.4, right 70.6 give x 10 and width 61.
QRect devicePixelsOf(const QPainter& p, const QRect& r) {
  const QRectF d = p.deviceTransform().mapRect(QRectF(r));
  const int left = qRound(d.left()), top = qRound(d.top());
  return QRect(left, top, qRound(d.right()) - left, qRound(d.bottom()) - top);
}

void drawAtDevicePixel(QPainter& p, QPoint at, const QPixmap& pm) {
  // The inverted transform turns the device pixel back into the painter's own coordinates.
  p.drawPixmap(p.deviceTransform().inverted().map(QPointF(at)), pm);
}

void drawRowsAtDevicePixel(QPainter& p, QPoint at, const QImage& image, int from, int to) {
  p.drawImage(p.deviceTransform().inverted().map(QPointF(at)), image,
              QRectF(0, from, image.width(), to - from));
}

}  // namespace zv::qt
