// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reel animation: frames, pauses, overshoot and the stop sounds.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness.h"

namespace zv::test {
namespace {

struct Frames {
  std::vector<int> sleeps;
  std::vector<std::array<int32_t, 6>> tops;  // the strips' Tops at each pause
};

Frames spinAndRecord(Game& g, std::array<int, 5> stops, const char* reelspeed) {
  storeRecord(g.tp.store, 1, "1", "1", reelspeed, "0", "0", "0", "10000", "0", "");
  EXPECT_TRUE(g.start());
  Frames f;
  g.tp.loop.onSleep = [&](int ms) {
    f.sleeps.push_back(ms);
    std::array<int32_t, 6> t{};
    for (int r = 1; r <= 5; ++r) t[r] = g.c("reel" + std::to_string(r)).top();
    f.tops.push_back(t);
  };
  g.spin(1, stops);
  return f;
}

// Runs of equal pauses: {pause, count}.
std::vector<std::pair<int, int>> runs(const std::vector<int>& v) {
  std::vector<std::pair<int, int>> out;
  for (int x : v) {
    if (!out.empty() && out.back().first == x)
      ++out.back().second;
    else
      out.push_back({x, 1});
  }
  return out;
}

TEST(ReelAnimation, FramesAndPausesPerPhase) {
  struct Case {
    const char* speed;
    int stop1;
    std::vector<std::pair<int, int>> expected;
  };
  const Case cases[] = {
      // Speed 1, reel 1 on stop 1: 2 x 31 frames of 14 ms, then 10 a phase.
      {"1", 1, {{14, 62}, {16, 10}, {18, 10}, {19, 10}, {20, 10}, {10, 13}}},
      // Reel 1 on stop 22 draws no frame in phase 1.
      {"1", 22, {{16, 10}, {18, 10}, {19, 10}, {20, 10}, {10, 13}}},
      // Speed 10 (step 200): 42 frames a phase, pauses 25, 27, 28, 29, then 19.
      {"10", 1, {{23, 310}, {25, 42}, {27, 42}, {28, 42}, {29, 42}, {19, 13}}},
      // Reel 1 on stop 21 at speed 1: only y = -32400, twice.
      {"1", 21, {{14, 2}, {16, 10}, {18, 10}, {19, 10}, {20, 10}, {10, 13}}},
  };
  for (const Case& c : cases) {
    Game g;
    Frames f = spinAndRecord(g, {c.stop1, 3, 3, 3, 3}, c.speed);
    EXPECT_EQ(runs(f.sleeps), c.expected) << "speed " << c.speed << " stop " << c.stop1;
  }
}

// A spin lasts its pauses whatever its frames cost to paint: the time a
// frame takes to come on screen comes off the pause after it, never below
// nothing. The frames, their order and what each shows stay as they are.
TEST(ReelAnimation, ThePaceHoldsWhateverTheFramesCostToPaint) {
  struct Case {
    const char* speed;
    int paintMs;
  };
  // At speed 1 the animation pauses 10 to 20 ms a frame, at speed 10 19 to
  // 29 ms: paints shorter than every pause, than some, and than all.
  const Case cases[] = {{"1", 0}, {"1", 6}, {"1", 15}, {"1", 40}, {"10", 12}, {"10", 35}};
  for (const Case& c : cases) {
    Game plain, painted;
    const Frames expected = spinAndRecord(plain, {1, 3, 3, 3, 3}, c.speed);
    // Each pause, or the paint before it where that took longer.
    int64_t pauses = 0, paced = 0;
    for (int ms : expected.sleeps) {
      pauses += std::max(ms, 0);
      paced += ms > 0 ? std::max(ms, c.paintMs) : c.paintMs;
    }
    storeRecord(painted.tp.store, 1, "1", "1", c.speed, "0", "0", "0", "10000", "0", "");
    ASSERT_TRUE(painted.start());
    Frames f;
    painted.tp.loop.onSleep = [&](int ms) {
      f.sleeps.push_back(ms);
      std::array<int32_t, 6> t{};
      for (int r = 1; r <= 5; ++r) t[r] = painted.c("reel" + std::to_string(r)).top();
      f.tops.push_back(t);
      painted.tp.loop.spend(c.paintMs);
    };
    const int64_t before = painted.tp.loop.nowMs();
    painted.spin(1, {1, 3, 3, 3, 3});
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", " << c.paintMs << " ms a paint");
    EXPECT_EQ(painted.tp.loop.nowMs() - before, c.paintMs == 0 ? pauses : paced);
    if (c.paintMs < 10) {
      EXPECT_EQ(paced, pauses);  // shorter than any pause: no time added
    }
    EXPECT_EQ(f.sleeps, expected.sleeps);
    EXPECT_EQ(f.tops, expected.tops);
  }
}

TEST(ReelAnimation, OvershootAndGlide) {
  Game g;
  Frames f = spinAndRecord(g, {21, 4, 9, 13, 2}, "1");
  // Stop 21: both phase-1 frames show reel 1 at -32400 + 600.
  EXPECT_EQ(f.tops[0][1], -31800);
  EXPECT_EQ(f.tops[1][1], -31800);
  EXPECT_EQ(f.tops[0][2], -32400);
  // Phase 2: reel 1 glides from target + 540 down to its target in ten frames
  // while reel 2 leads, 600 below the reels still spinning.
  const std::array<int32_t, 6>& first = f.tops[2];
  EXPECT_EQ(first[1], -31500 + 600 - 60);
  EXPECT_EQ(first[2], -6000 - 4050 + 600);
  EXPECT_EQ(first[3], -6000 - 4050);
  EXPECT_EQ(f.tops[11][1], -31500);
  // The final settle of reel 5 ends exactly on its target.
  EXPECT_EQ(f.tops.back()[5], -3000);
  EXPECT_EQ(f.tops[f.tops.size() - 13][5], -3000 + 600);
}

TEST(ReelAnimation, EveryReelEndsOnItsTargetForAllStopsAndSpeeds) {
  for (const char* speed : {"1", "2", "4", "8", "10", "3", "99", "-4"}) {
    Game g;
    storeRecord(g.tp.store, 1, "1", "1", speed, "0", "0", "0", "100000", "0", "");
    ASSERT_TRUE(g.start());
    g.t().reelspeed = static_cast<int16_t>(std::stoi(speed));  // past the start-up fix-up
    for (int s = 1; s <= 22; ++s) {
      const std::array<int, 5> stops = {s, 23 - s, s, 23 - s, s};
      g.spin(1, stops);
      for (int r = 1; r <= 5; ++r)
        ASSERT_EQ(g.c("reel" + std::to_string(r)).top(), -1500 * stops[r - 1])
            << "speed " << speed << " stop " << s << " reel " << r;
      g.tp.loop.advance(10000);
    }
  }
}

TEST(ReelAnimation, StoredSpeedZeroSpinsAtLevelOneAndIsKept) {
  Game g;
  storeRecord(g.tp.store, 2, "1", "1", "0", "0", "0", "0", "1000", "0", "");
  ASSERT_TRUE(g.start());
  g.program->store.LoadPlayerRecordSelection(2);  // keeps reel speed 0
  ASSERT_EQ(g.t().reelspeed, 0);
  int frames = 0;
  g.tp.loop.onSleep = [&](int) { ++frames; };
  g.spin(1, {1, 1, 1, 1, 1});
  EXPECT_EQ(g.t().reelspeed, 1);
  EXPECT_EQ(frames, 62 + 40 + 13);
}

TEST(ReelAnimation, CastleSoundsOfEveryReel) {
  // Each reel's stop sound, then its own Castle sound when it shows a Castle:
  // reels 1 to 3 always, reels 4 and 5 only when the spin shows two or more.
  constexpr std::array<int, 6> kCastleStop = {0, 1, 7, 1, 5, 9};
  constexpr std::array<int, 6> kNoCastleStop = {0, 2, 3, 2, 2, 2};
  struct Case {
    std::vector<int> castles;  // reels showing a Castle
    std::vector<int> sounding;
  };
  const Case cases[] = {
      {{1}, {1}},       {{2}, {2}},       {{3}, {3}},       {{4}, {}},        {{5}, {}},
      {{1, 4}, {1, 4}}, {{2, 5}, {2, 5}}, {{4, 5}, {4, 5}}, {{3, 5}, {3, 5}}, {{}, {}},
  };
  for (const Case& c : cases) {
    std::array<int, 5> stops{};
    for (int r = 1; r <= 5; ++r) {
      const bool castle = std::find(c.castles.begin(), c.castles.end(), r) != c.castles.end();
      stops[r - 1] = castle ? kCastleStop[r] : kNoCastleStop[r];
    }
    Game g;
    spinAndRecord(g, stops, "1");
    ASSERT_EQ(g.win->state().draw.spin.scattercount, static_cast<int16_t>(c.castles.size()));
    std::vector<std::string> expected;
    for (int r = 1; r <= 5; ++r) {
      expected.push_back("sndreelstop");
      if (std::find(c.sounding.begin(), c.sounding.end(), r) != c.sounding.end())
        expected.push_back("sndscatter" + std::to_string(r));
    }
    std::vector<std::string> heard;
    for (const std::string& s : g.sounds())
      if (s == "sndreelstop" || s.rfind("sndscatter", 0) == 0) heard.push_back(s);
    EXPECT_EQ(heard, expected) << c.castles.size() << " Castles";
  }
}

}  // namespace
}  // namespace zv::test
