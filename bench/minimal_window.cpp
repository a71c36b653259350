// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: the least a Qt Widgets program
// does to bring a window on screen, a main window with one label. Once its
// first frame is painted it prints the moment and its peak memory, as the
// game does under ZV_EXIT_AFTER_FIRST_FRAME, and ends.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPaintEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class Label : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QLabel::paintEvent(e);
    // Stamped once the whole frame is painted, as the game stamps its own.
    QTimer::singleShot(0, this, [] {
      timespec ts{};
      clock_gettime(CLOCK_REALTIME, &ts);
      std::printf("first-frame-ns %lld\n",
                  static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
      if (QFile status(QStringLiteral("/proc/self/status")); status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
          if (line.startsWith("VmHWM:")) std::printf("%s\n", line.constData());
      std::fflush(stdout);
      std::_Exit(0);
    });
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
