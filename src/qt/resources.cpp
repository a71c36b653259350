// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/resources.h"

#include <QDir>
#include <QFontDatabase>
#include <QResource>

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

}  // namespace zv::qt
