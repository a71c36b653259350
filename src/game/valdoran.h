// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: its controls, the game state it owns, and its handlers.
// The procedures are split by subsystem over game/, reels/ and spin/.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/gamestate.h"
#include "game/maincontrols.h"
#include "platform/controls.h"
#include "platform/services.h"
#include "program/program.h"
#include "records/books.h"
#include "records/history.h"
#include "records/machinestate.h"
#include "records/playerstore.h"
#include "records/preferences.h"
#include "rules/rules.h"
#include "windows/mainwindow.h"

namespace zv {

class AboutWindow;
class PaytableWindow;
class OptionsWindow;
class HistoryWindow;

// The title and lines of the refusal shown when the screen is not at 96 DPI.
extern const SourceText kLargeFontsTitle;
std::string largeFontsText(const Texts& texts);

class Valdoran : public MainWindowLink {
 public:
  explicit Valdoran(Program& program);
  ~Valdoran();

  // ---- What the secondary windows ask of this window (windowlink.cpp);
  // showbank, liveSlot and historyClosed below answer them too.
  void blankBank() override;
  void hideWinLines() override;
  void disableDoubleUp() override;
  void setPlayerCaption(const std::string& caption) override;
  void enableMainWindow() override;
  void showMainWindow() override;
  void moveMainWindowToCorner() override;

  Form& form() { return *form_; }
  Program& program() { return program_; }
  const MachineTotals& totals() const { return program_.books.totals(); }

  // The window's load handler: the start-up sequence.
  void load();
  // The user closes the window by its frame.
  void closeHandler();
  // The player chooses to end the game (the exit command, its Alt letter, a
  // key): taken at any moment, also inside a spin, a gamble card or a
  // free-spin run and while a secondary window is open. What runs finishes at
  // once, as when the window is closed, then exitMenu settles, saves and ends.
  void requestExit();
  // The system asks the program to end (logout, SIGTERM): ended like a close
  // once what runs now is done, but only once the live record has been loaded.
  void systemShutdown();
  bool recordLoaded() const { return recordLoaded_; }

  // ---- Records kept safe
  // The totals as they stand once everything in progress is paid: a
  // free-spin run as one game with its stake charged and its total so far
  // paid, as its last spin and TAKE WIN will; the win on the gamble panel as
  // Take Win pays it back. What is saved whenever the game is settled.
  MachineTotals settledTotals() const;
  // Saves the settled totals when they differ from what is on disk. After a
  // failed save, the same totals are tried again once a pause has passed
  // that doubles with each failure in a row, from 1 to 30 seconds; totals
  // that changed meanwhile are tried at once.
  void saveIfChanged();
  // Whether each outcome goes to disk as it stands (on from the start); a
  // simulation that measures only the returns turns it off.
  void setSavingOutcomes(bool on) { savingOutcomes_ = on; }
  // Before the program ends: a free-spin run plays out its remaining spins
  // at once and is taken, an open gamble is taken.
  void settleBeforeEnd();

  // Shared display rules.
  void showbank() override;

  // ---- Keyboard and menus
  void keyPress(int16_t& key);
  void exitMenu();
  void aboutMenu();
  void paytableMenu();
  void optionsMenu();
  void historyMenu();
  void muteMenu();
  void volumeMenu(int percent);
  // The main window fills the screen or leaves it; remembered for the next start.
  void fullScreenMenu();
  void helpMenu(HelpTopic topic);
  // The secondary windows, while open (null once closed and released).
  AboutWindow* aboutWindow() { return about_.get(); }
  PaytableWindow* paytableWindow() { return paytable_.get(); }
  OptionsWindow* optionsWindow() { return options_.get(); }
  HistoryWindow* historyWindow() { return history_.get(); }
  // Called by the History window as it closes.
  void historyClosed() override;

  // ---- Game history
  // The slot number 1..6 of the live record; 1 when it names none.
  int liveSlot() const override;
  // The spin whose outcome stood, as the history keeps it; the credits are
  // filled in by keepInHistory.
  HistoryEntry spinForHistory() const;
  // A gamble bet just resolved, from the amount that was at risk before it.
  void keepGambleStep(const char* guess, int32_t before);
  // A take that paid amount into the credits: from "gamble" or "freespins".
  void keepTake(const char* from, int32_t amount);
  // Stamps the entry with its number, the time, the slot and the credits
  // of the settled record (settledTotals(), or the one given), and gathers
  // it; the files get it when the game comes to rest, or when the outcome
  // is kept at once.
  void keepInHistory(HistoryEntry entry);
  void keepInHistory(HistoryEntry entry, const MachineTotals& settled);
  // The settled record once the spin whose outcome has just stood is paid
  // (outside a run) or booked into its run: what its rest will save.
  MachineTotals settledAfterSpin() const;
  // An outcome has just been settled: the gathered history goes to the
  // files and then the record that counts it. With wait, both are on disk
  // before this returns: a pause follows in which a crash would otherwise
  // lose what the player has been shown.
  void keepOutcome(const MachineTotals& record, bool wait);
  // At rest: what was gathered goes to the files; a file that could not be
  // written is reported, once.
  void keepHistoryOnDisk();
  // Tells the player, once per failure, that a file of the game's failed.
  void tellFileFailure(const std::string& failure);
  // The games of this run are on disk before the program goes: a write that
  // fails is tried once more, and one that fails again is told on the
  // standard error.
  void keepHistoryAtEnd();

  // ---- Assistive technology
  // Names and describes the controls of the window; the reels say what
  // they show.
  void nameControls();
  void describeReels();

  // ---- Gamble
  void doubleupClick();
  void betredClick();
  void betblackClick();
  void suitbetClick(int k);
  void cancelbetClick();

  // ---- Credits, wagering and starting a spin
  void coinsClick();
  void fastMoneyClick();
  void paylineClick(int i);
  void playClick(int i);

  // ---- Reel draw, settlement, animation
  void stopreel1();
  void stopreel2();
  void stopreel3();
  void stopreel4();
  void stopreel5();
  void runspin();
  void animateReels();

  // ---- Free spins and the wild feature
  void awardFreeSpins();
  void drawFreeSpinMultiplier();
  void freeSpinBookkeeping();
  void timerwildTick();
  void advanceWildFrames();
  void timerwildCatchUp(int64_t ticks);
  void timerrespinTick();
  void takewinClick();

  // ---- Win counter
  void wincounterTick();

  // ---- Win-line display and feature symbol animations
  void timer1Tick();
  void timer2Tick();
  void timer4Tick();
  void timer4CatchUp(int64_t ticks);
  // Animations whose ticks would change nothing seen rest (Timer::rest).
  bool shieldInView() const;
  void restIdleAnimations();

  // ---- The game's state, read-only. What the windows show and the tests
  // check; only the main window's own procedures change it.
  const GameState& state() const { return state_; }
  // Tests that start from a state play does not reach quickly set it here:
  // nothing else may write through this.
  GameState& stateForTests() { return state_; }

  // The image lists of the window.
  const ImageList linepics{"linepics", 30, 30, 40, "linepics"};
  const ImageList ImageList1{"ImageList1", 100, 100, 19, "imagelist1"};
  const ImageList ImageList2{"ImageList2", 100, 100, 28, "imagelist2"};
  const ImageList imagelistcards{"imagelistcards", 100, 153, 9, "cards"};

  // Told when a spin's stake is charged and when its win is booked: the
  // accounting checks of the tests and the par cross-check listen here.
  void listenToSettlements(std::function<void()> listener) { onSettled_ = std::move(listener); }

 private:
  enum class Guess { Red, Black, Suit };

  // Builds the window's controls and returns the window, for the handles.
  const Form& buildLayout();
  void wireHandlers();
  // The wager's BET and PLAY buttons, COINS and Fast Money usable or not.
  void setBetting(bool usable);
  // The same buttons and DOUBLE UP shown, or hidden while a free-spin run
  // plays itself.
  void showBetting(bool shown);
  // The win-line display runs (Timer1) or stops.
  void startWinLines();
  void stopWinLines();
  // The gamble panel opens or closes.
  void showGamblePanel(bool open);
  // The gamble's shared steps: the labels of the stake, closing the panel,
  // the strip of past cards, and one bet resolved.
  void showStake();
  void closeGamble();
  void updateHistory();
  void resolveBet(Guess guess, int suitGuessed, const char* guessed);
  void settled() {
    if (onSettled_) onSettled_();
  }
  void playsound(Snd s) { program_.sounds.playsound(s); }
  // The top line of the gamble panel.
  std::string atRiskText(int32_t atrisk) const;
  // A text of the window in the player's language.
  std::string say(const SourceText& text, int64_t n = 0) const {
    return program_.platform.texts(text, n);
  }
  Books& books() { return program_.books; }
  void drawReel(int reel);
  void pressBetButtonFor(int16_t bet);
  int16_t stake() const;

  // Saves, restores the display mode and ends the program.
  void endProgram();
  // How a save of record went: the player is told of a failure once, until
  // a save works again.
  void saved(const MachineTotals& record, const std::optional<std::string>& failure);

  Program& program_;
  std::unique_ptr<Form> form_;
  // The window's controls and timers, resolved once it is built.
  const MainControls ui;
  GameState state_;
  std::function<void()> onSettled_;
  bool recordLoaded_ = false;
  bool savingOutcomes_ = true;
  // The record known to be on disk, the one the last save tried, and
  // whether the player has been told that saving fails (told once, until a
  // save works again).
  std::optional<MachineTotals> lastSaved_;
  std::optional<MachineTotals> lastTried_;
  bool toldSaveFails_ = false;
  // Runs while a failed save waits to be tried again.
  std::unique_ptr<Timer> saveRetry_;
  int failedSaves_ = 0;  // in a row
  // A closed window is released when the next one of its kind opens, never
  // from inside one of its own handlers.
  std::unique_ptr<AboutWindow> about_;
  std::unique_ptr<PaytableWindow> paytable_;
  std::unique_ptr<OptionsWindow> options_;
  std::unique_ptr<HistoryWindow> history_;
  // Failures of the game's files already told to the player.
  std::vector<std::string> toldFileFailures_;
};

// Index 1..6 of the BET button for a bet per line; 0 when there is none.
int betButtonFor(int16_t betperline);

}  // namespace zv
