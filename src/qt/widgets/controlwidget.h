// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widget of a control the game draws itself: labels, picture buttons,
// buttons, option buttons, picture boxes and images, frames, panels and
// drawings. It paints the control as the model has it, asking the renderer
// for its pictures, and hands clicks and the focus back to the model.
#include <QWidget>
#include <string>

#include "platform/controls.h"
#include "qt/widgets/widgethost.h"

class QPainter;

namespace zv::qt {

class ControlWidget : public QWidget {
 public:
  ControlWidget(WidgetHost& host, Control& c, QWidget* parent);

  static bool pressable(const Control& c);

  Control& control() { return c_; }
  // A new picture in the model needs painting only where it shows and
  // differs from the one on screen: a hidden control's picture stays in the
  // model until the control shows, and is composed when it is first painted.
  bool pictureNeedsPaint() const { return isVisible() && c_.picture().key != shownPicture_; }
  bool syncingFocus = false;
  bool gone = false;  // the model is going away: nothing of it may be read

  void autoSize();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  // The focus, plain to see on any picture: a white ring between two black
  // ones along the edges, drawn crisp.
  void drawFocusRing(QPainter& p, const QRect& r);
  void drawShapes(QPainter& p);

  WidgetHost& host_;
  Control& c_;
  bool pressed_ = false;
  std::string shownPicture_;  // the picture of the last paint
};

}  // namespace zv::qt
