// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/art/picturecache.h"

#include "platform/posix/homes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QSaveFile>
#include <QtGlobal>
#include <cerrno>
#include <cstring>
#include <utility>

namespace zv::qt {

namespace {

constexpr char kMagic[8] = {'Z', 'V', 'P', 'I', 'C', 'T', '\r', '\n'};
constexpr char kSuffix[] = ".pict";

// What stands before a picture's pixels in its file.
struct Header {
  char magic[8];
  quint64 keyA, keyB;
  quint32 width, height;
  double dpr;
  quint64 bytes;     // of pixels, ARGB32 premultiplied, rows without padding
  quint64 checksum;  // of those bytes
};
static_assert(sizeof(Header) == 56);

quint64 rotl(quint64 v, int n) { return (v << n) | (v >> (64 - n)); }

quint64 mix(quint64 h) {
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDULL;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ULL;
  return h ^ (h >> 33);
}

}  // namespace

quint64 PictureStore::checksum(const void* data, size_t bytes, quint64 seed) {
  constexpr quint64 kPrime = 0x9FB21C651E98DF25ULL;
  const auto* p = static_cast<const unsigned char*>(data);
  // Four lanes, so that the multiplications overlap.
  quint64 lane[4] = {seed ^ 0x9E3779B97F4A7C15ULL, seed + 1, seed ^ 0xC2B2AE3D27D4EB4FULL,
                     seed - 1};
  size_t i = 0;
  for (; i + 32 <= bytes; i += 32)
    for (int k = 0; k < 4; ++k) {
      quint64 w;
      std::memcpy(&w, p + i + 8 * k, 8);
      lane[k] = rotl(lane[k] ^ (w * kPrime), 31) * kPrime;
    }
  quint64 h = mix(bytes) ^ rotl(lane[0], 1) ^ rotl(lane[1], 7) ^ rotl(lane[2], 12) ^
              rotl(lane[3], 18);
  for (; i < bytes; i += 8) {
    quint64 w = 0;
    std::memcpy(&w, p + i, std::min<size_t>(8, bytes - i));
    h = rotl(h ^ (w * kPrime), 31) * kPrime;
  }
  return mix(h);
}

QString PictureStore::Key::fileName() const {
  return QStringLiteral("%1%2").arg(a, 16, 16, QLatin1Char('0')).arg(b, 16, 16, QLatin1Char('0')) +
         QLatin1String(kSuffix);
}

PictureStore::Key PictureStore::keyOf(const std::vector<QByteArray>& layers, QSize device,
                                      qreal dpr) {
  // What decides the pixels: the drawing code, the toolkit that renders
  // the art, the art itself, the size and the ratio.
  QByteArray what = QByteArray::number(kDrawingVersion) + '|' + qVersion() + '|' +
                    QByteArray::number(device.width()) + 'x' + QByteArray::number(device.height()) +
                    '@' + QByteArray::number(dpr, 'g', 17) + '|' +
                    QByteArray::number(static_cast<qulonglong>(layers.size()));
  for (const QByteArray& layer : layers)
    what += '|' + QByteArray::number(static_cast<qulonglong>(layer.size())) + ':' +
            QByteArray::number(checksum(layer.constData(), layer.size(), 1), 16) + ':' +
            QByteArray::number(checksum(layer.constData(), layer.size(), 2), 16);
  return {checksum(what.constData(), what.size(), 3), checksum(what.constData(), what.size(), 4)};
}

QString PictureStore::userFolder() {
  const auto base = posix::userFolder(posix::UserFolder::Cache);
  if (!base) return {};
  return QString::fromStdString(*base) + QStringLiteral("/zuruv-valdoran");
}

PictureStore::PictureStore(QString folder, qint64 capBytes)
    : folder_(std::move(folder)), cap_(capBytes) {
  // A game ended while it wrote a picture leaves the file it was writing
  // beside its place; those no longer being written go, beside the game.
  enqueue([this] { removeUnfinished(); });
}

void PictureStore::removeUnfinished() {
  const QDateTime before = QDateTime::currentDateTime().addSecs(-kUnfinishedAfterSeconds);
  QDir dir(folder_);
  for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*") + QLatin1String(kSuffix) +
                                               QStringLiteral(".*")},
                                              QDir::Files | QDir::Hidden | QDir::System))
    if (f.lastModified() < before) QFile::remove(f.absoluteFilePath());
}

PictureStore::~PictureStore() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (writer_.joinable()) writer_.join();
}

QImage PictureStore::load(const Key& key, QSize device, qreal dpr) {
  QImage image;
  // Anyone who can write the cache folder can put anything there: the file
  // is opened so that it cannot block (a FIFO waits for a writer, a device
  // may do anything), and only a regular file is read.
  const QByteArray path = QFile::encodeName(folder_ + QLatin1Char('/') + key.fileName());
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd >= 0) {
    image = readPicture(fd, key, device, dpr);
    ::close(fd);
  }
  if (image.isNull())
    ++misses_;
  else
    ++hits_;
  return image;
}

QImage PictureStore::readPicture(int fd, const Key& key, QSize device, qreal dpr) {
  if (device.isEmpty() || device.width() > kMaxSide || device.height() > kMaxSide) return {};
  const qint64 bytes = qint64(device.width()) * device.height() * 4;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != qint64(sizeof(Header)) + bytes)
    return {};
  const auto readAll = [fd](void* to, size_t n, off_t at) {
    auto* p = static_cast<char*>(to);
    while (n > 0) {
      const ssize_t got = ::pread(fd, p, n, at);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;
      p += got;
      n -= size_t(got);
      at += got;
    }
    return true;
  };
  Header h{};
  if (!readAll(&h, sizeof h, 0) || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 ||
      h.keyA != key.a || h.keyB != key.b || h.width != quint32(device.width()) ||
      h.height != quint32(device.height()) || h.dpr != dpr || h.bytes != quint64(bytes))
    return {};
  QImage image(device, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull() || image.sizeInBytes() != bytes ||
      !readAll(image.bits(), size_t(bytes), off_t(sizeof h)) ||
      checksum(image.constBits(), size_t(bytes), h.keyA) != h.checksum)
    return {};
  image.setDevicePixelRatio(dpr);
  return image;
}

void PictureStore::save(const Key& key, const QImage& image) {
  if (image.isNull()) return;
  enqueue([this, key, image] { write(key, image); });
}

void PictureStore::flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void PictureStore::enqueue(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!writer_.joinable()) writer_ = std::thread(&PictureStore::run, this);
  }
  wake_.notify_one();
}

void PictureStore::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, and nothing left to write
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    lock.unlock();
    job();
    lock.lock();
    if (jobs_.empty() && written_) {
      written_ = false;
      lock.unlock();
      trim();
      lock.lock();
    }
    busy_ = false;
    idle_.notify_all();
  }
}

void PictureStore::write(const Key& key, const QImage& picture) {
  if (unusable_) return;
  // An opaque picture, which the drawing keeps as 0xffRRGGBB, holds the very
  // bytes of its premultiplied form: written as it is, without a copy.
  const bool asItIs = picture.format() == QImage::Format_ARGB32_Premultiplied ||
                      picture.format() == QImage::Format_RGB32;
  const QImage image =
      asItIs ? picture : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const qint64 bytes = qint64(image.width()) * image.height() * 4;
  if (image.isNull() || image.sizeInBytes() != bytes) return;
  if (!QDir().mkpath(folder_)) {
    unusable_ = true;
    return;
  }
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.keyA = key.a;
  h.keyB = key.b;
  h.width = quint32(image.width());
  h.height = quint32(image.height());
  h.dpr = image.devicePixelRatio();
  h.bytes = quint64(bytes);
  h.checksum = checksum(image.constBits(), bytes, key.a);
  // Written beside its place and renamed over it: a reader finds the old
  // file or the new one, never half of one.
  QSaveFile f(folder_ + QLatin1Char('/') + key.fileName());
  if (!f.open(QIODevice::WriteOnly)) {
    unusable_ = true;  // a folder that cannot be written to stays so for this run
    return;
  }
  if (f.write(reinterpret_cast<const char*>(&h), sizeof h) != qint64(sizeof h) ||
      f.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes) {
    f.cancelWriting();
    return;
  }
  if (f.commit()) written_ = true;
}

std::optional<PictureStore::Key> builtInArtKey(const std::string& key, QSize device, qreal dpr) {
  std::vector<QByteArray> layers;
  for (const QString& part : QString::fromStdString(key).split(QLatin1Char('+'))) {
    // The art as the program carries it (compressed or not): it changes
    // exactly when the art does.
    const QResource art(QStringLiteral(":/art/") + part + QStringLiteral(".svg"));
    if (!art.isValid() || !art.data()) return std::nullopt;
    layers.push_back(QByteArray::number(int(art.compressionAlgorithm())) +
                     QByteArray(reinterpret_cast<const char*>(art.data()), art.size()));
  }
  return PictureStore::keyOf(layers, device, dpr);
}

void PictureStore::trim() {
  QDir dir(folder_);
  // Newest first.
  const QFileInfoList files = dir.entryInfoList({QStringLiteral("*") + QLatin1String(kSuffix)},
                                                QDir::Files, QDir::Time);
  qint64 total = 0;
  for (const QFileInfo& f : files) {
    total += f.size();
    if (total > cap_) QFile::remove(f.absoluteFilePath());
  }
}

}  // namespace zv::qt
