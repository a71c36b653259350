// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/historywindow.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "program/colours.h"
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

std::string withThousands(int64_t v) {
  std::string digits = std::to_string(v < 0 ? -v : v);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, ",");
  return (v < 0 ? "-" : "") + digits;
}

std::string plural(int64_t n, const char* one, const char* many) {
  return withThousands(n) + " " + (n == 1 ? one : many);
}

// The window is read where the game is played: local time, in full
// ("2024-05-01 12:00:03") or short for the list ("01 May 12:00:03").
std::string localTime(int64_t utcMs, bool full = true) {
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

std::string gameListText(const HistoryGame& g) {
  const HistoryEntry& s = g.spin;
  std::string text = localTime(s.utcMs, false) + "  " + std::to_string(s.lines) + " x " +
                     std::to_string(s.betperline) + "  win " + withThousands(s.win);
  if (s.kind == HistoryEntry::Kind::Free)
    text += s.multiplier > 1 ? "  free x" + std::to_string(s.multiplier) : "  free";
  const HistoryEntry* lastBet = nullptr;
  for (const HistoryEntry& step : g.steps)
    if (step.kind == HistoryEntry::Kind::Gamble) lastBet = &step;
  if (lastBet)
    text += lastBet->after > 0 ? "  gambled " + withThousands(lastBet->after) : "  gamble lost";
  return text;
}

std::string gameDetailsText(const HistoryGame& g) {
  const HistoryEntry& s = g.spin;
  std::string text;
  if (s.kind == HistoryEntry::Kind::Paid)
    text += "Paid spin, " + plural(s.lines, "line", "lines") + " at " +
            plural(s.betperline, "credit", "credits") + ": stake " + withThousands(s.stake);
  else
    text += "Free spin, " + plural(s.lines, "line", "lines") + " at " +
            plural(s.betperline, "credit", "credits");
  text += s.win > 0 ? ", won " + withThousands(s.win) + "." : ", no win.";
  std::string pays;
  for (const HistoryLineWin& l : g.spin.lineWins)
    pays += " Line " + std::to_string(l.line) + ": " + std::to_string(l.count) + " " + l.symbol +
            " pay " + withThousands(l.pay) + ".";
  if (s.castles >= 2)
    pays += " " + std::to_string(s.castles) + " Castles pay " + withThousands(s.scatterPay) + ".";
  else if (s.castles == 1)
    pays += " 1 Castle.";
  text += pays;
  if (s.multiplier > 1) text += " Multiplier x" + std::to_string(s.multiplier) + ".";
  text += s.redraws == 0 ? " Not redrawn."
                         : " Drawn again " + plural(s.redraws, "time", "times") + " before.";
  for (const HistoryEntry& step : g.steps) {
    if (step.kind == HistoryEntry::Kind::Gamble) {
      text += " Gamble " + withThousands(step.before) + " on " + step.guess + ", card " +
              step.card + ": " +
              (step.after > 0 ? "won " + withThousands(step.after) : std::string("lost")) + ".";
    } else if (step.kind == HistoryEntry::Kind::Take) {
      text += step.from == "freespins" ? " TAKE WIN paid the run's " : " Take Win paid ";
      text += withThousands(step.amount) + ".";
    }
  }
  text += " Credits after: " + withThousands(g.balance()) + ".";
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

  auto label = [&](const char* name, int32_t l, int32_t t, int32_t w, int32_t h, const char* text,
                   bool bold) -> Control& {
    Control& c = f.add(ControlKind::Label, name, 0, nullptr, l, t, w, h);
    c.setCaption(text);
    c.transparent = true;
    c.font = Font{"MS Sans Serif", 8.25, bold};
    return c;
  };
  label("lbllist", kMargin, 90, kListWidth, 255, "Games, newest first:", true);
  Control& list =
      f.add(ControlKind::ListBox, "lstgames", 0, nullptr, kMargin, kTop, kListWidth, kListHeight);
  list.font = f.font;
  list.setAccessibleName("Games, newest first");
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
  details.setAccessibleName("Game");

  Control& chartLabel =
      label("lblchart", kMargin, kChartLabelTop, kWidth - 2 * kMargin, 255, "", true);
  Control& chart = f.add(ControlKind::Drawing, "picchart", 0, nullptr, kMargin, kChartTop,
                         kWidth - 2 * kMargin, kChartHeight);
  chart.backColour = colours::kWhite;
  chart.setAccessibleName("Balance chart");

  Control& close = f.add(ControlKind::PictureButton, "btnclose", 0, nullptr,
                         kWidth - kMargin - 1620, kButtonTop, 1620, kButtonHeight);
  close.setCaption("Close");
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
  form_->setCaption(player.empty() ? "Game History" : "Game History - " + capitals(player));
  games_ = gamesOf(program_.history.entries(main_.liveSlot()));
  std::vector<std::string> items;
  for (auto it = games_.rbegin(); it != games_.rend(); ++it) items.push_back(gameListText(*it));
  ui_.lstgames.setItems(std::move(items));
  form_->move(0, 0);
  form_->show();
  if (games_.empty()) {
    const std::string& why = program_.history.readError();
    ui_.lbldetails.setCaption(why.empty() ? "No games in this player's history yet."
                                          : "The history could not be read: " + why);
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

  ui_.lblgame.setCaption((s.kind == HistoryEntry::Kind::Paid ? "Paid spin of " : "Free spin of ") +
                         localTime(s.utcMs));
  for (int r = 1; r <= 5; ++r) {
    const int stop = std::clamp<int>(s.stops[r - 1], 1, rules::kStops);
    ui_.imgstrip[r].move(0, -stop * kCell);
    std::string shown;
    for (int k = 0; k < 3; ++k)
      shown += (k ? ", " : "") + std::string(rules::symbolName(rules::stripSymbol(r, stop + k)));
    ui_.picreel[r].setAccessibleName("Reel " + std::to_string(r) + ": " + shown);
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
  ui_.lbldetails.setCaption(gameDetailsText(g));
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

  const int64_t first = games_.front().balance(), last = games_.back().balance();
  const std::string summary = "from " + withThousands(first) + " to " + withThousands(last) +
                              " over " + plural(static_cast<int64_t>(n), "game", "games") +
                              "; high " + withThousands(high) + ", low " + withThousands(low);
  ui_.lblchart.setCaption("Credits after each game, " + summary + ":");
  chart.setAccessibleDescription("credits " + summary + "; the chosen game left " +
                                 withThousands(games_[chosen].balance()));
}

void HistoryWindow::close() {
  if (form_->unloaded()) return;
  main_.historyClosed();
  form_->unload();
}

}  // namespace zv
