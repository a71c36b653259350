// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: the least a Qt Widgets program
// does to bring a window on screen, a main window with one label. Once its
// first frame is painted it prints the moment and its peak memory, as the
// game does under ZV_EXIT_AFTER_FIRST_FRAME, and ends.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPaintEvent>
#include <QTimer>

#include "qt/firstframe.h"

namespace {

class Label : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QLabel::paintEvent(e);
    // Stamped once the whole frame is painted, as the game stamps its own.
    QTimer::singleShot(0, this, [] { zv::qt::reportFirstFrameAndEnd(); });
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("First frame"));
  window.setCentralWidget(new Label(QStringLiteral("A window and a label")));
  window.resize(643, 441);  // the game's window
  window.show();
  return app.exec();
}
