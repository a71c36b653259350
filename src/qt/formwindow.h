// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game window on the desktop: one form of the model as a Qt main window,
// its menu bar, its controls' widgets kept in step with the model, its
// place, size and scale, full screen for the main window, and the first
// frame's pictures got ready while it is set up.
#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>

#include "platform/controls.h"
#include "qt/widgets/widgethost.h"

class QAction;

namespace zv::qt {

class Backdrop;
class ClientArea;
class FormWindow;

// What a game window needs of the windows it is one of.
class FormHost : public WidgetHost {
 public:
  // The presentation scale: 1 is the game's natural size.
  virtual double scale() const = 0;
  // A widget changed: it is brought on screen by the next flush.
  virtual void markDirty(QWidget* w) = 0;
  // What a control reads changed (see accessibility.h).
  virtual void announce(QWidget* w) = 0;
  // The window goes: the host forgets it.
  virtual void detach(FormWindow* w) = 0;

 protected:
  ~FormHost() = default;
};

class FormWindow : public QMainWindow {
 public:
  // The first window is the main window; every later one is a secondary
  // window that stands over it (a dialog of the game).
  FormWindow(FormHost& host, Form& form, bool main);
  ~FormWindow() override;

  Form& form() { return form_; }
  bool gone() const { return gone_; }
  ClientArea* client() { return client_; }
  QWidget* widgetFor(const Control& c) const;

  // The scale this window is drawn at: the presentation's, or less when
  // the window would not fit at it.
  double scale() const { return std::min(host_.scale(), cap_); }
  // Draws the window at no more than cap (from now on); none: at the
  // presentation's.
  void capScale(double cap);

  void relayout();

  // Shown where it belongs the first time (see placeOnShow), where it was
  // left every later time; the main window in full screen fills it.
  void showPlaced();

  // The main window fills its screen, the game's area in the middle of the
  // cabinet's colour, or gets its own size back.
  void setFullScreen(bool on);
  bool fullScreen() const { return backdrop_ != nullptr; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;

 private:
  // The widgets no longer read or tell their controls.
  void markGone();

 public:
  // The menu bar takes the keyboard, as after Alt pressed and released
  // alone: its first command highlighted, the arrow keys going from command
  // to command, Enter running one and Escape giving the keys back to the
  // control that had them. The menu bar learns of that gesture from the key
  // events of the window's focused control, and is told of it the same way.
  // False where the window has no menu bar.
  bool reachMenuBar();

  // Where a command of the menu bar shows on screen (empty: nowhere, or in a
  // menu that is not open).
  QRect commandRect(const std::string& name);

 private:
  void addCommand(QAction* a, const MenuItem& m);
  void syncMenus();

  // The Tab key visits the numbered controls in their order, then the rest
  // in the order of their making.
  void setTabOrder();

  void build(Control& c);
  // The pixels a line shape covers on the window's surface while it shows,
  // its round ends and antialiased edges included.
  QRect lineRect(const Control& c) const;

  void place(Control& c, QWidget* w);
  void changed(Control& c, QWidget* w, Prop p);
  void formChanged(FormProp p);

  // The pictures the first frame shows are got ready on the drawing
  // threads while the window is set up, each at the size and in the rows
  // its paint will ask for.
  void prepareFirstFrame();

  FormHost& host_;
  Form& form_;
  bool main_;
  Backdrop* backdrop_ = nullptr;  // in full screen
  bool placed_ = false;
  QSize placedSize_;
  bool gone_ = false;
  bool detached_ = false;
  double cap_ = std::numeric_limits<double>::infinity();
  ClientArea* client_;
  std::unordered_map<const Control*, QWidget*> widgets_;
  std::unordered_map<std::string, QAction*> actions_;
  std::unordered_map<const Control*, QRect> lineRects_;  // where each line shape shows
};

}  // namespace zv::qt
