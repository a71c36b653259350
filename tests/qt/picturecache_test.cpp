// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures kept on disk between runs: what a later run takes from there is
// the picture it would have drawn, and whatever is wrong with the folder or
// a file in it costs a fresh drawing, never a wrong picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "qt/art/artcache.h"
#include "qt/art/picturecache.h"
#include "qt/resources.h"

namespace zv::qt {
namespace {

struct Picture {
  std::string key;
  QSize size;
  qreal dpr;
};

const Picture kPictures[] = {
    {"background", {643, 441}, 1.0},
    {"gamble-panel", {256, 352}, 1.0},
    {"imagelist2-01+imagelist2-20", {100, 100}, 1.5},  // a picture with its overlay
    {"btn-bet1", {60, 40}, 2.0},
};

QImage imageOf(const QPixmap& pm) {
  return pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The picture drawn afresh, with nothing kept.
QImage fresh(const Picture& p) {
  ensureResources();
  ArtCache cache;
  return imageOf(cache.pixmap(p.key, p.size, p.dpr));
}

QStringList keptFiles(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// Draws the pictures through a cache that keeps them in folder, and waits
// until they are written (they are once the first frame is on screen).
void drawAndKeep(const QString& folder, const std::vector<Picture>& pictures) {
  ensureResources();
  auto store = std::make_shared<PictureStore>(folder);
  ArtCache cache;
  cache.keepIn(store);
  for (const Picture& p : pictures) ASSERT_FALSE(cache.pixmap(p.key, p.size, p.dpr).isNull());
  ASSERT_TRUE(QTest::qWaitFor([&] {
    store->flush();
    return keptFiles(folder).size() >= qsizetype(pictures.size());
  }, 5000)) << keptFiles(folder).join(' ').toStdString();
}

QString fileOf(const QString& folder, const Picture& p) {
  const QSize device(std::lround(p.size.width() * p.dpr), std::lround(p.size.height() * p.dpr));
  return folder + QLatin1Char('/') + builtInArtKey(p.key, device, p.dpr)->fileName();
}

TEST(PictureStore, ALaterRunTakesEveryPictureFromTheFolderAsItWouldHaveDrawnIt) {
  QTemporaryDir tmp;
  const QString folder = tmp.path() + QStringLiteral("/zuruv-valdoran");
  drawAndKeep(folder, {std::begin(kPictures), std::end(kPictures)});
  // Each written beside its place and renamed: nothing but the pictures.
  EXPECT_EQ(keptFiles(folder).size(), qsizetype(std::size(kPictures)))
      << keptFiles(folder).join(' ').toStdString();

  auto store = std::make_shared<PictureStore>(folder);
  ArtCache later;
  later.keepIn(store);
  for (const Picture& p : kPictures) {
    const QPixmap kept = later.pixmap(p.key, p.size, p.dpr);
    EXPECT_EQ(kept.devicePixelRatio(), p.dpr) << p.key;
    EXPECT_EQ(imageOf(kept), fresh(p)) << p.key;
  }
  EXPECT_EQ(store->hits(), int(std::size(kPictures)));
  EXPECT_EQ(store->misses(), 0);
}
// Reel strips keep their symbols' pictures, not themselves: see
// strip_test.cpp.

// The key tells apart every picture that could differ.
TEST(PictureStore, TheKeyFollowsTheArtTheSizeAndTheRatio) {
  const QByteArray a = "<svg a/>", b = "<svg b/>";
  const PictureStore::Key base = PictureStore::keyOf({a, b}, {100, 100}, 1.0);
  EXPECT_EQ(PictureStore::keyOf({a, b}, {100, 100}, 1.0), base);
  for (const PictureStore::Key& other :
       {PictureStore::keyOf({a, "<svg B/>"}, {100, 100}, 1.0),
        PictureStore::keyOf({b, a}, {100, 100}, 1.0), PictureStore::keyOf({a}, {100, 100}, 1.0),
        PictureStore::keyOf({a, b}, {100, 101}, 1.0), PictureStore::keyOf({a, b}, {101, 100}, 1.0),
        PictureStore::keyOf({a, b}, {100, 100}, 1.25)})
    EXPECT_FALSE(other == base) << other.fileName().toStdString();
}

// A file that is not what its name promises is passed over, the picture is
// drawn afresh, and kept again.
TEST(PictureStore, AnEntryThatCannotBeTrustedIsDrawnAfresh) {
  struct Case {
    const char* what;
    std::function<void(const QString& file, const QString& other)> spoil;
  };
  auto edit = [](const QString& file, const std::function<void(QByteArray&)>& change) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    change(bytes);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
  };
  const Case cases[] = {
      {"a pixel changed", [&](const QString& f, const QString&) {
         edit(f, [](QByteArray& b) { b[b.size() / 2] = char(b[b.size() / 2] ^ 0x10); });
       }},
      {"the checksum changed", [&](const QString& f, const QString&) {
         edit(f, [](QByteArray& b) { b[50] = char(b[50] ^ 1); });
       }},
      {"cut short", [&](const QString& f, const QString&) {
         edit(f, [](QByteArray& b) { b.chop(4); });
       }},
      {"cut to its header", [&](const QString& f, const QString&) {
         edit(f, [](QByteArray& b) { b.truncate(56); });
       }},
      {"empty", [&](const QString& f, const QString&) { edit(f, [](QByteArray& b) { b.clear(); }); }},
      {"longer", [&](const QString& f, const QString&) { edit(f, [](QByteArray& b) { b += "x"; }); }},
      {"another file format", [&](const QString& f, const QString&) {
         edit(f, [](QByteArray& b) { b[0] = 'P'; });
       }},
      {"another picture's file under its name", [&](const QString& f, const QString& other) {
         ASSERT_TRUE(QFile::remove(f));
         ASSERT_TRUE(QFile::copy(other, f));
       }},
      {"not a file that can be read", [&](const QString& f, const QString&) {
         ASSERT_TRUE(QFile::remove(f));
         ASSERT_TRUE(QDir().mkpath(f));
       }},
  };
  // Two pictures of one size, so that the other one's file fits in every
  // point but its key.
  const Picture shield{"imagelist2-01", {100, 100}, 1.0}, badge{"imagelist2-13", {100, 100}, 1.0};
  for (const Case& c : cases) {
    QTemporaryDir tmp;
    const QString folder = tmp.path() + QStringLiteral("/zuruv-valdoran");
    drawAndKeep(folder, {shield, badge});
    const QString file = fileOf(folder, shield);
    ASSERT_TRUE(QFile::exists(file)) << c.what;
    c.spoil(file, fileOf(folder, badge));

    auto store = std::make_shared<PictureStore>(folder);
    ArtCache later;
    later.keepIn(store);
    EXPECT_EQ(imageOf(later.pixmap(shield.key, shield.size, shield.dpr)), fresh(shield)) << c.what;
    EXPECT_EQ(store->hits(), 0) << c.what;
    EXPECT_EQ(store->misses(), 1) << c.what;
    if (QFileInfo(file).isDir()) continue;  // nothing can be kept in its place
    // Kept again, whole.
    ASSERT_TRUE(QTest::qWaitFor([&] {
      store->flush();
      auto check = std::make_shared<PictureStore>(folder);
      ArtCache next;
      next.keepIn(check);
      return imageOf(next.pixmap(shield.key, shield.size, shield.dpr)) == fresh(shield) &&
             check->hits() == 1;
    }, 5000)) << c.what;
  }
}

// A folder that cannot be made or written costs a drawing, nothing else.
TEST(PictureStore, AFolderThatCannotBeUsedCostsOnlyADrawing) {
  const Picture p = kPictures[3];
  struct Case {
    const char* what;
    std::function<QString(const QString& tmp)> folder;
  };
  const Case cases[] = {
      {"under a file", [](const QString& tmp) {
         QFile f(tmp + QStringLiteral("/file"));
         EXPECT_TRUE(f.open(QIODevice::WriteOnly));
         return tmp + QStringLiteral("/file/zuruv-valdoran");
       }},
      {"read-only", [](const QString& tmp) {
         const QString folder = tmp + QStringLiteral("/zuruv-valdoran");
         QDir().mkpath(folder);
         QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
         return folder;
       }},
  };
  for (const Case& c : cases) {
    if (std::string(c.what) == "read-only" && geteuid() == 0) continue;  // root writes anyway
    QTemporaryDir tmp;
    const QString folder = c.folder(tmp.path());
    auto store = std::make_shared<PictureStore>(folder);
    {
      ArtCache cache;
      cache.keepIn(store);
      EXPECT_EQ(imageOf(cache.pixmap(p.key, p.size, p.dpr)), fresh(p)) << c.what;
      store->save(*builtInArtKey(p.key, p.size * p.dpr, p.dpr),
                  imageOf(cache.pixmap(p.key, p.size, p.dpr)));
      store->flush();
    }
    EXPECT_TRUE(keptFiles(folder).isEmpty()) << c.what;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
}

// Past its cap the folder lets go of the pictures written longest ago.
TEST(PictureStore, TheOldestPicturesGoWhenTheFolderIsFull) {
  QTemporaryDir tmp;
  const QString folder = tmp.path() + QStringLiteral("/zuruv-valdoran");
  QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
  const qint64 one = 56 + 50 * 50 * 4;
  PictureStore store(folder, 2 * one + one / 2);
  const QDateTime now = QDateTime::currentDateTime();
  std::vector<PictureStore::Key> keys;
  for (int i = 0; i < 4; ++i) {
    keys.push_back(PictureStore::keyOf({QByteArray::number(i)}, image.size(), 1.0));
    image.fill(QColor(i * 60, 0, 0));
    store.save(keys.back(), image);
    store.flush();
    // Written a minute apart.
    QFile f(folder + QLatin1Char('/') + keys.back().fileName());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << i;
    ASSERT_TRUE(f.setFileTime(now.addSecs(60 * (i - 4)), QFileDevice::FileModificationTime));
  }
  EXPECT_EQ(keptFiles(folder).size(), 2);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(store.load(keys[i], image.size(), 1.0).isNull(), i < 2) << i;
  image.fill(QColor(180, 0, 0));
  EXPECT_EQ(store.load(keys[3], image.size(), 1.0), image);
}

// A game ended while writing a picture leaves the file it wrote beside the
// picture's place. The next start removes such files once nothing can be
// writing them any more, and nothing else: not the pictures, not a file
// being written this minute, not another program's file.
TEST(PictureStore, FilesLeftHalfWrittenGoAtTheNextStart) {
  QTemporaryDir tmp;
  const QString folder = tmp.path() + QStringLiteral("/zuruv-valdoran");
  const Picture shield{"imagelist2-01", {100, 100}, 1.0};
  drawAndKeep(folder, {shield});
  const QString picture = fileOf(folder, shield);
  auto makeFile = [&](const QString& name, qint64 secondsAgo) {
    QFile f(folder + QLatin1Char('/') + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write("ZVPICT half"), 11);
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                              QFileDevice::FileModificationTime));
  };
  const QString left = QFileInfo(picture).fileName() + QStringLiteral(".aB3xYz");
  const QString other = QStringLiteral("0123456789abcdef0123456789abcdef.pict.Qw12Er");
  makeFile(left, 3600);
  makeFile(other, 120);
  makeFile(QStringLiteral("writing.pict.Zz99Yy"), 0);  // a write of this moment
  makeFile(QStringLiteral("notes.txt"), 3600);
  {
    auto store = std::make_shared<PictureStore>(folder);
    store->flush();
  }
  QStringList expected{QFileInfo(picture).fileName(), QStringLiteral("notes.txt"),
                       QStringLiteral("writing.pict.Zz99Yy")};
  expected.sort();
  QStringList kept = keptFiles(folder);
  kept.sort();
  EXPECT_EQ(kept, expected) << kept.join(' ').toStdString();
}

}  // namespace
}  // namespace zv::qt
