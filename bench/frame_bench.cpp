// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real Qt window's cost of bringing one reel-animation frame on screen
// at scales 1, 2, 2.7 and 3.6 (a 4K screen), beside the least a reel frame
// can cost, in turns in the same run: the "least reel frame" is a window of
// the game's size with five opaque widgets where the reel windows stand,
// each blitting a picture of its size kept from the reels at rest, brought
// on screen as one update of the window. Offscreen by default; under an X
// server (QT_QPA_PLATFORM=xcb, a screen large enough for the scale) both are
// put to that server.
//   reel_us:  one frame of the game: the five strips move and the frame is
//             painted, as the animation does before each of its pauses
//   least_us: one least reel frame
//   ratio:    reel_us / least_us (the aim: 2 at most)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "game/valdoran.h"
#include "qt/qtplatform.h"
#include "qt/qtwindows.h"
#include "sim/qtwindow.h"

namespace {

struct Window : zv::sim::QtWindow {
  Window() { start(); }
};

// An opaque widget that blits its kept picture.
class Blit : public QWidget {
 public:
  Blit(QPixmap picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
  }

 private:
  QPixmap picture_;
};

// Brings what is pending of a window on screen now, in one paint.
void paintNow(QWidget* window) {
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(window, &request);
}

double microsecondsOf(const std::function<void()>& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

void BM_ReelFrame(benchmark::State& state) {
  const double scale = state.range(0) / 10.0;
  Window w;
  w.windows.setScale(scale);
  QWidget* main = w.windows.windowFor(w.win.form());
  // Everything at this size drawn and at rest, as before a spin.
  for (int i = 0; i < 3; ++i) {
    main->grab();
    QApplication::processEvents();
  }
  zv::Control* strips[5];
  for (int r = 0; r < 5; ++r) strips[r] = &w.win.form().control("reel" + std::to_string(r + 1));

  QWidget least;
  least.setAttribute(Qt::WA_OpaquePaintEvent);
  least.setFixedSize(main->size());
  std::vector<Blit*> blits;
  for (int r = 1; r <= 5; ++r) {
    QWidget* box = w.widget("Picture" + std::to_string(r));
    auto* b = new Blit(box->grab(), &least);
    b->setGeometry(QRect(box->mapTo(main, QPoint(0, 0)), box->size()));
    blits.push_back(b);
  }
  least.show();
  QApplication::processEvents();

  int32_t y = -32400;
  double reel = 0, leastTotal = 0;
  for (auto _ : state) {
    const double r = microsecondsOf([&] {
      y += 600;
      if (y > -1500) y = -32400;
      strips[0]->setTop(y + 600);
      for (int k = 1; k < 5; ++k) strips[k]->setTop(y);
      w.loop.sleep(0);  // paints the frame, then pauses for no time
    });
    const double l = microsecondsOf([&] {
      for (Blit* b : blits) b->update();
      paintNow(&least);
    });
    reel += r;
    leastTotal += l;
    state.SetIterationTime(r / 1e6);
  }
  const double n = std::max<double>(1, static_cast<double>(state.iterations()));
  state.counters["scale"] = scale;
  state.counters["reel_us"] = reel / n;
  state.counters["least_us"] = leastTotal / n;
  state.counters["ratio"] = leastTotal > 0 ? reel / leastTotal : 0;
}
BENCHMARK(BM_ReelFrame)
    ->Arg(10)
    ->Arg(20)
    ->Arg(27)
    ->Arg(36)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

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
