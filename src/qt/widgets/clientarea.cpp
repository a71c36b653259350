// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/widgets/clientarea.h"

#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "qt/art/artcache.h"
#include "qt/art/drawing.h"

namespace zv::qt {

ClientArea::ClientArea(WidgetHost& host, Form& form, QWidget* parent)
    : QWidget(parent), host_(host), form_(form) {
  // The window itself takes the focus when the game gives it, never from
  // the Tab key, which goes from control to control.
  setFocusPolicy(Qt::ClickFocus);
}

void ClientArea::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect device = devicePixelsOf(p, rect());
  const QPixmap bg =
      host_.art().pixmap(form_.background.key, sizeOver(device, devicePixelRatioF()),
                         devicePixelRatioF());
  // Piece by piece of what is to be painted (what changed, less the
  // opaque controls over it): the whole picture drawn through a clip of
  // many pieces would cost as much as the whole window.
  for (const QRect& r : event->region()) {
    p.fillRect(r, colourOf(form_.backColour));
    if (bg.isNull()) continue;
    // A device pixel more on every side, for the pixels a fractional
    // ratio shares between two.
    const QRect piece = devicePixelsOf(p, r).adjusted(-1, -1, 1, 1) & device;
    if (piece.isEmpty()) continue;
    p.drawPixmap(p.deviceTransform().inverted().map(QPointF(piece.topLeft())), bg,
                 QRectF(piece.translated(-device.topLeft())));
  }
  p.setRenderHint(QPainter::Antialiasing);
  for (const auto& c : form_.controls()) {
    if (c->kind() != ControlKind::LineShape || !c->visible() || c->container()) continue;
    QPen pen(colourOf(c->lineColour()));
    pen.setWidthF(c->lineWidthPixels * host_.scaleOf(this));
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    const double k = host_.scaleOf(this) / 15.0;
    p.drawLine(QPointF(c->x1() * k, c->y1() * k), QPointF(c->x2() * k, c->y2() * k));
  }
  if (firstPaint) {
    auto f = std::move(firstPaint);
    firstPaint = nullptr;
    f();
  }
}

}  // namespace zv::qt
