// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/historywindow.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "program/colours.h"
#include "program/gametexts.h"
#include "program/program.h"
#include "rules/rules.h"
#include "windows/mainwindow.h"
#include "windows/playername.h"

namespace zv {

namespace {

using colours::kButtonFace;

// Layout in twips. The reels are drawn at seven tenths of the main window's.
constexpr int32_t kMargin = 120;
constexpr int32_t kListWidth = 4200;
constexpr int32_t kReelsLeft = kMargin + kListWidth + 120;
constexpr int32_t kTop = 360;
constexpr int32_t kCell = 1080;
constexpr int32_t kReelGap = 60;
constexpr int32_t kReelsWidth = 5 * kCell + 4 * kReelGap;
constexpr int32_t kReelsHeight = 3 * kCell;
constexpr int32_t kStripCells = 29;  // the strip picture: 24 cells and the wrap
constexpr int32_t kWidth = kReelsLeft + kReelsWidth + kMargin;
constexpr int32_t kDetailsTop = kTop + kReelsHeight + 90;
constexpr int32_t kDetailsHeight = 1380;
constexpr int32_t kChartLabelTop = kDetailsTop + kDetailsHeight + 60;
constexpr int32_t kChartTop = kChartLabelTop + 270;
constexpr int32_t kChartHeight = 1500;
constexpr int32_t kButtonTop = kChartTop + kChartHeight + 90;
constexpr int32_t kButtonHeight = 375;
constexpr int32_t kHeight = kButtonTop + kButtonHeight + 90;
constexpr int32_t kListHeight = kDetailsTop + kDetailsHeight - kTop;

constexpr Colour kChartLine = 0x00800000;  // dark blue
constexpr Colour kChartFrame = 0x00808080;
constexpr Colour kChosen = 0x000000FF;       // red
constexpr Colour kCastleFrame = 0x0000D7FF;  // gold

// An amount as the player's language writes it; in English with a comma
// between groups of three digits.
std::string amount(const Texts& texts, int64_t v) {
  return texts.number(v).value_or(englishThousands(v));
}

// The window is read where the game is played: local time, in full
// ("2024-05-01 12:00:03") or short for the list ("01 May 12:00:03").
std::string localTime(const Texts& texts, int64_t utcMs, bool full = true) {
  if (auto shown = texts.dateTime(utcMs, full ? DateForm::Full : DateForm::Short)) return *shown;
  const std::time_t t = static_cast<std::time_t>(utcMs / 1000);
  std::tm local{};
  if (!localtime_r(&t, &local)) return isoUtc(utcMs);
  static const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char buf[48];
  if (full)
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  else
    std::snprintf(buf, sizeof buf, "%02d %s %02d:%02d:%02d", local.tm_mday,
                  months[local.tm_mon % 12], local.tm_hour, local.tm_min, local.tm_sec);
  return buf;
}

// The reels' symbols from top to bottom, as a screen reader reads them.
std::string reelText(const Texts& texts, int reel, int stop) {
  std::string shown;
  for (int k = 0; k < 3; ++k)
    shown += (k ? ", " : "") + symbolText(texts, rules::symbolName(rules::stripSymbol(reel, stop + k)));
  return fill(texts(ZV_TEXT("ScreenReader", "Reel %1: %2")), {std::to_string(reel), shown});
}

// Centre of a cell of the reel area, in the area's twips.
std::pair<int32_t, int32_t> cellCentre(int reel, int row) {
  return {(reel - 1) * (kCell + kReelGap) + kCell / 2, row * kCell + kCell / 2};
}

Shape cellFrame(int reel, int row, Colour colour, int inset) {
  const int32_t left = (reel - 1) * (kCell + kReelGap) + inset;
  const int32_t top = row * kCell + inset;
  return Shape{Shape::Kind::Frame,
               {{left, top}, {left + kCell - 2 * inset, top + kCell - 2 * inset}},
               colour,
               3};
}

}  // namespace

std::vector<HistoryGame> gamesOf(const std::vector<HistoryEntry>& entries) {
  std::vector<HistoryGame> games;
  for (const HistoryEntry& e : entries) {
    if (e.isSpin())
      games.push_back(HistoryGame{e, {}});
    else if (!games.empty())
      games.back().steps.push_back(e);
  }
  return games;
}

std::string gameListText(const Texts& texts, const HistoryGame& g) {
  const HistoryEntry& s = g.spin;
  //: A game in the list of the History window: %1 the date and time, %2
  //: the lines played, %3 the bet per line, %4 the win.
  std::string text = fill(texts(ZV_TEXT("History", "%1  %2 x %3  win %4")),
                          {localTime(texts, s.utcMs, false), std::to_string(s.lines),
                           std::to_string(s.betperline), amount(texts, s.win)});
  //: Added to a free spin's line in the list; %1 is its multiplier. Keep
  //: the two spaces in front.
  if (s.kind == HistoryEntry::Kind::Free)
    text += s.multiplier > 1 ? fill(texts(ZV_TEXT("History", "  free x%1")), {std::to_string(s.multiplier)})
                             : texts(ZV_TEXT("History", "  free"));
  const HistoryEntry* lastBet = nullptr;
  for (const HistoryEntry& step : g.steps)
    if (step.kind == HistoryEntry::Kind::Gamble) lastBet = &step;
  //: Added to a game's line in the list when its win was gambled: %1 is
  //: what the last guess left. Keep the two spaces in front.
  if (lastBet)
    text += lastBet->after > 0
                ? fill(texts(ZV_TEXT("History", "  gambled %1")), {amount(texts, lastBet->after)})
                : texts(ZV_TEXT("History", "  gamble lost"));
  return text;
}

std::string gameDetailsText(const Texts& texts, const HistoryGame& g) {
  const HistoryEntry& s = g.spin;
  const std::string lines = texts(ZV_PLURAL("History", "%Ln line(s)"), s.lines);
  const std::string bet = texts(ZV_PLURAL("History", "%Ln credit(s)"), s.betperline);
  std::string text;
  //: The first sentence of a game's account: %1 the lines (e.g. "20
  //: lines"), %2 the bet per line (e.g. "5 credits"), %3 the stake.
  if (s.kind == HistoryEntry::Kind::Paid)
    text += fill(texts(ZV_TEXT("History", "Paid spin, %1 at %2: stake %3")),
                 {lines, bet, amount(texts, s.stake)});
  else
    text += fill(texts(ZV_TEXT("History", "Free spin, %1 at %2")), {lines, bet});
  //: Ends the first sentence of a game's account; %1 is the win.
  text += s.win > 0 ? fill(texts(ZV_TEXT("History", ", won %1.")), {amount(texts, s.win)})
                    : texts(ZV_TEXT("History", ", no win."));
  for (const HistoryLineWin& l : g.spin.lineWins)
    //: A paying line in a game's account: %1 the line, %2 how many symbols,
    //: %3 the symbol's name, %4 what it paid. Starts with a space: it
    //: follows the sentence before.
    text += fill(texts(ZV_TEXT("History", " Line %1: %2 %3 pay %4.")),
                 {std::to_string(l.line), std::to_string(l.count), symbolText(texts, l.symbol),
                  amount(texts, l.pay)});
  //: The Castles of a game that paid (two or more): %n of them, %1 their
  //: pay. Starts with a space.
  if (s.castles >= 2)
    text += fill(texts(ZV_PLURAL("History", " %n Castles pay %1."), s.castles),
                 {amount(texts, s.scatterPay)});
  else if (s.castles == 1)
    text += texts(ZV_TEXT("History", " 1 Castle."));
  //: The multiplier of a free spin's wins. Starts with a space.
  if (s.multiplier > 1)
    text += fill(texts(ZV_TEXT("History", " Multiplier x%1.")), {std::to_string(s.multiplier)});
  //: Whether the payout level drew the spin again before it stood: never,
  //: or %n times. Starts with a space.
  text += s.redraws == 0 ? texts(ZV_TEXT("History", " Not redrawn."))
                         : texts(ZV_PLURAL("History", " Drawn again %Ln time(s) before."), s.redraws);
  for (const HistoryEntry& step : g.steps) {
    if (step.kind == HistoryEntry::Kind::Gamble) {
      const std::string guess = cardText(texts, step.guess), card = cardText(texts, step.card);
      //: A guess of the gamble: %1 the amount at risk, %2 the guess (red,
      //: black or a suit), %3 the card drawn (its suit), %4 what it won.
      //: Starts with a space.
      text += step.after > 0
                  ? fill(texts(ZV_TEXT("History", " Gamble %1 on %2, card %3: won %4.")),
                         {amount(texts, step.before), guess, card, amount(texts, step.after)})
                  : fill(texts(ZV_TEXT("History", " Gamble %1 on %2, card %3: lost.")),
                         {amount(texts, step.before), guess, card});
    } else if (step.kind == HistoryEntry::Kind::Take) {
      //: The win collected: after a free-spin run with TAKE WIN, or after a
      //: gamble with its Take Win; %1 is the amount. Starts with a space.
      text += step.from == "freespins"
                  ? fill(texts(ZV_TEXT("History", " TAKE WIN paid the run's %1.")),
                         {amount(texts, step.amount)})
                  : fill(texts(ZV_TEXT("History", " Take Win paid %1.")), {amount(texts, step.amount)});
    }
  }
  //: The last sentence of a game's account. Starts with a space.
  text += fill(texts(ZV_TEXT("History", " Credits after: %1.")), {amount(texts, g.balance())});
  return text;
}

HistoryWindow::HistoryWindow(Program& program, MainWindowLink& main)
    : program_(program),
      main_(main),
      form_(std::make_unique<Form>(program.platform.loop, "frmhistory")),
      ui_(buildLayout()) {
  program_.platform.windows.attach(*form_);
}

HistoryWindow::~HistoryWindow() = default;

HistoryWindow::Controls HistoryWindow::buildLayout() {
  Form& f = *form_;
  f.setTexts(program_.platform.texts);
  f.setClientSize(kWidth, kHeight);
  f.fixedDialog = true;
  f.showInTaskbar = false;
  f.icon = Picture{"icon"};
  f.backColour = kButtonFace;
  f.font = Font{"MS Sans Serif", 8.25, false};
  // Esc closes the window.
  f.setKeyPreview(true);
  f.onKeyPress = [this](int16_t& key) {
    if (key != 27) return;
    key = 0;
    close();
  };

  const Texts& say = program_.platform.texts;
  auto label = [&](const char* name, int32_t l, int32_t t, int32_t w, int32_t h,
                   const std::string& text, bool bold) -> Control& {
    Control& c = f.add(ControlKind::Label, name, 0, nullptr, l, t, w, h);
    c.setCaption(text);
    c.transparent = true;
    c.font = Font{"MS Sans Serif", 8.25, bold};
    return c;
  };
  label("lbllist", kMargin, 90, kListWidth, 255, say(ZV_TEXT("History", "Games, newest first:")),
        true);
  Control& list =
      f.add(ControlKind::ListBox, "lstgames", 0, nullptr, kMargin, kTop, kListWidth, kListHeight);
  list.font = f.font;
  list.setAccessibleName(say(ZV_TEXT("History", "Games, newest first")));
  list.tabIndex = 1;
  list.onClick = [this, &list] { showGame(list.listIndex()); };

  Control& game = label("lblgame", kReelsLeft, 90, kReelsWidth, 255, "", true);
  for (int r = 1; r <= 5; ++r) {
    Control& box = f.add(ControlKind::PictureBox, "picreel", r, nullptr,
                         kReelsLeft + (r - 1) * (kCell + kReelGap), kTop, kCell, kReelsHeight);
    box.backColour = colours::kRed;
    f.add(ControlKind::Image, "imgstrip", r, &box, 0, 0, kCell, kStripCells * kCell)
        .setPicture(Picture{"reel" + std::to_string(r)});
  }
  // Over the reels: the paying lines and the cells that paid.
  Control& lines = f.add(ControlKind::Drawing, "picpaylines", 0, nullptr, kReelsLeft, kTop,
                         kReelsWidth, kReelsHeight);
  lines.transparent = true;

  Control& details =
      label("lbldetails", kReelsLeft, kDetailsTop, kReelsWidth, kDetailsHeight, "", false);
  details.wordWrap = true;
  //: A screen reader's name of the account of the chosen game.
  details.setAccessibleName(say(ZV_TEXT("History", "Game")));

  Control& chartLabel =
      label("lblchart", kMargin, kChartLabelTop, kWidth - 2 * kMargin, 255, "", true);
  Control& chart = f.add(ControlKind::Drawing, "picchart", 0, nullptr, kMargin, kChartTop,
                         kWidth - 2 * kMargin, kChartHeight);
  chart.backColour = colours::kWhite;
  chart.setAccessibleName(say(ZV_TEXT("History", "Balance chart")));

  Control& close = f.add(ControlKind::PictureButton, "btnclose", 0, nullptr,
                         kWidth - kMargin - 1620, kButtonTop, 1620, kButtonHeight);
  close.setCaption(say(ZV_TEXT("History", "Close")));
  close.font = Font{"MS Sans Serif", 8.25, true};
  close.tabIndex = 2;
  close.onClick = [this] { this->close(); };
  f.onClose = [this] { this->close(); };
  return Controls{
      .lstgames = list,
      .lblgame = game,
      .picreel = {f, "picreel"},
      .imgstrip = {f, "imgstrip"},
      .picpaylines = lines,
      .lbldetails = details,
      .lblchart = chartLabel,
      .picchart = chart,
      .btnclose = close,
  };
}

void HistoryWindow::open() {
  const std::string& player = program_.books.totals().currentplayer;
  const Texts& say = program_.platform.texts;
  //: The History window's title, with the player's name (%1) where there is one.
  form_->setCaption(player.empty()
                        ? say(ZV_TEXT("History", "Game History"))
                        : fill(say(ZV_TEXT("History", "Game History - %1")), {capitals(player)}));
  games_ = gamesOf(program_.history.entries(main_.liveSlot()));
  std::vector<std::string> items;
  for (auto it = games_.rbegin(); it != games_.rend(); ++it)
    items.push_back(gameListText(say, *it));
  ui_.lstgames.setItems(std::move(items));
  form_->move(0, 0);
  form_->show();
  if (games_.empty()) {
    const std::string& why = program_.history.readError();
    //: %1 names the file and says what went wrong.
    ui_.lbldetails.setCaption(
        why.empty() ? say(ZV_TEXT("History", "No games in this player's history yet."))
                    : fill(say(ZV_TEXT("History", "The history could not be read: %1")), {why}));
    for (Control& reel : ui_.picreel) reel.setVisible(false);
    ui_.picpaylines.setVisible(false);
    ui_.picchart.setVisible(false);
    ui_.btnclose.setFocus();
    return;
  }
  ui_.lstgames.setListIndex(0);
  showGame(0);
  ui_.lstgames.setFocus();
}

void HistoryWindow::showGame(int listIndex) {
  if (listIndex < 0 || listIndex >= static_cast<int>(games_.size())) return;
  const int chosen = static_cast<int>(games_.size()) - 1 - listIndex;
  const HistoryGame& g = games_[chosen];
  const HistoryEntry& s = g.spin;

  const Texts& say = program_.platform.texts;
  //: Over the reels of the chosen game; %1 is its date and time.
  ui_.lblgame.setCaption(fill(s.kind == HistoryEntry::Kind::Paid
                                  ? say(ZV_TEXT("History", "Paid spin of %1"))
                                  : say(ZV_TEXT("History", "Free spin of %1")),
                              {localTime(say, s.utcMs)}));
  for (int r = 1; r <= 5; ++r) {
    const int stop = std::clamp<int>(s.stops[r - 1], 1, rules::kStops);
    ui_.imgstrip[r].move(0, -stop * kCell);
    ui_.picreel[r].setAccessibleName(reelText(say, r, stop));
  }

  std::vector<Shape> shapes;
  // The Castles that paid, framed in gold.
  if (s.castles >= 2)
    for (int r = 1; r <= 5; ++r)
      for (int row = 0; row < 3; ++row)
        if (rules::stripSymbol(r, std::clamp<int>(s.stops[r - 1], 1, rules::kStops) + row) ==
            rules::Symbol::Castle)
          shapes.push_back(cellFrame(r, row, kCastleFrame, 30));
  // Each paying line across the reels in its colour, the cells of its
  // longest combination framed.
  std::vector<int16_t> drawn;
  for (const HistoryLineWin& l : s.lineWins) {
    if (std::find(drawn.begin(), drawn.end(), l.line) != drawn.end()) continue;
    drawn.push_back(l.line);
    int16_t longest = 0;
    for (const HistoryLineWin& other : s.lineWins)
      if (other.line == l.line) longest = std::max(longest, other.count);
    const Colour colour = winLineColour(l.line);
    Shape path{Shape::Kind::Polyline, {}, colour, 4};
    for (int r = 1; r <= 5; ++r)
      path.points.push_back(cellCentre(r, static_cast<int>(rules::lineRow(l.line, r))));
    for (int r = 1; r <= longest && r <= 5; ++r)
      shapes.push_back(cellFrame(r, static_cast<int>(rules::lineRow(l.line, r)), colour, 60));
    shapes.push_back(std::move(path));
  }
  ui_.picpaylines.setShapes(std::move(shapes));
  ui_.lbldetails.setCaption(gameDetailsText(say, g));
  drawChart(chosen);
}

void HistoryWindow::drawChart(int chosen) {
  Control& chart = ui_.picchart;
  const int32_t w = chart.width(), h = chart.height();
  int64_t low = games_.front().balance(), high = low;
  for (const HistoryGame& g : games_) {
    low = std::min<int64_t>(low, g.balance());
    high = std::max<int64_t>(high, g.balance());
  }
  const int64_t span = std::max<int64_t>(high - low, 1);
  const int32_t pad = 120;
  const size_t n = games_.size();
  auto point = [&](size_t i) -> std::pair<int32_t, int32_t> {
    const int32_t x =
        n == 1 ? w / 2 : pad + static_cast<int32_t>((w - 2 * pad) * int64_t(i) / int64_t(n - 1));
    const int32_t y =
        h - pad - static_cast<int32_t>((h - 2 * pad) * (games_[i].balance() - low) / span);
    return {x, y};
  };
  std::vector<Shape> shapes;
  shapes.push_back(Shape{Shape::Kind::Frame, {{0, 0}, {w - 15, h - 15}}, kChartFrame, 1});
  Shape line{Shape::Kind::Polyline, {}, kChartLine, 2};
  for (size_t i = 0; i < n; ++i) line.points.push_back(point(i));
  if (n > 1) shapes.push_back(std::move(line));
  shapes.push_back(Shape{Shape::Kind::Dot, {point(static_cast<size_t>(chosen))}, kChosen, 7});
  chart.setShapes(std::move(shapes));

  const Texts& say = program_.platform.texts;
  const int64_t first = games_.front().balance(), last = games_.back().balance();
  //: The balance chart's scale: the credits %1 after the first game and %2
  //: after the last, %3 the games (e.g. "25 games"), %4 the highest and %5
  //: the lowest credits.
  const std::string summary =
      fill(say(ZV_TEXT("History", "from %1 to %2 over %3; high %4, low %5")),
           {amount(say, first), amount(say, last),
            say(ZV_PLURAL("History", "%Ln game(s)"), static_cast<int64_t>(n)), amount(say, high),
            amount(say, low)});
  //: Over the balance chart; %1 is its scale.
  ui_.lblchart.setCaption(fill(say(ZV_TEXT("History", "Credits after each game, %1:")), {summary}));
  //: What a screen reader says of the chart: %1 its scale, %2 the credits
  //: the chosen game left.
  chart.setAccessibleDescription(
      fill(say(ZV_TEXT("History", "credits %1; the chosen game left %2")),
           {summary, amount(say, games_[chosen].balance())}));
}

void HistoryWindow::close() {
  if (form_->unloaded()) return;
  main_.historyClosed();
  form_->unload();
}

}  // namespace zv
