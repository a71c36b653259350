// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/widgets/textwidgets.h"

#include <QFocusEvent>

namespace zv::qt {

TextBoxWidget::TextBoxWidget(Control& c, QWidget* parent) : QLineEdit(parent), c_(c) {
  // What the user types is the control's text in the model.
  QObject::connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!gone) c_.setCaption(text.toStdString());
  });
}

void TextBoxWidget::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (!gone && c_.form().focused() != &c_) c_.form().setFocus(&c_);
}

ListWidget::ListWidget(Control& c, QWidget* parent) : QListWidget(parent), c_(c) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  sync();
  QObject::connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    // The model takes the choice when it may take input; else the list
    // shows the model's choice again.
    if (!gone && !syncing_ && row >= 0 && row != c_.listIndex()) c_.userSelect(row);
  });
}

void ListWidget::sync() {
  syncing_ = true;
  if (count() != static_cast<int>(c_.items().size()) || itemsDiffer()) {
    clear();
    for (const std::string& item : c_.items()) addItem(QString::fromStdString(item));
  }
  if (currentRow() != c_.listIndex()) setCurrentRow(c_.listIndex());
  syncing_ = false;
}

void ListWidget::focusInEvent(QFocusEvent* e) {
  QListWidget::focusInEvent(e);
  if (!gone && c_.form().focused() != &c_) c_.form().setFocus(&c_);
}

bool ListWidget::itemsDiffer() const {
  for (int i = 0; i < count(); ++i)
    if (item(i)->text().toStdString() != c_.items()[static_cast<size_t>(i)]) return true;
  return false;
}

}  // namespace zv::qt
