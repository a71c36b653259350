// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/paytablewindow.h"

#include "platform/artcatalog.h"
#include "program/fonts.h"
#include "program/program.h"
#include "windows/mainwindow.h"

namespace zv {

namespace {
// The pay-schedule picture is 496 x 375 pixels; the client area shows all of it.
constexpr int32_t kWidth = 496 * 15;
constexpr int32_t kHeight = 375 * 15;
constexpr int16_t kEscape = 27;
}  // namespace

PaytableWindow::PaytableWindow(Program& program, MainWindowLink& main)
    : main_(main),
      texts_(program.platform.texts),
      form_(std::make_unique<Form>(program.platform.loop, "valdoranpays")),
      ui_(buildLayout()) {
  program.platform.windows.attach(*form_);
}

PaytableWindow::~PaytableWindow() = default;

PaytableWindow::Controls PaytableWindow::buildLayout() {
  Form& f = *form_;
  f.setTexts(texts_);
  f.setClientSize(kWidth, kHeight);
  f.setCaption(texts_(ZV_TEXT("Paytable", "PAYTABLE")));
  f.fixedDialog = true;
  f.icon = Picture{"icon"};
  // The picture in the player's language where there is one.
  f.background = Picture{localArt("paytable", texts_)};
  f.font = comic(8.25);

  Control& close =
      f.add(ControlKind::PictureButton, "btnunloadpays", 0, nullptr, 360, 900, 1815, 375);
  close.setCaption(texts_(ZV_TEXT("Paytable", "Close Paytable")));
  close.font = f.font;
  close.onClick = [this] { unloadClick(); };
  f.onClose = [this] { closeHandler(); };
  // Escape closes the window as its close button does.
  f.setKeyPreview(true);
  f.onKeyPress = [this](int16_t& key) {
    if (key != kEscape) return;
    key = 0;
    unloadClick();
  };
  return Controls{.btnunloadpays = close};
}

void PaytableWindow::CenterForm() {
  // The window has no minimise or maximise box: it is always in its normal
  // state, so it always goes to the corner.
  form_->move(0, 0);
}

void PaytableWindow::unloadClick() {
  main_.enableMainWindow();
  form_->unload();
}

void PaytableWindow::closeHandler() {
  main_.enableMainWindow();
  form_->unload();
}

}  // namespace zv
