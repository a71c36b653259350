// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/artcatalog.h"
#include "rules/rules.h"

namespace {

QString artPath(const std::string& key) {
  return QString(ZV_ART_DIR) + "/" + QString::fromStdString(key) + ".svg";
}

// Qt SVG needs a GUI application for text and images: one for the whole run,
// gone before the process exits so that Qt's own statics outlive it.
class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "zv_art_tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QGuiApplication> app_;
};
[[maybe_unused]] ::testing::Environment* const qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

using ArtTest = ::testing::Test;

QImage render(QSvgRenderer& r, int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  r.render(&p);
  p.end();
  return img;
}

struct Coverage {
  int painted = 0;  // pixels with any opacity
  int total = 0;
  bool uniform = true;  // every painted pixel the same colour
};

Coverage coverage(const QImage& img) {
  Coverage c;
  QRgb first = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb px = img.pixel(x, y);
      ++c.total;
      if (qAlpha(px) == 0) continue;
      if (c.painted++ == 0)
        first = px;
      else if (px != first)
        c.uniform = false;
    }
  return c;
}

bool isBadge(const std::string& key) {
  if (key.rfind("imagelist2-", 0) != 0) return false;
  return std::stoi(key.substr(11)) >= 13;
}

TEST_F(ArtTest, EveryCataloguedPictureLoadsWithItsAspectAndDrawsSomething) {
  ASSERT_FALSE(zv::artCatalog().empty());
  for (const zv::ArtEntry& e : zv::artCatalog()) {
    SCOPED_TRACE(e.key);
    const QString file = artPath(e.key);
    ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
    QSvgRenderer r(file);
    ASSERT_TRUE(r.isValid());
    const QRectF vb = r.viewBoxF();
    ASSERT_GT(vb.height(), 0);
    const double want = double(e.widthPx) / e.heightPx;
    EXPECT_NEAR(vb.width() / vb.height(), want, want * 0.01);

    const Coverage c = coverage(render(r, e.widthPx, e.heightPx));
    EXPECT_FALSE(c.uniform);
    // Badges lie over a shield, so most of their box stays clear; markers,
    // banners and the icon are shaped; every other picture fills its box.
    const double share = double(c.painted) / c.total;
    const bool shaped =
        e.key == "icon" || e.key.rfind("banner-", 0) == 0 || e.key.rfind("linepics-", 0) == 0;
    if (isBadge(e.key)) {
      EXPECT_GT(share, 0.1);
      EXPECT_LT(share, 0.6);
    } else if (shaped) {
      EXPECT_GT(share, 0.4);
    } else {
      EXPECT_GT(share, 0.9);
    }
  }
}

// The image lists and the strips: the number of pictures each holds and the
// size they are drawn at.
TEST_F(ArtTest, ImageListsHaveTheirCountsAndSizes) {
  struct List {
    std::string prefix;
    int count, w, h;
  };
  const List lists[] = {{"linepics-", 40, 30, 30},
                        {"imagelist1-", 19, 100, 100},
                        {"imagelist2-", 28, 100, 100},
                        {"reel", 5, 100, 2900}};
  for (const List& l : lists) {
    SCOPED_TRACE(l.prefix);
    int n = 0;
    for (const zv::ArtEntry& e : zv::artCatalog()) {
      if (e.key.rfind(l.prefix, 0) != 0) continue;
      ++n;
      EXPECT_EQ(e.widthPx, l.w) << e.key;
      EXPECT_EQ(e.heightPx, l.h) << e.key;
    }
    EXPECT_EQ(n, l.count);
  }
  // The card list: four aces and the joker, then four suit icons.
  for (int i = 1; i <= 9; ++i) {
    const std::string key = std::string("cards-0") + char('0' + i);
    const zv::ArtEntry* e = zv::findArt(key);
    ASSERT_NE(e, nullptr) << key;
    EXPECT_EQ(e->widthPx, i <= 5 ? 100 : 50) << key;
    EXPECT_EQ(e->heightPx, i <= 5 ? 153 : 50) << key;
  }
}

// Cell pictures fill their cell, so a highlight box showing one hides the
// symbol under it; badges are laid over a shield and keep their corners clear.
TEST_F(ArtTest, CellPicturesAreOpaqueAndBadgesAreTransparentAtTheCorners) {
  auto corners = [](const QImage& img) {
    const int w = img.width() - 1, h = img.height() - 1;
    return std::array<int, 4>{qAlpha(img.pixel(0, 0)), qAlpha(img.pixel(w, 0)),
                              qAlpha(img.pixel(0, h)), qAlpha(img.pixel(w, h))};
  };
  for (const zv::ArtEntry& e : zv::artCatalog()) {
    const bool cell = e.key.rfind("imagelist", 0) == 0 || e.key.rfind("reel", 0) == 0;
    if (!cell) continue;
    SCOPED_TRACE(e.key);
    QSvgRenderer r(artPath(e.key));
    const QImage img = render(r, e.widthPx, e.heightPx);
    for (int a : corners(img)) {
      if (isBadge(e.key))
        EXPECT_EQ(a, 0);
      else
        EXPECT_EQ(a, 255);
    }
    if (e.key.rfind("reel", 0) == 0) {
      // every one of the 29 cells is covered, not only the strip's ends
      for (int c = 0; c < 29; ++c) EXPECT_EQ(qAlpha(img.pixel(1, c * 100 + 50)), 255) << c;
    }
  }
}

// Strip cell c of each reel shows the rules' symbol for that cell; cell 0 and
// cells 25..28, seen only in motion, continue the strip round.
TEST_F(ArtTest, ReelPicturesShowTheRulesStrips) {
  static const QRegularExpression cellRe(R"re(id="cell-(\d\d)" xlink:href="#sym-(\w+)")re");
  for (int reel = 1; reel <= zv::rules::kReels; ++reel) {
    SCOPED_TRACE(reel);
    QFile f(artPath("reel" + std::to_string(reel)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(f.readAll());
    std::map<int, std::string> cells;
    for (auto it = cellRe.globalMatch(svg); it.hasNext();) {
      const auto m = it.next();
      cells[m.captured(1).toInt()] = m.captured(2).toStdString();
    }
    ASSERT_EQ(cells.size(), 29u);
    auto at = [&](int stripCell) {
      return std::string(zv::rules::symbolName(zv::rules::stripSymbol(reel, stripCell)));
    };
    for (int c = 1; c <= zv::rules::kStripCells; ++c) EXPECT_EQ(cells[c], at(c)) << "cell " << c;
    EXPECT_EQ(cells[0], at(24));
    for (int c = 25; c <= 28; ++c) EXPECT_EQ(cells[c], at(c - 24)) << "cell " << c;
  }
}

// Each language's pay table carries the marked return-to-player line for
// the build to fill, in that language, with the figures of the three levels.
TEST_F(ArtTest, PayTableHasTheReturnToPlayerLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"paytable", "Return to player: Tight {RTP_TIGHT} "},
      {"paytable-de", "Auszahlungsquote: Streng {RTP_TIGHT,} "},
      {"paytable-fr", "Taux de retour\u00a0: Serré {RTP_TIGHT,} "},
      {"paytable-es", "Retorno al jugador: Tacaño {RTP_TIGHT,} "},
  };
  for (const auto& [picture, start] : cases) {
    QFile f(artPath(picture));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << picture;
    const QString svg = QString::fromUtf8(f.readAll());
    static const QRegularExpression rtpRe(R"re(<text id="rtp"[^>]*>([^<]*)</text>)re");
    const auto m = rtpRe.match(svg);
    ASSERT_TRUE(m.hasMatch()) << picture;
    EXPECT_TRUE(m.captured(1).startsWith(QString::fromUtf8(start))) << picture;
    for (const char* level : {"{RTP_LOOSE", "{RTP_LOOSER"})
      EXPECT_TRUE(m.captured(1).contains(level)) << picture;
  }
}

// The three bundled families register under the names the pictures and the
// windows ask for.
TEST_F(ArtTest, BundledFontsRegisterTheirFamilies) {
  const std::map<QString, QString> files = {{"ComicNeue-Regular.ttf", "Comic Neue"},
                                            {"ComicNeue-Bold.ttf", "Comic Neue"},
                                            {"LiberationSerif-Regular.ttf", "Liberation Serif"},
                                            {"LiberationSerif-Bold.ttf", "Liberation Serif"},
                                            {"LiberationSans-Regular.ttf", "Liberation Sans"},
                                            {"LiberationSans-Bold.ttf", "Liberation Sans"}};
  for (const auto& [file, family] : files) {
    SCOPED_TRACE(file.toStdString());
    const int id = QFontDatabase::addApplicationFont(QString(ZV_FONTS_DIR) + "/" + file);
    ASSERT_GE(id, 0);
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(family));
  }
}

}  // namespace
