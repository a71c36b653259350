// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the idle benchmark while lines flash: the least a Qt
// Widgets program does to repaint part of a window on a timer, a window of
// the game's size in which a box of a reel cell's size changes colour on
// every tick of a 50 ms timer, the interval of the game's animations.
// Usage: zv_bare_repaint [SCALE]
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <cstdlib>

namespace {

class Box : public QWidget {
 public:
  using QWidget::QWidget;
  bool lit = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), lit ? QColor(255, 220, 0) : QColor(180, 0, 0));
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const double scale = argc > 1 ? std::atof(argv[1]) : 1.0;
  auto px = [scale](int pixels) { return static_cast<int>(std::lround(pixels * scale)); };
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare repaint"));
  window.setFixedSize(px(643), px(441));
  auto* box = new Box(&window);
  box->setGeometry(px(53), px(53), px(100), px(100));
  QTimer tick;
  tick.setInterval(50);
  QObject::connect(&tick, &QTimer::timeout, [box] {
    box->lit = !box->lit;
    box->update();
  });
  tick.start();
  window.show();
  return app.exec();
}
