// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <utility>
#include <vector>

#include "qt/widgets/controlwidget.h"

namespace zv::qt {

namespace {


// A plain Button or PictureButton without onClick reads as a graphic, since pressing it does
// nothing. A PictureBox is a grouping once any control of its form names it as container. A
// Drawing with an accessible name is a chart.
QAccessible::Role roleOf(const Control& c) {
  switch (c.kind()) {
    case ControlKind::PictureButton:
    case ControlKind::Button:
      return c.onClick ? QAccessible::Button : QAccessible::Graphic;
    case ControlKind::OptionButton:
      return QAccessible::RadioButton;
    case ControlKind::Label:
    case ControlKind::Panel:
      return QAccessible::StaticText;
    case ControlKind::Frame:
      return QAccessible::Grouping;
    case ControlKind::PictureBox:
      // This scans every control of the form on each role query.
      for (const auto& other : c.form().controls())
        if (other->container() == &c) return QAccessible::Grouping;
      return QAccessible::Graphic;
    case ControlKind::Drawing:
      return c.accessibleName().empty() ? QAccessible::Graphic : QAccessible::Chart;
    case ControlKind::Image:
    case ControlKind::TextBox:
    case ControlKind::LineShape:
    // These kinds fall through to Graphic.
    case ControlKind::ListBox:
      break;
  }
  return QAccessible::Graphic;
}

// Each override reads the control only while the widget is not marked gone; otherwise it answers
// NoRole, empty text or the base state.
class ControlAccessible : public QAccessibleWidget {
 public:
  explicit ControlAccessible(ControlWidget* w) : QAccessibleWidget(w), w_(w) {}

  QAccessible::Role role() const override {
    return w_->gone ? QAccessible::NoRole : roleOf(w_->control());
  }
  QString text(QAccessible::Text t) const override {
    if (w_->gone) return {};
    const Control& c = w_->control();
    switch (t) {
      case QAccessible::Name:
        // Announcements sends NameChanged when a value changes, so the spoken name is what carries
        // the new value.
        return qs(c.spokenName());
      case QAccessible::Description:
        return qs(c.accessibleDescription());
      case QAccessible::Value:
        return qs(c.spokenValue());
      default:
        return QAccessibleWidget::text(t);
    }
  }
  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    if (!w_->gone && w_->control().kind() == ControlKind::OptionButton) {
      st.checkable = true;
      // An option button's checked state follows its value.
      st.checked = w_->control().value();
    }
    return st;
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    // The press is put first in the list, ahead of the base actions.
    if (!w_->gone && ControlWidget::pressable(w_->control())) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& action) override {
    if (action == pressAction()) {
      // As a click, once the request has had its answer: a spin takes
      // seconds, and the gate decides whether the game takes it then.
      QPointer<QWidget> w(w_);
      // The QPointer turns null if the widget is deleted before the timer fires. gone and
      // pressable are checked again because either may have changed in the meantime.
      QTimer::singleShot(0, w_, [w] {
        auto* cw = dynamic_cast<ControlWidget*>(w.data());
        if (cw && !cw->gone && ControlWidget::pressable(cw->control())) cw->control().userClick();
      });
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  ControlWidget* w_;
};

// Returning null for any other object leaves it to the other factories or to Qt's own interfaces.
QAccessibleInterface* controlAccessibleFactory(const QString&, QObject* object) {
  if (auto* w = dynamic_cast<ControlWidget*>(object)) return new ControlAccessible(w);
  return nullptr;
}

}  // namespace

void installControlAccessibility() {
  // A function-local static runs its initializer once, so repeated calls install the factory only
  // once.
  static const bool installed = [] {
    QAccessible::installFactory(controlAccessibleFactory);
    return true;
  }();
  (void)installed;
}

Announcements::Announcements(std::function<bool(const QWidget*)> alive)
    : alive_(std::move(alive)) {
  clock_.start();
  timer_.setSingleShot(true);
  // Ticking at a quarter of the rest (62 ms) tells a widget between 250 and about 312 ms after its
  // last change.
  timer_.setInterval(kRestMs / 4);
  QObject::connect(&timer_, &QTimer::timeout, [this] { send(); });
}

void Announcements::announce(QWidget* w) {
  if (!w) return;
  // Announcing again moves the timestamp forward, so a widget changed every 100 ms waits until it
  // stops.
  announced_[w] = clock_.elapsed();
  // An active timer is left alone so that new announcements do not put off the next check.
  if (!timer_.isActive()) timer_.start();
}

void Announcements::send() {
  // What has rested a moment is told; what still changes waits.
  const qint64 now = clock_.elapsed();
  std::vector<QWidget*> widgets;
  for (auto it = announced_.begin(); it != announced_.end();) {
    // For example, a widget changed at 1000 ms waits at a tick at 1187 ms (187 < 250) and is told
    // at the first tick at or after 1250 ms.
    if (now - it.value() >= kRestMs) {
      widgets.push_back(it.key());
      it = announced_.erase(it);
    } else {
      ++it;
    }
  }
  // The timer runs again only while some widget is still waiting.
  if (!announced_.isEmpty()) timer_.start();
  for (QWidget* w : widgets) {
    // alive_ is asked before the dynamic_cast, which would be undefined on a pointer to a deleted
    // widget.
    if (!alive_(w)) continue;
    auto* cw = dynamic_cast<ControlWidget*>(w);
    if (!cw || cw->gone) continue;
    // What a control reads changed: its name carries the new value.
    QAccessibleEvent name(w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    // Option buttons also get a state change that marks them checked.
    if (cw->control().kind() == ControlKind::OptionButton) {
      QAccessible::State checked;
      checked.checked = true;
      QAccessibleStateChangeEvent state(w, checked);
      QAccessible::updateAccessibility(&state);
    }
  }
}

}  // namespace zv::qt
