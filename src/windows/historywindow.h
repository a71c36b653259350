// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The History window: the live slot's games, newest first; the chosen one
// with its reels as they stood, its paying lines drawn over them in their
// colours, its multiplier, its redraws and its gamble steps; and a chart of
// the balance over the listed games.
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/texts.h"
#include "records/history.h"

namespace zv {

class MainWindowLink;
struct Program;

// A game: a spin and the gamble steps and takes that followed it.
struct HistoryGame {
  HistoryEntry spin;
  std::vector<HistoryEntry> steps;
  // The credits once the game was settled.
  int32_t balance() const { return steps.empty() ? spin.bankAfter : steps.back().bankAfter; }
};

// The games of a slot's entries, oldest first. Steps before the first spin
// (their spin dropped out of the file) are left out.
std::vector<HistoryGame> gamesOf(const std::vector<HistoryEntry>& entries);
// A game's line in the list: local time, lines x bet, win, and what
// followed ("free x3", "gambled 480", "gamble lost").
std::string gameListText(const Texts& texts, const HistoryGame& g);
// What the game was, in sentences: stake and win, the paying lines, the
// Castles, the multiplier, the redraws, the gamble and the credits after.
std::string gameDetailsText(const Texts& texts, const HistoryGame& g);

class HistoryWindow {
 public:
  // The controls the window's procedures use, found once as the window is
  // built.
  struct Controls {
    Control& lstgames;
    Control& lblgame;
    ControlArray<1, 5> picreel;
    ControlArray<1, 5> imgstrip;
    Control& picpaylines;
    Control& lbldetails;
    Control& lblchart;
    Control& picchart;
    Control& btnclose;
  };

  HistoryWindow(Program& program, MainWindowLink& main);
  ~HistoryWindow();
  HistoryWindow(const HistoryWindow&) = delete;
  HistoryWindow& operator=(const HistoryWindow&) = delete;

  Form& form() { return *form_; }
  const std::vector<HistoryGame>& games() const { return games_; }

  // Reads the slot's history, shows the window with the newest game chosen.
  void open();
  // Shows game i of the list (0: the newest).
  void showGame(int listIndex);

 private:
  Controls buildLayout();
  void drawChart(int chosen);
  void close();

  Program& program_;
  MainWindowLink& main_;
  std::unique_ptr<Form> form_;
  Controls ui_;
  std::vector<HistoryGame> games_;  // oldest first
};

}  // namespace zv
