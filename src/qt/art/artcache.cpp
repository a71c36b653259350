// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures drawn whole: read, drawn here or beside the game, kept in
// memory and on disk (the strips composed from their cells: keptstrips.cpp).
#include "qt/art/artcache.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "qt/art/afterfirstframe.h"
#include "qt/art/drawing.h"

namespace zv::qt {

ArtCache::ArtCache() = default;

ArtCache::~ArtCache() {
  // What was handed to the drawing threads is done, here if need be: it
  // refers to nothing of the cache, but may be keeping a picture on disk.
  for (auto& [key, reading] : reading_)
    if (reading.valid()) reading.take();
  for (auto& [key, drawing] : drawing_)
    if (drawing.valid()) drawing.take();
  for (const auto& batch : preparedCells_)
    if (batch->work.valid()) batch->work.take();
}

std::unique_ptr<QSvgRenderer> ArtCache::read(const std::string& key, QThread* owner) {
  const QString path = artPath(key);
  if (!QFile::exists(path)) return nullptr;  // a missing picture is an empty one
  auto r = std::make_unique<QSvgRenderer>(path);
  if (!r->isValid()) return nullptr;
  r->moveToThread(owner);
  return r;
}

void ArtCache::prefetch(const std::string& key) {
  QThread* owner = QThread::currentThread();
  for (const std::string& part : layersOf(key)) {
    if (!part.empty() && !renderers_.count(part) && !reading_.count(part))
      reading_[part] = besideTheGame([part, owner] {
        // Both readings: it is drawn in halves. Art with text is drawn whole,
        // as the font engine would not place a line cut by the seam alike
        // in both halves.
        Art a{read(part, owner), nullptr};
        QFile svg(artPath(part));
        // The second is drawn on another thread than the window's: it
        // belongs to no thread's event loop.
        if (a.main && svg.open(QIODevice::ReadOnly) && !svg.readAll().contains("<text"))
          a.spare = read(part, nullptr);
        return a;
      });
  }
}

void ArtCache::letGoOfArtSoon() {
  if (letGoScheduled_) return;
  letGoScheduled_ = true;
  QTimer::singleShot(0, &aheadContext_, [this] {
    letGoScheduled_ = false;
    // The cells drawn ahead let go of theirs once the last is drawn.
    if (ahead_.empty()) renderers_.clear();
  });
}

ArtCache::Art& ArtCache::art(const std::string& key) {
  letGoOfArtSoon();
  auto it = renderers_.find(key);
  if (it != renderers_.end()) return it->second;
  auto reading = reading_.find(key);
  if (reading != reading_.end()) {
    Art a = reading->second.take();
    reading_.erase(reading);
    return renderers_[key] = std::move(a);
  }
  return renderers_[key] = Art{read(key, QThread::currentThread()), nullptr};
}

QPixmap ArtCache::rows(const std::string& key, QSizeF size, qreal dpr, int top, int bottom) {
  const QSize device = deviceSize(size, dpr);
  const int from = std::clamp(static_cast<int>(std::lround(top * dpr)), 0, device.height());
  const int to = std::clamp(static_cast<int>(std::lround(bottom * dpr)), from, device.height());
  if (key.empty() || device.isEmpty() || to == from) return {};
  // Composed afresh each time from the cells kept: cheap, and no strip is
  // held whole.
  if (const Strip* s = strip(key)) return QPixmap::fromImage(stripRows(*s, device, dpr, from, to));
  const QString wholeId = pictureId(key, device, dpr);
  const QString id = wholeId + QLatin1Char('#') + QString::number(from) + QLatin1Char('-') +
                     QString::number(to);
  auto it = pixmaps_.find(id);
  if (it != pixmaps_.end()) return *it;
  // Kept whole from an earlier run: the rows are cut from it.
  if (!pixmaps_.contains(wholeId))
    if (QPixmap kept = fromStore(key, device, dpr); !kept.isNull()) pixmaps_.insert(wholeId, kept);
  if (auto whole = pixmaps_.find(wholeId); whole != pixmaps_.end() && !whole->isNull())
    return QPixmap::fromImage(whole->toImage().copy(0, from, whole->width(), to - from));
  std::vector<QSvgRenderer*> layers;
  for (const std::string& part : layersOf(key))
    if (Art& a = art(part); a.main) layers.push_back(a.main.get());
  QPixmap pm;
  if (!layers.empty()) pm = QPixmap::fromImage(drawRowsOf(layers, device, dpr, from, to));
  pixmaps_.insert(id, pm);
  ++composed_;
  return pm;
}

namespace {

// A picture drawn whole from its layers with readings of its own, on
// whichever thread; null when none of its art can be read.
QImage drawWithOwnReadings(const std::string& key, QSize device, qreal dpr,
                           std::unique_ptr<QSvgRenderer> (*read)(const std::string&, QThread*)) {
  // Readings of its own, on this thread, let go with it.
  std::vector<std::unique_ptr<QSvgRenderer>> own;
  std::vector<QSvgRenderer*> layers;
  for (const std::string& part : layersOf(key))
    if (auto r = read(part, QThread::currentThread())) {
      layers.push_back(r.get());
      own.push_back(std::move(r));
    }
  if (layers.empty()) return QImage();
  return drawRowsOf(layers, device, dpr, 0, device.height());
}

}  // namespace

void ArtCache::ask(const std::string& key, QSizeF size, qreal dpr, QObject* asker, Ready ready) {
  const QSize device = deviceSize(size, dpr);
  const QString id = pictureId(key, device, dpr);
  const bool told = ready != nullptr;
  if (told) waiting_[id].push_back({QPointer<QObject>(asker), asker == nullptr, std::move(ready)});
  if (key.empty() || device.isEmpty() || pixmaps_.contains(id) || strip(key)) {
    // Nothing to draw aside: what there is (a strip composed here) is told.
    if (told) tellSoon(key, size, dpr);
    return;
  }
  if (drawing_.count(id.toStdString())) {
    // Being drawn aside: a drawing asked for tells once it is done; one got
    // ready for the first frame is taken from there.
    if (told && !telling_.contains(id)) tellSoon(key, size, dpr);
    return;
  }
  telling_.insert(id);
  // The picture is let go of here once pixmap() has taken it.
  drawing_[id.toStdString()] = besideTheGame([this, key, size, device, dpr, store = store_] {
    Prepared p;
    p.image = drawWithOwnReadings(key, device, dpr, &ArtCache::read);
    if (store && !p.image.isNull())
      if (auto k = builtInArtKey(key, p.image.size(), dpr)) store->save(*k, p.image);
    // Whoever waits for it is told on the cache's thread; not at all once
    // the cache is gone, which waits for this drawing first.
    QMetaObject::invokeMethod(
        &aheadContext_, [this, key, size, dpr] { tell(key, size, dpr); }, Qt::QueuedConnection);
    return p;
  });
}

void ArtCache::tellSoon(const std::string& key, QSizeF size, qreal dpr) {
  QTimer::singleShot(0, &aheadContext_, [this, key, size, dpr] { tell(key, size, dpr); });
}

void ArtCache::tell(const std::string& key, QSizeF size, qreal dpr) {
  const QString id = pictureId(key, deviceSize(size, dpr), dpr);
  telling_.remove(id);
  auto it = waiting_.find(id);
  if (it == waiting_.end()) return;
  const std::vector<Waiting> waiting = std::move(*it);
  waiting_.erase(it);
  const QPixmap pm = pixmap(key, size, dpr);
  for (const Waiting& w : waiting)
    if (w.anyone || w.asker) w.ready(pm);
}

void ArtCache::prepare(const std::string& key, QSizeF size, qreal dpr) {
  const QSize device = deviceSize(size, dpr);
  const QString id = pictureId(key, device, dpr);
  if (key.empty() || device.isEmpty() || pixmaps_.contains(id) || drawing_.count(id.toStdString()))
    return;
  if (auto known = strips_.find(key); known != strips_.end() && known->second) return;
  drawing_[id.toStdString()] = besideTheGame([key, device, dpr, store = store_] {
    Prepared p;
    // Art that may be a strip is left to the game, which composes it of
    // its cells; the art of one is told by its numbered cells.
    if (key.find('+') == std::string::npos) {
      QFile svg(artPath(key));
      if (svg.open(QIODevice::ReadOnly) && Strip::mayBe(svg.readAll())) {
        p.strip = true;
        return p;
      }
    }
    if (store)
      if (auto k = builtInArtKey(key, device, dpr)) p.image = store->load(*k, device, dpr);
    p.kept = !p.image.isNull();
    if (!p.kept) {
      p.image = drawWithOwnReadings(key, device, dpr, &ArtCache::read);
      p.image.setDevicePixelRatio(dpr);
      p.keep = true;
    }
    return p;
  });
}

QPixmap ArtCache::pixmap(const std::string& key, QSizeF size, qreal dpr) {
  const QSize device = deviceSize(size, dpr);
  if (key.empty() || device.isEmpty()) return {};
  const QString id = pictureId(key, device, dpr);
  auto it = pixmaps_.find(id);
  if (it != pixmaps_.end()) return *it;
  if (auto drawing = drawing_.find(id.toStdString()); drawing != drawing_.end()) {
    // Got ready on another thread: taken from there, once it is done.
    Prepared ready = drawing->second.take();
    drawing_.erase(drawing);
    if (!ready.strip) {
      // No strip, as the thread found: its art need not be read to tell.
      strips_.try_emplace(key, std::nullopt);
      // Art that could not be read there is an empty picture, as here.
      QPixmap pm = ready.image.isNull() ? drawHere(key, device, dpr)
                                        : QPixmap::fromImage(std::move(ready.image));
      pixmaps_.insert(id, pm);
      ++composed_;
      if (ready.keep) toStore(key, dpr, pm);
      return pm;
    }
  }
  if (strip(key)) {
    ++composed_;
    return QPixmap::fromImage(keptStrip(key, size, dpr, 0, static_cast<int>(std::ceil(size.height())) + 1));
  }
  if (QPixmap kept = fromStore(key, device, dpr); !kept.isNull()) {
    pixmaps_.insert(id, kept);
    ++composed_;
    // Art read ahead for it is not needed after all.
    for (const std::string& part : layersOf(key))
      if (auto reading = reading_.find(part); reading != reading_.end()) {
        reading->second.drop();
        reading_.erase(reading);
      }
    return kept;
  }
  QPixmap pm = drawHere(key, device, dpr);
  pixmaps_.insert(id, pm);
  ++composed_;
  toStore(key, dpr, pm);
  return pm;
}

QPixmap ArtCache::drawHere(const std::string& key, QSize device, qreal dpr) {
  std::vector<Art*> layers;
  for (const std::string& part : layersOf(key))
    if (Art& a = art(part); a.main) layers.push_back(&a);
  QImage image(device, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  uchar* const bits = image.bits();  // taken here: bits() may detach, never on two threads
  const qsizetype stride = image.bytesPerLine();
  // Device rows from..to, drawn through an image of their own over the same
  // pixels, with the main or the spare reading of each layer.
  auto drawRows = [&](int from, int to, bool spare) {
    QImage rows(bits + static_cast<qsizetype>(from) * stride, device.width(), to - from, stride,
                QImage::Format_ARGB32_Premultiplied);
    rows.setDevicePixelRatio(dpr);
    QPainter p(&rows);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(0, -from / dpr);
    for (Art* a : layers)
      (spare ? a->spare : a->main)->render(&p, artRect(device, dpr));
  };
  // Art read ahead for the first frame (the background) is drawn in two
  // halves at once, the lower one with the second reading on another
  // thread; each half draws its device rows as the whole picture would.
  const bool twoReadings = !layers.empty() && std::all_of(layers.begin(), layers.end(),
                                                          [](const Art* a) { return !!a->spare; });
  const int half = twoReadings && static_cast<qint64>(device.width()) * device.height() >=
                                      kSplitPixels
                       ? device.height() / 2
                       : 0;
  if (!layers.empty()) {
    if (half > 0) {
      auto lower = besideTheGame([&] { drawRows(half, device.height(), true); });
      drawRows(0, half, false);
      lower.take();
      // The second readings are let go: a picture is drawn again only at
      // another size.
      for (Art* a : layers) a->spare.reset();
    } else {
      drawRows(0, device.height(), false);
    }
  }
  // Its art is let go of at once, not at the end of the paint: the
  // pictures drawn after it in the same frame do without it.
  if (firstFrameAwaited())
    for (const std::string& part : layersOf(key)) renderers_.erase(part);
  image.setDevicePixelRatio(dpr);
  return QPixmap::fromImage(std::move(image));
}

QPixmap ArtCache::fromStore(const std::string& key, QSize device, qreal dpr) {
  if (!store_) return {};
  const auto k = builtInArtKey(key, device, dpr);
  if (!k) return {};
  QImage kept = store_->load(*k, device, dpr);
  return kept.isNull() ? QPixmap() : QPixmap::fromImage(std::move(kept));
}

void ArtCache::toStore(const std::string& key, qreal dpr, const QPixmap& pm) {
  if (!store_ || pm.isNull()) return;
  // Not on the first frame's way: written once it is on screen.
  afterFirstFrame([store = store_, key, dpr, pm] {
    if (auto k = builtInArtKey(key, pm.size(), dpr)) store->save(*k, pm.toImage());
  });
}

}  // namespace zv::qt
