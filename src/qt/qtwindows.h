// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt binding of the control model: one game window per form, one widget
// per control, kept in step with the model; clicks, keys and closes routed
// back to it. The rooms it ties together: the renderer of the art (art/),
// the widgets (widgets/), what assistive technology is told
// (accessibility.h), the game windows (formwindow.h) and the key router
// (keyrouter.h); the desktop's manners are desktop.h, stacking.h and
// fullscreen.h.
#include <QFont>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/controls.h"
#include "platform/services.h"
#include "qt/accessibility.h"
#include "qt/art/afterfirstframe.h"
#include "qt/art/artcache.h"
#include "qt/formwindow.h"
#include "qt/resources.h"
#include "qt/scaled.h"

namespace zv::qt {

class QtWindows : public Windows, public FormHost {
 public:
  QtWindows();
  ~QtWindows() override;
  void attach(Form& form) override;
  // The main window fills its screen (see fullscreen.h), or stands as a
  // window of its own again at the presented scale.
  void setFullScreen(bool on) override;
  bool fullScreen() const { return fullScreen_; }
  void showHelp(HelpTopic topic) override;
  // The main window's form; nullptr before it is attached.
  Form* mainForm() const;

  // Presentation scale: 1 is the game's natural size.
  double scale() const override { return scale_; }
  void setScale(double s);
  // The size of screen the game is presented as, none for its natural size:
  // the main window is drawn at the scale at which that screen fills the
  // space the desktop leaves, lowered so far as it would not fit in that
  // space with its frame, and so is every other window, unless it would not
  // fit at that scale: it alone is drawn smaller, so that it does.
  void present(std::optional<QSize> screen);
  // The scale a widget is drawn at: its window's.
  double scaleOf(const QWidget* w) const override;
  // Where a window placed at left 0, top 0 stands: the top-left corner of
  // the space the desktop leaves.
  QPoint origin() const;
  // Pixels of the presentation scale, or of the scale given.
  int px(int32_t twips) const { return px(twips, scale_); }
  static int px(int32_t twips, double scale) { return scaledPixels(twips, scale); }
  QRect rectFor(int32_t left, int32_t top, int32_t width, int32_t height, double scale) const {
    return scaledRect(left, top, width, height, scale);
  }
  QFont fontFor(const Font& f) const { return fontFor(f, scale_); }
  QFont fontFor(const Font& f, double scale) const { return scaledFont(f, scale); }

  ArtCache& art() override { return art_; }
  // Brings every change since the last call on screen now.
  void flush();
  void markDirty(QWidget* w) override;
  // What a control reads changed; assistive technology is told once it has
  // rested a moment, so that a run of changes (a win counted up) is one.
  void announce(QWidget* w) override { announcements_.announce(w); }
  static constexpr int kAnnounceMs = Announcements::kRestMs;
  // Widgets waiting to be repainted, and to be announced (tests).
  int pendingRepaints() const { return static_cast<int>(dirty_.size()); }
  int pendingAnnouncements() const { return announcements_.pending(); }

  QWidget* widgetFor(const Control& c) const;
  QWidget* windowFor(const Form& f) const;
  // The form a window of the game shows; nullptr for any other window.
  const Form* formOf(const QWidget* window) const;
  // An open window's form by its name; nullptr when none is open.
  Form* formNamed(std::string_view name) const;
  // Where a command of a window's menu bar shows, in screen coordinates.
  QRect menuRect(const Form& f, const std::string& name) const;
  // Called once per window on its first paint (start-up measurement).
  std::function<void(Form&)> onFirstPaint;
  // The key that ends the game (Ctrl+Q), from whichever window has the
  // focus, also while another window holds the main window; none: the main
  // window's exit command is chosen as from its menu.
  std::function<void()> onExitKey;

 private:
  void detach(FormWindow* w) override;
  void fit();
  void fitFullScreen();
  void frameKnown(QMargins frame);
  double scale_ = 1.0;
  bool fullScreen_ = false;
  std::optional<QSize> presented_;
  QMargins frame_;  // what the window system puts around a window, once known
  std::unordered_map<std::string, QSize> opened_;  // each window's client size in twips
  bool watchingScreen_ = false;
  ArtCache art_;
  std::vector<FormWindow*> windows_;
  QSet<QWidget*> dirty_;
  Announcements announcements_;
  QObject context_;  // what the binding hears of the screens stops with it
};

// The pixels per inch of the layout at which the game draws its text: its
// fonts are sized in pixels from the layout's scale, never from the
// desktop's font setting, so this is the layout's 96 wherever the font
// engine draws a font at the pixel size asked of it.
int32_t layoutTextDpi(const QtWindows& windows);

}  // namespace zv::qt
