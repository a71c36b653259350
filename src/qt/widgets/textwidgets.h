// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls that are Qt's own widgets: the text box and the list box,
// kept in step with the model both ways. They tell assistive technology
// their names themselves.
#include <QLineEdit>
#include <QListWidget>

#include "platform/controls.h"

namespace zv::qt {

class TextBoxWidget : public QLineEdit {
 public:
  TextBoxWidget(Control& c, QWidget* parent);
  Control& control() { return c_; }
  bool gone = false;  // the model is going away

 protected:
  void focusInEvent(QFocusEvent* e) override;

 private:
  Control& c_;
};

// A list box: the model's lines, its selection kept in step both ways.
class ListWidget : public QListWidget {
 public:
  ListWidget(Control& c, QWidget* parent);
  Control& control() { return c_; }
  bool gone = false;  // the model is going away
  // Shows the model's lines and choice.
  void sync();

 protected:
  void focusInEvent(QFocusEvent* e) override;

 private:
  bool itemsDiffer() const;
  Control& c_;
  bool syncing_ = false;
};

}  // namespace zv::qt
