// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/artcatalog.h"
#include "platform/services.h"

namespace zv {

Control::Control(Form& form, ControlKind kind, std::string name, int index, Control* container)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index), container_(container) {}

std::string Control::fullName() const {
  if (!inArray()) return name_;
  return name_ + "(" + std::to_string(index_) + ")";
}

void Control::move(int32_t left, int32_t top) {
  if (left == left_ && top == top_) return;
  left_ = left;
  top_ = top;
  changed(Prop::Geometry);
}

void Control::setGeometry(int32_t left, int32_t top, int32_t width, int32_t height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  changed(Prop::Geometry);
}

void Control::setVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  changed(Prop::Visible);
}

void Control::setEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  changed(Prop::Enabled);
}

void Control::setCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  changed(Prop::Caption);
}

void Control::setPicture(Picture picture) {
  if (picture == picture_) return;
  picture_ = std::move(picture);
  changed(Prop::Picture);
}

void Control::setValue(bool v) {
  if (kind_ == ControlKind::PictureButton || kind_ == ControlKind::Button) {
    // Pressing from code: the click runs now, the button springs back. A
    // disabled button stays as dead to code as to the mouse; a hidden one
    // still works (the free-spin run presses the hidden BET buttons).
    if (v && pressable()) click();
    return;
  }
  if (kind_ == ControlKind::OptionButton) {
    if (v) {
      // One selected option among the options of the same container.
      for (auto& c : form_.controls()) {
        if (c.get() != this && c->kind_ == ControlKind::OptionButton &&
            c->container_ == container_ && c->value_) {
          c->value_ = false;
          c->changed(Prop::Value);
        }
      }
    }
    const bool was = value_;
    value_ = v;
    if (was != v) changed(Prop::Value);
    if (v && onClick) onClick();  // selecting from code runs the click too
    return;
  }
  value_ = v;
  changed(Prop::Value);
}

void Control::setItems(std::vector<std::string> items) {
  if (items == items_) return;
  items_ = std::move(items);
  if (listIndex_ >= static_cast<int>(items_.size())) listIndex_ = -1;
  changed(Prop::Items);
}

void Control::setListIndex(int i) {
  if (i < -1 || i >= static_cast<int>(items_.size())) i = -1;
  if (i == listIndex_) return;
  listIndex_ = i;
  changed(Prop::Value);
}

void Control::userSelect(int i) {
  if (i < 0 || i >= static_cast<int>(items_.size())) return;
  if (!userMayUse()) return;
  const auto taken = form_.loop().gate().admit(
      &form_, fullName(),
      [this, i] {
        // A choice that waited for a tick is still the player's only if the
        // list still takes it.
        if (!userMayUse()) return changed(Prop::Value);
        setListIndex(i);
        if (onClick) onClick();
      },
      [this] { changed(Prop::Value); });
  // A choice that could not be taken leaves the shown selection as it was.
  if (taken == InputGate::Taken::Dropped) changed(Prop::Value);
}

void Control::setShapes(std::vector<Shape> shapes) {
  if (shapes == shapes_) return;
  shapes_ = std::move(shapes);
  changed(Prop::Shapes);
}

void Control::setAccessibleName(std::string name) {
  if (name == accessibleName_) return;
  accessibleName_ = std::move(name);
  changed(Prop::Accessible);
}

void Control::setAccessibleDescription(std::string description) {
  if (description == accessibleDescription_) return;
  accessibleDescription_ = std::move(description);
  changed(Prop::Accessible);
}

namespace {
// Blanks at the ends dropped, runs of blanks made one.
std::string spoken(std::string_view text) {
  std::string out;
  bool blank = false;
  for (const char ch : text) {
    if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += ch;
  }
  return out;
}

// Letters and digits only, in lower case: "Free spins" and "Freespins" match.
std::string folded(std::string_view text) {
  std::string out;
  for (const char ch : text)
    if ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'))
      out += ch;
    else if (ch >= 'A' && ch <= 'Z')
      out += static_cast<char>(ch - 'A' + 'a');
  return out;
}
}  // namespace

std::string Control::spokenValue() const {
  switch (kind_) {
    case ControlKind::Label:
    case ControlKind::Panel:
      return spoken(caption_);
    case ControlKind::Image:
    case ControlKind::PictureBox:
      return artDescription(picture_.key, form_.texts());
    case ControlKind::PictureButton:
      // A button that does nothing is a picture.
      return onClick ? std::string() : artDescription(picture_.key, form_.texts());
    default:
      return {};
  }
}

std::string Control::spokenName() const {
  const std::string value = spokenValue();
  if (accessibleName_.empty()) {
    if (kind_ == ControlKind::Image || kind_ == ControlKind::PictureBox ||
        kind_ == ControlKind::Drawing)
      return {};  // decoration
    return value.empty() ? spoken(caption_) : value;
  }
  const std::string name = spoken(accessibleName_);
  if (value.empty()) return name;
  // A caption that says what it is needs no name before it.
  if (folded(value).find(folded(name)) != std::string::npos) return value;
  return name + ": " + value;
}

void Control::setLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  changed(Prop::Line);
}

void Control::setLineColour(Colour c) {
  if (c == lineColour_) return;
  lineColour_ = c;
  changed(Prop::Line);
}

bool Control::pressable() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->enabled_) return false;
  return !form_.unloaded();
}

bool Control::userMayUse() const {
  if (!form_.enabled() || !form_.visible() || form_.unloaded()) return false;
  for (const Control* c = this; c; c = c->container_)
    if (!c->visible_ || !c->enabled_) return false;
  return true;
}

void Control::userClick() {
  if (!userMayUse()) return;
  form_.loop().gate().admit(&form_, fullName(), [this] {
    // A click that waited for a tick finds the control as the tick left it.
    if (!userMayUse()) return;
    if (kind_ == ControlKind::OptionButton)
      setValue(true);
    else
      click();
  });
}

void Control::click() {
  if (onClick) onClick();
}

bool Control::hasFocus() const { return form_.focused() == this; }

void Control::setFocus() { form_.setFocus(this); }

// ---------------------------------------------------------------------------

Timer::Timer(EventLoop& loop, std::string name, int interval, bool enabled)
    : loop_(loop), name_(std::move(name)), interval_(interval), enabled_(enabled) {}

Timer::~Timer() { loop_.timerDestroyed(*this); }

void Timer::setInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  loop_.timerChanged(*this);
}

void Timer::setEnabled(bool e) {
  // Starting a running timer changes nothing; it keeps its phase.
  if (e == enabled_) return;
  if (!e && resting_) wake();
  enabled_ = e;
  loop_.timerChanged(*this);
}

void Timer::rest() {
  if (!enabled_ || resting_) return;
  resting_ = true;
  restingSince_ = loop_.nowMs();
  loop_.timerChanged(*this);
}

void Timer::wake() {
  if (!resting_) return;
  resting_ = false;
  const int64_t missed = (loop_.nowMs() - restingSince_) / std::max(1, interval_);
  if (missed > 0 && onCatchUp) onCatchUp(missed);
  loop_.timerChanged(*this);
}

void Timer::fire() {
  if (!armed() || ticking_ || !onTick) return;
  ticking_ = true;
  struct Reset {
    bool& b;
    ~Reset() { b = false; }
  } reset{ticking_};
  if (playsGame)
    loop_.gate().play(onTick);
  else
    loop_.gate().tick(onTick);
}

// ---------------------------------------------------------------------------

int64_t EventLoop::utcMs() {
  // Read in seconds and nanoseconds apart: the system clock's count of
  // nanoseconds since 1970 no longer fits 64 bits after the year 2262,
  // milliseconds for some 292 million years.
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

// ---------------------------------------------------------------------------

ImageList::ImageList(std::string name, int widthPx, int heightPx, int count,
                     std::string keyPrefix)
    : name_(std::move(name)), width_(widthPx), height_(heightPx) {
  for (int i = 1; i <= count; ++i) {
    std::string n = std::to_string(i);
    if (n.size() < 2) n = "0" + n;
    images_.push_back(Picture{keyPrefix + "-" + n});
  }
}

Picture ImageList::image(int i) const {
  if (i < 1 || i > count()) return {};
  return images_[i - 1];
}

Picture ImageList::overlay(int under, int over) const {
  const Picture a = image(under), b = image(over);
  if (a.empty()) return b;
  if (b.empty()) return a;
  return Picture{a.key + "+" + b.key};
}

}  // namespace zv
