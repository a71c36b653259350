// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game at home on the desktop it runs on: the window system its windows
// open on, the part of the screen the desktop leaves to them, the text drawn
// at the size of the layout whatever the desktop's font setting, the window
// icon at the sizes desktops ask for, and windows of a fixed size that stay
// so when the window system is asked to maximise them.
#include <QIcon>
#include <QMargins>
#include <QRect>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/texts.h"

class QScreen;
class QWidget;
class QWindow;

namespace zv::qt {

class ArtCache;

// What decides the window system, read before Qt starts.
struct WindowSystemScene {
  bool platformChosen = false;  // QT_QPA_PLATFORM or -platform: the user's word stands
  bool waylandSession = false;  // WAYLAND_DISPLAY, or XDG_SESSION_TYPE=wayland
  bool x11Display = false;      // DISPLAY, or -display on the command line
  bool waylandPlugin = false;   // Qt's Wayland support is installed
};

struct WindowSystemChoice {
  std::string qpaPlatform;  // for QT_QPA_PLATFORM; empty: as Qt would choose
  std::string refusal;      // why no window can be opened; empty: one can
};

// A Wayland session gets the game's windows natively, X11 (Xwayland) being
// the fallback when the session's compositor cannot be reached; without
// Qt's Wayland support the game goes to X11 quietly where it can, and says
// in one line what is missing where it cannot.
WindowSystemChoice chooseWindowSystem(const WindowSystemScene& scene,
                                      const Texts& texts = SourceTexts());
// This process's scene: its environment, its command line for Qt (the
// program first) and the platform plugins installed.
WindowSystemScene windowSystemScene(const std::vector<std::string>& toolkitArgs);
// Sets QT_QPA_PLATFORM as chosen for this process; returns the refusal,
// empty when the game can open its window.
std::string settleWindowSystem(const std::vector<std::string>& toolkitArgs,
                               const Texts& texts = SourceTexts());

// The part of a screen the desktop leaves to windows: its available
// geometry, without panels and docks. Where the window system does not tell
// a program where they are (a Wayland compositor never does), room for a
// panel is left.
QRect desktopSpace(const QScreen* screen);
constexpr int kUnknownPanelRoom = 48;

// The scale at which a screen of `presented` pixels fills `space`, lowered
// until every window, as large as windowsAt(scale) says, fits in the space
// with `frame` around it.
double fittingScale(QSize presented, QRect space, QMargins frame,
                    const std::function<std::vector<QSize>(double)>& windowsAt);

// Tells `known` the frame the window system puts around `window` once the
// window is on screen, and again whenever it changes.
void watchFrame(QWidget* window, std::function<void(QMargins)> known);

// A window icon drawn from its art at each of the sizes desktops ask for.
QIcon iconFromArt(ArtCache& art, const std::string& key);
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// From now on a window of fixed size (every window of the game, message
// boxes included) refuses to be maximised or made full-screen, whoever asks:
// Qt's own title bar on Wayland offers maximise on every window, and a
// compositor that finds a maximised window keeping its size ends the
// program. The request is taken back before the compositor answers it; if
// the compositor answers it first all the same, the window takes on the
// maximised size for a moment and returns to its own.
void keepFixedSizeWindowsAsTheyAre();
// Set true on a window the game itself puts in full screen: it keeps that
// state (and the size of its screen).
inline constexpr const char* kFullScreenAsked = "zvFullScreenAsked";

// For the test driver: a maximise request whose take-back reaches the
// compositor only ms later, after its answer, as when Qt's Wayland thread
// sends the request ahead of its take-back and the compositor answers each.
void maximiseTakenBackLate(QWindow* window, int ms);

}  // namespace zv::qt
