// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real Qt window's cost of bringing one reel-animation frame on screen,
// offscreen, at scale 1 and scale 2: the five strips move and the frame is
// painted, as the animation does before each of its pauses.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "game/valdoran.h"
#include "platform/qt/qtplatform.h"
#include "platform/qt/qtwindows.h"
#include "sim/qtwindow.h"

namespace {

struct Window : zv::sim::QtWindow {
  Window() { start(); }
};

void BM_AnimationFrame(benchmark::State& state) {
  Window w;
  // The offscreen screen is 800 x 600: presenting 400 x 300 doubles the scale.
  if (state.range(0) == 2) w.program.display.SetScreenResolution(400, 300);
  QApplication::processEvents();
  zv::Control* strips[5];
  for (int r = 0; r < 5; ++r) strips[r] = &w.win.form().control("reel" + std::to_string(r + 1));
  int32_t y = -32400;
  for (auto _ : state) {
    y += 600;
    if (y > -1500) y = -32400;
    strips[0]->setTop(y + 600);
    for (int r = 1; r < 5; ++r) strips[r]->setTop(y);
    w.loop.sleep(0);  // paints the frame, then pauses for no time
  }
  state.counters["scale"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_AnimationFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication app(argc, argv);
  zv::qt::registerBundledFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
