// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/fullscreen.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRect>

#include "qt/desktop.h"

namespace zv::qt {

double fullScreenScale(QSize screen, QMargins frame,
                       const std::function<std::vector<QSize>(double)>& windowsAt) {
  return fittingScale(kLayoutScreen, QRect(QPoint(0, 0), screen), frame, windowsAt);
}

Backdrop::Backdrop(QWidget* middle, QWidget* parent) : QWidget(parent), middle_(middle) {
  setAutoFillBackground(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
  middle_->setParent(this);
  middle_->show();
}

void Backdrop::centre() {
  const QSize s = middle_->size();
  // Whole pixels: the game's pictures start on a device pixel as they do
  // in a window of its own.
  middle_->move((width() - s.width()) / 2, (height() - s.height()) / 2);
}

void Backdrop::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.fillRect(e->rect(), kCabinetColour);
}

void Backdrop::resizeEvent(QResizeEvent*) { centre(); }

}  // namespace zv::qt
