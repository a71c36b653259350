// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window filling the screen: the game drawn at the largest scale
// at which its 800 x 600 layout fits the screen, centred, the rest of the
// screen in the cabinet's dark wood.
#include <QColor>
#include <QMargins>
#include <QSize>
#include <QWidget>
#include <functional>
#include <vector>

namespace zv::qt {

// The screen the game's layout is made for.
inline constexpr QSize kLayoutScreen(800, 600);

// The colour around the game on a screen it does not fill: the cabinet's
// wood where the window's picture is darkest, at its foot.
inline const QColor kCabinetColour(0x2a, 0x16, 0x06);

// The scale of the game on a full screen this large: the layout's screen
// fitted to it, lowered only so far as a secondary window the game has
// opened (windowsAt, at a scale) would not fit on it with its frame.
double fullScreenScale(QSize screen, QMargins frame,
                       const std::function<std::vector<QSize>(double)>& windowsAt);

// What stands around the game's own area in full screen: the cabinet's
// colour, with that area in its middle, on whole pixels.
class Backdrop : public QWidget {
 public:
  Backdrop(QWidget* middle, QWidget* parent);
  // The game's area is centred again (it changed its size).
  void centre();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  QWidget* middle_;
};

}  // namespace zv::qt
