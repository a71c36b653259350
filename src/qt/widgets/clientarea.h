// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game window's client area: its background picture, then the line
// shapes beneath the child widgets.
#include <QWidget>
#include <functional>

#include "platform/controls.h"
#include "qt/widgets/widgethost.h"

namespace zv::qt {

class ClientArea : public QWidget {
 public:
  ClientArea(WidgetHost& host, Form& form, QWidget* parent);
  // Called once, at the end of the first paint.
  std::function<void()> firstPaint;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  WidgetHost& host_;
  Form& form_;
};

}  // namespace zv::qt
