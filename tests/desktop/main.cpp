// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop tests run in one QApplication, offscreen unless told
// otherwise, with private folders and a dummy audio device; the scale and
// font settings of the desktop come from the environment the test runs in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "qt/qtwindows.h"

int main(int argc, char** argv) {
  QTemporaryDir config, data, cache;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
  qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
  qputenv("SDL_AUDIODRIVER", "dummy");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zv::qt::registerBundledFonts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
