// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/stacking.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace zv::qt {

namespace {

bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

xcb_connection_t* x11Connection() {
  if (!onX11()) return nullptr;
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The window named by a window's property of type WINDOW; 0 when none.
xcb_window_t windowProperty(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(c, 0, w, property, XCB_ATOM_WINDOW, 0, 1);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(c, cookie, nullptr), &std::free);
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return 0;
  return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// Adds states to an unmapped window's _NET_WM_STATE, which the window
// manager reads as the window is mapped; Qt adds its own to what is there.
void addNetWmStates(QWidget* window, std::initializer_list<const char*> names) {
  xcb_connection_t* c = x11Connection();
  if (!c) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  std::vector<xcb_atom_t> atoms;
  for (const char* name : names)
    if (const xcb_atom_t a = atom(c, name); a != XCB_ATOM_NONE) atoms.push_back(a);
  const xcb_atom_t netWmState = atom(c, "_NET_WM_STATE");
  if (atoms.empty() || netWmState == XCB_ATOM_NONE) return;
  xcb_change_property(c, XCB_PROP_MODE_APPEND, id, netWmState, XCB_ATOM_ATOM, 32,
                      static_cast<uint32_t>(atoms.size()), atoms.data());
  xcb_flush(c);
}

std::vector<QPointer<QWidget>>& gameWindows() {
  static std::vector<QPointer<QWidget>> windows;
  return windows;
}

}  // namespace

bool windowManagerPlaces() {
  const QString platform = QGuiApplication::platformName();
  if (platform.startsWith(QLatin1String("wayland"))) return true;
  xcb_connection_t* c = x11Connection();
  if (!c) return false;  // offscreen, or a platform that says nothing of one
  // An EWMH window manager names a window of its own on the root window,
  // and that window names itself: a name left behind by one that has ended
  // names no window, or not itself.
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
  if (!screen || check == XCB_ATOM_NONE) return false;
  const xcb_window_t wm = windowProperty(c, screen->root, check);
  return wm != 0 && windowProperty(c, wm, check) == wm;
}

QPoint centredOver(const QRect& over, QSize size, const QRect& space) {
  QPoint at(over.left() + (over.width() - size.width()) / 2,
            over.top() + (over.height() - size.height()) / 2);
  if (space.isEmpty()) return at;
  at.setX(std::clamp(at.x(), space.left(), std::max(space.left(), space.right() + 1 - size.width())));
  at.setY(std::clamp(at.y(), space.top(), std::max(space.top(), space.bottom() + 1 - size.height())));
  return at;
}

void addGameWindow(QWidget* window) {
  auto& all = gameWindows();
  all.erase(std::remove(all.begin(), all.end(), nullptr), all.end());
  if (std::find(all.begin(), all.end(), window) == all.end()) all.emplace_back(window);
}

QWidget* windowOnTop() {
  auto& all = gameWindows();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (QWidget* w = *it; w && w->isVisible() && w->isEnabled()) return w;
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (QWidget* w = *it; w && w->isVisible()) return w;
  return nullptr;
}

void makeSecondary(QWidget* window, QWidget* owner, bool holds) {
  if (!window || !owner || window == owner) return;
  window->winId();
  owner->winId();
  if (window->windowHandle() && owner->windowHandle())
    window->windowHandle()->setTransientParent(owner->windowHandle());
  // The transient relation keeps it above its owner on every desktop; a
  // taskbar that lists dialogs all the same is told to leave it off, and a
  // window that holds its owner is modal to it, so that the window manager
  // hands it the focus when its owner is clicked.
  if (holds)
    addNetWmStates(window, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
                            "_NET_WM_STATE_MODAL"});
  else
    addNetWmStates(window, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
}

namespace {

// The window that holds `held` disabled: the last opened on screen that
// takes input and stands over it.
QWidget* holderOf(QWidget* held) {
  auto& all = gameWindows();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    QWidget* w = *it;
    if (!w || w == held || !w->isVisible() || !w->isEnabled()) continue;
    const QWindow* handle = w->windowHandle();
    if (handle && handle->transientParent()) return w;
  }
  return nullptr;
}

class ClickPasser : public QObject {
 public:
  explicit ClickPasser(QWidget* held) : QObject(held), held_(held) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        // Heard by its window; the widget is told the same.
        if (o->isWindowType() && !held_->isEnabled()) bringHolderForward(true);
        break;
      case QEvent::WindowActivate:
        // The window system gave the focus to a window that takes no
        // input: the one that holds it takes it, once this has settled.
        if (!o->isWindowType() && !held_->isEnabled())
          QTimer::singleShot(0, this, [this] {
            if (!held_->isEnabled() && held_->isActiveWindow()) bringHolderForward(false);
          });
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void bringHolderForward(bool bell) {
    QWidget* holder = holderOf(held_);
    if (!holder) return;
    holder->raise();
    holder->activateWindow();
    if (bell) QApplication::beep();
  }
  QWidget* held_;
};

}  // namespace

void passClicksToTheHolder(QWidget* window) {
  auto* passer = new ClickPasser(window);
  // The widget hears no click while it is disabled; its window does.
  window->winId();
  if (QWindow* handle = window->windowHandle()) handle->installEventFilter(passer);
  window->installEventFilter(passer);
}

void placeOnShow(QWidget* window, const QRect& space) {
  const QWindow* handle = window->windowHandle();
  const QWindow* over = handle ? handle->transientParent() : nullptr;
  QWidget* owner = nullptr;
  for (const QPointer<QWidget>& w : gameWindows())
    if (w && over && w->windowHandle() == over) owner = w;
  if (owner && owner->isVisible()) {
    // Over the middle of its owner, frames and all (a framed window's
    // position is that of its frame).
    // A window not yet framed will be framed as its owner is, and is
    // placed by where its own area goes inside that frame.
    if (window->frameGeometry().size() != window->size()) {
      window->move(centredOver(owner->frameGeometry(), window->frameGeometry().size(), space));
      return;
    }
    const QRect ownerFrame = owner->frameGeometry();
    const QPoint inside = owner->geometry().topLeft() - ownerFrame.topLeft();
    const QSize framed = window->size() + ownerFrame.size() - owner->size();
    window->move(centredOver(ownerFrame, framed, space) + inside);
    return;
  }
  if (windowManagerPlaces()) return;
  window->move(centredOver(space, window->size(), space));
}

void keepInside(QWidget* window, const QRect& space) {
  if (!window->isVisible() || space.isEmpty()) return;
  const QRect frame = window->frameGeometry();
  if (space.contains(frame)) return;
  const QPoint corner(
      std::clamp(frame.left(), space.left(), std::max(space.left(), space.right() + 1 - frame.width())),
      std::clamp(frame.top(), space.top(), std::max(space.top(), space.bottom() + 1 - frame.height())));
  window->move(corner);
}

namespace {
double& scaleOfWindows() {
  static double scale = 1.0;
  return scale;
}
}  // namespace

void setWindowScale(double scale) { scaleOfWindows() = scale; }
double windowScale() { return scaleOfWindows(); }

}  // namespace zv::qt
