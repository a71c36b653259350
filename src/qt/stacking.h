// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's windows as a desktop expects them to stand: the main window
// where the window manager puts it (centred where no window manager runs),
// each secondary window over the window it opened from, above it, centred
// on it and without a taskbar entry of its own; a click on a window that
// another of the game's windows holds disabled brings that one to the
// front, with the bell, instead of burying it.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

namespace zv::qt {

// Whether something else places and stacks the windows: always on
// Wayland, on X11 only while a window manager runs (one that says so, as
// every EWMH window manager does).
bool windowManagerPlaces();

// The top-left corner of a window of `size` centred over `over`, moved as
// little as it takes to keep it inside `space`.
QPoint centredOver(const QRect& over, QSize size, const QRect& space);

// The game's top-level windows, in the order they opened: the main window
// first. A window is let go of when it is destroyed.
void addGameWindow(QWidget* window);
// The window a new window stands over: the last opened that is on screen
// and takes input (the main window when no other is open); nullptr when
// no window of the game is on screen.
QWidget* windowOnTop();

// Makes `window` a secondary window of `owner`: transient for it (kept
// above it, no taskbar entry of its own). holds: `owner` is disabled while
// `window` is open, so the window is modal to it as well; a window that
// leaves its owner playable (the Help) passes false.
void makeSecondary(QWidget* window, QWidget* owner, bool holds);

// Watches a window that other windows of the game can hold disabled: a
// click on it while it is disabled, or the window system activating it
// then, brings the window that holds it (the last opened on screen) to
// the front and rings the bell.
void passClicksToTheHolder(QWidget* window);

// Places a window just before it is first shown: a secondary window
// centred over the window it stands over; the main window where the window
// manager puts it, or centred on the space the desktop leaves where no
// window manager runs. A window already on screen that has grown out of
// that space is moved back into it.
void placeOnShow(QWidget* window, const QRect& space);
void keepInside(QWidget* window, const QRect& space);

// The scale the game's windows are drawn at, for the windows that are not
// the game's own layout (message boxes): they grow with the game.
void setWindowScale(double scale);
double windowScale();

}  // namespace zv::qt
