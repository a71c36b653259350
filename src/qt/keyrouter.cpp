// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/keyrouter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <memory>
#include <string_view>

#include "qt/formwindow.h"
#include "qt/helpwindow.h"
#include "qt/widgets/controlwidget.h"
#include "qt/widgets/textwidgets.h"

namespace zv::qt {

bool KeyRouter::eventFilter(QObject* obj, QEvent* e) {
  if (e->type() != QEvent::KeyPress || replaying_) return false;
  auto* w = qobject_cast<QWidget*>(obj);
  if (!w || w != QApplication::focusWidget()) {
    if (!w || !w->isWindow() || QApplication::focusWidget()) return false;
  }
  // The menu bar, reached from the keyboard, takes the keys meanwhile.
  if (qobject_cast<QMenuBar*>(QApplication::focusWidget())) return false;
  auto* fw = dynamic_cast<FormWindow*>(w->window());
  if (!fw) {
    // The Help window: the keys that reach the game from anywhere.
    if (w->window()->property(kHelpWindow).toBool())
      if (FormWindow* main = mainWindow_(); main && !main->gone())
        return desktopKey(*main, *static_cast<QKeyEvent*>(e), false);
    return false;
  }
  if (fw->gone()) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  if (desktopKey(*fw, *k)) return true;
  // F10 reaches the menu bar, as on other desktop programs.
  if (k->key() == Qt::Key_F10 && !(k->modifiers() & ~Qt::KeypadModifier) &&
      fw->reachMenuBar())
    return true;
  // Tab moves the focus from control to control; it is no character.
  if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
  // Enter presses the button that has the focus.
  if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
      !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))) {
    auto* focused = dynamic_cast<ControlWidget*>(QApplication::focusWidget());
    if (focused && !focused->gone && &focused->control().form() == &fw->form() &&
        fw->form().userActivate())
      return true;
  }
  const QString text = k->text();
  if (text.size() != 1 || k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
    return false;
  const QChar ch = text.at(0);
  if (ch.unicode() > 0x7FFF) return false;
  const int16_t original = static_cast<int16_t>(ch.unicode());
  auto* box = dynamic_cast<TextBoxWidget*>(QApplication::focusWidget());
  if (!box) {
    fw->form().typeKey(original, nullptr);
    return true;  // buttons never act on characters
  }
  // The key reaches the box once the game has taken it, which may be after
  // the running tick: the box then gets the key as typed, or the character
  // the game made of it.
  QPointer<TextBoxWidget> target(box);
  auto typed = std::make_shared<QKeyEvent>(k->type(), k->key(), k->modifiers(), k->text(),
                                           k->isAutoRepeat(), k->count());
  fw->form().typeKey(original, [this, target, typed, original](int16_t delivered) {
    TextBoxWidget* t = target.data();
    if (!t || t->gone) return;
    if (delivered == original) {
      replaying_ = true;
      QCoreApplication::sendEvent(t, typed.get());
      replaying_ = false;
    } else if (delivered >= 32) {
      t->insert(QString(QChar(static_cast<char16_t>(delivered))));
    }
  });
  return true;
}

bool KeyRouter::desktopKey(FormWindow& in, const QKeyEvent& k, bool escapeCloses) {
  FormWindow* main = mainWindow_();
  if (!main || main->gone()) return false;
  const Qt::KeyboardModifiers mods = k.modifiers() & ~Qt::KeypadModifier;
  const char* command = nullptr;
  if (k.key() == Qt::Key_Q && mods == Qt::ControlModifier)
    command = "mnuexit";
  else if (k.key() == Qt::Key_F1 && mods == Qt::NoModifier)
    command = "mnuhowtoplay";
  else if (k.key() == Qt::Key_F11 && mods == Qt::NoModifier)
    command = "mnufullscreen";
  else if (k.key() == Qt::Key_Escape && mods == Qt::NoModifier && escapeCloses &&
           &in == main && main->fullScreen())
    command = "mnufullscreen";
  if (!command) return false;
  if (std::string_view(command) != "mnuexit" || !exitKey_()) main->form().userMenu(command);
  return true;
}

}  // namespace zv::qt
