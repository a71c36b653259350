// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/formwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <climits>
#include <cmath>
#include <vector>

#include "qt/art/afterfirstframe.h"
#include "qt/art/artcache.h"
#include "qt/art/drawing.h"
#include "qt/art/showpicture.h"
#include "qt/desktop.h"
#include "qt/fullscreen.h"
#include "qt/scaled.h"
#include "qt/stacking.h"
#include "qt/widgets/clientarea.h"
#include "qt/widgets/controlwidget.h"
#include "qt/widgets/textwidgets.h"

namespace zv::qt {

namespace {


}  // namespace

FormWindow::FormWindow(FormHost& host, Form& form, bool main)
    : host_(host), form_(form), main_(main) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  Qt::WindowFlags flags = (main ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  setWindowFlags(flags);
  // The background's art is read meanwhile, for the first frame.
  if (!form.background.empty()) host.art().prefetch(form.background.key);
  client_ = new ClientArea(host, form, this);
  setCentralWidget(client_);
  for (const MenuItem& m : form.menus()) {
    if (m.items.empty()) {
      addCommand(menuBar()->addAction(qs(m.caption)), m);
      continue;
    }
    QMenu* sub = menuBar()->addMenu(qs(m.caption));
    for (const MenuItem& item : m.items) {
      if (item.separatorBefore) sub->addSeparator();
      addCommand(sub->addAction(qs(item.shortcut.empty() ? item.caption
                                                         : item.caption + "\t" + item.shortcut)),
                 item);
    }
  }
  if (form.menus().empty()) menuBar()->hide();
  if (!form.icon.empty()) {
    // The icon is no part of the first frame.
    afterFirstFrame([this, self = QPointer<QWidget>(this), key = form.icon.key] {
      if (!self) return;
      const QIcon icon = iconFromArt(host_.art(), key);
      if (icon.isNull()) return;
      setWindowIcon(icon);
      // Message boxes show the game's icon too.
      if (QApplication::windowIcon().availableSizes().size() < icon.availableSizes().size())
        QApplication::setWindowIcon(icon);
    });
  }
  setWindowTitle(qs(form.caption()));
  for (const auto& c : form.controls()) build(*c);
  setTabOrder();
  // Labels and images are drawn on their container's surface, beneath every
  // windowed control of that container, whatever the order of creation.
  const auto& all = form.controls();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if ((*it)->kind() == ControlKind::Label || (*it)->kind() == ControlKind::Image)
      if (QWidget* w = widgetFor(**it)) w->lower();
  relayout();
  form.observer = [this](Form&, FormProp p) { formChanged(p); };
  setEnabled(form.enabled());
}

FormWindow::~FormWindow() {
  markGone();
  if (!gone_) {
    form_.observer = nullptr;
    for (const auto& c : form_.controls()) c->observer = nullptr;
  }
  // A window let go of when its model went away may outlive the host.
  if (!detached_) host_.detach(this);
}

QWidget* FormWindow::widgetFor(const Control& c) const {
  auto it = widgets_.find(&c);
  return it == widgets_.end() ? nullptr : it->second;
}

void FormWindow::capScale(double cap) {
  if (std::abs(cap - cap_) < 1e-9) return;
  const double before = scale();
  cap_ = cap;
  if (std::abs(scale() - before) > 1e-9) relayout();
}

void FormWindow::relayout() {
  const double k = scale();
  const QFont base = scaledFont(form_.font, k);
  client_->setFont(base);
  for (const auto& c : form_.controls()) {
    QWidget* w = widgetFor(*c);
    if (!w) continue;
    w->setFont(scaledFont(c->font, k));
    place(*c, w);
  }
  const QSize client(scaledPixels(form_.clientWidth(), k), scaledPixels(form_.clientHeight(), k));
  client_->setFixedSize(client);
  // The menus' font grows with the layout (9 points at its 96 pixels per
  // inch), whatever the desktop's font setting; a menu opens as a window of
  // its own and takes no font from the bar.
  QFont menuFont(familyFor("MS Sans Serif"));
  menuFont.setPixelSize(std::max(12, scaledPixels(180, k)));
  menuBar()->setFont(menuFont);
  for (QMenu* m : menuBar()->findChildren<QMenu*>()) m->setFont(menuFont);
  const int menu = menuBar()->isVisible() || !form_.menus().empty()
                       ? menuBar()->sizeHint().height()
                       : 0;
  for (auto& [line, shown] : lineRects_) shown = lineRect(*line);
  if (backdrop_) {
    // The whole screen, the game's area in its middle.
    const QRect whole = screen()->geometry();
    setFixedSize(whole.size());
    if (!windowManagerPlaces()) move(whole.topLeft());
    backdrop_->centre();
    client_->update();
    return;
  }
  setFixedSize(client.width(), client.height() + menu);
  // The window manager keeps the window where it is; one that has grown
  // out of the desktop's space comes back into it, and a secondary window
  // that changed its size is centred on its owner again.
  if (isVisible()) {
    if (!main_ && size() != placedSize_) placeOnShow(this, desktopSpace(screen()));
    keepInside(this, desktopSpace(screen()));
    placedSize_ = size();
  }
  client_->update();
}

void FormWindow::showPlaced() {
  if (!placed_) {
    placed_ = true;
    if (!backdrop_) placeOnShow(this, desktopSpace(screen()));
    placedSize_ = size();
  }
  if (backdrop_)
    showFullScreen();
  else
    show();
}

void FormWindow::setFullScreen(bool on) {
  if (on == (backdrop_ != nullptr)) return;
  winId();
  // Asked for by the game: the window keeps it (see desktop.h).
  if (QWindow* handle = windowHandle()) handle->setProperty(kFullScreenAsked, on);
  takeCentralWidget();
  if (on) {
    backdrop_ = new Backdrop(client_, this);
    setCentralWidget(backdrop_);
  } else {
    client_->setParent(this);
    setCentralWidget(client_);
    client_->show();
    delete backdrop_;
    backdrop_ = nullptr;
  }
  relayout();
  if (const Control* c = form_.focused())
    if (QWidget* w = widgetFor(*c)) w->setFocus(Qt::OtherFocusReason);
  if (!isVisible()) return;
  if (on) {
    showFullScreen();
  } else {
    // Told to the window system through the window itself as well: the
    // widget may not have heard that the compositor made it full screen.
    if (QWindow* handle = windowHandle())
      handle->setWindowStates(handle->windowStates() & ~Qt::WindowFullScreen);
    showNormal();
    relayout();
    // Where no window manager puts it back, it goes to the middle again.
    if (!windowManagerPlaces()) move(centredOver(desktopSpace(screen()), size(), desktopSpace(screen())));
  }
  raise();
  activateWindow();
}

void FormWindow::closeEvent(QCloseEvent* e) {
  e->ignore();
  if (!gone_ && !form_.unloaded()) form_.userClose();
}

bool FormWindow::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride) {
    // Characters are the game's, not shortcuts'; Alt plus the underlined
    // letter of a menu is the menu's.
    auto* k = static_cast<QKeyEvent*>(e);
    if (!k->text().isEmpty() &&
        !(k->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
      e->accept();
  }
  return QMainWindow::event(e);
}

void FormWindow::markGone() {
  for (auto& [c, w] : widgets_) {
    if (auto* cw = dynamic_cast<ControlWidget*>(w)) cw->gone = true;
    if (auto* t = dynamic_cast<TextBoxWidget*>(w)) t->gone = true;
    if (auto* l = dynamic_cast<ListWidget*>(w)) l->gone = true;
  }
}

bool FormWindow::reachMenuBar() {
  QMenuBar* bar = menuBar();
  if (gone_ || form_.menus().empty() || !bar->isVisible()) return false;
  QWidget* focused = QApplication::focusWidget();
  QWidget* target = focused && focused->window() == this ? focused : this;
  QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QCoreApplication::sendEvent(target, &altDown);
  QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &altUp);
  return bar->hasFocus();
}

QRect FormWindow::commandRect(const std::string& name) {
  auto it = actions_.find(name);
  if (it == actions_.end()) return {};
  const QRect r = menuBar()->actionGeometry(it->second);
  if (r.isEmpty()) return {};
  return QRect(menuBar()->mapToGlobal(r.topLeft()), r.size());
}

void FormWindow::addCommand(QAction* a, const MenuItem& m) {
  a->setCheckable(m.checkable);
  a->setChecked(m.checked);
  const std::string name = m.name;
  actions_[name] = a;
  QObject::connect(a, &QAction::triggered, this, [this, name] {
    if (gone_) return;
    form_.userMenu(name);
    // A command the game did not take leaves its check mark as it was.
    syncMenus();
  });
}

void FormWindow::syncMenus() {
  if (gone_) return;
  for (auto& [name, a] : actions_)
    if (const MenuItem* m = form_.findMenu(name)) a->setChecked(m->checked);
}

void FormWindow::setTabOrder() {
  std::vector<std::pair<int, QWidget*>> order;
  for (const auto& c : form_.controls()) {
    QWidget* w = widgetFor(*c);
    if (!w || !(w->focusPolicy() & Qt::TabFocus)) continue;
    order.emplace_back(c->tabIndex > 0 ? c->tabIndex : INT_MAX, w);
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(order[i - 1].second, order[i].second);
}

void FormWindow::build(Control& c) {
  if (c.kind() == ControlKind::LineShape) {
    // A line is drawn on the window's surface: what changes is where it
    // was and where it is now.
    lineRects_[&c] = lineRect(c);
    c.observer = [this](Control& line, Prop) {
      QRect& shown = lineRects_[&line];
      const QRect now = lineRect(line);
      const QRect changed = shown | now;
      shown = now;
      if (changed.isEmpty()) return;
      client_->update(changed);
      host_.markDirty(client_);
    };
    return;
  }
  QWidget* parent = client_;
  if (c.container()) parent = widgetFor(*c.container());
  QWidget* w;
  if (c.kind() == ControlKind::TextBox) {
    auto* t = new TextBoxWidget(c, parent);
    t->setFrame(true);
    w = t;
  } else if (c.kind() == ControlKind::ListBox) {
    w = new ListWidget(c, parent);
  } else {
    w = new ControlWidget(host_, c, parent);
  }
  // Qt's own widgets (text and list boxes) carry the names themselves.
  if (!dynamic_cast<ControlWidget*>(w)) {
    w->setAccessibleName(qs(c.spokenName()));
    w->setAccessibleDescription(qs(c.accessibleDescription()));
  }
  w->setObjectName(qs(c.fullName()));
  widgets_[&c] = w;
  w->setVisible(c.visible());
  w->setEnabled(c.enabled());
  c.observer = [this, w](Control& ctl, Prop p) { changed(ctl, w, p); };
}

QRect FormWindow::lineRect(const Control& c) const {
  if (!c.visible() || c.container()) return {};
  const double k = scale() / 15.0;
  const QRectF ends = QRectF(QPointF(c.x1() * k, c.y1() * k), QPointF(c.x2() * k, c.y2() * k))
                          .normalized();
  const double reach = c.lineWidthPixels * scale() / 2 + 2;
  return ends.adjusted(-reach, -reach, reach, reach).toAlignedRect();
}

void FormWindow::place(Control& c, QWidget* w) {
  // Edges are rounded where they stand in the window, so that a control
  // that fills its container (a reel's strip in its box) meets the
  // container's edges at every scale.
  int32_t left = 0, top = 0;
  for (const Control* k = c.container(); k; k = k->container()) {
    left += k->left();
    top += k->top();
  }
  const double k = scale();
  const QRect r = scaledRect(left + c.left(), top + c.top(), c.width(), c.height(), k)
                      .translated(-scaledPixels(left, k), -scaledPixels(top, k));
  if (c.autoSize) {
    w->move(r.topLeft());
    if (auto* cw = dynamic_cast<ControlWidget*>(w)) cw->autoSize();
  } else {
    w->setGeometry(r);
  }
}

void FormWindow::changed(Control& c, QWidget* w, Prop p) {
  // An animation running on a hidden cell, or a picture set again, costs
  // no paint, no composition and no announcement.
  if (p == Prop::Picture)
    if (auto* cw = dynamic_cast<ControlWidget*>(w); cw && !cw->pictureNeedsPaint()) return;
  switch (p) {
    case Prop::Geometry:
      place(c, w);
      host_.markDirty(w->parentWidget());
      return;
    case Prop::Visible:
      w->setVisible(c.visible());
      // Shown, the control paints itself; hidden, what lay beneath it, and
      // the device pixels a fractional ratio shares with its neighbours.
      if (c.visible())
        w->update();
      else if (QWidget* parent = w->parentWidget())
        parent->update(w->geometry().adjusted(-1, -1, 1, 1));
      host_.markDirty(w->parentWidget());
      return;
    case Prop::Enabled:
      w->setEnabled(c.enabled());
      break;
    case Prop::Caption:
      if (auto* t = dynamic_cast<TextBoxWidget*>(w)) {
        if (t->text() != qs(c.caption())) t->setText(qs(c.caption()));
      } else if (auto* cw = dynamic_cast<ControlWidget*>(w)) {
        if (c.autoSize) {
          host_.markDirty(w->parentWidget());
          cw->autoSize();
        }
      }
      break;
    case Prop::Focus:
      if (c.hasFocus() && !w->hasFocus()) {
        if (auto* cw = dynamic_cast<ControlWidget*>(w)) cw->syncingFocus = true;
        w->setFocus(Qt::OtherFocusReason);
        if (auto* cw = dynamic_cast<ControlWidget*>(w)) cw->syncingFocus = false;
      }
      break;
    case Prop::Look:
      w->setFont(scaledFont(c.font, scale()));
      break;
    case Prop::Items:
      if (auto* l = dynamic_cast<ListWidget*>(w)) l->sync();
      break;
    case Prop::Value:
      if (auto* l = dynamic_cast<ListWidget*>(w)) l->sync();
      break;
    default:
      break;
  }
  if (p == Prop::Caption || p == Prop::Picture || p == Prop::Accessible || p == Prop::Value) {
    if (!dynamic_cast<ControlWidget*>(w)) {
      w->setAccessibleName(qs(c.spokenName()));
      w->setAccessibleDescription(qs(c.accessibleDescription()));
    } else {
      host_.announce(w);
    }
  }
  w->update();
  host_.markDirty(w);
}

void FormWindow::formChanged(FormProp p) {
  switch (p) {
    case FormProp::Caption:
      setWindowTitle(qs(form_.caption()));
      break;
    case FormProp::Geometry:
      relayout();
      break;
    case FormProp::Visible:
      if (form_.visible()) {
        showPlaced();
        raise();
        activateWindow();
        if (firstFrameAwaited()) prepareFirstFrame();
      } else {
        hide();
      }
      break;
    case FormProp::Enabled:
      setEnabled(form_.enabled());
      break;
    case FormProp::Focus:
      if (!form_.focused()) client_->setFocus(Qt::OtherFocusReason);
      break;
    case FormProp::Closed:
      hide();
      deleteLater();
      break;
    case FormProp::Menu:
      syncMenus();
      break;
    case FormProp::Destroyed:
      // The model is going away: nothing of it may be touched from here on.
      gone_ = true;
      markGone();
      for (const auto& c : form_.controls()) c->observer = nullptr;
      host_.detach(this);
      detached_ = true;
      hide();
      deleteLater();
      break;
    default:
      break;
  }
}

void FormWindow::prepareFirstFrame() {
  ArtCache& art = host_.art();
  const qreal dpr = devicePixelRatioF();
  for (const auto& c : form_.controls()) {
    auto* w = dynamic_cast<ControlWidget*>(widgetFor(*c));
    const std::string& key = c->picture().key;
    if (!w || key.empty() || !w->isVisibleTo(this)) continue;
    // The device pixels it covers, as its paint rounds them.
    const QRectF at = QRectF(QRectF(w->mapTo(this, QPoint(0, 0)), QSizeF(w->size())).topLeft() * dpr,
                             QSizeF(w->size()) * dpr);
    const int left = qRound(at.left()), top = qRound(at.top());
    const QSizeF size =
        sizeOver(QRect(left, top, qRound(at.right()) - left, qRound(at.bottom()) - top), dpr);
    switch (c->kind()) {
      case ControlKind::PictureButton:
      case ControlKind::Button:
        art.prepare(key, size, dpr);
        break;
      case ControlKind::PictureBox:
      case ControlKind::Image: {
        // What shows of it through its containers.
        QRect shows = w->rect();
        for (QWidget* p = w->parentWidget(); p && p != this; p = p->parentWidget())
          shows &= QRect(w->mapFrom(p, QPoint(0, 0)), p->size());
        preparePicture(art, key, size, dpr, w->rect(), shows);
        break;
      }
      default:
        break;
    }
  }
  art.startPreparedCells();
}

}  // namespace zv::qt
