// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the widgets of a game window need of the windows they are in: the
// renderer they ask for pictures, and the scale their window is drawn at.
#include <QColor>
#include <QString>
#include <string>

#include "platform/controls.h"

class QWidget;

namespace zv::qt {

class ArtCache;

class WidgetHost {
 public:
  virtual ArtCache& art() = 0;
  // The scale a widget is drawn at: its window's.
  virtual double scaleOf(const QWidget* w) const = 0;

 protected:
  ~WidgetHost() = default;
};

// A colour of the game's (0x00BBGGRR) as Qt takes it.
inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline QColor colourOf(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace zv::qt
