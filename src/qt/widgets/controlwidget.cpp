// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/widgets/controlwidget.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "qt/art/artcache.h"
#include "qt/art/drawing.h"
#include "qt/art/showpicture.h"

namespace zv::qt {

namespace {


// A raised 3-D face: light on the top and left edges, shadow below and right.
void drawRaised(QPainter& p, const QRect& r, const QColor& face) {
  // The light and shadow edges are drawn on the outermost pixels of r with a one-pixel pen, over
  // the face fill, so the whole of r is covered.
  p.fillRect(r, face);
  p.setPen(Qt::white);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(QColor(64, 64, 64));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

// The attributes are set once, from the control's kind. With no system background, Qt clears
// nothing behind the widget, so any case of paintEvent that leaves pixels unpainted lets the
// client area show through.
ControlWidget::ControlWidget(WidgetHost& host, Control& c, QWidget* parent)
    : QWidget(parent), host_(host), c_(c) {
  setAttribute(Qt::WA_NoSystemBackground, true);
  // A picture box that is not see-through fills the whole of itself: what
  // lies beneath it is never painted. (A strip is opaque too; it says so
  // as it is first painted.)
  setAttribute(Qt::WA_OpaquePaintEvent, c.kind() == ControlKind::PictureBox && !c.transparent);
  // The controls a player presses take the focus from a click and from the
  // Tab key; a picture button that does nothing is a picture.
  setFocusPolicy(pressable(c) ? Qt::StrongFocus : Qt::NoFocus);
  // This depends on onClick: without a handler, mouse events go through to what lies beneath; with
  // one, the widget takes clicks like any other.
  if (c.kind() == ControlKind::Label || c.kind() == ControlKind::Image ||
      c.kind() == ControlKind::Drawing) {
    // Labels, images and drawings never take clicks from the controls beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents, !c.onClick);
  }
}

// Only the three button kinds, and only when they have a click handler. Every other kind, and a
// button without a handler, gives false, so the constructor gives it no focus.
bool ControlWidget::pressable(const Control& c) {
  return (c.kind() == ControlKind::PictureButton || c.kind() == ControlKind::Button ||
          c.kind() == ControlKind::OptionButton) &&
         c.onClick;
}

// Does nothing unless the model asks for it. The size comes from the widget's current font: a
// caption advancing 40 px gives 42 by the font's height, and an empty caption gives width 2.
void ControlWidget::autoSize() {
  if (!c_.autoSize) return;
  const QFontMetrics fm(font());
  const QString text = qs(c_.caption());
  const int w = fm.horizontalAdvance(text) + 2;
  resize(std::max(w, 1), fm.height());
}

// Returns at once while gone is set, so nothing of c_ is read while the model is going away.
void ControlWidget::paintEvent(QPaintEvent* event) {
  if (gone) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRect r = rect();
  const qreal dpr = devicePixelRatioF();
  switch (c_.kind()) {
    case ControlKind::Label: {
      if (!c_.transparent) p.fillRect(r, colourOf(c_.backColour));
      if (c_.border) {
        p.setPen(QColor(64, 64, 64));
        // Drawn one pixel short on the right and bottom, so the one-pixel outline stays inside the
        // widget.
        p.drawRect(r.adjusted(0, 0, -1, -1));
      }
      p.setPen(colourOf(c_.foreColour));
      p.setFont(font());
      int flags = Qt::AlignTop;
      flags |= c_.align == Align::Centre  ? Qt::AlignHCenter
               : c_.align == Align::Right ? Qt::AlignRight
                                          : Qt::AlignLeft;
      if (c_.wordWrap) flags |= Qt::TextWordWrap;
      p.drawText(r.adjusted(1, 0, -1, 0), flags, qs(c_.caption()));
      break;
    }
    case ControlKind::PictureButton:
    case ControlKind::Button: {
      // Recorded so that pictureNeedsPaint can tell when the model's picture differs from the one
      // last drawn.
      shownPicture_ = c_.picture().key;
      const QRect device = devicePixelsOf(p, r);
      const QPixmap face = host_.art().pixmap(shownPicture_, sizeOver(device, dpr), dpr);
      const QPoint shift = pressed_ ? QPoint(1, 1) : QPoint(0, 0);
      if (!face.isNull()) {
        // The pressed shift is one device pixel per whole unit of the ratio, never less than one:
        // a ratio of 2 moves the face 2 device pixels, and 1.25 moves it 1.
        drawAtDevicePixel(p, device.topLeft() + shift * std::max(1, qRound(dpr)), face);
      } else {
        // With no picture to draw, the button falls back to a plain raised face with its caption.
        drawRaised(p, r, QColor(212, 208, 200));
        p.setPen(isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128));
        p.setFont(font());
        p.drawText(r.translated(shift), Qt::AlignCenter | Qt::TextWordWrap, qs(c_.caption()));
      }
      if (pressed_) p.fillRect(r, QColor(0, 0, 0, 70));
      if (!isEnabled() && !face.isNull()) {
        // The disabled look: the face washed out towards grey.
        p.fillRect(r, QColor(150, 150, 150, 150));
      }
      if (hasFocus()) drawFocusRing(p, r);
      break;
    }
    case ControlKind::OptionButton: {
      p.setFont(font());
      // The circle is the font's height across, but never more than the widget's height less 2. A
      // widget 20 high with a 16 px font gives 16, starting at y 2; one 14 high gives 12.
      const int d = std::min(r.height() - 2, QFontMetrics(font()).height());
      const QRect dot(1, (r.height() - d) / 2, d, d);
      p.setPen(QColor(64, 64, 64));
      p.setBrush(Qt::white);
      p.drawEllipse(dot);
      if (c_.value()) {
        p.setBrush(QColor(0, 0, 0));
        // Inset by a quarter of d on each side, so a d of 16 gives an 8 px dot.
        p.drawEllipse(dot.adjusted(d / 4, d / 4, -d / 4, -d / 4));
      }
      p.setPen(isEnabled() ? colourOf(c_.foreColour) : QColor(128, 128, 128));
      p.drawText(r.adjusted(d + 5, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                 qs(c_.caption()));
      if (hasFocus()) drawFocusRing(p, r);
      break;
    }
    case ControlKind::Drawing: {
      if (!c_.transparent) p.fillRect(r, colourOf(c_.backColour));
      drawShapes(p);
      break;
    }
    case ControlKind::PictureBox:
    case ControlKind::Image: {
      if (c_.kind() == ControlKind::PictureBox && !c_.transparent)
        p.fillRect(r, colourOf(c_.backColour));
      shownPicture_ = c_.picture().key;
      // Only the damaged part is painted. Once paintPicture returns true, the widget is marked
      // opaque for later paints, so Qt stops painting what lies beneath it.
      if (paintPicture(host_.art(), p, shownPicture_, r, event->rect() & r, dpr, this) &&
          !testAttribute(Qt::WA_OpaquePaintEvent))
        setAttribute(Qt::WA_OpaquePaintEvent, true);
      if (c_.border) {
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
      }
      break;
    }
    case ControlKind::Frame: {
      p.setFont(font());
      // The outline's top edge runs through the middle of the caption's line. The strip filled at
      // x 6 is 6 wider than the text, which starts at 9, so the caption sits in a gap with 3 px to
      // spare on each side.
      const int h = QFontMetrics(font()).height();
      p.setPen(QColor(128, 128, 128));
      p.setBrush(Qt::NoBrush);
      p.drawRect(r.adjusted(0, h / 2, -1, -1));
      const int w = QFontMetrics(font()).horizontalAdvance(qs(c_.caption())) + 6;
      p.fillRect(QRect(6, 0, w, h), colourOf(c_.backColour));
      p.setPen(colourOf(c_.foreColour));
      p.drawText(QRect(9, 0, w, h), Qt::AlignLeft | Qt::AlignVCenter, qs(c_.caption()));
      break;
    }
    case ControlKind::Panel: {
      drawRaised(p, r, colourOf(c_.backColour));
      p.setPen(colourOf(c_.foreColour));
      p.setFont(font());
      p.drawText(r, Qt::AlignCenter, qs(c_.caption()));
      break;
    }
    // These kinds draw nothing here. Text and list boxes are Qt's own widgets, and the client area
    // draws line shapes.
    case ControlKind::TextBox:
    case ControlKind::LineShape:
    case ControlKind::ListBox:
      break;
  }
}

void ControlWidget::drawFocusRing(QPainter& p, const QRect& r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  // The ring is 4w one-pixel rectangles stepping inward, with antialiasing off. At scale 2, w is
  // 2: rectangles 0–1 are black, 2–5 white and 6–7 black.
  const int w = std::max(1, static_cast<int>(std::lround(host_.scaleOf(this))));
  for (int i = 0; i < 4 * w; ++i) {
    p.setPen(QPen(i >= w && i < 3 * w ? QColor(255, 255, 255) : QColor(0, 0, 0), 1));
    p.drawRect(r.adjusted(i, i, -1 - i, -1 - i));
  }
  p.restore();
}

void ControlWidget::drawShapes(QPainter& p) {
  const double scale = host_.scaleOf(this);
  // Points are divided by 15 and multiplied by the window's scale, so a point of (150, 300) at
  // scale 2 lands at (20, 40).
  const double k = scale / 15.0;
  auto at = [k](const std::pair<int32_t, int32_t>& pt) {
    return QPointF(pt.first * k, pt.second * k);
  };
  for (const Shape& s : c_.shapes()) {
    // Skipping shapes with no points is what lets the Dot case read points[0] unchecked.
    if (s.points.empty()) continue;
    QPen pen(colourOf(s.colour));
    pen.setWidthF(s.widthPixels * scale);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    switch (s.kind) {
      case Shape::Kind::Polyline: {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        QPolygonF line;
        for (const auto& pt : s.points) line << at(pt);
        p.drawPolyline(line);
        break;
      }
      case Shape::Kind::Frame: {
        if (s.points.size() < 2) break;
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Normalized, so that the two corners may come in either order.
        p.drawRect(QRectF(at(s.points[0]), at(s.points[1])).normalized());
        break;
      }
      case Shape::Kind::Dot: {
        const double d = s.widthPixels * scale;
        p.setPen(Qt::NoPen);
        p.setBrush(colourOf(s.colour));
        p.drawEllipse(at(s.points[0]), d / 2, d / 2);
        break;
      }
    }
  }
}

// Only a left press on a button kind does anything. It repaints at once rather than through
// update, so the pressed face is drawn before the handler returns. Other kinds act only on
// release.
void ControlWidget::mousePressEvent(QMouseEvent* e) {
  if (gone || e->button() != Qt::LeftButton) return;
  if (c_.kind() == ControlKind::PictureButton || c_.kind() == ControlKind::Button) {
    pressed_ = true;
    repaint();
  }
}

void ControlWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (gone || e->button() != Qt::LeftButton) return;
  // A button clicks only when the press began on it and the release ends inside it. Any other kind
  // clicks on any left release inside it, whether or not a press was seen.
  const bool wasPressed = pressed_;
  pressed_ = false;
  const bool inside = rect().contains(e->position().toPoint());
  if (c_.kind() == ControlKind::PictureButton || c_.kind() == ControlKind::Button) {
    repaint();
    if (!wasPressed || !inside) return;
  } else if (!inside) {
    return;
  }
  // The click may run a whole spin; this widget stays alive for it.
  c_.userClick();
}

void ControlWidget::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  if (gone) return;
  // The model is told only when it has another control focused. syncingFocus keeps a focus event
  // that arrives during the setFocus call from calling it again.
  if (!syncingFocus && c_.form().focused() != &c_) {
    syncingFocus = true;
    c_.form().setFocus(&c_);
    syncingFocus = false;
  }
  // Repainting draws the focus ring, or removes it on focus out.
  update();
}

void ControlWidget::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  update();
}

}  // namespace zv::qt
