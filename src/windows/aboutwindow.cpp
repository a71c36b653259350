// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/aboutwindow.h"

#include "program/colours.h"
#include "program/program.h"
#include "windows/mainwindow.h"

// The build passes the web address and the version (see CMakeLists.txt).
#ifndef ZV_LINK_ADDRESS
#error "ZV_LINK_ADDRESS must name the web page of the About window's link button"
#endif
#ifndef ZV_VERSION_TEXT
#error "ZV_VERSION_TEXT must give the version shown in the About window"
#endif

namespace zv {

const char* const kLinkAddress = ZV_LINK_ADDRESS;

namespace {
constexpr const char* kProductName = "Zuruv_Valdoran";
// The window's outer size, title bar and borders included; the client area
// is what the frame leaves of it.
constexpr int32_t kWidth = 5730;
constexpr int32_t kShownHeight = 1815;  // shows the controls and nothing below them
// A fixed dialog's frame: a 3-pixel border on every side and a 19-pixel
// title bar.
constexpr int32_t kFrameWidthTwips = 2 * 3 * 15;
constexpr int32_t kFrameHeightTwips = (19 + 2 * 3) * 15;
using colours::kBlue;
using colours::kButtonFace;
}  // namespace

std::string aboutTitleText(const Texts& texts) {
  //: About window: %1 is the game's name, %2 its version.
  return fill(texts(ZV_TEXT("About", "%1\nVersion %2\nby the Zuruv Valdoran developers\n"
                                     "Free software: GNU GPL 3 or later")),
              {kProductName, ZV_VERSION_TEXT});
}

void OpenLink(Platform& platform, const std::string& address) {
  platform.display.setMousePointer(MousePointer::Hourglass);
  ShellError error;
  if (!platform.shell.open(address, error)) {
    platform.display.setMousePointer(MousePointer::Default);
    std::string why = std::to_string(error.code);
    if (!error.text.empty()) why += " (" + error.text + ")";
    //: The web page of the About window could not be opened: %1 is its
    //: address, %2 the system's error number and words.
    platform.dialogs.messageBox("ExecuteLink",
                                fill(platform.texts(ZV_TEXT("About",
                                                            "error Opening Link to %1\r\n\r\n%2")),
                                     {address, why}),
                                MsgIcon::None, MsgButtons::Ok, MsgResult::Ok);
  }
  platform.display.setMousePointer(MousePointer::Default);
}

AboutWindow::AboutWindow(Program& program, MainWindowLink& main)
    : program_(program),
      main_(main),
      form_(std::make_unique<Form>(program.platform.loop, "aboutvaldoran")),
      ui_(buildLayout()) {
  program_.platform.windows.attach(*form_);
  load();
}

AboutWindow::~AboutWindow() = default;

AboutWindow::Controls AboutWindow::buildLayout() {
  Form& f = *form_;
  f.setTexts(program_.platform.texts);
  f.setClientSize(kWidth - kFrameWidthTwips, kShownHeight - kFrameHeightTwips);
  f.fixedDialog = true;
  f.showInTaskbar = false;
  f.icon = Picture{"icon"};
  f.backColour = kButtonFace;
  // Enter and Esc reach the window first: Enter presses the button that has
  // the focus, OK when none has; Esc presses OK, the cancel button.
  f.setKeyPreview(true);

  Control& icon = f.add(ControlKind::PictureBox, "picIcon", 0, nullptr, 240, 240, 450, 450);
  icon.setPicture(Picture{"icon"});
  icon.transparent = true;

  Control& title = f.add(ControlKind::Label, "lblTitle", 0, nullptr, 840, 120, 3135, 825);
  title.setCaption(aboutTitleText(program_.platform.texts));
  title.font = Font{"MS Sans Serif", 8.25, true};
  title.transparent = true;
  title.wordWrap = true;

  Control& ok = f.add(ControlKind::Button, "cmdOK", 0, nullptr, 4200, 240, 1260, 345);
  ok.setCaption(program_.platform.texts(ZV_TEXT("About", "OK")));

  Control& see = f.add(ControlKind::Label, "Label2", 0, nullptr, 60, 960, 2175, 375);
  //: Before the button that opens the game's web page.
  see.setCaption(program_.platform.texts(ZV_TEXT("About", "See More Zizav At :-")));
  see.font = Font{"MS Sans Serif", 9.75, true};
  see.foreColour = kBlue;
  see.transparent = true;

  Control& link = f.add(ControlKind::PictureButton, "cmdmorwen", 0, nullptr, 2280, 960, 3375, 315);
  link.setCaption("Morwen");
  link.font = Font{"Times New Roman", 12, true};

  ok.onClick = [this] { okClick(); };
  link.onClick = [this] { OpenLink(program_.platform, kLinkAddress); };
  f.onKeyPress = [this](int16_t& key) { keyPress(key); };
  f.onClose = [this] { closeHandler(); };
  return Controls{
      .picIcon = icon,
      .lblTitle = title,
      .cmdOK = ok,
      .Label2 = see,
      .cmdmorwen = link,
  };
}

void AboutWindow::load() {
  //: The About window's title; %1 is the game's name.
  form_->setCaption(fill(program_.platform.texts(ZV_TEXT("About", "About %1")), {kProductName}));
  ui_.cmdOK.setFocus();
}

void AboutWindow::setHeight(int32_t twips) {
  form_->setClientSize(form_->clientWidth(), twips - kFrameHeightTwips);
}

void AboutWindow::centreform() {
  // The main window has no minimise or maximise box, so it is always in its
  // normal state and the window always goes to the corner.
  form_->move(0, 0);
}

void AboutWindow::okClick() {
  form_->unload();
  main_.enableMainWindow();
}

void AboutWindow::closeHandler() {
  form_->unload();
  main_.enableMainWindow();
}

void AboutWindow::keyPress(int16_t& key) {
  if (key != 13 && key != 27) return;
  Control* pressed = &ui_.cmdOK;
  if (key == 13) {
    Control* focused = form_->focused();
    if (focused &&
        (focused->kind() == ControlKind::Button || focused->kind() == ControlKind::PictureButton))
      pressed = focused;
  }
  key = 0;
  pressed->setValue(true);
}

}  // namespace zv
