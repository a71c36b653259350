// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/art/showpicture.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "qt/art/afterfirstframe.h"
#include "qt/art/artcache.h"
#include "qt/art/drawing.h"

namespace zv::qt {

bool paintPicture(ArtCache& art, QPainter& p, const std::string& key, const QRect& r,
                  const QRect& shows, qreal dpr, QObject* asker) {
  const QRect device = devicePixelsOf(p, r);
  const QSizeF size = sizeOver(device, dpr);
  if (art.strip(key)) {
    // A strip is kept whole, opaque, composed from its cells band by
    // band as its rows first show: a frame of the reels blits the rows
    // that show (a row beyond them on either side is ready too, for
    // the device pixels a fractional ratio shares between two rows).
    const QImage& whole = art.keptStrip(key, size, dpr, shows.top() - 1, shows.bottom() + 2);
    bool opaque = false;
    if (!whole.isNull()) {
      // Only the rows that show are handed to the painter: the whole
      // strip, clipped, would cost as much as its size.
      const int from = std::clamp<int>(std::lround((shows.top() - 1) * dpr), 0, whole.height());
      const int to = std::clamp<int>(std::lround((shows.bottom() + 2) * dpr), from, whole.height());
      drawRowsAtDevicePixel(p, device.topLeft() + QPoint(0, from), whole, from, to);
      // It covers the whole of itself: nothing beneath it need be painted.
      opaque = true;
    }
    afterFirstFrame([asker = QPointer<QObject>(asker), &art, key, size, dpr] {
      if (asker) art.drawAhead(key, size, dpr);
    });
    return opaque;
  }
  if (firstFrameAwaited() && ArtCache::isTall(size, dpr) && shows.height() * 2 <= r.height()) {
    // The first frame draws only what shows of a tall picture, in
    // rows of whole 50-pixel bands; the whole follows beside the game.
    const int top = shows.top() / 50 * 50;
    const int bottom = (shows.bottom() / 50 + 1) * 50;
    const QPixmap part = art.rows(key, size, dpr, top, bottom);
    if (!part.isNull())
      drawAtDevicePixel(p, device.topLeft() + QPoint(0, std::lround(top * dpr)), part);
    afterFirstFrame([asker = QPointer<QObject>(asker), &art, key, size, dpr] {
      if (asker) art.ask(key, size, dpr);
    });
    return false;
  }
  const QPixmap pm = art.pixmap(key, size, dpr);
  if (!pm.isNull()) drawAtDevicePixel(p, device.topLeft(), pm);
  return false;
}

void preparePicture(ArtCache& art, const std::string& key, QSizeF size, qreal dpr, const QRect& r,
                    const QRect& shows) {
  if (shows.isEmpty()) return;
  if (art.strip(key))
    art.prepareRows(key, size, dpr, shows.top(), shows.bottom() + 1);
  else if (!ArtCache::isTall(size, dpr) || shows.height() * 2 > r.height())
    art.prepare(key, size, dpr);
}

}  // namespace zv::qt
