// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands that open the secondary windows. Each disables the main
// window first; the window it opens enables it again when it closes.
#include "game/valdoran.h"
#include "windows/aboutwindow.h"
#include "windows/historywindow.h"
#include "windows/optionswindow.h"
#include "windows/paytablewindow.h"

namespace zv {

namespace {
// The About window is shown this high, which shows its controls and no more.
constexpr int32_t kAboutHeight = 1815;
}  // namespace

Valdoran::~Valdoran() {
  InputGate& gate = program_.platform.loop.gate();
  gate.forget(this);
  gate.onIdle = nullptr;
  program_.store.onSaved = nullptr;
  program_.store.onUnreadable = nullptr;
}

void Valdoran::aboutMenu() {
  if (state_.run.freespinsplayed > 1) return;
  playsound(Snd::sndclick);
  form_->setEnabled(false);
  // The window of the last opening, closed since, goes before a new one comes.
  about_.reset();
  about_ = std::make_unique<AboutWindow>(program_, *this);
  about_->form().show();
  about_->ui().lblTitle.setVisible(true);
  about_->setHeight(kAboutHeight);
  about_->centreform();
}

void Valdoran::paytableMenu() {
  if (state_.run.freespinsplayed > 1) return;
  playsound(Snd::sndclick);
  ui.SSPanel1.setVisible(false);
  form_->setEnabled(false);
  paytable_.reset();
  paytable_ = std::make_unique<PaytableWindow>(program_, *this);
  paytable_->form().show();
  paytable_->CenterForm();
}

void Valdoran::optionsMenu() {
  // Not while a free-spin run is on: it plays itself behind the window, and
  // choosing another slot would pay it into that slot.
  if (state_.run.freespinsplayed > 1 || state_.run.freespins > 0) return;
  if (state_.gamble.open) return;
  playsound(Snd::sndclick);
  ui.doublebutton.setEnabled(false);
  form_->setEnabled(false);
  options_.reset();
  options_ = std::make_unique<OptionsWindow>(program_, *this);
  options_->form().move(0, 0);
  options_->load();
}

void Valdoran::historyMenu() {
  // As the options: not while a run plays itself or a win is on the panel.
  if (state_.run.freespinsplayed > 1 || state_.run.freespins > 0) return;
  if (state_.gamble.open) return;
  playsound(Snd::sndclick);
  form_->setEnabled(false);
  if (state_.winlines.showing) {
    stopWinLines();
    state_.winlines.paused = true;
  }
  history_.reset();
  history_ = std::make_unique<HistoryWindow>(program_, *this);
  history_->open();
}

void Valdoran::historyClosed() {
  form_->setEnabled(true);
  if (state_.winlines.paused) {
    state_.winlines.paused = false;
    startWinLines();
  }
}

void Valdoran::muteMenu() {
  SoundPreferences s = program_.preferences.sound();
  s.muted = !s.muted;
  program_.platform.sound.setMuted(s.muted);
  program_.preferences.setSound(s);
  form_->setMenuChecked("mnumute", s.muted);
  tellFileFailure(program_.preferences.loadError());
}

void Valdoran::volumeMenu(int percent) {
  SoundPreferences s = program_.preferences.sound();
  s.volume = percent;
  program_.platform.sound.setVolume(percent);
  program_.preferences.setSound(s);
  tellFileFailure(program_.preferences.loadError());
  for (const int level : kVolumeLevels)
    form_->setMenuChecked("mnuvolume" + std::to_string(level), level == percent);
}

}  // namespace zv
