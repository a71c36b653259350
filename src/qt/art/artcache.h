// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's pictures, drawn from its SVG art: one renderer that the widgets
// ask for a picture of a key at a size and device-pixel ratio. A key names
// a built-in picture ("background", "btn-bet1") or pictures laid over each
// other ("imagelist2-01+imagelist2-20"); a size is in device-independent
// pixels and may end in a fraction of one: the art covers the whole of the
// device pixels it comes to. Art that cannot be read (an unknown key) is a
// picture with nothing on it, never an error; an empty key or size is no
// picture at all (null).
//
// Ask for a picture now and it is drawn here if it must be; ask for it
// beside the game and it is drawn on the drawing threads (two at most), the
// asker told on its own thread once it is ready:
//
//   ArtCache art;
//   art.keepIn(std::make_shared<PictureStore>(PictureStore::userFolder()));
//   const QPixmap face = art.pixmap("btn-bet1", QSizeF(60, 40), 2.0);  // now
//   art.ask("paytable", QSizeF(640, 480), 1.5, window, [window](const QPixmap& pm) {
//     window->setPicture(pm);  // later, on window's thread
//   });
//
// Each picture is drawn once per size and ratio and kept in memory (until
// clear(), as the scale changes) and, with keepIn(), on disk between runs.
// A reel strip (art that is a strip of equal cells, see strip.h) is composed
// from its cells and kept whole, opaque, composed band by band as its rows
// are first asked for: a frame of the reels is a blit of the rows that show.
// The first frame's pictures are got ready beside the game while the window
// is set up (prepare...), and what is drawn is written to disk only once that
// frame is on screen (afterfirstframe.h).
#include <QColor>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QSizeF>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "qt/art/besidethegame.h"
#include "qt/art/picturecache.h"
#include "qt/art/strip.h"

class QSvgRenderer;
class QThread;

namespace zv::qt {

// Neither copied nor moved: it owns the readings and the context its
// drawing ahead and its telling run in.
class ArtCache {
 public:
  ArtCache();
  ~ArtCache();
  // Pictures are also kept on disk there, between runs (none: not kept).
  void keepIn(std::shared_ptr<PictureStore> store) { store_ = std::move(store); }

  // The picture (with its overlays) at a size in device-independent pixels,
  // now: taken from memory, from what the drawing threads got ready, from
  // disk, or drawn here.
  QPixmap pixmap(const std::string& key, QSizeF size, qreal dpr);
  // The same picture asked for beside the game: drawn on the drawing threads
  // unless it is ready already; `ready` is told it on the asker's thread,
  // from its event loop (never from within ask), once it is, unless `asker`
  // is gone by then. Without `ready`, a later pixmap() takes it from there.
  using Ready = std::function<void(const QPixmap&)>;
  void ask(const std::string& key, QSizeF size, qreal dpr, QObject* asker = nullptr,
           Ready ready = nullptr);
  // Lets go of every picture kept in memory (the scale changed).
  void clear() {
    pixmaps_.clear();
    kept_.clear();
    cells_.clear();
    ahead_.clear();
    aheadAsked_.clear();
  }

  // Starts reading a picture's art on another thread, twice, so that its
  // first drawing finds it read and, when it is large, draws it in two
  // halves at once (the window's background for the first frame).
  void prefetch(const std::string& key);
  // From this many device pixels on, such a picture is drawn in halves.
  static constexpr int kSplitPixels = 120000;
  // How many pictures have been composed so far (tests).
  int composed() const { return composed_; }

  // A picture this many device pixels large that shows only in part (a
  // reel strip behind its window) is drawn, for the first frame, only in
  // the rows that show; the whole of it is then drawn on another thread.
  static constexpr int kTallPixels = 250000;
  static bool isTall(QSizeF size, qreal dpr) {
    return size.width() * size.height() * dpr * dpr >= kTallPixels;
  }
  // Rows top..bottom of the picture (device-independent pixels).
  QPixmap rows(const std::string& key, QSizeF size, qreal dpr, int top, int bottom);
  // The whole of a strip at a size, opaque, in the form the screen takes,
  // kept for as long as that size lasts: composed from its cells in bands
  // of kBandRows device rows as they are first asked for, here the bands
  // that rows top..bottom (device-independent pixels) cross. A frame of the
  // reels is a blit of the rows that show. Null for a picture that is no
  // strip.
  const QImage& keptStrip(const std::string& key, QSizeF size, qreal dpr, int top, int bottom);
  static constexpr int kBandRows = 128;
  // How many bands of kept strips have been composed so far (tests).
  int bandsComposed() const { return bandsComposed_; }
  // Starts drawing the whole picture on another thread; pixmap() takes it
  // from there, waiting for it if need be (ask() without being told).
  void drawAside(const std::string& key, QSizeF size, qreal dpr) { ask(key, size, dpr); }

  // What the first frame shows, got ready on the drawing threads while the
  // window is set up: a picture at a size (taken from those kept on disk,
  // else drawn), and the rows top..bottom of a strip (its cells). The
  // window's paint takes them from there, or does itself what no thread has
  // started on. Pictures drawn are kept on disk once the frame is on screen.
  void prepare(const std::string& key, QSizeF size, qreal dpr);
  void prepareRows(const std::string& key, QSizeF size, qreal dpr, int top, int bottom);
  // Starts the cells asked for by prepareRows so far.
  void startPreparedCells();

  using Strip = qt::Strip;
  static constexpr double kCellMargin = Strip::kCellMargin;
  static std::optional<Strip> readStrip(const QByteArray& svg) { return Strip::read(svg); }
  // The strip built-in picture `key` is; none for any other picture.
  const Strip* strip(const std::string& key);
  // Draws, a cell at a time while the game waits for events, every cell of
  // the strip at this size not drawn yet, so that a spin finds them drawn.
  void drawAhead(const std::string& key, QSizeF size, qreal dpr);
  // How many cell pictures have been drawn from art (not taken from those
  // kept in memory or on disk) so far (tests).
  int cellsDrawn() const { return cellsDrawn_; }

 private:
  // The art of one picture; a second reading, while there is one, draws
  // the lower half of a large picture on another thread.
  struct Art {
    std::unique_ptr<QSvgRenderer> main, spare;
  };
  Art& art(const std::string& key);
  // Readings are kept while the pictures of the moment are drawn from them
  // (a frame, the cells drawn ahead) and let go of after: a document of art
  // read holds more memory than the pictures drawn from it.
  void letGoOfArtSoon();
  bool letGoScheduled_ = false;
  // One reading of a picture's art (none for a missing or broken picture),
  // on whichever thread, for the thread owner (none: for any thread, the
  // reading then belonging to no thread's event loop).
  static std::unique_ptr<QSvgRenderer> read(const std::string& key, QThread* owner);
  // The picture as kept on disk, null when it is not; and keeping one there
  // once the first frame is on screen.
  QPixmap fromStore(const std::string& key, QSize device, qreal dpr);
  void toStore(const std::string& key, qreal dpr, const QPixmap& pm);
  // A picture drawn by the game's own hand, from its readings.
  QPixmap drawHere(const std::string& key, QSize device, qreal dpr);
  std::shared_ptr<PictureStore> store_;
  std::unordered_map<std::string, Art> renderers_;
  std::unordered_map<std::string, Aside<Art>> reading_;
  QHash<QString, QPixmap> pixmaps_;
  // A picture got ready aside: kept on disk already, or drawn; none when
  // the art turned out to be a strip, which is composed of its cells.
  struct Prepared {
    QImage image;
    bool kept = false;
    bool strip = false;
    bool keep = false;  // to be kept on disk once taken
  };
  // Pictures being drawn aside, by pixmap id.
  std::unordered_map<std::string, Aside<Prepared>> drawing_;
  int composed_ = 0;
  // Those who asked to be told of a picture, by pixmap id; and the pictures
  // whose drawing aside tells them once it is done.
  struct Waiting {
    QPointer<QObject> asker;
    bool anyone = false;  // asked with no asker: told while the cache lasts
    Ready ready;
  };
  QHash<QString, std::vector<Waiting>> waiting_;
  QSet<QString> telling_;
  void tellSoon(const std::string& key, QSizeF size, qreal dpr);
  void tell(const std::string& key, QSizeF size, qreal dpr);

  // The cell picture of cell c of a strip `device` pixels large, and the
  // device row where it goes.
  QImage cell(const Strip& s, int c, QSize device, qreal dpr, int* top);
  // Device rows from..to of a strip, composed from its cells; into an image
  // of those rows alone, whose pixels are premultiplied (opaque: the panel
  // lies under every row).
  QImage stripRows(const Strip& s, QSize device, qreal dpr, int from, int to);
  void composeRows(const Strip& s, QSize device, qreal dpr, int from, QImage& rows);
  struct Kept {
    QImage image;               // RGB32, the strip's whole device pixels
    std::vector<bool> composed;  // by band
  };
  // Kept strips, by picture id; and the drawing ahead of their bands.
  QHash<QString, Kept> kept_;
  int bandsComposed_ = 0;
  void composeBands(const Strip& s, Kept& k, QSize device, qreal dpr, int from, int to);
  std::unordered_map<std::string, std::optional<Strip>> strips_;
  QHash<QString, QImage> cells_;
  // Cells got ready aside, a batch drawn from one reading of their art.
  struct PreparedCell {
    PictureStore::Key key;
    QString id;
    QImage image;
    bool kept = false;
  };
  struct CellBatch {
    Aside<std::vector<PreparedCell>> work;
  };
  struct CellAsk {
    Strip strip;
    int cell;
    QSize device;
    qreal dpr;
    QString id;
  };
  std::vector<CellAsk> cellsAsked_;
  QHash<QString, std::shared_ptr<CellBatch>> preparedCells_;
  void takePreparedCells(const std::shared_ptr<CellBatch>& batch);
  int cellsDrawn_ = 0;
  struct Ahead {
    std::string key;
    QSize device;
    qreal dpr;
    int cell;  // a cell to draw; past the last, a band to compose
  };
  void drawNextAhead();
  std::deque<Ahead> ahead_;
  QSet<QString> aheadAsked_;
  bool aheadScheduled_ = false;
  QObject aheadContext_;  // the drawing ahead, and the telling, stop with the cache
};

}  // namespace zv::qt
