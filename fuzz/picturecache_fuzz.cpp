// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A kept picture's file, from any bytes at all, as anyone who can write the
// cache folder can plant one: read as the game reads it, it is never
// trusted unless every point of its header and its checksum match what is
// looked for, and never allocates more than the picture looked for.
//
// Input: the file. What is looked for is taken from the input's own header
// where it has one (so that a matching header is reached), its size kept
// small; and again with another key, which must find nothing.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "qt/art/picturecache.h"

namespace {

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "picturecache_fuzz: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using zv::qt::PictureStore;
  static const int fd = ::memfd_create("picture", MFD_CLOEXEC);
  if (fd < 0) return 0;
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
    return 0;
  PictureStore::Key key{0x1234, 0x5678};
  uint32_t w = 4, h = 4;
  double dpr = 1.0;
  if (size >= 56) {
    std::memcpy(&key.a, data + 8, 8);
    std::memcpy(&key.b, data + 16, 8);
    std::memcpy(&w, data + 24, 4);
    std::memcpy(&h, data + 28, 4);
    std::memcpy(&dpr, data + 32, 8);
    // A size the file could hold, so that its length often matches.
    w = w % 64 + 1;
    h = static_cast<uint32_t>(std::max<size_t>(1, std::min<size_t>((size - 56) / (4 * w), 64)));
  }
  const QSize device{int(w), int(h)};
  const QImage image = PictureStore::readPicture(fd, key, device, dpr);
  if (!image.isNull()) {
    // Trusted only as the picture looked for, whole.
    check(image.size() == device, "a picture of another size");
    check(image.format() == QImage::Format_ARGB32_Premultiplied, "a picture of another format");
    check(size == 56 + size_t(w) * h * 4, "a picture from a file of another length");
    check(std::memcmp(data, "ZVPICT\r\n", 8) == 0, "a picture without the magic");
    check(std::memcmp(image.constBits(), data + 56, size - 56) == 0, "pixels not as kept");
  }
  // The same file with the checksum its pixels have: read exactly when the
  // header says what is looked for.
  if (size >= 56) {
    std::string fixed(reinterpret_cast<const char*>(data), size);
    const quint64 sum = PictureStore::checksum(fixed.data() + 56, size - 56, key.a);
    std::memcpy(fixed.data() + 48, &sum, 8);
    quint64 bytes = 0;
    std::memcpy(&bytes, fixed.data() + 40, 8);
    if (::ftruncate(fd, 0) == 0 &&
        ::pwrite(fd, fixed.data(), size, 0) == static_cast<ssize_t>(size)) {
      const QImage again = PictureStore::readPicture(fd, key, device, dpr);
      uint32_t fw = 0, fh = 0;
      std::memcpy(&fw, fixed.data() + 24, 4);
      std::memcpy(&fh, fixed.data() + 28, 4);
      const bool matches = std::memcmp(fixed.data(), "ZVPICT\r\n", 8) == 0 && fw == w &&
                           fh == h && size == 56 + size_t(w) * h * 4 && bytes == size - 56 &&
                           dpr == dpr;  // a ratio that is no number matches none
      check(again.isNull() != matches, "a whole picture not read, or a broken one read");
      if (!again.isNull())
        check(std::memcmp(again.constBits(), fixed.data() + 56, size - 56) == 0,
              "pixels not as kept");
    }
  }
  PictureStore::Key other = key;
  other.b ^= 1;
  check(PictureStore::readPicture(fd, other, device, dpr).isNull(), "a picture under another key");
  return 0;
}
