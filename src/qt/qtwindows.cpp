// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qtwindows.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QResource>
#include <QScreen>
#include <QSvgRenderer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <limits>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cmath>
#include <memory>
#include <utility>

#include "qt/desktop.h"
#include "qt/fullscreen.h"
#include "qt/helpwindow.h"
#include "qt/stacking.h"
#include "qt/picturecache.h"

// The art, fonts and recordings live in a static library's resources, which
// the linker would drop unless something refers to them.
static void initBuiltInResources() {
  static bool done = false;
  if (done) return;
  done = true;
  Q_INIT_RESOURCE(zv_assets);
  Q_INIT_RESOURCE(zv_paytable);
}

namespace zv::qt {

namespace {

QColor colourOf(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QString qs(const std::string& s) { return QString::fromStdString(s); }

// A raised 3-D face: light on the top and left edges, shadow below and right.
void drawRaised(QPainter& p, const QRect& r, const QColor& face) {
  p.fillRect(r, face);
  p.setPen(Qt::white);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(QColor(64, 64, 64));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}

// The device pixels a widget's rectangle r covers where the widget stands
// in its window: its edges rounded to device pixels, as the window system
// rounds them when it clips the widget. At a fractional device-pixel ratio
// this is not r's size times the ratio, and a widget may start in the middle
// of a device pixel: a picture drawn at r's size from r's corner would leave
// a line of pixels for the colour beneath to show through.
QRect devicePixelsOf(const QPainter& p, const QRect& r) {
  const QRectF d = p.deviceTransform().mapRect(QRectF(r));
  const int left = qRound(d.left()), top = qRound(d.top());
  return QRect(left, top, qRound(d.right()) - left, qRound(d.bottom()) - top);
}

// The size, in device-independent pixels, of a picture drawn over exactly
// these device pixels.
QSizeF sizeOver(const QRect& device, qreal dpr) { return QSizeF(device.size()) / dpr; }

// Draws a picture with its top left corner on device pixel `at`.
void drawAtDevicePixel(QPainter& p, QPoint at, const QPixmap& pm) {
  p.drawPixmap(p.deviceTransform().inverted().map(QPointF(at)), pm);
}
// Draws device rows from..to of a picture with its row `from` on device
// pixel `at`.
void drawRowsAtDevicePixel(QPainter& p, QPoint at, const QImage& image, int from, int to) {
  p.drawImage(p.deviceTransform().inverted().map(QPointF(at)), image,
              QRectF(0, from, image.width(), to - from));
}

}  // namespace

// ---------------------------------------------------------------------------
// Art

namespace {

struct FirstFrame {
  bool awaited = false;  // windows are being set up and none has painted
  std::vector<std::function<void()>> after;
};

FirstFrame& firstFrame() {
  static FirstFrame f;
  return f;
}

// Art is read and pictures drawn beside the game on two threads at most,
// taken in turn by whatever is waiting.
QThreadPool& drawingThreads() {
  static QThreadPool* pool = [] {
    auto* p = new QThreadPool;  // never destroyed: a reading may outlive every window
    p->setMaxThreadCount(2);
    return p;
  }();
  return *pool;
}

template <class F>
auto besideTheGame(F f) {
  return Aside<decltype(f())>::start(std::move(f));
}

}  // namespace

void startBesideTheGame(std::function<void()> job) { drawingThreads().start(std::move(job)); }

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
  const QString path = QStringLiteral(":/art/") + qs(key) + QStringLiteral(".svg");
  if (!QFile::exists(path)) return nullptr;  // a missing picture is an empty one
  auto r = std::make_unique<QSvgRenderer>(path);
  if (!r->isValid()) return nullptr;
  r->moveToThread(owner);
  return r;
}

namespace {

// The layers of "a+b" (b laid over a).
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

}  // namespace

void ArtCache::prefetch(const std::string& key) {
  QThread* owner = QThread::currentThread();
  for (const std::string& part : layersOf(key)) {
    if (!part.empty() && !renderers_.count(part) && !reading_.count(part))
      reading_[part] = besideTheGame([part, owner] {
        // Both readings: it is drawn in halves. Art with text is drawn whole,
        // as the font engine would not place a line cut by the seam alike
        // in both halves.
        Art a{read(part, owner), nullptr};
        QFile svg(QStringLiteral(":/art/") + qs(part) + QStringLiteral(".svg"));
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

namespace {

// The device pixels of a picture `size` large (in device-independent
// pixels, fractions included) at a device-pixel ratio.
QSize deviceSize(QSizeF size, qreal dpr) {
  return QSize(static_cast<int>(std::lround(size.width() * dpr)),
               static_cast<int>(std::lround(size.height() * dpr)));
}

QString pictureId(const std::string& key, QSize device, qreal dpr) {
  return qs(key) + QLatin1Char('@') + QString::number(device.width()) + QLatin1Char('x') +
         QString::number(device.height()) + QLatin1Char('@') + QString::number(dpr);
}

// Where the art goes in a picture `device` pixels large: over all of it, to
// its last device column and row, even where the picture's size in
// device-independent pixels ends in the middle of one; a line of pixels
// half covered would let the colour beneath show through.
QRectF artRect(QSize device, qreal dpr) {
  return QRectF(0, 0, device.width() / dpr, device.height() / dpr);
}

// Device rows from..to of a picture `device` pixels large, drawn from its
// layers into an image of those rows alone.
QImage drawRowsOf(const std::vector<QSvgRenderer*>& layers, QSize device, qreal dpr, int from,
                  int to) {
  QImage image(device.width(), to - from, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(dpr);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.translate(0, -from / dpr);
  for (QSvgRenderer* r : layers) r->render(&p, artRect(device, dpr));
  return image;
}

}  // namespace

std::optional<ArtCache::Strip> ArtCache::readStrip(const QByteArray& bytes) {
  // Art without a numbered cell is no strip; most art is not, and is told
  // so without being read as text.
  if (!bytes.contains("<use id=\"cell-")) return std::nullopt;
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

const ArtCache::Strip* ArtCache::strip(const std::string& key) {
  if (auto it = strips_.find(key); it != strips_.end()) return it->second ? &*it->second : nullptr;
  std::optional<Strip> s;
  if (key.find('+') == std::string::npos) {
    QFile svg(QStringLiteral(":/art/") + qs(key) + QStringLiteral(".svg"));
    if (svg.open(QIODevice::ReadOnly)) s = readStrip(svg.readAll());
  }
  if (s) {
    // Strips that define their cells alike draw them from one reading.
    s->drawnFrom = key;
    for (const auto& [other, o] : strips_)
      if (o && o->looks == s->looks) s->drawnFrom = o->drawnFrom;
  }
  auto& kept = strips_[key] = std::move(s);
  return kept ? &*kept : nullptr;
}

ArtCache::CellRows ArtCache::cellRows(const Strip& s, int c, QSize device) {
  // Device pixels an art unit is high: the whole art over the whole of the
  // device pixels, as the strip is drawn in one piece.
  const double sy = double(device.height()) / s.units.height();
  const double y = double(c) * s.cellUnits * sy;
  const double margin = s.cellUnits * kCellMargin * sy;
  CellRows r;
  // Not cut at the strip's ends: cells alike are alike at either end too.
  r.top = static_cast<int>(std::floor(y - margin));
  r.bottom = static_cast<int>(std::ceil(y + s.cellUnits * sy + margin));
  r.offset = y - r.top;
  return r;
}

PictureStore::Key ArtCache::cellKey(const Strip& s, int c, const CellRows& rows, QSize device,
                                     qreal dpr) {
  const QSize size(device.width(), rows.bottom - rows.top);
  // Where the cell's own top lies in its picture.
  const QByteArray what = "cell|" + s.symbols[size_t(c)].toUtf8() + '|' +
                          QByteArray::number(device.height()) + '|' +
                          QByteArray::number(rows.offset, 'g', 17);
  return PictureStore::keyOf({s.looks, what}, size, dpr);
}

QImage ArtCache::drawCell(QSvgRenderer& art, const Strip& s, int c, QSize device, qreal dpr) {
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

std::vector<int> ArtCache::cellsCrossing(const Strip& s, QSize device, int from, int to) {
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

void ArtCache::prepareRows(const std::string& key, QSizeF size, qreal dpr, int top, int bottom) {
  const Strip* s = strip(key);
  const QSize device = deviceSize(size, dpr);
  if (!s || device.isEmpty()) return;
  const int from = std::clamp(static_cast<int>(std::lround(top * dpr)), 0, device.height());
  const int to = std::clamp(static_cast<int>(std::lround(bottom * dpr)), from, device.height());
  for (int c : cellsCrossing(*s, device, from, to)) {
    const CellRows r = cellRows(*s, c, device);
    if (r.bottom <= r.top) continue;
    const QString id = cellKey(*s, c, r, device, dpr).fileName();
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
  const int bands = (device.height() + kBandRows - 1) / kBandRows;
  for (int c = 0; c < cells + bands; ++c) ahead_.push_back({key, device, dpr, c});
  if (!aheadScheduled_) {
    aheadScheduled_ = true;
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
  const int first = from / kBandRows;
  const int last = std::min(int(k.composed.size()), (to + kBandRows - 1) / kBandRows);
  for (int b = first; b < last; ++b) {
    if (k.composed[size_t(b)]) continue;
    const int top = b * kBandRows;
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
  const int from = std::clamp(static_cast<int>(std::lround(top * dpr)), 0, device.height());
  const int to = std::clamp(static_cast<int>(std::lround(bottom * dpr)), from, device.height());
  composeBands(*s, *it, device, dpr, from, to);
  return it->image;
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

void ArtCache::drawAside(const std::string& key, QSizeF size, qreal dpr) {
  const QSize device = deviceSize(size, dpr);
  const QString id = pictureId(key, device, dpr);
  if (key.empty() || device.isEmpty() || pixmaps_.contains(id) ||
      drawing_.count(id.toStdString()) || strip(key))
    return;
  // The picture is let go of here once pixmap() has taken it.
  drawing_[id.toStdString()] = besideTheGame([key, device, dpr, store = store_] {
    Prepared p;
    p.image = drawWithOwnReadings(key, device, dpr, &ArtCache::read);
    if (store && !p.image.isNull())
      if (auto k = builtInArtKey(key, p.image.size(), dpr)) store->save(*k, p.image);
    return p;
  });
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
      QFile svg(QStringLiteral(":/art/") + qs(key) + QStringLiteral(".svg"));
      if (svg.open(QIODevice::ReadOnly) && svg.readAll().contains("<use id=\"cell-")) {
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
      QPixmap pm = ready.image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(ready.image));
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
  if (firstFrame().awaited)
    for (const std::string& part : layersOf(key)) renderers_.erase(part);
  image.setDevicePixelRatio(dpr);
  QPixmap pm = QPixmap::fromImage(std::move(image));
  pixmaps_.insert(id, pm);
  ++composed_;
  toStore(key, dpr, pm);
  return pm;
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

// ---------------------------------------------------------------------------
// The first frame

namespace {

void firstFrameShown() {
  FirstFrame& f = firstFrame();
  if (!f.awaited) return;
  f.awaited = false;
#ifdef __GLIBC__
  // The art read and the scratch memory of the drawing, on the drawing
  // threads above all, are let go by now; the memory they held goes back
  // to the system before what waited for the frame (the sound libraries)
  // takes more.
  malloc_trim(0);
#endif
  for (auto& action : std::exchange(f.after, {})) action();
}

// Windows are coming: what waits for the first frame waits from now on.
void expectFirstFrame() {
  static bool once = false;
  if (once) return;
  once = true;
  firstFrame().awaited = true;
  QTimer::singleShot(1000, qApp, [] { firstFrameShown(); });
}

}  // namespace

void afterFirstFrame(std::function<void()> action) {
  if (!firstFrame().awaited) return action();
  firstFrame().after.push_back(std::move(action));
}

// ---------------------------------------------------------------------------
// Fonts

void ensureResources() { initBuiltInResources(); }

int registerBundledFonts() {
  ensureResources();
  int added = 0;
  const QDir dir(QStringLiteral(":/fonts"));
  for (const QString& f : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
    // A font the program carries as it is, uncompressed, is read where it
    // lies: no copy of it is made, and only the parts of it that are used
    // are ever brought into memory.
    const QResource font(dir.filePath(f));
    const QByteArray bytes =
        font.compressionAlgorithm() == QResource::NoCompression && font.data()
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), font.size())
            : font.uncompressedData();
    if (!bytes.isEmpty() && QFontDatabase::addApplicationFontFromData(bytes) >= 0) ++added;
  }
  return added;
}

QString familyFor(const std::string& family) {
  if (family == "Comic Sans MS") return QStringLiteral("Comic Neue");
  if (family == "Times New Roman") return QStringLiteral("Liberation Serif");
  if (family == "MS Sans Serif") return QStringLiteral("Liberation Sans");
  return qs(family);
}

// ---------------------------------------------------------------------------
// Widgets

class ControlWidget : public QWidget {
 public:
  ControlWidget(QtWindows& host, Control& c, QWidget* parent)
      : QWidget(parent), host_(host), c_(c) {
    setAttribute(Qt::WA_NoSystemBackground, true);
    // A picture box that is not see-through fills the whole of itself: what
    // lies beneath it is never painted. (A strip is opaque too; it says so
    // as it is first painted.)
    setAttribute(Qt::WA_OpaquePaintEvent, c.kind() == ControlKind::PictureBox && !c.transparent);
    // The controls a player presses take the focus from a click and from the
    // Tab key; a picture button that does nothing is a picture.
    setFocusPolicy(pressable(c) ? Qt::StrongFocus : Qt::NoFocus);
    if (c.kind() == ControlKind::Label || c.kind() == ControlKind::Image ||
        c.kind() == ControlKind::Drawing) {
      // Labels, images and drawings never take clicks from the controls beneath.
      setAttribute(Qt::WA_TransparentForMouseEvents, !c.onClick);
    }
  }

  static bool pressable(const Control& c) {
    return (c.kind() == ControlKind::PictureButton || c.kind() == ControlKind::Button ||
            c.kind() == ControlKind::OptionButton) &&
           c.onClick;
  }

  Control& control() { return c_; }
  // A new picture in the model needs painting only where it shows and
  // differs from the one on screen: a hidden control's picture stays in the
  // model until the control shows, and is composed when it is first painted.
  bool pictureNeedsPaint() const { return isVisible() && c_.picture().key != shownPicture_; }
  bool syncingFocus = false;
  bool gone = false;  // the model is going away: nothing of it may be read

  void autoSize() {
    if (!c_.autoSize) return;
    const QFontMetrics fm(font());
    const QString text = qs(c_.caption());
    const int w = fm.horizontalAdvance(text) + 2;
    resize(std::max(w, 1), fm.height());
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (gone) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRect r = rect();
    const qreal dpr = devicePixelRatioF();
    switch (c_.kind()) {
      case ControlKind::Label: {
        if (!c_.transparent) p.fillRect(r, colourOf(c_.backColour));
        if (c_.border) {
          p.setPen(QColor(64, 64, 64));
          p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        p.setPen(colourOf(c_.foreColour));
        p.setFont(font());
        int flags = Qt::AlignTop;
        flags |= c_.align == Align::Centre  ? Qt::AlignHCenter
                 : c_.align == Align::Right ? Qt::AlignRight
                                            : Qt::AlignLeft;
        if (c_.wordWrap) flags |= Qt::TextWordWrap;
        p.drawText(r.adjusted(1, 0, -1, 0), flags, qs(c_.caption()));
        break;
      }
      case ControlKind::PictureButton:
      case ControlKind::Button: {
        shownPicture_ = c_.picture().key;
        const QRect device = devicePixelsOf(p, r);
        const QPixmap face = host_.art().pixmap(shownPicture_, sizeOver(device, dpr), dpr);
        const QPoint shift = pressed_ ? QPoint(1, 1) : QPoint(0, 0);
        if (!face.isNull()) {
          drawAtDevicePixel(p, device.topLeft() + shift * std::max(1, qRound(dpr)), face);
        } else {
          drawRaised(p, r, QColor(212, 208, 200));
          p.setPen(isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128));
          p.setFont(font());
          p.drawText(r.translated(shift), Qt::AlignCenter | Qt::TextWordWrap, qs(c_.caption()));
        }
        if (pressed_) p.fillRect(r, QColor(0, 0, 0, 70));
        if (!isEnabled() && !face.isNull()) {
          // The disabled look: the face washed out towards grey.
          p.fillRect(r, QColor(150, 150, 150, 150));
        }
        if (hasFocus()) drawFocusRing(p, r);
        break;
      }
      case ControlKind::OptionButton: {
        p.setFont(font());
        const int d = std::min(r.height() - 2, QFontMetrics(font()).height());
        const QRect dot(1, (r.height() - d) / 2, d, d);
        p.setPen(QColor(64, 64, 64));
        p.setBrush(Qt::white);
        p.drawEllipse(dot);
        if (c_.value()) {
          p.setBrush(QColor(0, 0, 0));
          p.drawEllipse(dot.adjusted(d / 4, d / 4, -d / 4, -d / 4));
        }
        p.setPen(isEnabled() ? colourOf(c_.foreColour) : QColor(128, 128, 128));
        p.drawText(r.adjusted(d + 5, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   qs(c_.caption()));
        if (hasFocus()) drawFocusRing(p, r);
        break;
      }
      case ControlKind::Drawing: {
        if (!c_.transparent) p.fillRect(r, colourOf(c_.backColour));
        drawShapes(p);
        break;
      }
      case ControlKind::PictureBox:
      case ControlKind::Image: {
        if (c_.kind() == ControlKind::PictureBox && !c_.transparent)
          p.fillRect(r, colourOf(c_.backColour));
        shownPicture_ = c_.picture().key;
        const QRect shows = event->rect() & r;
        const QRect device = devicePixelsOf(p, r);
        const QSizeF size = sizeOver(device, dpr);
        if (host_.art().strip(shownPicture_)) {
          // A strip is kept whole, opaque, composed from its cells band by
          // band as its rows first show: a frame of the reels blits the rows
          // that show (a row beyond them on either side is ready too, for
          // the device pixels a fractional ratio shares between two rows).
          const QImage& whole = host_.art().keptStrip(shownPicture_, size, dpr, shows.top() - 1,
                                                      shows.bottom() + 2);
          if (!whole.isNull()) {
            // Only the rows that show are handed to the painter: the whole
            // strip, clipped, would cost as much as its size.
            const int from = std::clamp<int>(std::lround((shows.top() - 1) * dpr), 0, whole.height());
            const int to =
                std::clamp<int>(std::lround((shows.bottom() + 2) * dpr), from, whole.height());
            drawRowsAtDevicePixel(p, device.topLeft() + QPoint(0, from), whole, from, to);
            // It covers the whole of itself: nothing beneath it need be painted.
            if (!testAttribute(Qt::WA_OpaquePaintEvent))
              setAttribute(Qt::WA_OpaquePaintEvent, true);
          }
          afterFirstFrame([host = QPointer<QWidget>(this), &art = host_.art(),
                           key = shownPicture_, size, dpr] {
            if (host) art.drawAhead(key, size, dpr);
          });
        } else if (firstFrame().awaited && ArtCache::isTall(size, dpr) &&
                   shows.height() * 2 <= r.height()) {
          // The first frame draws only what shows of a tall picture, in
          // rows of whole 50-pixel bands; the whole follows beside the game.
          const int top = shows.top() / 50 * 50;
          const int bottom = (shows.bottom() / 50 + 1) * 50;
          const QPixmap part = host_.art().rows(shownPicture_, size, dpr, top, bottom);
          if (!part.isNull())
            drawAtDevicePixel(p, device.topLeft() + QPoint(0, std::lround(top * dpr)), part);
          afterFirstFrame([host = QPointer<QWidget>(this), &art = host_.art(),
                           key = shownPicture_, size, dpr] {
            if (host) art.drawAside(key, size, dpr);
          });
        } else {
          const QPixmap pm = host_.art().pixmap(shownPicture_, size, dpr);
          if (!pm.isNull()) drawAtDevicePixel(p, device.topLeft(), pm);
        }
        if (c_.border) {
          p.setPen(QPen(QColor(40, 40, 40), 1));
          p.setBrush(Qt::NoBrush);
          p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        break;
      }
      case ControlKind::Frame: {
        p.setFont(font());
        const int h = QFontMetrics(font()).height();
        p.setPen(QColor(128, 128, 128));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, h / 2, -1, -1));
        const int w = QFontMetrics(font()).horizontalAdvance(qs(c_.caption())) + 6;
        p.fillRect(QRect(6, 0, w, h), colourOf(c_.backColour));
        p.setPen(colourOf(c_.foreColour));
        p.drawText(QRect(9, 0, w, h), Qt::AlignLeft | Qt::AlignVCenter, qs(c_.caption()));
        break;
      }
      case ControlKind::Panel: {
        drawRaised(p, r, colourOf(c_.backColour));
        p.setPen(colourOf(c_.foreColour));
        p.setFont(font());
        p.drawText(r, Qt::AlignCenter, qs(c_.caption()));
        break;
      }
      case ControlKind::TextBox:
      case ControlKind::LineShape:
      case ControlKind::ListBox:
        break;
    }
  }

  // The focus, plain to see on any picture: a white ring between two black
  // ones along the edges, drawn crisp.
  void drawFocusRing(QPainter& p, const QRect& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    const int w = std::max(1, static_cast<int>(std::lround(host_.scaleOf(this))));
    for (int i = 0; i < 4 * w; ++i) {
      p.setPen(QPen(i >= w && i < 3 * w ? QColor(255, 255, 255) : QColor(0, 0, 0), 1));
      p.drawRect(r.adjusted(i, i, -1 - i, -1 - i));
    }
    p.restore();
  }

  void drawShapes(QPainter& p) {
    const double k = host_.scaleOf(this) / 15.0;
    auto at = [k](const std::pair<int32_t, int32_t>& pt) {
      return QPointF(pt.first * k, pt.second * k);
    };
    for (const Shape& s : c_.shapes()) {
      if (s.points.empty()) continue;
      QPen pen(colourOf(s.colour));
      pen.setWidthF(s.widthPixels * host_.scaleOf(this));
      pen.setJoinStyle(Qt::RoundJoin);
      pen.setCapStyle(Qt::RoundCap);
      switch (s.kind) {
        case Shape::Kind::Polyline: {
          p.setPen(pen);
          p.setBrush(Qt::NoBrush);
          QPolygonF line;
          for (const auto& pt : s.points) line << at(pt);
          p.drawPolyline(line);
          break;
        }
        case Shape::Kind::Frame: {
          if (s.points.size() < 2) break;
          pen.setJoinStyle(Qt::MiterJoin);
          p.setPen(pen);
          p.setBrush(Qt::NoBrush);
          p.drawRect(QRectF(at(s.points[0]), at(s.points[1])).normalized());
          break;
        }
        case Shape::Kind::Dot: {
          const double d = s.widthPixels * host_.scaleOf(this);
          p.setPen(Qt::NoPen);
          p.setBrush(colourOf(s.colour));
          p.drawEllipse(at(s.points[0]), d / 2, d / 2);
          break;
        }
      }
    }
  }

  void mousePressEvent(QMouseEvent* e) override {
    if (gone || e->button() != Qt::LeftButton) return;
    if (c_.kind() == ControlKind::PictureButton || c_.kind() == ControlKind::Button) {
      pressed_ = true;
      repaint();
    }
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    if (gone || e->button() != Qt::LeftButton) return;
    const bool wasPressed = pressed_;
    pressed_ = false;
    const bool inside = rect().contains(e->position().toPoint());
    if (c_.kind() == ControlKind::PictureButton || c_.kind() == ControlKind::Button) {
      repaint();
      if (!wasPressed || !inside) return;
    } else if (!inside) {
      return;
    }
    // The click may run a whole spin; this widget stays alive for it.
    c_.userClick();
  }

  void focusInEvent(QFocusEvent* e) override {
    QWidget::focusInEvent(e);
    if (gone) return;
    if (!syncingFocus && c_.form().focused() != &c_) {
      syncingFocus = true;
      c_.form().setFocus(&c_);
      syncingFocus = false;
    }
    update();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QWidget::focusOutEvent(e);
    update();
  }

 private:
  QtWindows& host_;
  Control& c_;
  bool pressed_ = false;
  std::string shownPicture_;  // the picture of the last paint
};

// The window's client area: background, then the line shapes beneath the
// child windows.
class ClientArea : public QWidget {
 public:
  ClientArea(QtWindows& host, Form& form, QWidget* parent)
      : QWidget(parent), host_(host), form_(form) {
    // The window itself takes the focus when the game gives it, never from
    // the Tab key, which goes from control to control.
    setFocusPolicy(Qt::ClickFocus);
  }
  std::function<void()> firstPaint;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    const QRect device = devicePixelsOf(p, rect());
    const QPixmap bg =
        host_.art().pixmap(form_.background.key, sizeOver(device, devicePixelRatioF()),
                           devicePixelRatioF());
    // Piece by piece of what is to be painted (what changed, less the
    // opaque controls over it): the whole picture drawn through a clip of
    // many pieces would cost as much as the whole window.
    for (const QRect& r : event->region()) {
      p.fillRect(r, colourOf(form_.backColour));
      if (bg.isNull()) continue;
      // A device pixel more on every side, for the pixels a fractional
      // ratio shares between two.
      const QRect piece = devicePixelsOf(p, r).adjusted(-1, -1, 1, 1) & device;
      if (piece.isEmpty()) continue;
      p.drawPixmap(p.deviceTransform().inverted().map(QPointF(piece.topLeft())), bg,
                   QRectF(piece.translated(-device.topLeft())));
    }
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& c : form_.controls()) {
      if (c->kind() != ControlKind::LineShape || !c->visible() || c->container()) continue;
      QPen pen(colourOf(c->lineColour()));
      pen.setWidthF(c->lineWidthPixels * host_.scaleOf(this));
      pen.setCapStyle(Qt::FlatCap);
      p.setPen(pen);
      const double k = host_.scaleOf(this) / 15.0;
      p.drawLine(QPointF(c->x1() * k, c->y1() * k), QPointF(c->x2() * k, c->y2() * k));
    }
    if (firstPaint) {
      auto f = std::move(firstPaint);
      firstPaint = nullptr;
      f();
    }
  }

 private:
  QtWindows& host_;
  Form& form_;
};

class TextBoxWidget : public QLineEdit {
 public:
  TextBoxWidget(Control& c, QWidget* parent) : QLineEdit(parent), c_(c) {
    // What the user types is the control's text in the model.
    QObject::connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (!gone) c_.setCaption(text.toStdString());
    });
  }
  Control& control() { return c_; }
  bool gone = false;  // the model is going away

 protected:
  void focusInEvent(QFocusEvent* e) override {
    QLineEdit::focusInEvent(e);
    if (!gone && c_.form().focused() != &c_) c_.form().setFocus(&c_);
  }

 private:
  Control& c_;
};

// A list box: the model's lines, its selection kept in step both ways.
class ListWidget : public QListWidget {
 public:
  ListWidget(Control& c, QWidget* parent) : QListWidget(parent), c_(c) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    sync();
    QObject::connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
      // The model takes the choice when it may take input; else the list
      // shows the model's choice again.
      if (!gone && !syncing_ && row >= 0 && row != c_.listIndex()) c_.userSelect(row);
    });
  }
  Control& control() { return c_; }
  bool gone = false;  // the model is going away

  void sync() {
    syncing_ = true;
    if (count() != static_cast<int>(c_.items().size()) || itemsDiffer()) {
      clear();
      for (const std::string& item : c_.items()) addItem(QString::fromStdString(item));
    }
    if (currentRow() != c_.listIndex()) setCurrentRow(c_.listIndex());
    syncing_ = false;
  }

 protected:
  void focusInEvent(QFocusEvent* e) override {
    QListWidget::focusInEvent(e);
    if (!gone && c_.form().focused() != &c_) c_.form().setFocus(&c_);
  }

 private:
  bool itemsDiffer() const {
    for (int i = 0; i < count(); ++i)
      if (item(i)->text().toStdString() != c_.items()[static_cast<size_t>(i)]) return true;
    return false;
  }
  Control& c_;
  bool syncing_ = false;
};

// ---------------------------------------------------------------------------
// Assistive technology: the controls drawn by the game tell what they are.

namespace {

QAccessible::Role roleOf(const Control& c) {
  switch (c.kind()) {
    case ControlKind::PictureButton:
    case ControlKind::Button:
      return c.onClick ? QAccessible::Button : QAccessible::Graphic;
    case ControlKind::OptionButton:
      return QAccessible::RadioButton;
    case ControlKind::Label:
    case ControlKind::Panel:
      return QAccessible::StaticText;
    case ControlKind::Frame:
      return QAccessible::Grouping;
    case ControlKind::PictureBox:
      for (const auto& other : c.form().controls())
        if (other->container() == &c) return QAccessible::Grouping;
      return QAccessible::Graphic;
    case ControlKind::Drawing:
      return c.accessibleName().empty() ? QAccessible::Graphic : QAccessible::Chart;
    case ControlKind::Image:
    case ControlKind::TextBox:
    case ControlKind::LineShape:
    case ControlKind::ListBox:
      break;
  }
  return QAccessible::Graphic;
}

class ControlAccessible : public QAccessibleWidget {
 public:
  explicit ControlAccessible(ControlWidget* w) : QAccessibleWidget(w), w_(w) {}

  QAccessible::Role role() const override {
    return w_->gone ? QAccessible::NoRole : roleOf(w_->control());
  }
  QString text(QAccessible::Text t) const override {
    if (w_->gone) return {};
    const Control& c = w_->control();
    switch (t) {
      case QAccessible::Name:
        return qs(c.spokenName());
      case QAccessible::Description:
        return qs(c.accessibleDescription());
      case QAccessible::Value:
        return qs(c.spokenValue());
      default:
        return QAccessibleWidget::text(t);
    }
  }
  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    if (!w_->gone && w_->control().kind() == ControlKind::OptionButton) {
      st.checkable = true;
      st.checked = w_->control().value();
    }
    return st;
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (!w_->gone && ControlWidget::pressable(w_->control())) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      // As a click, once the request has had its answer: a spin takes
      // seconds, and the gate decides whether the game takes it then.
      QPointer<QWidget> w(w_);
      QTimer::singleShot(0, w_, [w] {
        auto* cw = dynamic_cast<ControlWidget*>(w.data());
        if (cw && !cw->gone && ControlWidget::pressable(cw->control())) cw->control().userClick();
      });
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  ControlWidget* w_;
};

QAccessibleInterface* controlAccessibleFactory(const QString&, QObject* object) {
  if (auto* w = dynamic_cast<ControlWidget*>(object)) return new ControlAccessible(w);
  return nullptr;
}

}  // namespace

class FormWindow : public QMainWindow {
 public:
  // The first window is the main window; every later one is a secondary
  // window that stands over it (a dialog of the game).
  FormWindow(QtWindows& host, Form& form, bool main) : host_(host), form_(form), main_(main) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    Qt::WindowFlags flags = (main ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    // The background's art is read meanwhile, for the first frame.
    if (!form.background.empty()) host.art().prefetch(form.background.key);
    client_ = new ClientArea(host, form, this);
    setCentralWidget(client_);
    for (const MenuItem& m : form.menus()) {
      if (m.items.empty()) {
        addCommand(menuBar()->addAction(qs(m.caption)), m);
        continue;
      }
      QMenu* sub = menuBar()->addMenu(qs(m.caption));
      for (const MenuItem& item : m.items) {
        if (item.separatorBefore) sub->addSeparator();
        addCommand(sub->addAction(qs(item.shortcut.empty() ? item.caption
                                                           : item.caption + "\t" + item.shortcut)),
                   item);
      }
    }
    if (form.menus().empty()) menuBar()->hide();
    if (!form.icon.empty()) {
      // The icon is no part of the first frame.
      afterFirstFrame([this, self = QPointer<QWidget>(this), key = form.icon.key] {
        if (!self) return;
        const QIcon icon = iconFromArt(host_.art(), key);
        if (icon.isNull()) return;
        setWindowIcon(icon);
        // Message boxes show the game's icon too.
        if (QApplication::windowIcon().availableSizes().size() < icon.availableSizes().size())
          QApplication::setWindowIcon(icon);
      });
    }
    setWindowTitle(qs(form.caption()));
    for (const auto& c : form.controls()) build(*c);
    setTabOrder();
    // Labels and images are drawn on their container's surface, beneath every
    // windowed control of that container, whatever the order of creation.
    const auto& all = form.controls();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
      if ((*it)->kind() == ControlKind::Label || (*it)->kind() == ControlKind::Image)
        if (QWidget* w = widgetFor(**it)) w->lower();
    relayout();
    form.observer = [this](Form&, FormProp p) { formChanged(p); };
    setEnabled(form.enabled());
  }

  ~FormWindow() override {
    markGone();
    if (!gone_) {
      form_.observer = nullptr;
      for (const auto& c : form_.controls()) c->observer = nullptr;
    }
    // A window let go of when its model went away may outlive the host.
    if (!detached_) host_.detach(this);
  }

  Form& form() { return form_; }
  bool gone() const { return gone_; }
  ClientArea* client() { return client_; }
  QWidget* widgetFor(const Control& c) const {
    auto it = widgets_.find(&c);
    return it == widgets_.end() ? nullptr : it->second;
  }

  // The scale this window is drawn at: the presentation's, or less when
  // the window would not fit at it.
  double scale() const { return std::min(host_.scale(), cap_); }
  // Draws the window at no more than cap (from now on); none: at the
  // presentation's.
  void capScale(double cap) {
    if (std::abs(cap - cap_) < 1e-9) return;
    const double before = scale();
    cap_ = cap;
    if (std::abs(scale() - before) > 1e-9) relayout();
  }

  void relayout() {
    const double k = scale();
    const QFont base = host_.fontFor(form_.font, k);
    client_->setFont(base);
    for (const auto& c : form_.controls()) {
      QWidget* w = widgetFor(*c);
      if (!w) continue;
      w->setFont(host_.fontFor(c->font, k));
      place(*c, w);
    }
    const QSize client(host_.px(form_.clientWidth(), k), host_.px(form_.clientHeight(), k));
    client_->setFixedSize(client);
    // The menus' font grows with the layout (9 points at its 96 pixels per
    // inch), whatever the desktop's font setting; a menu opens as a window of
    // its own and takes no font from the bar.
    QFont menuFont(familyFor("MS Sans Serif"));
    menuFont.setPixelSize(std::max(12, host_.px(180, k)));
    menuBar()->setFont(menuFont);
    for (QMenu* m : menuBar()->findChildren<QMenu*>()) m->setFont(menuFont);
    const int menu = menuBar()->isVisible() || !form_.menus().empty()
                         ? menuBar()->sizeHint().height()
                         : 0;
    for (auto& [line, shown] : lineRects_) shown = lineRect(*line);
    if (backdrop_) {
      // The whole screen, the game's area in its middle.
      const QRect whole = screen()->geometry();
      setFixedSize(whole.size());
      if (!windowManagerPlaces()) move(whole.topLeft());
      backdrop_->centre();
      client_->update();
      return;
    }
    setFixedSize(client.width(), client.height() + menu);
    // The window manager keeps the window where it is; one that has grown
    // out of the desktop's space comes back into it, and a secondary window
    // that changed its size is centred on its owner again.
    if (isVisible()) {
      if (!main_ && size() != placedSize_) placeOnShow(this, desktopSpace(screen()));
      keepInside(this, desktopSpace(screen()));
      placedSize_ = size();
    }
    client_->update();
  }

  // Shown where it belongs the first time (see placeOnShow), where it was
  // left every later time; the main window in full screen fills it.
  void showPlaced() {
    if (!placed_) {
      placed_ = true;
      if (!backdrop_) placeOnShow(this, desktopSpace(screen()));
      placedSize_ = size();
    }
    if (backdrop_)
      showFullScreen();
    else
      show();
  }

  // The main window fills its screen, the game's area in the middle of the
  // cabinet's colour, or gets its own size back.
  void setFullScreen(bool on) {
    if (on == (backdrop_ != nullptr)) return;
    winId();
    // Asked for by the game: the window keeps it (see desktop.h).
    if (QWindow* handle = windowHandle()) handle->setProperty(kFullScreenAsked, on);
    takeCentralWidget();
    if (on) {
      backdrop_ = new Backdrop(client_, this);
      setCentralWidget(backdrop_);
    } else {
      client_->setParent(this);
      setCentralWidget(client_);
      client_->show();
      delete backdrop_;
      backdrop_ = nullptr;
    }
    relayout();
    if (const Control* c = form_.focused())
      if (QWidget* w = widgetFor(*c)) w->setFocus(Qt::OtherFocusReason);
    if (!isVisible()) return;
    if (on) {
      showFullScreen();
    } else {
      // Told to the window system through the window itself as well: the
      // widget may not have heard that the compositor made it full screen.
      if (QWindow* handle = windowHandle())
        handle->setWindowStates(handle->windowStates() & ~Qt::WindowFullScreen);
      showNormal();
      relayout();
      // Where no window manager puts it back, it goes to the middle again.
      if (!windowManagerPlaces()) move(centredOver(desktopSpace(screen()), size(), desktopSpace(screen())));
    }
    raise();
    activateWindow();
  }
  bool fullScreen() const { return backdrop_ != nullptr; }

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    if (!gone_ && !form_.unloaded()) form_.userClose();
  }

  bool event(QEvent* e) override {
    if (e->type() == QEvent::ShortcutOverride) {
      // Characters are the game's, not shortcuts'; Alt plus the underlined
      // letter of a menu is the menu's.
      auto* k = static_cast<QKeyEvent*>(e);
      if (!k->text().isEmpty() &&
          !(k->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
        e->accept();
    }
    return QMainWindow::event(e);
  }

 private:
  // The widgets no longer read or tell their controls.
  void markGone() {
    for (auto& [c, w] : widgets_) {
      if (auto* cw = dynamic_cast<ControlWidget*>(w)) cw->gone = true;
      if (auto* t = dynamic_cast<TextBoxWidget*>(w)) t->gone = true;
      if (auto* l = dynamic_cast<ListWidget*>(w)) l->gone = true;
    }
  }

 public:
  // The menu bar takes the keyboard, as after Alt pressed and released
  // alone: its first command highlighted, the arrow keys going from command
  // to command, Enter running one and Escape giving the keys back to the
  // control that had them. The menu bar learns of that gesture from the key
  // events of the window's focused control, and is told of it the same way.
  // False where the window has no menu bar.
  bool reachMenuBar() {
    QMenuBar* bar = menuBar();
    if (gone_ || form_.menus().empty() || !bar->isVisible()) return false;
    QWidget* focused = QApplication::focusWidget();
    QWidget* target = focused && focused->window() == this ? focused : this;
    QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(target, &altDown);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &altUp);
    return bar->hasFocus();
  }

  // Where a command of the menu bar shows on screen (empty: nowhere, or in a
  // menu that is not open).
  QRect commandRect(const std::string& name) {
    auto it = actions_.find(name);
    if (it == actions_.end()) return {};
    const QRect r = menuBar()->actionGeometry(it->second);
    if (r.isEmpty()) return {};
    return QRect(menuBar()->mapToGlobal(r.topLeft()), r.size());
  }

 private:
  void addCommand(QAction* a, const MenuItem& m) {
    a->setCheckable(m.checkable);
    a->setChecked(m.checked);
    const std::string name = m.name;
    actions_[name] = a;
    QObject::connect(a, &QAction::triggered, this, [this, name] {
      if (gone_) return;
      form_.userMenu(name);
      // A command the game did not take leaves its check mark as it was.
      syncMenus();
    });
  }

  void syncMenus() {
    if (gone_) return;
    for (auto& [name, a] : actions_)
      if (const MenuItem* m = form_.findMenu(name)) a->setChecked(m->checked);
  }

  // The Tab key visits the numbered controls in their order, then the rest
  // in the order of their making.
  void setTabOrder() {
    std::vector<std::pair<int, QWidget*>> order;
    for (const auto& c : form_.controls()) {
      QWidget* w = widgetFor(*c);
      if (!w || !(w->focusPolicy() & Qt::TabFocus)) continue;
      order.emplace_back(c->tabIndex > 0 ? c->tabIndex : INT_MAX, w);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < order.size(); ++i)
      QWidget::setTabOrder(order[i - 1].second, order[i].second);
  }

  void build(Control& c) {
    if (c.kind() == ControlKind::LineShape) {
      // A line is drawn on the window's surface: what changes is where it
      // was and where it is now.
      lineRects_[&c] = lineRect(c);
      c.observer = [this](Control& line, Prop) {
        QRect& shown = lineRects_[&line];
        const QRect now = lineRect(line);
        const QRect changed = shown | now;
        shown = now;
        if (changed.isEmpty()) return;
        client_->update(changed);
        host_.markDirty(client_);
      };
      return;
    }
    QWidget* parent = client_;
    if (c.container()) parent = widgetFor(*c.container());
    QWidget* w;
    if (c.kind() == ControlKind::TextBox) {
      auto* t = new TextBoxWidget(c, parent);
      t->setFrame(true);
      w = t;
    } else if (c.kind() == ControlKind::ListBox) {
      w = new ListWidget(c, parent);
    } else {
      w = new ControlWidget(host_, c, parent);
    }
    // Qt's own widgets (text and list boxes) carry the names themselves.
    if (!dynamic_cast<ControlWidget*>(w)) {
      w->setAccessibleName(qs(c.spokenName()));
      w->setAccessibleDescription(qs(c.accessibleDescription()));
    }
    w->setObjectName(qs(c.fullName()));
    widgets_[&c] = w;
    w->setVisible(c.visible());
    w->setEnabled(c.enabled());
    c.observer = [this, w](Control& ctl, Prop p) { changed(ctl, w, p); };
  }

  // The pixels a line shape covers on the window's surface while it shows,
  // its round ends and antialiased edges included.
  QRect lineRect(const Control& c) const {
    if (!c.visible() || c.container()) return {};
    const double k = scale() / 15.0;
    const QRectF ends = QRectF(QPointF(c.x1() * k, c.y1() * k), QPointF(c.x2() * k, c.y2() * k))
                            .normalized();
    const double reach = c.lineWidthPixels * scale() / 2 + 2;
    return ends.adjusted(-reach, -reach, reach, reach).toAlignedRect();
  }

  void place(Control& c, QWidget* w) {
    // Edges are rounded where they stand in the window, so that a control
    // that fills its container (a reel's strip in its box) meets the
    // container's edges at every scale.
    int32_t left = 0, top = 0;
    for (const Control* k = c.container(); k; k = k->container()) {
      left += k->left();
      top += k->top();
    }
    const double k = scale();
    const QRect r = host_.rectFor(left + c.left(), top + c.top(), c.width(), c.height(), k)
                        .translated(-host_.px(left, k), -host_.px(top, k));
    if (c.autoSize) {
      w->move(r.topLeft());
      if (auto* cw = dynamic_cast<ControlWidget*>(w)) cw->autoSize();
    } else {
      w->setGeometry(r);
    }
  }

  void changed(Control& c, QWidget* w, Prop p) {
    // An animation running on a hidden cell, or a picture set again, costs
    // no paint, no composition and no announcement.
    if (p == Prop::Picture)
      if (auto* cw = dynamic_cast<ControlWidget*>(w); cw && !cw->pictureNeedsPaint()) return;
    switch (p) {
      case Prop::Geometry:
        place(c, w);
        host_.markDirty(w->parentWidget());
        return;
      case Prop::Visible:
        w->setVisible(c.visible());
        // Shown, the control paints itself; hidden, what lay beneath it, and
        // the device pixels a fractional ratio shares with its neighbours.
        if (c.visible())
          w->update();
        else if (QWidget* parent = w->parentWidget())
          parent->update(w->geometry().adjusted(-1, -1, 1, 1));
        host_.markDirty(w->parentWidget());
        return;
      case Prop::Enabled:
        w->setEnabled(c.enabled());
        break;
      case Prop::Caption:
        if (auto* t = dynamic_cast<TextBoxWidget*>(w)) {
          if (t->text() != qs(c.caption())) t->setText(qs(c.caption()));
        } else if (auto* cw = dynamic_cast<ControlWidget*>(w)) {
          if (c.autoSize) {
            host_.markDirty(w->parentWidget());
            cw->autoSize();
          }
        }
        break;
      case Prop::Focus:
        if (c.hasFocus() && !w->hasFocus()) {
          if (auto* cw = dynamic_cast<ControlWidget*>(w)) cw->syncingFocus = true;
          w->setFocus(Qt::OtherFocusReason);
          if (auto* cw = dynamic_cast<ControlWidget*>(w)) cw->syncingFocus = false;
        }
        break;
      case Prop::Look:
        w->setFont(host_.fontFor(c.font, scale()));
        break;
      case Prop::Items:
        if (auto* l = dynamic_cast<ListWidget*>(w)) l->sync();
        break;
      case Prop::Value:
        if (auto* l = dynamic_cast<ListWidget*>(w)) l->sync();
        break;
      default:
        break;
    }
    if (p == Prop::Caption || p == Prop::Picture || p == Prop::Accessible || p == Prop::Value) {
      if (!dynamic_cast<ControlWidget*>(w)) {
        w->setAccessibleName(qs(c.spokenName()));
        w->setAccessibleDescription(qs(c.accessibleDescription()));
      } else {
        host_.announce(w);
      }
    }
    w->update();
    host_.markDirty(w);
  }

  void formChanged(FormProp p) {
    switch (p) {
      case FormProp::Caption:
        setWindowTitle(qs(form_.caption()));
        break;
      case FormProp::Geometry:
        relayout();
        break;
      case FormProp::Visible:
        if (form_.visible()) {
          showPlaced();
          raise();
          activateWindow();
          if (firstFrame().awaited) prepareFirstFrame();
        } else {
          hide();
        }
        break;
      case FormProp::Enabled:
        setEnabled(form_.enabled());
        break;
      case FormProp::Focus:
        if (!form_.focused()) client_->setFocus(Qt::OtherFocusReason);
        break;
      case FormProp::Closed:
        hide();
        deleteLater();
        break;
      case FormProp::Menu:
        syncMenus();
        break;
      case FormProp::Destroyed:
        // The model is going away: nothing of it may be touched from here on.
        gone_ = true;
        markGone();
        for (const auto& c : form_.controls()) c->observer = nullptr;
        host_.detach(this);
        detached_ = true;
        hide();
        deleteLater();
        break;
      default:
        break;
    }
  }

  // The pictures the first frame shows are got ready on the drawing
  // threads while the window is set up, each at the size and in the rows
  // its paint will ask for.
  void prepareFirstFrame() {
    ArtCache& art = host_.art();
    const qreal dpr = devicePixelRatioF();
    for (const auto& c : form_.controls()) {
      auto* w = dynamic_cast<ControlWidget*>(widgetFor(*c));
      const std::string& key = c->picture().key;
      if (!w || key.empty() || !w->isVisibleTo(this)) continue;
      // The device pixels it covers, as its paint rounds them.
      const QRectF at = QRectF(QRectF(w->mapTo(this, QPoint(0, 0)), QSizeF(w->size())).topLeft() * dpr,
                               QSizeF(w->size()) * dpr);
      const int left = qRound(at.left()), top = qRound(at.top());
      const QSizeF size =
          sizeOver(QRect(left, top, qRound(at.right()) - left, qRound(at.bottom()) - top), dpr);
      switch (c->kind()) {
        case ControlKind::PictureButton:
        case ControlKind::Button:
          art.prepare(key, size, dpr);
          break;
        case ControlKind::PictureBox:
        case ControlKind::Image: {
          // What shows of it through its containers.
          QRect shows = w->rect();
          for (QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget())
            shows &= QRect(w->mapFrom(p, QPoint(0, 0)), p->size());
          if (shows.isEmpty()) break;
          if (art.strip(key))
            art.prepareRows(key, size, dpr, shows.top(), shows.bottom() + 1);
          else if (!ArtCache::isTall(size, dpr) || shows.height() * 2 > w->height())
            art.prepare(key, size, dpr);
          break;
        }
        default:
          break;
      }
    }
    art.startPreparedCells();
  }

  QtWindows& host_;
  Form& form_;
  bool main_;
  Backdrop* backdrop_ = nullptr;  // in full screen
  bool placed_ = false;
  QSize placedSize_;
  bool gone_ = false;
  bool detached_ = false;
  double cap_ = std::numeric_limits<double>::infinity();
  ClientArea* client_;
  std::unordered_map<const Control*, QWidget*> widgets_;
  std::unordered_map<std::string, QAction*> actions_;
  std::unordered_map<const Control*, QRect> lineRects_;  // where each line shape shows
};

// Routes typed characters to the model: the window's key handler first when
// its key preview is on, then the focused control.
class KeyRouter : public QObject {
 public:
  explicit KeyRouter(QtWindows& host) : QObject(nullptr), host_(host) {}

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || replaying_) return false;
    auto* w = qobject_cast<QWidget*>(obj);
    if (!w || w != QApplication::focusWidget()) {
      if (!w || !w->isWindow() || QApplication::focusWidget()) return false;
    }
    // The menu bar, reached from the keyboard, takes the keys meanwhile.
    if (qobject_cast<QMenuBar*>(QApplication::focusWidget())) return false;
    auto* fw = dynamic_cast<FormWindow*>(w->window());
    if (!fw) {
      // The Help window: the keys that reach the game from anywhere.
      if (w->window()->property(kHelpWindow).toBool())
        if (FormWindow* main = mainWindow(); main && !main->gone())
          return desktopKey(*main, *static_cast<QKeyEvent*>(e), false);
      return false;
    }
    if (fw->gone()) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (desktopKey(*fw, *k)) return true;
    // F10 reaches the menu bar, as on other desktop programs.
    if (k->key() == Qt::Key_F10 && !(k->modifiers() & ~Qt::KeypadModifier) &&
        fw->reachMenuBar())
      return true;
    // Tab moves the focus from control to control; it is no character.
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
    // Enter presses the button that has the focus.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
        !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))) {
      auto* focused = dynamic_cast<ControlWidget*>(QApplication::focusWidget());
      if (focused && !focused->gone && &focused->control().form() == &fw->form() &&
          fw->form().userActivate())
        return true;
    }
    const QString text = k->text();
    if (text.size() != 1 || k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
      return false;
    const QChar ch = text.at(0);
    if (ch.unicode() > 0x7FFF) return false;
    const int16_t original = static_cast<int16_t>(ch.unicode());
    auto* box = dynamic_cast<TextBoxWidget*>(QApplication::focusWidget());
    if (!box) {
      fw->form().typeKey(original, nullptr);
      return true;  // buttons never act on characters
    }
    // The key reaches the box once the game has taken it, which may be after
    // the running tick: the box then gets the key as typed, or the character
    // the game made of it.
    QPointer<TextBoxWidget> target(box);
    auto typed = std::make_shared<QKeyEvent>(k->type(), k->key(), k->modifiers(), k->text(),
                                             k->isAutoRepeat(), k->count());
    fw->form().typeKey(original, [this, target, typed, original](int16_t delivered) {
      TextBoxWidget* t = target.data();
      if (!t || t->gone) return;
      if (delivered == original) {
        replaying_ = true;
        QCoreApplication::sendEvent(t, typed.get());
        replaying_ = false;
      } else if (delivered >= 32) {
        t->insert(QString(QChar(static_cast<char16_t>(delivered))));
      }
    });
    return true;
  }

 private:
  FormWindow* mainWindow() const {
    return host_.windows_.empty() ? nullptr : host_.windows_.front();
  }

  // The keys every desktop program answers, whichever of the game's windows
  // has the focus: Ctrl+Q chooses the exit command, F1 the handbook, F11
  // full screen, and Escape leaves full screen (on the main window, where
  // it is no character of the game's then). Each is the main window's menu
  // command, chosen as from its menu: through the same input gate.
  bool desktopKey(FormWindow& in, const QKeyEvent& k, bool escapeCloses = true) {
    FormWindow* main = mainWindow();
    if (!main || main->gone()) return false;
    const Qt::KeyboardModifiers mods = k.modifiers() & ~Qt::KeypadModifier;
    const char* command = nullptr;
    if (k.key() == Qt::Key_Q && mods == Qt::ControlModifier)
      command = "mnuexit";
    else if (k.key() == Qt::Key_F1 && mods == Qt::NoModifier)
      command = "mnuhowtoplay";
    else if (k.key() == Qt::Key_F11 && mods == Qt::NoModifier)
      command = "mnufullscreen";
    else if (k.key() == Qt::Key_Escape && mods == Qt::NoModifier && escapeCloses &&
             &in == main && main->fullScreen())
      command = "mnufullscreen";
    if (!command) return false;
    if (std::string_view(command) == "mnuexit" && host_.onExitKey)
      host_.onExitKey();
    else
      main->form().userMenu(command);
    return true;
  }

  QtWindows& host_;
  bool replaying_ = false;  // a key the game has taken, on its way to its box
};

// ---------------------------------------------------------------------------

QtWindows::QtWindows() {
  ensureResources();
  expectFirstFrame();
  // Without a cache folder every picture is drawn afresh.
  if (const QString folder = PictureStore::userFolder(); !folder.isEmpty())
    art_.keepIn(std::make_shared<PictureStore>(folder));
  static const bool accessible = [] {
    QAccessible::installFactory(controlAccessibleFactory);
    return true;
  }();
  (void)accessible;
  announceClock_.start();
  announceTimer_.setSingleShot(true);
  announceTimer_.setInterval(kAnnounceMs / 4);
  QObject::connect(&announceTimer_, &QTimer::timeout, [this] { sendAnnouncements(); });
  auto* router = new KeyRouter(*this);
  router->setParent(qApp);
  qApp->installEventFilter(router);
  keepFixedSizeWindowsAsTheyAre();
}

QtWindows::~QtWindows() {
  for (FormWindow* w : std::vector<FormWindow*>(windows_)) delete w;
}

void QtWindows::attach(Form& form) {
  const bool main = windows_.empty();
  auto* w = new FormWindow(*this, form, main);
  // A secondary window stands over the window it opens from, which it
  // holds disabled while it is open.
  if (!main) makeSecondary(w, windowOnTop(), true);
  addGameWindow(w);
  passClicksToTheHolder(w);
  windows_.push_back(w);
  if (main && fullScreen_) {
    w->setFullScreen(true);
    fitFullScreen();
  }
  // A window that would not fit in the space the desktop leaves, as it is
  // or with the frame it gets once on screen, is drawn smaller; in full
  // screen, where every window has the one scale, each window the game has
  // opened makes it smaller as far as it must.
  QPointer<QWidget> placed(w);
  watchFrame(w, [this, placed](QMargins frame) {
    if (placed) frameKnown(frame);
  });
  const QSize twips(form.clientWidth(), form.clientHeight());
  QSize& opened = opened_[form.name()];
  const bool newSize = opened != twips;
  opened = twips;
  if ((newSize || !fullScreen_) && presented_ &&
      !desktopSpace(w->screen()).contains(QRect(origin(), w->size().grownBy(frame_))))
    fit();
  w->client()->firstPaint = [this, &form] {
    if (onFirstPaint) onFirstPaint(form);
    // What waits for the first frame runs once this one is on screen.
    QTimer::singleShot(0, qApp, [] { firstFrameShown(); });
  };
  if (form.visible()) w->showPlaced();
}

void QtWindows::detach(FormWindow* w) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), w), windows_.end());
  dirty_.clear();
  announced_.clear();
}

void QtWindows::present(std::optional<QSize> screen) {
  presented_ = screen;
  // In full screen the game keeps the screen's scale; this one is taken
  // up as it leaves it.
  if (fullScreen_) return;
  if (!presented_) return setScale(1.0);  // the natural size
  if (!watchingScreen_ && QGuiApplication::primaryScreen()) {
    // A panel that comes or goes changes the space the windows fit in.
    watchingScreen_ = true;
    QObject::connect(QGuiApplication::primaryScreen(), &QScreen::availableGeometryChanged,
                     &announceTimer_, [this] {
                       if (presented_) fit();
                     });
  }
  fit();
}

void QtWindows::setFullScreen(bool on) {
  if (on == fullScreen_) return;
  fullScreen_ = on;
  if (windows_.empty()) return;  // the main window takes it when it comes
  windows_.front()->setFullScreen(on);
  if (on)
    fitFullScreen();
  else if (presented_)
    fit();
  else
    setScale(1.0);
}

Form* QtWindows::mainForm() const {
  return windows_.empty() || windows_.front()->gone() ? nullptr : &windows_.front()->form();
}

void QtWindows::showHelp(HelpTopic topic) {
  QWidget* main = windows_.empty() ? nullptr : windows_.front();
  HelpWindow::open(main, topic, scale_);
}

void QtWindows::fitFullScreen() {
  QScreen* screen = windows_.empty() ? nullptr : windows_.front()->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const std::string mainName = windows_.empty() ? std::string() : windows_.front()->form().name();
  // One scale for every window here.
  for (FormWindow* w : windows_) w->capScale(std::numeric_limits<double>::infinity());
  setScale(fullScreenScale(screen->geometry().size(), frame_, [this, &mainName](double s) {
    setScale(s);
    // The secondary windows with their frames; the main window has none.
    std::vector<QSize> sizes;
    for (FormWindow* w : windows_)
      if (w != windows_.front()) sizes.push_back(w->size());
    for (const auto& [name, twips] : opened_)
      if (name != mainName) sizes.emplace_back(px(twips.width()), px(twips.height()));
    return sizes;
  }));
  if (!windows_.empty()) windows_.front()->relayout();
}

void QtWindows::fit() {
  if (fullScreen_) return fitFullScreen();
  QScreen* screen = windows_.empty() ? nullptr : windows_.front()->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect space = desktopSpace(screen);
  if (!presented_ || space.isEmpty()) return;
  const QRect area = space.translated(-space.topLeft());
  // The main window sets the scale; it keeps it whatever else opens.
  FormWindow* main = windows_.empty() ? nullptr : windows_.front();
  if (main) main->capScale(std::numeric_limits<double>::infinity());
  setScale(fittingScale(*presented_, area, frame_, [this, main](double s) {
    setScale(s);
    std::vector<QSize> sizes;
    if (main) sizes.push_back(main->size());
    return sizes;
  }));
  // A window that would not fit at that scale is drawn smaller on its own.
  for (FormWindow* w : windows_) {
    if (w == main) continue;
    w->capScale(fittingScale(*presented_, area, frame_, [w](double s) {
      w->capScale(s);
      return std::vector<QSize>{w->size()};
    }));
  }
}

void QtWindows::frameKnown(QMargins frame) {
  if (frame == frame_) return;
  frame_ = frame;
  if (presented_) fit();
}

QPoint QtWindows::origin() const {
  return desktopSpace(QGuiApplication::primaryScreen()).topLeft();
}

void QtWindows::setScale(double s) {
  if (!(s > 0.1) || std::abs(s - scale_) < 1e-9) return;
  scale_ = s;
  setWindowScale(s);
  art_.clear();
  for (FormWindow* w : windows_) w->relayout();
}

int QtWindows::px(int32_t twips, double scale) {
  return static_cast<int>(std::lround(twips * scale / 15.0));
}

QRect QtWindows::rectFor(int32_t left, int32_t top, int32_t width, int32_t height,
                         double scale) const {
  // Edges are rounded, not sizes, so neighbouring controls stay flush.
  const int l = px(left, scale), t = px(top, scale);
  return QRect(l, t, px(left + width, scale) - l, px(top + height, scale) - t);
}

double QtWindows::scaleOf(const QWidget* w) const {
  const QWidget* top = w ? w->window() : nullptr;
  for (FormWindow* fw : windows_)
    if (fw == top) return fw->scale();
  return scale_;
}

QFont QtWindows::fontFor(const Font& f, double scale) const {
  QFont font(familyFor(f.family));
  // Points at the layout's 96 pixels per inch, times the window's scale.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.points * 96.0 / 72.0 * scale))));
  font.setBold(f.bold);
  // The stand-in for MS Sans Serif runs a little wider than the original;
  // narrowed, captions laid out with spaces fit their controls as designed.
  if (f.family == "MS Sans Serif") font.setStretch(96);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

void QtWindows::announce(QWidget* w) {
  if (!w) return;
  announced_[w] = announceClock_.elapsed();
  if (!announceTimer_.isActive()) announceTimer_.start();
}

void QtWindows::sendAnnouncements() {
  // What has rested a moment is told; what still changes waits.
  const qint64 now = announceClock_.elapsed();
  std::vector<QWidget*> widgets;
  for (auto it = announced_.begin(); it != announced_.end();) {
    if (now - it.value() >= kAnnounceMs) {
      widgets.push_back(it.key());
      it = announced_.erase(it);
    } else {
      ++it;
    }
  }
  if (!announced_.isEmpty()) announceTimer_.start();
  for (QWidget* w : widgets) {
    bool alive = false;
    for (FormWindow* fw : windows_)
      if (fw->isAncestorOf(w)) alive = true;
    auto* cw = dynamic_cast<ControlWidget*>(w);
    if (!alive || !cw || cw->gone) continue;
    // What a control reads changed: its name carries the new value.
    QAccessibleEvent name(w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    if (cw->control().kind() == ControlKind::OptionButton) {
      QAccessible::State checked;
      checked.checked = true;
      QAccessibleStateChangeEvent state(w, checked);
      QAccessible::updateAccessibility(&state);
    }
  }
}

void QtWindows::markDirty(QWidget* w) {
  if (w) dirty_.insert(w);
}

void QtWindows::flush() {
  const QSet<QWidget*> dirty = std::move(dirty_);
  dirty_.clear();
  // What changed has been marked in its window, where it changed (a control
  // moved, shown or hidden, a line's old and new place): each window that
  // changed paints that at once and puts it on screen as one update.
  std::vector<FormWindow*> changed;
  for (QWidget* w : dirty) {
    for (FormWindow* fw : windows_) {
      if (fw != w && !fw->isAncestorOf(w)) continue;
      if (std::find(changed.begin(), changed.end(), fw) == changed.end()) changed.push_back(fw);
      break;
    }
  }
  for (FormWindow* fw : changed) {
    if (!fw->isVisible()) continue;
    QEvent paintNow(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(fw, &paintNow);
  }
}

QWidget* QtWindows::widgetFor(const Control& c) const {
  for (FormWindow* w : windows_)
    if (&w->form() == &c.form()) return w->widgetFor(c);
  return nullptr;
}

QRect QtWindows::menuRect(const Form& f, const std::string& name) const {
  for (FormWindow* w : windows_)
    if (&w->form() == &f) return w->commandRect(name);
  return {};
}

Form* QtWindows::formNamed(std::string_view name) const {
  for (FormWindow* w : windows_)
    if (!w->gone() && w->form().name() == name) return &w->form();
  return nullptr;
}

QWidget* QtWindows::windowFor(const Form& f) const {
  for (FormWindow* w : windows_)
    if (&w->form() == &f) return w;
  return nullptr;
}

const Form* QtWindows::formOf(const QWidget* window) const {
  for (FormWindow* w : windows_)
    if (w == window && !w->gone()) return &w->form();
  return nullptr;
}

}  // namespace zv::qt
