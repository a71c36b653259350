// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit-neutral control model. Game code sets properties and reacts to
// events; a binding (Qt in the game, nothing in tests) mirrors the model on
// screen and routes input back. Places and sizes are in twips.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/texts.h"

namespace zv {

class EventLoop;
class Form;

using Colour = uint32_t;  // &H00BBGGRR&: blue, green and red bytes

// A picture names a piece of the game's art; "a+b" is b laid over a. The
// binding turns names into pixels at the presentation scale.
struct Picture {
  std::string key;
  bool empty() const { return key.empty(); }
  bool operator==(const Picture&) const = default;
};

struct Font {
  std::string family = "MS Sans Serif";
  double points = 8.25;
  bool bold = false;
  bool operator==(const Font&) const = default;
};

enum class ControlKind {
  Label,
  PictureButton,  // 3-D command button whose face is a picture
  Button,         // plain command button with a text caption
  OptionButton,
  TextBox,
  PictureBox,  // also a container
  Image,
  Frame,  // container with a caption
  Panel,  // 3-D panel with a caption
  LineShape,
  ListBox,  // lines of text, one of them selected
  Drawing,  // shapes that code draws: lines, frames, dots
};

enum class Align { Left, Centre, Right };

// Which property changed, for the binding.
enum class Prop {
  Geometry,
  Visible,
  Enabled,
  Caption,
  Picture,
  Value,
  Look,  // font, colours, alignment, border, transparency
  Line,  // end points, width, colour of a line shape
  Focus,
  Items,       // the lines of a list box
  Shapes,      // the shapes of a drawing
  Accessible,  // the name or description given to assistive technology
};

// One shape of a drawing, in twips from the drawing's top-left corner.
struct Shape {
  enum class Kind { Polyline, Frame, Dot };
  Kind kind = Kind::Polyline;
  // Polyline: the points in order; Frame: two opposite corners; Dot: its centre.
  std::vector<std::pair<int32_t, int32_t>> points;
  Colour colour = 0;
  int widthPixels = 1;  // line width; a dot's diameter
  bool operator==(const Shape&) const = default;
};

class Control {
 public:
  Control(Form& form, ControlKind kind, std::string name, int index, Control* container);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& form() const { return form_; }
  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }  // 0 when not in a control array
  std::string fullName() const;         // "play(3)", "setspeed(0)" or "PANELBANK"
  // Part of a control array: several controls share the name.
  bool inArray() const { return inArray_ || index_ != 0; }
  Control* container() const { return container_; }

  int32_t left() const { return left_; }
  int32_t top() const { return top_; }
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  void move(int32_t left, int32_t top);
  void setGeometry(int32_t left, int32_t top, int32_t width, int32_t height);
  void setTop(int32_t top) { move(left_, top); }

  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);

  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);
  const Picture& picture() const { return picture_; }
  void setPicture(Picture picture);

  // Option buttons: selected. Command buttons: setting it true presses the
  // button from code, so that its click handler runs at once.
  bool value() const { return value_; }
  void setValue(bool v);

  // List boxes: the lines shown and the selected one (-1: none). Selecting
  // from code does not run the click handler; a user's choice does.
  const std::vector<std::string>& items() const { return items_; }
  void setItems(std::vector<std::string> items);
  int listIndex() const { return listIndex_; }
  void setListIndex(int i);
  // The user chooses line i (binding or test): runs the click handler when
  // the control may take input.
  void userSelect(int i);

  // Drawings: what is drawn, in order.
  const std::vector<Shape>& shapes() const { return shapes_; }
  void setShapes(std::vector<Shape> shapes);

  // What assistive technology says of the control: its name ("BET 5") and,
  // where it helps, what it does ("spin at 5 credits per line"). A label
  // with a name reads its caption as its value ("Credits", "9200"); a
  // picture without a name is decoration.
  const std::string& accessibleName() const { return accessibleName_; }
  void setAccessibleName(std::string name);
  const std::string& accessibleDescription() const { return accessibleDescription_; }
  void setAccessibleDescription(std::string description);
  // What is read out, from the above: the name, and for a label or a
  // picture that tells something, what it shows ("Credits: 9200", "Card:
  // ace of hearts"); a control without a name reads its caption. Runs of
  // blanks read as one.
  std::string spokenName() const;
  // A label's caption or what a picture shows; empty for the others.
  std::string spokenValue() const;
  // Where the Tab key visits the control among those of its window: lower
  // first; 0 (the default) after every numbered one, in order of creation.
  int tabIndex = 0;

  // Look, set once by the layout.
  Font font;
  Colour foreColour = 0x00000000;
  Colour backColour = 0x00FFFFFF;
  bool transparent = false;
  bool autoSize = false;  // a label that sizes itself to its caption
  bool border = false;
  bool wordWrap = false;
  Align align = Align::Left;

  // Line shapes, in the window's coordinates.
  int32_t x1() const { return x1_; }
  int32_t y1() const { return y1_; }
  int32_t x2() const { return x2_; }
  int32_t y2() const { return y2_; }
  void setLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  Colour lineColour() const { return lineColour_; }
  void setLineColour(Colour c);
  int lineWidthPixels = 1;

  // Events.
  std::function<void()> onClick;
  // Typed characters while the control has the focus (text boxes).
  std::function<void(int16_t& key)> onKeyPress;

  // Called by the binding (or a test) for a user's click: only an enabled,
  // visible control inside an enabled window reacts.
  void userClick();
  // Runs the click handler with no checks at all (tests and tools).
  void click();
  // Enabled, with every container: what a press from code needs.
  bool pressable() const;
  // Enabled and visible, with every container, in an enabled, shown window:
  // what a press by the player needs.
  bool userMayUse() const;

  bool hasFocus() const;
  void setFocus();

  // Set by the binding; told of every property change.
  std::function<void(Control&, Prop)> observer;

 private:
  void changed(Prop p) {
    if (observer) observer(*this, p);
  }

  friend class Form;
  Form& form_;
  ControlKind kind_;
  std::string name_;
  int index_;
  bool inArray_ = false;
  Control* container_;
  int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true, enabled_ = true, value_ = false;
  std::string caption_;
  Picture picture_;
  std::vector<std::string> items_;
  int listIndex_ = -1;
  std::vector<Shape> shapes_;
  std::string accessibleName_, accessibleDescription_;
  int32_t x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  Colour lineColour_ = 0;
};

class Timer {
 public:
  Timer(EventLoop& loop, std::string name, int interval, bool enabled);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& name() const { return name_; }
  int interval() const { return interval_; }
  void setInterval(int ms);
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  void start() { setEnabled(true); }
  void stop() { setEnabled(false); }

  // An animation whose ticks would change nothing seen (nothing of it in
  // view) rests: it stays enabled, but the event loop delivers no tick until
  // it wakes or stops; then onCatchUp is given the number of ticks it let
  // pass, so that its counters stand where those ticks would have left them.
  void rest();
  void wake();
  bool resting() const { return resting_; }
  // Whether the event loop is to deliver its ticks.
  bool armed() const { return enabled_ && !resting_; }
  std::function<void(int64_t ticks)> onCatchUp;

  std::function<void()> onTick;
  // A timer whose tick plays the game (a spin) rather than animating it:
  // input meanwhile is dropped, as inside a click that spins.
  bool playsGame = false;
  // Delivered by the event loop when the timer is due. A tick that arrives
  // while the previous tick of the same timer still runs is dropped.
  void fire();
  bool ticking() const { return ticking_; }

  // Free for the event loop's own bookkeeping.
  int64_t dueAt = 0;

 private:
  EventLoop& loop_;
  std::string name_;
  int interval_;
  bool enabled_;
  bool ticking_ = false;
  bool resting_ = false;
  int64_t restingSince_ = 0;
};

// Numbered pictures held for code to copy into controls, numbered from 1.
class ImageList {
 public:
  ImageList(std::string name, int widthPx, int heightPx, int count, std::string keyPrefix);
  const std::string& name() const { return name_; }
  int count() const { return static_cast<int>(images_.size()); }
  int widthPx() const { return width_; }
  int heightPx() const { return height_; }
  // Image i; an empty picture outside 1..count.
  Picture image(int i) const;
  // Image over laid on image under (white of over is transparent).
  Picture overlay(int under, int over) const;

 private:
  std::string name_;
  int width_, height_;
  std::vector<Picture> images_;
};

struct MenuItem {
  std::string name;
  std::string caption;  // '&' marks the access key
  std::function<void()> onClick;
  bool checkable = false;  // shows a check mark while checked
  bool checked = false;
  bool separatorBefore = false;
  // The command ends the program: chosen at any moment, it is taken as the
  // main window's close box is, never dropped by the input gate.
  bool endsProgram = false;
  // The key that runs the command too, as the menu shows it ("F1"); the
  // window's binding hears the key and chooses the command.
  std::string shortcut;
  std::vector<MenuItem> items;  // not empty: a submenu, which opens on a click
};

enum class FormProp {
  Caption,
  Geometry,
  Visible,
  Enabled,
  KeyPreview,
  Look,
  Focus,
  Closed,
  Destroyed,
  Menu,  // a check mark of the menu changed
};

class Form {
 public:
  Form(EventLoop& loop, std::string name);
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }
  EventLoop& loop() const { return loop_; }
  // The language of what the window says of its pictures; English until set.
  const Texts& texts() const { return *texts_; }
  void setTexts(const Texts& texts) { texts_ = &texts; }

  Control& add(ControlKind kind, std::string name, int index, Control* container, int32_t left,
               int32_t top, int32_t width, int32_t height);
  Timer& addTimer(std::string name, int interval, bool enabled);
  MenuItem& addMenu(std::string name, std::string caption);
  // A command of the submenu of menu parent, at its end.
  MenuItem& addMenuItem(std::string_view parent, std::string name, std::string caption);

  // Lookup by full name ("play(3)"); nullptr when there is none.
  Control* find(std::string_view fullName) const;
  // Lookup that must succeed.
  Control& control(std::string_view fullName) const;
  Control& control(std::string_view name, int index) const;
  Timer* findTimer(std::string_view name) const;
  // A menu or a command of a submenu.
  MenuItem* findMenu(std::string_view name) const;
  void setMenuChecked(std::string_view name, bool checked);

  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  const std::vector<std::unique_ptr<Timer>>& timers() const { return timers_; }
  const std::vector<MenuItem>& menus() const { return menus_; }

  const std::string& caption() const { return caption_; }
  void setCaption(std::string c);
  int32_t left() const { return left_; }
  int32_t top() const { return top_; }
  void move(int32_t left, int32_t top);
  int32_t clientWidth() const { return clientWidth_; }
  int32_t clientHeight() const { return clientHeight_; }
  void setClientSize(int32_t w, int32_t h);
  bool visible() const { return visible_; }
  void show();
  void hide();
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool keyPreview() const { return keyPreview_; }
  void setKeyPreview(bool on);

  // Look, set once by the layout.
  Font font;
  Colour backColour = 0x00FFFFFF;
  Picture background;
  Picture icon;
  bool fixedDialog = true;
  // A small dialog that stands for the main window and has no taskbar entry.
  bool showInTaskbar = true;

  // The focused control (nullptr: the window itself).
  Control* focused() const { return focused_; }
  void setFocus(Control* c);

  // Events.
  std::function<void(int16_t& key)> onKeyPress;  // with key preview on
  std::function<void()> onClose;                 // the user closes the window

  // Called by the binding (or a test) for a typed character: goes to the
  // window's key handler first when key preview is on, then to the focused
  // control. then hears the character the focused control receives (0:
  // none) once the key has run, which may be after the running tick.
  void typeKey(int16_t key, std::function<void(int16_t received)> then);
  // The same, when the key runs at once: the character the focused control
  // receives (0: none, or not yet).
  int16_t typeKey(int16_t key);
  // The user chooses a menu command: runs when the window may take input
  // (a command that ends the program: at any moment, as the close box does).
  void userMenu(std::string_view name);
  // The user presses Enter: the focused button is pressed, as by a click.
  // False when no button has the focus.
  bool userActivate();
  // The user closes the window by its frame: refused while the window is
  // disabled, and put off until the handler that runs now is done.
  void userClose();
  // Closing this window ends the program, so what runs meanwhile need not
  // wait through its pauses.
  bool closeEndsProgram = false;
  // Removes the window (the binding destroys its widgets).
  void unload();
  bool unloaded() const { return unloaded_; }

  std::function<void(Form&, FormProp)> observer;

 private:
  void changed(FormProp p) {
    if (observer) observer(*this, p);
  }

  EventLoop& loop_;
  const Texts* texts_;
  std::string name_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<MenuItem> menus_;
  std::string caption_;
  int32_t left_ = 0, top_ = 0, clientWidth_ = 0, clientHeight_ = 0;
  bool visible_ = false, enabled_ = true, keyPreview_ = false, unloaded_ = false;
  Control* focused_ = nullptr;
};

// A control array of a window, indexed as the game indexes it (First to
// Last), resolved once when the window is built; a range of its controls in
// index order.
template <int First, int Last>
class ControlArray {
 public:
  static_assert(First <= Last);
  ControlArray(const Form& form, std::string_view name) {
    for (int i = First; i <= Last; ++i) at_[static_cast<size_t>(i - First)] = &form.control(name, i);
  }
  // Throws std::out_of_range outside First..Last, like a lookup by name.
  Control& operator[](int i) const { return *at_.at(static_cast<size_t>(i - First)); }

  struct iterator {
    Control* const* p;
    Control& operator*() const { return **p; }
    iterator& operator++() {
      ++p;
      return *this;
    }
    bool operator==(const iterator&) const = default;
  };
  iterator begin() const { return {at_.data()}; }
  iterator end() const { return {at_.data() + at_.size()}; }

 private:
  std::array<Control*, static_cast<size_t>(Last - First + 1)> at_{};
};

// A timer of a window that must exist.
inline Timer& timerOf(const Form& form, std::string_view name) {
  if (Timer* t = form.findTimer(name)) return *t;
  throw std::out_of_range("no timer " + std::string(name) + " on " + form.name());
}

}  // namespace zv
