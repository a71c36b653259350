// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/qtwindows.h"

#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "qt/desktop.h"
#include "qt/fullscreen.h"
#include "qt/helpwindow.h"
#include "qt/keyrouter.h"
#include "qt/stacking.h"
#include "qt/widgets/clientarea.h"

namespace zv::qt {

QtWindows::QtWindows()
    : announcements_([this](const QWidget* w) {
        for (FormWindow* fw : windows_)
          if (fw->isAncestorOf(w)) return true;
        return false;
      }) {
  ensureResources();
  expectFirstFrame();
  // Without a cache folder every picture is drawn afresh.
  if (const QString folder = PictureStore::userFolder(); !folder.isEmpty())
    art_.keepIn(std::make_shared<PictureStore>(folder));
  installControlAccessibility();
  auto* router = new KeyRouter(
      [this] { return windows_.empty() ? nullptr : windows_.front(); },
      [this] {
        if (!onExitKey) return false;
        onExitKey();
        return true;
      });
  router->setParent(qApp);
  qApp->installEventFilter(router);
  keepFixedSizeWindowsAsTheyAre();
}

QtWindows::~QtWindows() {
  for (FormWindow* w : std::vector<FormWindow*>(windows_)) delete w;
}

void QtWindows::attach(Form& form) {
  const bool main = windows_.empty();
  auto* w = new FormWindow(*this, form, main);
  // A secondary window stands over the window it opens from, which it
  // holds disabled while it is open.
  if (!main) makeSecondary(w, windowOnTop(), true);
  addGameWindow(w);
  passClicksToTheHolder(w);
  windows_.push_back(w);
  if (main && fullScreen_) {
    w->setFullScreen(true);
    fitFullScreen();
  }
  // A window that would not fit in the space the desktop leaves, as it is
  // or with the frame it gets once on screen, is drawn smaller; in full
  // screen, where every window has the one scale, each window the game has
  // opened makes it smaller as far as it must.
  QPointer<QWidget> placed(w);
  watchFrame(w, [this, placed](QMargins frame) {
    if (placed) frameKnown(frame);
  });
  const QSize twips(form.clientWidth(), form.clientHeight());
  QSize& opened = opened_[form.name()];
  const bool newSize = opened != twips;
  opened = twips;
  if ((newSize || !fullScreen_) && presented_ &&
      !desktopSpace(w->screen()).contains(QRect(origin(), w->size().grownBy(frame_))))
    fit();
  w->client()->firstPaint = [this, &form] {
    if (onFirstPaint) onFirstPaint(form);
    // What waits for the first frame runs once this one is on screen.
    QTimer::singleShot(0, qApp, [] { firstFrameShown(); });
  };
  if (form.visible()) w->showPlaced();
}

void QtWindows::detach(FormWindow* w) {
  windows_.erase(std::remove(windows_.begin(), windows_.end(), w), windows_.end());
  dirty_.clear();
  announcements_.clear();
}

void QtWindows::present(std::optional<QSize> screen) {
  presented_ = screen;
  // In full screen the game keeps the screen's scale; this one is taken
  // up as it leaves it.
  if (fullScreen_) return;
  if (!presented_) return setScale(1.0);  // the natural size
  if (!watchingScreen_ && QGuiApplication::primaryScreen()) {
    // A panel that comes or goes changes the space the windows fit in.
    watchingScreen_ = true;
    QObject::connect(QGuiApplication::primaryScreen(), &QScreen::availableGeometryChanged,
                     &context_, [this] {
                       if (presented_) fit();
                     });
  }
  fit();
}

void QtWindows::setFullScreen(bool on) {
  if (on == fullScreen_) return;
  fullScreen_ = on;
  if (windows_.empty()) return;  // the main window takes it when it comes
  windows_.front()->setFullScreen(on);
  if (on)
    fitFullScreen();
  else if (presented_)
    fit();
  else
    setScale(1.0);
}

Form* QtWindows::mainForm() const {
  return windows_.empty() || windows_.front()->gone() ? nullptr : &windows_.front()->form();
}

void QtWindows::showHelp(HelpTopic topic) {
  QWidget* main = windows_.empty() ? nullptr : windows_.front();
  HelpWindow::open(main, topic, scale_);
}

void QtWindows::fitFullScreen() {
  QScreen* screen = windows_.empty() ? nullptr : windows_.front()->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const std::string mainName = windows_.empty() ? std::string() : windows_.front()->form().name();
  // One scale for every window here.
  for (FormWindow* w : windows_) w->capScale(std::numeric_limits<double>::infinity());
  setScale(fullScreenScale(screen->geometry().size(), frame_, [this, &mainName](double s) {
    setScale(s);
    // The secondary windows with their frames; the main window has none.
    std::vector<QSize> sizes;
    for (FormWindow* w : windows_)
      if (w != windows_.front()) sizes.push_back(w->size());
    for (const auto& [name, twips] : opened_)
      if (name != mainName) sizes.emplace_back(px(twips.width()), px(twips.height()));
    return sizes;
  }));
  if (!windows_.empty()) windows_.front()->relayout();
}

void QtWindows::fit() {
  if (fullScreen_) return fitFullScreen();
  QScreen* screen = windows_.empty() ? nullptr : windows_.front()->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect space = desktopSpace(screen);
  if (!presented_ || space.isEmpty()) return;
  const QRect area = space.translated(-space.topLeft());
  // The main window sets the scale; it keeps it whatever else opens.
  FormWindow* main = windows_.empty() ? nullptr : windows_.front();
  if (main) main->capScale(std::numeric_limits<double>::infinity());
  setScale(fittingScale(*presented_, area, frame_, [this, main](double s) {
    setScale(s);
    std::vector<QSize> sizes;
    if (main) sizes.push_back(main->size());
    return sizes;
  }));
  // A window that would not fit at that scale is drawn smaller on its own.
  for (FormWindow* w : windows_) {
    if (w == main) continue;
    w->capScale(fittingScale(*presented_, area, frame_, [w](double s) {
      w->capScale(s);
      return std::vector<QSize>{w->size()};
    }));
  }
}

void QtWindows::frameKnown(QMargins frame) {
  if (frame == frame_) return;
  frame_ = frame;
  if (presented_) fit();
}

QPoint QtWindows::origin() const {
  return desktopSpace(QGuiApplication::primaryScreen()).topLeft();
}

void QtWindows::setScale(double s) {
  if (!(s > 0.1) || std::abs(s - scale_) < 1e-9) return;
  scale_ = s;
  setWindowScale(s);
  art_.clear();
  for (FormWindow* w : windows_) w->relayout();
}

double QtWindows::scaleOf(const QWidget* w) const {
  const QWidget* top = w ? w->window() : nullptr;
  for (FormWindow* fw : windows_)
    if (fw == top) return fw->scale();
  return scale_;
}

void QtWindows::markDirty(QWidget* w) {
  if (w) dirty_.insert(w);
}

void QtWindows::flush() {
  const QSet<QWidget*> dirty = std::move(dirty_);
  dirty_.clear();
  // What changed has been marked in its window, where it changed (a control
  // moved, shown or hidden, a line's old and new place): each window that
  // changed paints that at once and puts it on screen as one update.
  std::vector<FormWindow*> changed;
  for (QWidget* w : dirty) {
    for (FormWindow* fw : windows_) {
      if (fw != w && !fw->isAncestorOf(w)) continue;
      if (std::find(changed.begin(), changed.end(), fw) == changed.end()) changed.push_back(fw);
      break;
    }
  }
  for (FormWindow* fw : changed) {
    if (!fw->isVisible()) continue;
    QEvent paintNow(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(fw, &paintNow);
  }
}

QWidget* QtWindows::widgetFor(const Control& c) const {
  for (FormWindow* w : windows_)
    if (&w->form() == &c.form()) return w->widgetFor(c);
  return nullptr;
}

QRect QtWindows::menuRect(const Form& f, const std::string& name) const {
  for (FormWindow* w : windows_)
    if (&w->form() == &f) return w->commandRect(name);
  return {};
}

Form* QtWindows::formNamed(std::string_view name) const {
  for (FormWindow* w : windows_)
    if (!w->gone() && w->form().name() == name) return &w->form();
  return nullptr;
}

QWidget* QtWindows::windowFor(const Form& f) const {
  for (FormWindow* w : windows_)
    if (&w->form() == &f) return w;
  return nullptr;
}

const Form* QtWindows::formOf(const QWidget* window) const {
  for (FormWindow* w : windows_)
    if (w == window && !w->gone()) return &w->form();
  return nullptr;
}

int32_t layoutTextDpi(const QtWindows& windows) {
  // An inch of type, 72 points, in the game's own way of sizing its fonts.
  const QFontInfo drawn(windows.fontFor(Font{"MS Sans Serif", 72.0, false}));
  return static_cast<int32_t>(std::lround(drawn.pixelSize() / windows.scale()));
}

}  // namespace zv::qt
