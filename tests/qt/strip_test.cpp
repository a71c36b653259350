// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reel strips composed from their symbols' pictures, against the strips
// drawn in one piece from their art.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>
#include <set>

#include "qt/art/artcache.h"
#include "qt/art/picturecache.h"
#include "qt/resources.h"

namespace zv::qt {
namespace {

QByteArray artOf(const QString& name) {
  QFile f(QStringLiteral(":/art/") + name + QStringLiteral(".svg"));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The strip as the art draws it in one piece, over the whole of its device
// pixels.
QImage drawnWhole(const QString& name, QSizeF size, qreal dpr) {
  const QSize device(std::lround(size.width() * dpr), std::lround(size.height() * dpr));
  QImage whole(device, QImage::Format_ARGB32_Premultiplied);
  whole.setDevicePixelRatio(dpr);
  whole.fill(Qt::transparent);
  QPainter p(&whole);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QSvgRenderer r(artOf(name));
  r.render(&p, QRectF(0, 0, device.width() / dpr, device.height() / dpr));
  return whole;
}

struct Difference {
  int worstInside = 0;  // away from the rows where two cells meet
  int worstAtEdges = 0;
};

// Channel by channel, `composed` against `whole` from device row `from`;
// a row is at a cell's edge when a cell boundary (at multiples of
// `cellRows`, fractions included) falls within a device pixel of it.
Difference compare(const QImage& composed, const QImage& whole, int from, double cellRows) {
  const QImage a = composed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  Difference d;
  for (int y = 0; y < a.height(); ++y) {
    const int row = from + y;
    const double nearest = std::round(row / cellRows) * cellRows;
    const double nearestBelow = std::round((row + 1) / cellRows) * cellRows;
    const bool edge = std::abs(nearest - row) < 1.0 || std::abs(nearestBelow - (row + 1)) < 1.0;
    const QRgb* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const QRgb* q = reinterpret_cast<const QRgb*>(whole.constScanLine(row));
    int worst = 0;
    for (int x = 0; x < a.width(); ++x)
      for (int shift : {0, 8, 16, 24})
        worst = std::max(worst, std::abs(int((p[x] >> shift) & 0xFF) - int((q[x] >> shift) & 0xFF)));
    (edge ? d.worstAtEdges : d.worstInside) = std::max(edge ? d.worstAtEdges : d.worstInside, worst);
  }
  return d;
}

// At whole and fractional scales (cells a whole number of device pixels
// high, and not), every strip composed from its symbols shows what the art
// drawn in one piece shows. Two differences remain, both a few levels of
// 255 and none visible: the gradients of the one-piece strip are worked out
// far from its origin, cells down, where their arithmetic is coarser, so
// their shading may be a few levels off inside the cells; and where two
// cells meet on a row they share, the two antialiased edges are laid one
// after the other in both, but composed, each was first rounded to its own
// picture's 8 bits.
TEST(ReelStrip, ComposedFromItsSymbolsItLooksAsTheArtDrawnWhole) {
  ensureResources();
  struct Case {
    QSizeF size;
    qreal dpr;
  };
  const Case cases[] = {
      {{100, 2900}, 1.0},      // the natural size
      {{100, 2900}, 1.25},     // 125 device pixels a cell
      {{100, 2900}, 2.0},
      {{131, 3799}, 1.0},      // a window scaled to fit: 131 a cell
      {{87.3, 2531.7}, 1.5},   // cells of 130.95 device pixels, meeting inside rows
  };
  for (const Case& c : cases) {
    for (int reel : {1, 4}) {
      const QString name = QStringLiteral("reel%1").arg(reel);
      const QImage whole = drawnWhole(name, c.size, c.dpr);
      ArtCache cache;
      const ArtCache::Strip* strip = cache.strip(name.toStdString());
      ASSERT_NE(strip, nullptr) << reel;
      const QPixmap composed = cache.pixmap(name.toStdString(), c.size, c.dpr);
      ASSERT_EQ(composed.size(), whole.size()) << c.size.width() << "@" << c.dpr;
      EXPECT_EQ(composed.devicePixelRatio(), c.dpr);
      const double cellRows = double(whole.height()) / strip->symbols.size();
      const Difference d = compare(composed.toImage(), whole, 0, cellRows);
      SCOPED_TRACE(testing::Message() << name.toStdString() << " " << c.size.width() << "x"
                                      << c.size.height() << "@" << c.dpr);
      EXPECT_LE(d.worstInside, 12);
      EXPECT_LE(d.worstAtEdges, 12);
    }
  }
}

// Each symbol is drawn once for a size, for every strip that shows it, and
// a first frame that shows a few rows draws only the cells they cross.
TEST(ReelStrip, EachSymbolIsDrawnOncePerSizeAndOnlyWhereItShows) {
  ensureResources();
  ArtCache cache;
  const QSizeF size(100, 2900);
  const QPixmap rows = cache.rows("reel3", size, 1.0, 1000, 1350);
  ASSERT_EQ(rows.height(), 350);
  const Difference d = compare(rows.toImage(), drawnWhole(QStringLiteral("reel3"), size, 1.0),
                               1000, 100);
  EXPECT_LE(std::max(d.worstInside, d.worstAtEdges), 12);
  // Cells 10..13 of reel 3, and cell 9, whose picture reaches a few rows
  // into cell 10 for what its symbol lays over it.
  EXPECT_EQ(cache.cellsDrawn(), 5);

  std::set<QString> symbols;
  for (int reel = 1; reel <= 5; ++reel) {
    const std::string key = "reel" + std::to_string(reel);
    ASSERT_NE(cache.strip(key), nullptr);
    for (const QString& s : cache.strip(key)->symbols) symbols.insert(s);
    cache.pixmap(key, size, 1.0);
  }
  EXPECT_EQ(cache.cellsDrawn(), int(symbols.size()));
  // At another size each is drawn again, once.
  for (int reel = 1; reel <= 5; ++reel) cache.pixmap("reel" + std::to_string(reel), size, 2.0);
  EXPECT_EQ(cache.cellsDrawn(), 2 * int(symbols.size()));
}

// Symbols kept on disk are what a later run composes its strips from; it
// draws none of them again.
TEST(ReelStrip, ALaterRunComposesItsStripsFromTheSymbolsKept) {
  ensureResources();
  QTemporaryDir tmp;
  const QString folder = tmp.path() + QStringLiteral("/zuruv-valdoran");
  const QSizeF size(100, 2900);
  QImage first;
  {
    auto store = std::make_shared<PictureStore>(folder);
    ArtCache cache;
    cache.keepIn(store);
    first = cache.pixmap("reel5", size, 1.25).toImage();
    ASSERT_GT(cache.cellsDrawn(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] {
      store->flush();
      return QDir(folder).entryList(QDir::Files).size() == cache.cellsDrawn();
    }, 5000));
  }
  auto store = std::make_shared<PictureStore>(folder);
  ArtCache later;
  later.keepIn(store);
  EXPECT_EQ(later.pixmap("reel5", size, 1.25).toImage(), first);
  EXPECT_EQ(later.cellsDrawn(), 0);
  EXPECT_GT(store->hits(), 0);
  EXPECT_EQ(store->misses(), 0);
}

// Only art that is exactly a strip of cells is composed: any other picture,
// or a strip whose cells are not one under the other in order, is drawn
// from its art in one piece.
TEST(ReelStrip, OnlyArtThatIsExactlyAStripOfCellsIsComposed) {
  ensureResources();
  const QByteArray reel = artOf(QStringLiteral("reel2"));
  const auto s = ArtCache::readStrip(reel);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->units, QSize(100, 2900));
  EXPECT_EQ(s->cellUnits, 100);
  EXPECT_EQ(s->symbols.size(), 29u);
  EXPECT_EQ(s->backdrop, QStringLiteral("backdrop"));
  EXPECT_EQ(s->symbols.front(), s->symbols[24]);  // the strip reads as a loop
  EXPECT_EQ(s->panel, QColor(QStringLiteral("#dea22a")));

  QByteArray outOfOrder = reel;
  outOfOrder.replace("translate(0,300)", "translate(0,310)");
  QByteArray extra = reel;
  extra.replace("</svg>", "<circle cx=\"5\" cy=\"5\" r=\"3\"/></svg>");
  QByteArray renumbered = reel;
  renumbered.replace("id=\"cell-05\"", "id=\"cell-07\"");
  // Every symbol stays within the margin its cell's picture has beyond it.
  QSvgRenderer art(reel);
  for (const QString& symbol : s->symbols) {
    const QRectF b = art.boundsOnElement(symbol);
    EXPECT_GE(b.top(), -s->cellUnits * ArtCache::kCellMargin) << symbol.toStdString();
    EXPECT_LE(b.bottom(), s->cellUnits * (1 + ArtCache::kCellMargin)) << symbol.toStdString();
  }

  for (const QByteArray& svg : {outOfOrder, extra, renumbered, artOf(QStringLiteral("background")),
                                artOf(QStringLiteral("imagelist1-01"))})
    EXPECT_FALSE(ArtCache::readStrip(svg));
  ArtCache cache;
  EXPECT_EQ(cache.strip("background"), nullptr);
  EXPECT_EQ(cache.strip("imagelist2-01+imagelist2-20"), nullptr);
}

}  // namespace
}  // namespace zv::qt
