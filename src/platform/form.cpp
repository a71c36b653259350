// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window of the control model: its controls, timers and menus, and the
// input it takes as a whole (typed keys, menu commands, its close box).
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/controls.h"
#include "platform/services.h"

namespace zv {

namespace {
const SourceTexts kEnglish;
}  // namespace

Form::Form(EventLoop& loop, std::string name)
    : loop_(loop), texts_(&kEnglish), name_(std::move(name)) {}

// Waiting presses and requests of this window are taken back first, so that no queued handler that
// holds this pointer runs after the window is gone.
Form::~Form() {
  loop_.gate().forget(this);
  // The binding lets go of the window before the controls go.
  changed(FormProp::Destroyed);
  observer = nullptr;
}

// A name already used turns every control of that name, the new one included, into members of a
// control array. For example, the first "play" is a lone control until a second "play" is added;
// after that, both answer only to "play(n)".
Control& Form::add(ControlKind kind, std::string name, int index, Control* container,
                   int32_t left, int32_t top, int32_t width, int32_t height) {
  bool shared = false;
  for (auto& other : controls_)
    if (other->name_ == name) {
      other->inArray_ = true;
      shared = true;
    }
  // Each control is kept behind its own pointer, so the reference returned here stays valid when
  // later additions grow the list.
  controls_.push_back(std::make_unique<Control>(*this, kind, std::move(name), index, container));
  Control& c = *controls_.back();
  c.inArray_ = shared;
  c.setGeometry(left, top, width, height);
  return c;
}

Timer& Form::addTimer(std::string name, int interval, bool enabled) {
  timers_.push_back(std::make_unique<Timer>(loop_, std::move(name), interval, enabled));
  Timer& t = *timers_.back();
  // Only an enabled timer is announced to the loop here.
  if (enabled) loop_.timerChanged(t);
  return t;
}

MenuItem& Form::addMenu(std::string name, std::string caption) {
  MenuItem m;
  m.name = std::move(name);
  m.caption = std::move(caption);
  menus_.push_back(std::move(m));
  return menus_.back();
}

Control* Form::find(std::string_view fullName) const {
  // "name(index)" names a member of a control array, "name" a lone control;
  // compared in place, since handlers look controls up on every spin.
  std::string_view name = fullName;
  int index = 0;
  bool indexed = false;
  // A full name must have at least one character between the brackets. For example, "play(12)"
  // gives name "play" and index 12, while "play()" is looked up whole as a lone control's name.
  if (const size_t open = fullName.find('(');
      open != std::string_view::npos && fullName.size() > open + 2 && fullName.back() == ')') {
    name = fullName.substr(0, open);
    indexed = true;
    for (size_t i = open + 1; i + 1 < fullName.size(); ++i) {
      const char d = fullName[i];
      // Any non-digit inside the brackets, such as "play(x)", matches no control at all.
      if (d < '0' || d > '9') return nullptr;
      index = index * 10 + (d - '0');
    }
  }
  // An indexed name matches only an array member, and a plain name only a lone control, so
  // "play(0)" never finds a lone "play".
  for (auto& c : controls_)
    if (c->name_ == name && c->inArray() == indexed && (!indexed || c->index_ == index))
      return c.get();
  return nullptr;
}

Control& Form::control(std::string_view fullName) const {
  if (Control* c = find(fullName)) return *c;
  throw std::out_of_range("no control " + std::string(fullName) + " on " + name_);
}

// Unlike find, this overload matches on name and index alone, whether or not the control belongs
// to an array.
Control& Form::control(std::string_view name, int index) const {
  for (auto& c : controls_)
    if (c->index() == index && c->name() == name) return *c;
  throw std::out_of_range("no control " + std::string(name) + "(" + std::to_string(index) +
                          ") on " + name_);
}

Timer* Form::findTimer(std::string_view name) const {
  for (auto& t : timers_)
    if (t->name() == name) return t.get();
  return nullptr;
}

// The parent is searched through the whole menu tree, so an item can be added under a submenu as
// well as under a top-level menu.
MenuItem& Form::addMenuItem(std::string_view parent, std::string name, std::string caption) {
  MenuItem* p = findMenu(parent);
  if (!p) throw std::out_of_range("no menu " + std::string(parent) + " on " + name_);
  MenuItem m;
  m.name = std::move(name);
  m.caption = std::move(caption);
  p->items.push_back(std::move(m));
  return p->items.back();
}

namespace {
// The search is depth first in insertion order, so a name that occurs twice resolves to the first
// one met.
MenuItem* findIn(std::vector<MenuItem>& items, std::string_view name) {
  for (auto& m : items) {
    if (m.name == name) return &m;
    if (MenuItem* sub = findIn(m.items, name)) return sub;
  }
  return nullptr;
}
}  // namespace

MenuItem* Form::findMenu(std::string_view name) const {
  return findIn(const_cast<std::vector<MenuItem>&>(menus_), name);
}

// An unknown name is ignored, and observers hear of a change only when the check mark actually
// flips.
void Form::setMenuChecked(std::string_view name, bool checked) {
  MenuItem* m = findMenu(name);
  if (!m || m->checked == checked) return;
  m->checked = checked;
  changed(FormProp::Menu);
}

void Form::setCaption(std::string c) {
  if (c == caption_) return;
  caption_ = std::move(c);
  changed(FormProp::Caption);
}

// Unlike the other setters, move and setClientSize notify even when the values are unchanged.
void Form::move(int32_t left, int32_t top) {
  left_ = left;
  top_ = top;
  changed(FormProp::Geometry);
}

void Form::setClientSize(int32_t w, int32_t h) {
  clientWidth_ = w;
  clientHeight_ = h;
  changed(FormProp::Geometry);
}

void Form::show() {
  if (visible_) return;
  visible_ = true;
  changed(FormProp::Visible);
}

void Form::hide() {
  if (!visible_) return;
  visible_ = false;
  changed(FormProp::Visible);
}

void Form::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  changed(FormProp::Enabled);
}

void Form::setKeyPreview(bool on) {
  if (on == keyPreview_) return;
  keyPreview_ = on;
  changed(FormProp::KeyPreview);
}

// The previous control is told it lost focus only if it differs from the new one. The new control
// and the form are told every time, even when focus is set to the control that already has it.
void Form::setFocus(Control* c) {
  Control* old = focused_;
  focused_ = c;
  if (old && old != c && old->observer) old->observer(*old, Prop::Focus);
  if (c && c->observer) c->observer(*c, Prop::Focus);
  changed(FormProp::Focus);
}

// The result is the key as it stood when the handlers were done, but only if the press ran at
// once. It stays 0 when the press was queued, dropped or refused. The counter is shared, so a
// press that runs later writes into memory that still exists.
int16_t Form::typeKey(int16_t key) {
  auto delivered = std::make_shared<int16_t>(0);
  typeKey(key, [delivered](int16_t k) { *delivered = k; });
  return *delivered;
}

void Form::typeKey(int16_t key, std::function<void(int16_t received)> then) {
  // The state is checked again inside the handler, because a waiting press can run after the
  // window was disabled or unloaded.
  if (!enabled_ || unloaded_) return;
  loop_.gate().admit(this, "key " + std::to_string(key), [this, key, then]() mutable {
    if (!enabled_ || unloaded_) return;
    if (keyPreview_ && onKeyPress) {
      onKeyPress(key);
      // The preview handler may unload the window, and then the focused control gets nothing.
      if (unloaded_) return;
    }
    // A key of 0 is passed to no control.
    if (key != 0 && focused_ && focused_->onKeyPress) focused_->onKeyPress(key);
    if (then) then(key);
  });
}

void Form::userMenu(std::string_view name) {
  if (!enabled_ || !visible_ || unloaded_) return;
  MenuItem* item = findMenu(name);
  if (!item || !item->onClick) return;
  // The name is copied, since the view passed in may not outlive the call. The item is then looked
  // up again when the handler runs, because the menus may have changed in between.
  const std::string command(name);
  if (item->endsProgram) {
    // Taken at any moment, as the close box is: never dropped inside a spin.
    loop_.gate().askToEnd(this, [this, command] {
      if (unloaded_) return;
      if (MenuItem* m = findMenu(command); m && m->onClick) m->onClick();
    });
    return;
  }
  // An ordinary command is treated as a press: it runs now, waits for a tick, or is dropped. The
  // state is checked again before it runs.
  loop_.gate().admit(this, command, [this, command] {
    if (!enabled_ || !visible_ || unloaded_) return;
    if (MenuItem* m = findMenu(command); m && m->onClick) m->onClick();
  });
}

// Only a focused button or picture button is clicked. A return of false tells the caller that
// nothing was activated.
bool Form::userActivate() {
  Control* c = focused_;
  if (!c || (c->kind() != ControlKind::PictureButton && c->kind() != ControlKind::Button))
    return false;
  c->userClick();
  return true;
}

void Form::userClose() {
  // A disabled window cannot be closed: another window of the game holds it.
  if (!enabled_ || unloaded_) return;
  auto close = [this] {
    if (!unloaded_ && onClose) onClose();
  };
  // When closing does not end the program, the close still waits for the running handler rather
  // than being dropped like a press.
  if (closeEndsProgram)
    loop_.gate().askToEnd(this, close);
  else
    loop_.gate().whenIdle(this, close);
}

// Timers stop and the flags are set before observers hear of the close. Any handler still queued
// for this window checks unloaded_ and does nothing.
void Form::unload() {
  if (unloaded_) return;
  for (auto& t : timers_) t->stop();
  visible_ = false;
  unloaded_ = true;
  changed(FormProp::Closed);
}

}  // namespace zv
