// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the game history is told: every settled spin and gamble step of the
// live slot, gathered as the game plays and handed to the files at rest.
#include <algorithm>
#include <cstdio>

#include "game/valdoran.h"
#include "platform/textnum.h"

namespace zv {

int Valdoran::liveSlot() const {
  const auto slot = textTo<int32_t>(program_.books.totals().playerslot);
  return slot && *slot >= 1 && *slot <= 6 ? *slot : 1;
}

HistoryEntry Valdoran::spinForHistory() const {
  const Wager& wager = state_.wager;
  const Draw& draw = state_.draw;
  HistoryEntry e;
  // The spin that starts a run is bought; the spins of the run are free.
  e.kind = state_.run.freespinsplayed > 0 ? HistoryEntry::Kind::Free : HistoryEntry::Kind::Paid;
  e.lines = wager.linesplayed;
  e.betperline = wager.betperline;
  e.stake = e.kind == HistoryEntry::Kind::Paid ? stake() : 0;
  for (int r = 1; r <= rules::kReels; ++r) e.stops[r - 1] = draw.stops[r];
  e.redraws = std::max(0, state_.settlement.settlements - 1);
  e.multiplier = state_.run.freespinmultiplier;
  for (int n = 1; n <= wager.linesplayed && n <= rules::kLines; ++n)
    for (const rules::LineCombination& k :
         rules::payingCombinations(draw.spin, n, wager.betperline))
      e.lineWins.push_back({static_cast<int16_t>(n), rules::symbolName(k.symbol), k.length, k.pay});
  // The pays are the table's; the multiplier then multiplies the whole win.
  e.castles = draw.spin.scattercount;
  e.scatterPay = rules::scatterPay(draw.spin.scattercount, stake());
  e.win = state_.settlement.spinwin;
  return e;
}

void Valdoran::keepGambleStep(const char* guess, int32_t before) {
  Gamble& gamble = state_.gamble;
  HistoryEntry e;
  e.kind = HistoryEntry::Kind::Gamble;
  e.guess = guess;
  e.card = suitName(gamble.historycard - 5);
  e.before = before;
  e.after = gamble.open ? gamble.atrisk : 0;
  keepInHistory(std::move(e));
}

void Valdoran::keepTake(const char* from, int32_t amount) {
  HistoryEntry e;
  e.kind = HistoryEntry::Kind::Take;
  e.from = from;
  e.amount = amount;
  keepInHistory(std::move(e));
}

void Valdoran::keepInHistory(HistoryEntry entry) { keepInHistory(std::move(entry), settledTotals()); }

void Valdoran::keepInHistory(HistoryEntry entry, const MachineTotals& settled) {
  if (entry.isSpin()) state_.settlement.settlements = 0;
  entry.seq = books().countHistoryEntry();
  // Whole seconds, as the file keeps them.
  const int64_t now = program_.platform.loop.utcMs();
  entry.utcMs = now - ((now % 1000) + 1000) % 1000;
  entry.slot = liveSlot();
  entry.bankAfter = settled.bank;
  program_.history.add(std::move(entry));
}

void Valdoran::keepHistoryOnDisk() {
  program_.history.flush();
  if (!program_.history.readError().empty()) tellFileFailure(program_.history.readError());
  if (auto failed = program_.platform.files.failure()) {
    // What did not reach the disk is there the next time the files are
    // written whole.
    program_.history.writeFailed();
    tellFileFailure(*failed);
  }
}

void Valdoran::keepHistoryAtEnd() {
  History& history = program_.history;
  GameFiles& files = program_.platform.files;
  // A failure told since the last rest: what it kept from the disk is
  // written whole now.
  std::optional<std::string> failed = files.failure();
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (failed) history.writeFailed();
    history.flush();
    files.settle();
    failed = files.failure();
    if (!failed) return;
  }
  //: %1 names the file and says what went wrong.
  std::fprintf(stderr, "zuruv-valdoran: %s\n",
               fill(say(ZV_TEXT("Messages", "the last games could not be kept in the history: %1")),
                    {*failed})
                   .c_str());
}

void Valdoran::tellFileFailure(const std::string& failure) {
  if (failure.empty()) return;
  if (std::find(toldFileFailures_.begin(), toldFileFailures_.end(), failure) !=
      toldFileFailures_.end())
    return;
  toldFileFailures_.push_back(failure);
  //: %1 names the file and says what went wrong; \r breaks the line.
  program_.platform.dialogs.messageBox("Zuruv_Valdoran",
                                       fill(say(ZV_TEXT("Messages",
                                                       "A file of the game could not be kept.\r%1\r"
                                                       "Your credits are not affected; the game goes on.")),
                                            {failure}),
                                       MsgIcon::Exclamation, MsgButtons::Ok, MsgResult::Ok);
}

}  // namespace zv
