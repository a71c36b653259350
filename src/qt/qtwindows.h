// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt binding of the control model: one widget per control, kept in step
// with the model; clicks, keys and closes routed back to it.
#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QHash>
#include <QMargins>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/controls.h"
#include "qt/picturecache.h"
#include "platform/services.h"

class QMainWindow;
class QSvgRenderer;
class QThread;

namespace zv::qt {

// Starts a job on the threads that read art and draw pictures beside the
// game (two at most).
void startBesideTheGame(std::function<void()> job);

// Work handed to the drawing threads that the game may take back: whoever
// comes to it first, a drawing thread or the game, does it, so the game
// never waits for work that no thread has started.
template <class T>
class Aside {
 public:
  Aside() = default;
  template <class F>
  static Aside start(F f) {
    Aside a;
    a.state_ = std::make_shared<State>(std::packaged_task<T()>(std::move(f)));
    startBesideTheGame([s = a.state_] {
      if (!s->claimed.exchange(true)) s->task();
    });
    return a;
  }
  bool valid() const { return state_ != nullptr; }
  // The result: worked out here and now if no thread has started on it,
  // else waited for.
  T take() {
    const std::shared_ptr<State> s = std::move(state_);
    if (!s->claimed.exchange(true)) s->task();
    return s->result.get();
  }
  // No longer wanted: not done at all if no thread has started on it, else
  // waited for and its result let go of here.
  void drop() {
    const std::shared_ptr<State> s = std::move(state_);
    if (s && s->claimed.exchange(true)) s->result.get();  // let go of on this thread
  }

 private:
  struct State {
    explicit State(std::packaged_task<T()> t) : task(std::move(t)), result(task.get_future()) {}
    std::atomic<bool> claimed{false};
    std::packaged_task<T()> task;
    std::future<T> result;
  };
  std::shared_ptr<State> state_;
};

// SVG art rendered once per size and cached.
class ArtCache {
 public:
  ArtCache() = default;
  ~ArtCache();
  ArtCache(const ArtCache&) = delete;
  ArtCache& operator=(const ArtCache&) = delete;
  // Pictures are also kept on disk there, between runs (none: not kept).
  void keepIn(std::shared_ptr<PictureStore> store) { store_ = std::move(store); }

  // The picture (with its overlays) at a size in device-independent pixels,
  // which may end in a fraction of one: its art covers the whole of the
  // device pixels that size comes to.
  QPixmap pixmap(const std::string& key, QSizeF size, qreal dpr);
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
  // from there, waiting for it if need be.
  void drawAside(const std::string& key, QSizeF size, qreal dpr);

  // What the first frame shows, got ready on the drawing threads while the
  // window is set up: a picture at a size (taken from those kept on disk,
  // else drawn), and the rows top..bottom of a strip (its cells). The
  // window's paint takes them from there, or does itself what no thread has
  // started on. Pictures drawn are kept on disk once the frame is on screen.
  void prepare(const std::string& key, QSizeF size, qreal dpr);
  void prepareRows(const std::string& key, QSizeF size, qreal dpr, int top, int bottom);
  // Starts the cells asked for by prepareRows so far.
  void startPreparedCells();

  // Art that is a strip of equal cells (a reel): a panel under the whole of
  // it, and in each cell a backdrop with one symbol laid over it. Such a
  // picture is composed from its cells, each symbol drawn once per size and
  // position within a device pixel, and kept like any picture; the rows of a
  // strip that show are composed from the cells they cross, never held whole.
  struct Strip {
    QSize units;     // the art's size in its own units
    int cellUnits = 0;
    QColor panel;
    QString backdrop;              // the element drawn under every symbol
    std::vector<QString> symbols;  // the element each cell shows, from the top
    QByteArray looks;              // what decides how a cell looks: the art's definitions
    std::string drawnFrom;         // the art whose reading draws the cells (strips alike share it)
  };
  // A cell's picture reaches this share of a cell beyond it above and below,
  // for what a symbol lays over its neighbours.
  static constexpr double kCellMargin = 0.1;
  // The strip `svg` describes, none when it is not exactly such a strip.
  static std::optional<Strip> readStrip(const QByteArray& svg);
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
  struct CellRows {
    int top = 0, bottom = 0;  // device rows of the cell's picture
    double offset = 0;        // where the cell itself starts in it
  };
  static CellRows cellRows(const Strip& s, int c, QSize device);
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
  // The cells that show of a strip, by the device rows they cross.
  static std::vector<int> cellsCrossing(const Strip& s, QSize device, int from, int to);
  // The key a cell's picture is kept under, and the drawing of one.
  static PictureStore::Key cellKey(const Strip& s, int c, const CellRows& rows, QSize device,
                                   qreal dpr);
  static QImage drawCell(QSvgRenderer& art, const Strip& s, int c, QSize device, qreal dpr);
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
  QObject aheadContext_;  // the drawing ahead stops with the cache
};

class FormWindow;

class QtWindows : public Windows {
 public:
  QtWindows();
  ~QtWindows() override;
  void attach(Form& form) override;
  // The main window fills its screen (see fullscreen.h), or stands as a
  // window of its own again at the presented scale.
  void setFullScreen(bool on) override;
  bool fullScreen() const { return fullScreen_; }
  void showHelp(HelpTopic topic) override;
  // The main window's form; nullptr before it is attached.
  Form* mainForm() const;

  // Presentation scale: 1 is the game's natural size.
  double scale() const { return scale_; }
  void setScale(double s);
  // The size of screen the game is presented as, none for its natural size:
  // the main window is drawn at the scale at which that screen fills the
  // space the desktop leaves, lowered so far as it would not fit in that
  // space with its frame, and so is every other window, unless it would not
  // fit at that scale: it alone is drawn smaller, so that it does.
  void present(std::optional<QSize> screen);
  // The scale a widget is drawn at: its window's.
  double scaleOf(const QWidget* w) const;
  // Where a window placed at left 0, top 0 stands: the top-left corner of
  // the space the desktop leaves.
  QPoint origin() const;
  // Pixels of the presentation scale, or of the scale given.
  int px(int32_t twips) const { return px(twips, scale_); }
  static int px(int32_t twips, double scale);
  QRect rectFor(int32_t left, int32_t top, int32_t width, int32_t height, double scale) const;
  QFont fontFor(const Font& f) const { return fontFor(f, scale_); }
  QFont fontFor(const Font& f, double scale) const;

  ArtCache& art() { return art_; }
  // Brings every change since the last call on screen now.
  void flush();
  void markDirty(QWidget* w);
  // What a control reads changed; assistive technology is told once it has
  // rested a moment, so that a run of changes (a win counted up) is one.
  void announce(QWidget* w);
  static constexpr int kAnnounceMs = 250;
  // Widgets waiting to be repainted, and to be announced (tests).
  int pendingRepaints() const { return static_cast<int>(dirty_.size()); }
  int pendingAnnouncements() const { return static_cast<int>(announced_.size()); }

  QWidget* widgetFor(const Control& c) const;
  QWidget* windowFor(const Form& f) const;
  // The form a window of the game shows; nullptr for any other window.
  const Form* formOf(const QWidget* window) const;
  // An open window's form by its name; nullptr when none is open.
  Form* formNamed(std::string_view name) const;
  // Where a command of a window's menu bar shows, in screen coordinates.
  QRect menuRect(const Form& f, const std::string& name) const;
  // Called once per window on its first paint (start-up measurement).
  std::function<void(Form&)> onFirstPaint;
  // The key that ends the game (Ctrl+Q), from whichever window has the
  // focus, also while another window holds the main window; none: the main
  // window's exit command is chosen as from its menu.
  std::function<void()> onExitKey;

 private:
  friend class FormWindow;
  friend class KeyRouter;
  void detach(FormWindow* w);
  void sendAnnouncements();
  void fit();
  void fitFullScreen();
  void frameKnown(QMargins frame);
  double scale_ = 1.0;
  bool fullScreen_ = false;
  std::optional<QSize> presented_;
  QMargins frame_;  // what the window system puts around a window, once known
  std::unordered_map<std::string, QSize> opened_;  // each window's client size in twips
  bool watchingScreen_ = false;
  ArtCache art_;
  std::vector<FormWindow*> windows_;
  QSet<QWidget*> dirty_;
  QHash<QWidget*, qint64> announced_;  // and when each last changed
  QElapsedTimer announceClock_;
  QTimer announceTimer_;
};

// Runs action once the program's first window has painted its first frame,
// just after it is on screen (at once if that is behind us or no window is
// coming; at the latest a second after the windows were set up), so that
// what the first frame does not need does not hold it up.
void afterFirstFrame(std::function<void()> action);

// Makes the built-in art, fonts and recordings reachable under ":/".
void ensureResources();
// Registers the bundled fonts; returns how many were added.
int registerBundledFonts();
// The bundled family that stands for a family the game names.
QString familyFor(const std::string& family);

}  // namespace zv::qt
