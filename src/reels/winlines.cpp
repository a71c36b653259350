// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The win-line display: each paying line in turn, its path blinking across
// the reels in its colour, its indicator blinking opposite, its cells lit.
#include "game/valdoran.h"
#include "program/colours.h"

namespace zv {

namespace {

// Two end points of one drawn segment, passed unchanged to setLine.
struct Segment {
  int16_t x1, y1, x2, y2;
};
// One line's display: boxes holds the flasher cell for reels 1 to 5 in order, read as boxes[r -
// 1], and segments are drawn by Lineflash 1 to 6 in order; entry 0 of kPaths is left empty.
struct LinePath {
  std::array<int8_t, 5> boxes;
  std::array<Segment, 6> segments;  // Lineflash(1) .. Lineflash(6)
};

// clang-format off
constexpr std::array<LinePath, 21> kPaths = {{
  {{0, 0, 0, 0, 0}, {}},
  {{2, 5, 8, 11, 14}, {{{840,3090,600,3090}, {2280,3090,2490,3090}, {3840,3090,4110,3090}, {5520,3090,5700,3090}, {7080,3090,7850,3090}, {8760,3090,9120,3090}}}},
  {{1, 6, 7, 12, 13}, {{{2190,1710,2400,1710}, {3870,1710,4080,1710}, {5550,1710,5700,1710}, {7170,1710,7350,1710}, {570,1710,720,1710}, {8820,1710,9030,1710}}}},
  {{3, 4, 9, 10, 15}, {{{2190,4440,2400,4440}, {3870,4440,4080,4440}, {5550,4440,5700,4440}, {7170,4440,7350,4440}, {570,4440,720,4440}, {8820,4440,9030,4440}}}},
  {{1, 5, 9, 11, 13}, {{{2190,2340,2400,2550}, {3870,3660,4080,3870}, {5700,3660,5500,3870}, {7350,2310,7140,2550}, {570,1710,720,1710}, {8820,1710,9030,1710}}}},
  {{3, 5, 7, 11, 15}, {{{2190,3870,2400,3660}, {3870,2500,4080,2310}, {5700,2550,5500,2310}, {7140,3660,7350,3870}, {570,4440,720,4440}, {8820,4440,9030,4440}}}},
  {{1, 6, 8, 12, 13}, {{{2190,1710,2400,1710}, {3870,2310,4080,2550}, {5700,2310,5500,2550}, {7170,1710,7350,1710}, {570,1710,720,1710}, {8820,1710,9030,1710}}}},
  {{3, 4, 8, 10, 15}, {{{2190,4440,2400,4440}, {4080,3660,3870,3870}, {5500,3660,5700,3870}, {7170,4440,7350,4440}, {570,4440,720,4440}, {8820,4440,9030,4440}}}},
  {{2, 6, 7, 12, 14}, {{{2400,2340,2190,2550}, {3870,1710,4080,1710}, {5550,1710,5700,1710}, {7140,2310,7350,2550}, {570,3090,720,3090}, {8820,3090,9030,3090}}}},
  {{2, 4, 9, 10, 14}, {{{2400,3870,2190,3660}, {3870,4440,4080,4440}, {5550,4440,5700,4440}, {7140,3870,7350,3660}, {570,3090,720,3090}, {8820,3090,9030,3090}}}},
  {{2, 5, 7, 11, 14}, {{{2190,3090,2400,3090}, {3870,2550,4080,2310}, {5700,2550,5500,2310}, {7140,3090,7350,3090}, {570,3090,720,3090}, {8820,3090,9030,3090}}}},
  {{2, 5, 9, 11, 14}, {{{2190,3090,2400,3090}, {3870,3660,4080,3870}, {5700,3660,5500,3870}, {7140,3090,7350,3090}, {570,3090,720,3090}, {8820,3090,9030,3090}}}},
  {{1, 5, 8, 11, 13}, {{{2190,2310,2400,2550}, {3870,3090,4080,3090}, {5550,3090,5700,3090}, {7350,2310,7140,2550}, {570,1710,720,1710}, {8820,1710,9030,1710}}}},
  {{3, 5, 8, 11, 15}, {{{2190,3870,2400,3660}, {3870,3090,4080,3090}, {5550,3090,5700,3090}, {7170,3660,7350,3870}, {570,4440,720,4440}, {8820,4440,9030,4440}}}},
  {{1, 5, 7, 11, 13}, {{{2190,2310,2400,2550}, {3870,2550,4080,2310}, {5700,2550,5500,2310}, {7350,2310,7140,2550}, {570,1710,720,1710}, {8820,1710,9030,1710}}}},
  {{2, 6, 8, 12, 14}, {{{2400,2340,2190,2550}, {3870,2310,4080,2550}, {5700,2310,5500,2550}, {570,3090,720,3090}, {7140,2310,7350,2550}, {8820,3090,9030,3090}}}},
  {{3, 5, 9, 11, 15}, {{{2190,3870,2400,3660}, {3870,3660,4080,3870}, {5700,3660,5550,3870}, {7140,3660,7350,3870}, {570,4440,720,4440}, {8820,4440,9030,4440}}}},
  {{2, 4, 8, 10, 14}, {{{2400,3870,2190,3660}, {4080,3660,3870,3870}, {5500,3660,5700,3870}, {7170,3870,7350,3660}, {570,3090,720,3090}, {8820,3090,9030,3090}}}},
  {{1, 4, 7, 10, 13}, {{{2190,1800,2400,4400}, {4080,1800,3870,4400}, {5550,1800,5700,4400}, {7170,4400,7350,1800}, {570,1710,720,1710}, {8820,1710,9030,1710}}}},
  {{3, 6, 9, 12, 15}, {{{2400,1800,2190,4400}, {3870,1800,4080,4400}, {5700,1800,5550,4400}, {7170,1800,7350,4400}, {570,4440,720,4440}, {8820,4440,9030,4440}}}},
  {{2, 6, 9, 12, 14}, {{{2400,2190,2190,2550}, {3870,2190,4080,4040}, {5550,4040,5700,2190}, {7170,2190,7350,2550}, {570,3090,720,3090}, {8820,3090,9030,3090}}}},
}};
// clang-format on

}  // namespace

// One tick of the win-line display: it picks which paying line to show and whether this tick is
// lit, draws that line, then blocks for 150 ms before returning.
void Valdoran::timer1Tick() {
  Settlement& settlement = state_.settlement;
  WinDisplay& winlines = state_.winlines;
  // Counts the paying lines among those played; with none, the search loop below could never stop,
  // so the display ends instead.
  int paying = 0;
  for (int n = 1; n <= state_.wager.linesplayed && n <= rules::kLines; ++n)
    if (settlement.linewinners[n] > 0) ++paying;
  if (paying == 0) {
    stopWinLines();
    return;
  }
  ++winlines.flashtick;
  // flashphase alternates: 0 goes to 1, and 1 goes to 2, which is cut back to 0 below; the 2 set
  // by stopreel1 becomes 3 and so 0, an off tick.
  ++winlines.flashphase;
  for (;;) {
    if (winlines.flashline > state_.wager.linesplayed || winlines.flashline < 0) {
      winlines.flashline = 1;
      winlines.flashtick = 1;
    }
    if (settlement.linewinners[winlines.flashline] == 0) {
      ++winlines.flashline;
      winlines.flashtick = 1;
      continue;
    }
    if (winlines.flashtick >= 10) {
      ++winlines.flashline;
      winlines.flashtick = 1;
      continue;
    }
    break;
  }
  if (winlines.flashphase > 1) winlines.flashphase = 0;
  // The ninth and last tick of a line is always off, so each line goes dark before the next one
  // lights.
  if (winlines.flashtick == 9) winlines.flashphase = 0;

  // The value stored for this line, not flashline itself, picks the path, its colour and its
  // indicator.
  const int n = settlement.linewinners[winlines.flashline];
  const LinePath& path = kPaths[n];
  for (int k = 0; k < 6; ++k) {
    Control& seg = ui.Lineflash[k + 1];
    const Segment& s = path.segments[k];
    seg.setLine(s.x1, s.y1, s.x2, s.y2);
    seg.setLineColour(winLineColour(n));
    seg.setVisible(winlines.flashphase != 0);
  }
  // flashphase is only 0 or 1 here, so the indicator shows exactly on the ticks when the path is
  // hidden.
  ui.l[n].setVisible(winlines.flashphase != 1);
  // Only the cells of the winning length are lit, starting from reel 1; the reel's wild cell stays
  // shown on every tick instead of blinking.
  for (int r = 1; r <= settlement.winlength[n] && r <= rules::kReels; ++r) {
    const int b = path.boxes[r - 1];
    Control& box = ui.flasher[b];
    if (b == state_.draw.spin.wildcell[r])
      box.setVisible(true);
    else
      box.setVisible(winlines.flashphase != 0);
  }
  // Pending events are run so the new state is drawn, and then it is held on screen for 150 ms
  // within the tick.
  program_.platform.loop.doEvents();
  program_.platform.loop.sleep(150);
}

// showing tracks whether Timer1 runs; the two change together here and in stopWinLines.
void Valdoran::startWinLines() {
  state_.winlines.showing = true;
  ui.Timer1.start();
}

// Called from stopreel1 before a new draw and from timer1Tick when nothing pays; it only stops the
// ticks and hides no control itself.
void Valdoran::stopWinLines() {
  state_.winlines.showing = false;
  ui.Timer1.stop();
}

}  // namespace zv
