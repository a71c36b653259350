// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reel strips: composed from their cells, each cell drawn once per size
// (here, beside the game for the first frame, or ahead while the game waits),
// and kept whole, band by band as their rows are first asked for.
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "qt/art/afterfirstframe.h"
#include "qt/art/artcache.h"
#include "qt/art/drawing.h"

namespace zv::qt {

// Looks a strip up by key, reading its art only on the first ask. A failed read is kept as an
// empty entry, so later asks return null without opening the file again. Keys holding '+' (layered
// art) are never read as strips.
const ArtCache::Strip* ArtCache::strip(const std::string& key) {
  if (auto it = strips_.find(key); it != strips_.end()) return it->second ? &*it->second : nullptr;
  std::optional<Strip> s;
  if (key.find('+') == std::string::npos) {
    QFile svg(artPath(key));
    if (svg.open(QIODevice::ReadOnly)) s = Strip::read(svg.readAll());
  }
  if (s) {
    // Strips that define their cells alike draw them from one reading.
    s->drawnFrom = key;
    // A new strip takes the drawnFrom of a kept strip whose looks match. Strips drawn alike
    // therefore name one art, and one reading of it serves them all.
    for (const auto& [other, o] : strips_)
      if (o && o->looks == s->looks) s->drawnFrom = o->drawnFrom;
  }
  // Kept even when empty, which is what makes the lookup above remember a failure.
  auto& kept = strips_[key] = std::move(s);
  return kept ? &*kept : nullptr;
}

// Gets a cell's picture by trying four sources in turn: a background batch holding it, the cells
// kept in memory, the picture store, and finally drawing it here. The cell's first device row goes
// to *top, so callers can place the picture even when it comes back null.
QImage ArtCache::cell(const Strip& s, int c, QSize device, qreal dpr, int* top) {
  const CellRows rows = cellRows(s, c, device);
  *top = rows.top;
  const QSize size(device.width(), rows.bottom - rows.top);
  if (size.isEmpty()) return {};
  const PictureStore::Key key = cellKey(s, c, rows, device, dpr);
  const QString id = key.fileName();
  if (auto ready = preparedCells_.find(id); ready != preparedCells_.end())
    takePreparedCells(std::shared_ptr<CellBatch>(*ready));
  if (auto it = cells_.find(id); it != cells_.end()) return *it;
  QImage image;
  if (store_) image = store_->load(key, size, dpr);
  if (image.isNull()) {
    // Art that cannot be read yields a transparent cell of the right size. That cell is counted
    // and saved like a drawn one.
    if (Art& a = art(s.drawnFrom); a.main) {
      image = drawCell(*a.main, s, c, device, dpr);
    } else {
      image = QImage(size, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      image.setDevicePixelRatio(dpr);
    }
    ++cellsDrawn_;
    if (store_)
      afterFirstFrame([store = store_, key, image] { store->save(key, image); });
  }
  cells_.insert(id, image);
  return image;
}

// Moves a finished batch into cells_. Each id leaves preparedCells_, so no other cell of the batch
// looks for it again. A cell already in cells_ keeps that picture, and only cells that were drawn,
// not loaded, are counted and saved.
void ArtCache::takePreparedCells(const std::shared_ptr<CellBatch>& batch) {
  if (!batch->work.valid()) return;
  for (PreparedCell& ready : batch->work.take()) {
    preparedCells_.remove(ready.id);
    if (ready.image.isNull() || cells_.contains(ready.id)) continue;
    if (!ready.kept) {
      ++cellsDrawn_;
      if (store_)
        afterFirstFrame([store = store_, key = ready.key, image = ready.image] {
          store->save(key, image);
        });
    }
    cells_.insert(ready.id, ready.image);
  }
}

void ArtCache::prepareRows(const std::string& key, QSizeF size, qreal dpr, int top, int bottom) {
  const Strip* s = strip(key);
  const QSize device = deviceSize(size, dpr);
  if (!s || device.isEmpty()) return;
  // Widget rows become device rows, clamped to the strip. For example, top 10 at dpr 1.25 gives
  // lround(12.5), which is 13.
  const int from = std::clamp(static_cast<int>(std::lround(top * dpr)), 0, device.height());
  const int to = std::clamp(static_cast<int>(std::lround(bottom * dpr)), from, device.height());
  for (int c : cellsCrossing(*s, device, from, to)) {
    const CellRows r = cellRows(*s, c, device);
    if (r.bottom <= r.top) continue;
    const QString id = cellKey(*s, c, r, device, dpr).fileName();
    // A cell is asked for once, whether it is kept, being prepared, or already queued. Nothing
    // starts until startPreparedCells runs.
    if (cells_.contains(id) || preparedCells_.contains(id)) continue;
    if (std::any_of(cellsAsked_.begin(), cellsAsked_.end(),
                    [&](const CellAsk& a) { return a.id == id; }))
      continue;
    cellsAsked_.push_back({*s, c, device, dpr, id});
  }
}

void ArtCache::startPreparedCells() {
  // One batch for each art the cells are drawn from, with a reading of its own.
  std::vector<CellAsk> asked = std::exchange(cellsAsked_, {});
  // Splits the asks by drawnFrom. For example, asks from A, B, A become the batches {A, A} and
  // {B}. In each batch the art is read at most once, and only when some cell is missing from the
  // store.
  while (!asked.empty()) {
    const std::string from = asked.front().strip.drawnFrom;
    std::vector<CellAsk> batch;
    std::vector<CellAsk> rest;
    for (CellAsk& a : asked) (a.strip.drawnFrom == from ? batch : rest).push_back(std::move(a));
    asked = std::move(rest);
    auto cells = std::make_shared<CellBatch>();
    std::vector<QString> ids;
    for (const CellAsk& a : batch) ids.push_back(a.id);
    cells->work = besideTheGame([batch = std::move(batch), store = store_] {
      std::vector<PreparedCell> done;
      std::unique_ptr<QSvgRenderer> art;
      for (const CellAsk& a : batch) {
        const CellRows rows = cellRows(a.strip, a.cell, a.device);
        PreparedCell ready{cellKey(a.strip, a.cell, rows, a.device, a.dpr), a.id, {}, false};
        if (store)
          ready.image = store->load(ready.key, QSize(a.device.width(), rows.bottom - rows.top), a.dpr);
        ready.kept = !ready.image.isNull();
        if (!ready.kept) {
          if (!art) art = read(a.strip.drawnFrom, QThread::currentThread());
          if (!art) continue;  // drawn by the game, as art that cannot be read is
          ready.image = drawCell(*art, a.strip, a.cell, a.device, a.dpr);
        }
        done.push_back(std::move(ready));
      }
      return done;
    });
    // Every id points at the same shared batch, so the first cell asked for takes them all.
    for (const QString& id : ids) preparedCells_.insert(id, cells);
  }
}

void ArtCache::drawAhead(const std::string& key, QSizeF size, qreal dpr) {
  const Strip* s = strip(key);
  const QSize device = deviceSize(size, dpr);
  const QString id = pictureId(key, device, dpr);
  if (!s || device.isEmpty() || aheadAsked_.contains(id)) return;
  aheadAsked_.insert(id);
  // Every cell, then every band of the kept strip.
  const int cells = int(s->symbols.size());
  // Items below `cells` are cells; the rest are bands of the kept strip. For example, a strip 2.5
  // bands high rounds up to 3 band items.
  const int bands = (device.height() + kBandRows - 1) / kBandRows;
  for (int c = 0; c < cells + bands; ++c) ahead_.push_back({key, device, dpr, c});
  if (!aheadScheduled_) {
    aheadScheduled_ = true;
    // One item runs per timer tick on aheadContext_, so the event loop runs between items.
    // aheadScheduled_ keeps at most one tick pending.
    QTimer::singleShot(0, &aheadContext_, [this] { drawNextAhead(); });
  }
}

void ArtCache::drawNextAhead() {
  aheadScheduled_ = false;
  if (ahead_.empty()) return;
  const Ahead next = ahead_.front();
  ahead_.pop_front();
  int top = 0;
  if (const Strip* s = strip(next.key)) {
    const int cells = int(s->symbols.size());
    if (next.cell < cells) {
      cell(*s, next.cell, next.device, next.dpr, &top);
    } else if (auto k = kept_.find(pictureId(next.key, next.device, next.dpr)); k != kept_.end()) {
      const int band = next.cell - cells;
      composeBands(*s, *k, next.device, next.dpr, band * kBandRows, (band + 1) * kBandRows);
    }
  }
  if (!ahead_.empty()) {
    aheadScheduled_ = true;
    QTimer::singleShot(0, &aheadContext_, [this] { drawNextAhead(); });
  } else {
    letGoOfArtSoon();
  }
}

QImage ArtCache::stripRows(const Strip& s, QSize device, qreal dpr, int from, int to) {
  QImage rows(device.width(), to - from, QImage::Format_ARGB32_Premultiplied);
  composeRows(s, device, dpr, from, rows);
  rows.setDevicePixelRatio(dpr);
  return rows;
}

// The panel colour is laid first, and then each cell crossing the rows is drawn at its top
// relative to `from`. Cells reach past their neighbours by a margin, so a later cell paints over
// the edge of an earlier one.
void ArtCache::composeRows(const Strip& s, QSize device, qreal dpr, int from, QImage& rows) {
  const int to = from + rows.height();
  rows.fill(s.panel);
  QPainter p(&rows);
  for (int c : cellsCrossing(s, device, from, to)) {
    int top = 0;
    const QImage pic = cell(s, c, device, dpr, &top);
    if (pic.isNull() || top >= to || top + pic.height() <= from) continue;
    // Pixel for pixel, whatever the picture's ratio.
    p.drawImage(QRectF(0, top - from, pic.width(), pic.height()), pic, QRectF(pic.rect()));
  }
}

void ArtCache::composeBands(const Strip& s, Kept& k, QSize device, qreal dpr, int from, int to) {
  // Bands are the kBandRows-high slices of the kept strip. `last` rounds up so a partly covered
  // band is included, but it never goes past the number of bands.
  const int first = from / kBandRows;
  const int last = std::min(int(k.composed.size()), (to + kBandRows - 1) / kBandRows);
  for (int b = first; b < last; ++b) {
    if (k.composed[size_t(b)]) continue;
    const int top = b * kBandRows;
    // The last band may be shorter than kBandRows.
    const int rows = std::min(kBandRows, device.height() - top);
    // Composed in place, as the premultiplied pixels it is made of: opaque,
    // they are the strip's own.
    QImage band(k.image.bits() + static_cast<qsizetype>(top) * k.image.bytesPerLine(),
                device.width(), rows, k.image.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
    composeRows(s, device, dpr, top, band);
    k.composed[size_t(b)] = true;
    ++bandsComposed_;
  }
}

const QImage& ArtCache::keptStrip(const std::string& key, QSizeF size, qreal dpr, int top,
                                  int bottom) {
  // A stable null image to return by reference when there is nothing to show.
  static const QImage none;
  const Strip* s = strip(key);
  const QSize device = deviceSize(size, dpr);
  if (!s || device.isEmpty()) return none;
  const QString id = pictureId(key, device, dpr);
  auto it = kept_.find(id);
  if (it == kept_.end()) {
    Kept k;
    // Its memory is taken as its bands are composed.
    k.image = QImage(device, QImage::Format_RGB32);
    if (k.image.isNull()) return none;
    k.image.setDevicePixelRatio(dpr);
    k.composed.assign(size_t((device.height() + kBandRows - 1) / kBandRows), false);
    it = kept_.insert(id, std::move(k));
  }
  // Clamped the same way as in prepareRows. A `bottom` above `top` still yields an empty range,
  // never a reversed one.
  const int from = std::clamp(static_cast<int>(std::lround(top * dpr)), 0, device.height());
  const int to = std::clamp(static_cast<int>(std::lround(bottom * dpr)), from, device.height());
  composeBands(*s, *it, device, dpr, from, to);
  return it->image;
}

}  // namespace zv::qt
