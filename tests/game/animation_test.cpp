// The reel animation: frames, pauses, overshoot and the stop sounds.
#include <gtest/gtest.h>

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

TEST(ReelAnimation, CastleSounds) {
  {
    // Castles on reels 1 and 4 only: both sound.
    Game g;
    spinAndRecord(g, {1, 2, 2, 5, 2}, "1");
    auto s = g.sounds();
    s.resize(std::min<size_t>(s.size(), 9));
    EXPECT_EQ(s, (std::vector<std::string>{"sndwingood", "sndclick", "sndreelstop", "sndscatter1",
                                           "sndreelstop", "sndreelstop", "sndreelstop",
                                           "sndscatter4", "sndreelstop"}));
  }
  {
    // A Castle on reel 4 alone: only the stop sound.
    Game g;
    spinAndRecord(g, {2, 2, 2, 5, 2}, "1");
    auto s = g.sounds();
    s.resize(std::min<size_t>(s.size(), 7));
    EXPECT_EQ(s, (std::vector<std::string>{"sndwingood", "sndclick", "sndreelstop", "sndreelstop",
                                           "sndreelstop", "sndreelstop", "sndreelstop"}));
  }
}

}  // namespace
}  // namespace zv::test
