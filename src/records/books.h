// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The books of the machine: the one place where the live player's totals
// change. Every booking moves its fields together or not at all, so that
//
//   bank - amountinvested + wager - total
//
// changes only when a gamble is lost (the win at risk was counted as won and
// then left the bank).
#include <cstdint>
#include <string>

#include "records/machinestate.h"

namespace zv {

class Books {
 public:
  const MachineTotals& totals() const { return t_; }

  // ---- Money
  // COINS and Fast Money: credits into the bank, counted as invested.
  // False, and nothing booked, when they do not fit.
  bool buyCredits(int32_t amount);
  // A spin: its stake leaves the bank and is wagered, its win counted as
  // won, one game more. False, and nothing booked, when it cannot be.
  bool chargeSpin(int16_t stake, int32_t win);
  // The payout level draws the spin again: its booking is taken back.
  void undoSpin(int16_t stake, int32_t win);
  // A free spin of a run other than its last gives its stake and its game
  // back: the run is one game at one stake, charged by its last spin.
  bool returnStake(int16_t stake);
  // Pays a win counted as won into the bank. A win the bank cannot hold is
  // not paid, and so no longer counted as won: win becomes 0.
  void payWin(int32_t& win);
  // Double Up: the win put at risk leaves the bank.
  void stakeGamble(int32_t atrisk);
  // Take Win of the gamble: what is at risk goes to the bank. The staked win
  // is counted as won already; only what the gamble added to it is new. A
  // pay the bank cannot hold is not booked at all.
  bool takeGamble(int32_t atrisk, int32_t stakedwin);

  // What is in progress when the record is settled.
  struct InProgress {
    bool run = false;          // a free-spin run plays
    int16_t runstakeowed = 0;  // the run's stake, not yet charged
    int32_t runwin = 0;        // the run's total so far, not yet paid
    bool gambleOpen = false;
    int32_t atrisk = 0;     // the win on the gamble panel
    int32_t stakedwin = 0;  // the win that was put at risk
  };
  // The totals as they stand once everything in progress is paid: the run
  // charged its stake and paid its total so far, as its last spin and TAKE
  // WIN will; the gamble taken, as Take Win will.
  MachineTotals settled(const InProgress& now) const;

  // ---- The game history
  // A settled booking is written down in the game history: its entry takes
  // the next number, which the record then holds. Gives that number.
  int32_t countHistoryEntry();
  // The number the record's entries go on from, as found with the record.
  void setSequence(int32_t sequence) { t_.sequence = sequence; }

  // ---- Settings of the live record
  void setWinroll(int16_t winroll) { t_.winroll = winroll; }
  void setReelspeed(int16_t reelspeed) { t_.reelspeed = reelspeed; }
  void setMachinepay(int16_t machinepay) { t_.machinepay = machinepay; }
  void setCurrentplayer(std::string name) { t_.currentplayer = std::move(name); }
  void setPlayerslot(std::string slot) { t_.playerslot = std::move(slot); }
  void setScreendpi(int32_t dpi) { t_.screendpi = dpi; }

  // ---- Whole records
  // The live record becomes one read from a player slot.
  void load(const MachineTotals& record);
  // The money of the live record starts again from nothing, and so does its
  // history; its slot, name and settings stay.
  void resetTotals();

  // Tests set up a record directly: nothing else may write through this.
  MachineTotals& recordForTests() { return t_; }

 private:
  MachineTotals t_;
};

}  // namespace zv
