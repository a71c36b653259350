// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology is told of the controls the game draws itself:
// each one's role, name, description, value and state, the press it offers,
// and, once a control has rested a moment after it changed, that what it
// reads changed.
#include <QElapsedTimer>
#include <QHash>
#include <QTimer>
#include <functional>

class QWidget;

namespace zv::qt {

// From now on the game's own widgets (ControlWidget) tell assistive
// technology what they are.
void installControlAccessibility();

// What a control reads changed; assistive technology is told once it has
// rested a moment, so that a run of changes (a win counted up) is one.
class Announcements {
 public:
  static constexpr int kRestMs = 250;
  // `alive` tells whether a widget still stands in one of the game's windows.
  explicit Announcements(std::function<bool(const QWidget*)> alive);
  void announce(QWidget* w);
  // Widgets waiting to be announced.
  int pending() const { return static_cast<int>(announced_.size()); }
  // Forgets every widget waiting (a window went).
  void clear() { announced_.clear(); }

 private:
  void send();
  std::function<bool(const QWidget*)> alive_;
  QHash<QWidget*, qint64> announced_;  // and when each last changed
  QElapsedTimer clock_;
  QTimer timer_;
};

}  // namespace zv::qt
