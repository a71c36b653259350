// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer of the art on its own: asked for a picture now or beside the
// game, at a size and a device-pixel ratio, it gives the picture the art
// draws there, tells whoever waits for it once, and gives an empty picture
// for art it does not have.
#include <gtest/gtest.h>

#include <QImage>
#include <QObject>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "qt/art/artcache.h"
#include "qt/resources.h"

namespace zv::qt {
namespace {

QImage imageOf(const QPixmap& pm) {
  return pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What one ask was told: nothing yet, or the picture.
struct Told {
  int times = 0;
  QPixmap picture;
  ArtCache::Ready ready() {
    return [this](const QPixmap& pm) {
      ++times;
      picture = pm;
    };
  }
};

// Asked for beside the game, a picture comes to the asker on its own thread
// from the event loop, never from within the ask, once, and it is the
// picture drawn there and then: a picture with its overlay, a button's face
// at a fractional size, a reel strip (composed of its cells), and one the
// renderer already has.
TEST(ArtRenderer, AsksAreToldOnceWithThePictureDrawnNow) {
  ensureResources();
  struct Case {
    std::string key;
    QSizeF size;
    qreal dpr;
    bool drawnBefore;
  };
  const Case cases[] = {
      {"imagelist2-01+imagelist2-20", {100, 100}, 1.5, false},
      {"btn-bet1", {60.5, 40.25}, 2.0, false},
      {"reel3", {100, 2900}, 1.0, false},
      {"gamble-panel", {256, 352}, 1.0, true},
  };
  for (const Case& c : cases) {
    ArtCache asked;
    if (c.drawnBefore) {
      ASSERT_FALSE(asked.pixmap(c.key, c.size, c.dpr).isNull()) << c.key;
    }
    QObject asker;
    Told told;
    asked.ask(c.key, c.size, c.dpr, &asker, told.ready());
    EXPECT_EQ(told.times, 0) << c.key;
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.times > 0; }, 5000)) << c.key;
    QTest::qWait(20);
    EXPECT_EQ(told.times, 1) << c.key;
    ArtCache now;
    const QPixmap drawn = now.pixmap(c.key, c.size, c.dpr);
    ASSERT_FALSE(drawn.isNull()) << c.key;
    EXPECT_EQ(told.picture.devicePixelRatio(), c.dpr) << c.key;
    EXPECT_EQ(imageOf(told.picture), imageOf(drawn)) << c.key;
    // Taken from the renderer afterwards, it is the same picture again.
    EXPECT_EQ(imageOf(asked.pixmap(c.key, c.size, c.dpr)), imageOf(drawn)) << c.key;
  }
}

// One key at two ratios is two pictures, each over the device pixels of its
// own ratio, both told; the one does not stand in for the other.
TEST(ArtRenderer, APictureAtTwoRatiosIsTwoPictures) {
  ensureResources();
  ArtCache art;
  QObject asker;
  Told once, twice;
  art.ask("btn-bet1", QSizeF(60, 40), 1.0, &asker, once.ready());
  art.ask("btn-bet1", QSizeF(60, 40), 2.0, &asker, twice.ready());
  ASSERT_TRUE(QTest::qWaitFor([&] { return once.times > 0 && twice.times > 0; }, 5000));
  EXPECT_EQ(once.picture.size(), QSize(60, 40));
  EXPECT_EQ(twice.picture.size(), QSize(120, 80));
  EXPECT_EQ(once.picture.devicePixelRatio(), 1.0);
  EXPECT_EQ(twice.picture.devicePixelRatio(), 2.0);
  EXPECT_NE(imageOf(once.picture).scaled(120, 80), imageOf(twice.picture));
  ArtCache now;
  EXPECT_EQ(imageOf(twice.picture), imageOf(now.pixmap("btn-bet1", QSizeF(60, 40), 2.0)));
}

// Art the game does not have is a picture with nothing on it, now and
// beside the game alike; an empty key or size is no picture at all. An
// asker gone before the picture is ready is told nothing, and one that
// asked without an asker is told while the renderer lasts.
TEST(ArtRenderer, UnknownArtIsAnEmptyPictureAndAGoneAskerIsToldNothing) {
  ensureResources();
  auto blank = [](const QPixmap& pm) {
    const QImage img = imageOf(pm);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) != 0) return false;
    return !img.isNull();
  };
  ArtCache art;
  const QPixmap now = art.pixmap("no-such-art", QSizeF(40, 40), 1.0);
  EXPECT_EQ(now.size(), QSize(40, 40));
  EXPECT_TRUE(blank(now));
  QObject asker;
  Told unknown, overlaid, empty, noSize, anyone, gone;
  empty.picture = noSize.picture = QPixmap(1, 1);
  art.ask("no-such-art", QSizeF(30, 20), 2.0, &asker, unknown.ready());
  art.ask("btn-bet1+no-such-art", QSizeF(60, 40), 1.0, &asker, overlaid.ready());
  art.ask("", QSizeF(40, 40), 1.0, &asker, empty.ready());
  art.ask("btn-bet1", QSizeF(0, 40), 1.0, &asker, noSize.ready());
  art.ask("btn-bet2", QSizeF(60, 40), 1.0, nullptr, anyone.ready());
  auto* leaving = new QObject;
  art.ask("btn-bet3", QSizeF(60, 40), 1.0, leaving, gone.ready());
  delete leaving;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return unknown.times && overlaid.times && empty.times && noSize.times && anyone.times;
  }, 5000));
  EXPECT_EQ(unknown.picture.size(), QSize(60, 40));
  EXPECT_TRUE(blank(unknown.picture));
  // A layer it does not have leaves the others as they are.
  ArtCache other;
  EXPECT_EQ(imageOf(overlaid.picture), imageOf(other.pixmap("btn-bet1", QSizeF(60, 40), 1.0)));
  EXPECT_TRUE(empty.picture.isNull());
  EXPECT_TRUE(noSize.picture.isNull());
  EXPECT_FALSE(anyone.picture.isNull());
  // The picture whose asker went is drawn all the same, and kept.
  EXPECT_FALSE(art.pixmap("btn-bet3", QSizeF(60, 40), 1.0).isNull());
  QTest::qWait(50);
  EXPECT_EQ(gone.times, 0);
}

// Art read ahead and drawn in two halves at once reads as the same picture
// drawn whole: no seam, no half out of place, every layer in both halves.
TEST(BuiltInArt, PicturesDrawnInHalvesMatchThePictureDrawnWhole) {
  ensureResources();
  struct Case {
    std::string key;
    QSize size;
    qreal dpr;
  };
  const Case cases[] = {
      {"background", {643, 441}, 1.0},
      {"background", {965, 662}, 1.5},
      {"reel3", {100, 2900}, 1.0},
      {"imagelist2-01+imagelist2-20", {400, 400}, 1.0},  // a picture with its overlay
  };
  for (const Case& c : cases) {
    ASSERT_GE(c.size.width() * c.size.height() * c.dpr * c.dpr, ArtCache::kSplitPixels) << c.key;
    ArtCache cache;
    cache.prefetch(c.key);
    const QImage halves = cache.pixmap(c.key, c.size, c.dpr)
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage whole(c.size * c.dpr, QImage::Format_ARGB32_Premultiplied);
    whole.setDevicePixelRatio(c.dpr);
    whole.fill(Qt::transparent);
    {
      QPainter p(&whole);
      p.setRenderHint(QPainter::Antialiasing);
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      for (const QString& layer : QString::fromStdString(c.key).split(QLatin1Char('+'))) {
        QSvgRenderer r(QStringLiteral(":/art/") + layer + QStringLiteral(".svg"));
        ASSERT_TRUE(r.isValid()) << c.key;
        // Over every device pixel of the picture, the last ones too.
        r.render(&p, QRectF(0, 0, whole.width() / c.dpr, whole.height() / c.dpr));
      }
    }
    ASSERT_EQ(halves.size(), whole.size()) << c.key;
    int worst = 0;
    for (int y = 0; y < whole.height(); ++y) {
      const QRgb* a = reinterpret_cast<const QRgb*>(halves.constScanLine(y));
      const QRgb* b = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
      for (int x = 0; x < whole.width(); ++x)
        for (int shift : {0, 8, 16, 24})
          worst =
              std::max(worst, std::abs(int((a[x] >> shift) & 0xFF) - int((b[x] >> shift) & 0xFF)));
    }
    // Anti-aliased edges may differ by a shade; a misplaced half by far more.
    EXPECT_LE(worst, 24) << c.key;
  }
}

// A reel strip shows a few rows at a time: the first frame draws only those,
// and the whole strip matches them.
TEST(BuiltInArt, RowsOfATallPictureAndThePictureDrawnAsideMatchItDrawnWhole) {
  ensureResources();
  for (const qreal dpr : {1.0, 1.5}) {
    const QSize size(100, 2900);
    ASSERT_TRUE(ArtCache::isTall(size, dpr));
    QImage whole(size * dpr, QImage::Format_ARGB32_Premultiplied);
    whole.setDevicePixelRatio(dpr);
    whole.fill(Qt::transparent);
    {
      QPainter p(&whole);
      p.setRenderHint(QPainter::Antialiasing);
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      QSvgRenderer r(QStringLiteral(":/art/reel2.svg"));
      ASSERT_TRUE(r.isValid());
      r.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    // The worst channel difference between `img` and the rows of `whole`
    // from device row `from` on.
    auto worstAgainstWhole = [&](const QImage& shown, int from) {
      const QImage img = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
      int worst = 0;
      for (int y = 0; y < img.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(whole.constScanLine(from + y));
        for (int x = 0; x < img.width(); ++x)
          for (int shift : {0, 8, 16, 24})
            worst = std::max(worst,
                             std::abs(int((a[x] >> shift) & 0xFF) - int((b[x] >> shift) & 0xFF)));
      }
      return worst;
    };
    ArtCache cache;
    const QPixmap part = cache.rows("reel2", size, dpr, 1000, 1350);
    ASSERT_EQ(part.height(), std::lround(350 * dpr)) << dpr;
    EXPECT_LE(worstAgainstWhole(part.toImage(), std::lround(1000 * dpr)), 24) << dpr;
    // Rows shown again are composed again, from the cells already drawn.
    const int drawn = cache.cellsDrawn();
    EXPECT_EQ(cache.rows("reel2", size, dpr, 1000, 1350).toImage(), part.toImage());
    EXPECT_EQ(cache.cellsDrawn(), drawn);

    cache.drawAside("reel2", size, dpr);
    const QPixmap all = cache.pixmap("reel2", size, dpr);
    ASSERT_EQ(all.size(), whole.size()) << dpr;
    EXPECT_LE(worstAgainstWhole(all.toImage(), 0), 24) << dpr;
  }
}

}  // namespace
}  // namespace zv::qt
