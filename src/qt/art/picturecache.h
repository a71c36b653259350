// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures drawn from the art, kept on disk between runs so that a later
// start at the same size draws nothing it drew before. One file a picture,
// named by its key: the content of its art, the drawing code's version, its
// size in device pixels and the device pixel ratio. Each file carries a
// header (magic, key, size, ratio, length, checksum); a file that does not
// match it in every point is taken for no file, and the picture is drawn
// afresh. Files are written on a thread of their own, beside their place and
// then renamed over it; the folder is held under a size cap by dropping the
// least recently used. A folder that cannot be made, read or written costs
// speed and nothing else.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zv::qt {

class PictureStore {
 public:
  // Bumped whenever the way a picture is drawn from its art changes.
  static constexpr quint32 kDrawingVersion = 2;
  static constexpr qint64 kDefaultCapBytes = 96LL * 1024 * 1024;
  // A picture's file being written that has not changed for this long was
  // left by a game that ended while writing it (a write takes milliseconds).
  static constexpr int kUnfinishedAfterSeconds = 60;

  struct Key {
    quint64 a = 0, b = 0;
    bool operator==(const Key&) const = default;
    QString fileName() const;
  };
  // The key of a picture drawn from these layers of art (each the bytes it
  // is read from, bottom layer first) at a size in device pixels.
  static Key keyOf(const std::vector<QByteArray>& layers, QSize device, qreal dpr);

  explicit PictureStore(QString folder, qint64 capBytes = kDefaultCapBytes);
  ~PictureStore();  // finishes the writes queued
  PictureStore(const PictureStore&) = delete;
  PictureStore& operator=(const PictureStore&) = delete;

  // $XDG_CACHE_HOME/zuruv-valdoran, by default ~/.cache/zuruv-valdoran
  // (platform/posix/homes.h); empty when there is no home to find it in.
  static QString userFolder();
  const QString& folder() const { return folder_; }

  // The picture kept under key, device pixels large at ratio dpr; a null
  // image when there is none or what there is cannot be trusted.
  QImage load(const Key& key, QSize device, qreal dpr);
  // The picture in the open file fd when it is a regular file holding the
  // picture kept under key, device pixels large at ratio dpr; a null image
  // otherwise. Reads no more than the size asked for, whatever the file says.
  static QImage readPicture(int fd, const Key& key, QSize device, qreal dpr);
  // No picture the game draws is larger than this on a side.
  static constexpr int kMaxSide = 1 << 15;
  // Keeps a picture (ARGB32 premultiplied) under key; returns at once.
  void save(const Key& key, const QImage& image);
  // Waits until every write queued so far is done.
  void flush();

  // Pictures found and not found (tests, benchmarks).
  int hits() const { return hits_; }
  int misses() const { return misses_; }

  // The checksum a file keeps of its pixels.
  static quint64 checksum(const void* data, size_t bytes, quint64 seed = 0);

 private:
  void enqueue(std::function<void()> job);
  void run();
  void write(const Key& key, const QImage& image);
  void touch(const QString& path);
  void trim();
  // Removes the files of pictures left half written, as a game ended in the
  // middle of writing one leaves them.
  void removeUnfinished();

  const QString folder_;
  const qint64 cap_;
  std::atomic<int> hits_{0}, misses_{0};
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false, stopping_ = false;
  bool unusable_ = false;  // the folder could not be made: nothing is written
  bool written_ = false;   // something written since the last trim
  std::thread writer_;
};

// The key of the built-in picture `key` ("a+b": art b laid over art a) at a
// size in device pixels; none when a layer's art is missing.
std::optional<PictureStore::Key> builtInArtKey(const std::string& key, QSize device, qreal dpr);

}  // namespace zv::qt
