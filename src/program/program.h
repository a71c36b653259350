// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the whole program shares, its windows alike: the platform, the
// books, the sounds, the display, the player store, the preferences and the
// game history.
#include "platform/services.h"
#include "program/display.h"
#include "program/soundbank.h"
#include "records/books.h"
#include "records/history.h"
#include "records/playerstore.h"
#include "records/preferences.h"

namespace zv {

// Program-wide state: lives as long as the program.
struct Program {
  explicit Program(Platform& p)
      : platform(p),
        sounds(p.resources, p.sound),
        display(p.display),
        store(p.store, books),
        preferences(p.files),
        history(p.files) {
    // The sound device starts opening now, unless the player muted it, so
    // that it is ready by the time the window is.
    preferences.load();
    p.sound.setVolume(preferences.sound().volume);
    p.sound.setMuted(preferences.sound().muted);
  }
  // A slot's record has just been read: its history is made to hold the
  // games that record counts, and the record's entries are numbered on.
  void historyFollowsRecord(int slot) {
    books.setSequence(history.agreeWith(slot, store.loadedSequence()));
  }

  Platform& platform;
  Books books;
  SoundBank sounds;
  DisplayServices display;
  PlayerStore store;
  Preferences preferences;
  History history;
};

}  // namespace zv
