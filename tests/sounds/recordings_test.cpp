// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every recording the game loads by name is checked as the sound service
// will see it: a playable 16-bit mono 44.1 kHz WAVE image, of a length that
// fits its event, loud enough and evenly loud, never clipped, starting and
// ending in silence, and with the win and scatter series rising.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "wavefile.h"

namespace zv::sounds {
namespace {

enum class Kind { Click, ReelStop, Scatter, Win, Cue };

struct Recording {
  int resource;
  const char* entry;
  Kind kind;
  double minSeconds;
  double maxSeconds;
};

// Lengths: the click and the reel stop are heard several times a second and
// must be over before the next; a scatter chime sits between two reel stops;
// the win sounds grow from a short nod to a long fanfare.
// clang-format off
constexpr Recording kRecordings[] = {
    {101, "sndwinbig",     Kind::Win,        1.5,  3.0},
    {102, "sndfreespins",  Kind::Cue,        1.2,  2.5},
    {103, "sndwinmodest",  Kind::Win,        0.6,  1.5},
    {105, "sndwinhuge",    Kind::Win,        2.5,  3.5},
    {106, "sndwinsmall",   Kind::Win,        0.4,  1.0},
    {107, "sndnocredit",   Kind::Cue,       0.25,  0.8},
    {108, "sndgamblelost", Kind::Cue,        0.8,  2.5},
    {109, "sndwintiny",    Kind::Win,       0.25,  0.6},
    {110, "sndwingood",    Kind::Win,        1.2,  2.5},
    {111, "sndwinfair",    Kind::Win,        0.8,  2.0},
    {112, "sndwinlarge",   Kind::Win,        2.0,  3.5},
    {113, "sndreelstop",   Kind::ReelStop,  0.08, 0.24},
    {114, "sndscatter1",   Kind::Scatter,    0.2, 0.59},
    {115, "sndscatter2",   Kind::Scatter,    0.2, 0.59},
    {116, "sndscatter3",   Kind::Scatter,    0.2, 0.59},
    {117, "sndscatter4",   Kind::Scatter,    0.2, 0.59},
    {118, "sndscatter5",   Kind::Scatter,    0.2, 0.59},
    {119, "sndclick",      Kind::Click,    0.015, 0.075},
};
// clang-format on

// The win sounds from the smallest win to the largest, and the scatters by reel.
constexpr int kWinLadder[] = {109, 106, 103, 111, 110, 101, 112, 105};
constexpr int kScatters[] = {114, 115, 116, 117, 118};

constexpr double kCeilingDb = -1.0;
constexpr double kMusicRmsDb[] = {-21.0, -15.0};
// The mechanical transients may sit lower, but must still be plainly heard.
constexpr double kTransientRmsDb[] = {-28.0, -15.0};
constexpr int kEdgeTolerance = 33;  // about -60 dBFS
constexpr double kMaxDcOffset = 0.002;
constexpr std::uintmax_t kMaxTotalBytes = 3u * 1024u * 1024u;

void PrintTo(const Recording& r, std::ostream* os) {
  *os << r.entry << " (RESOURCE_ID_" << r.resource << ")";
}

std::string pathOf(int resource) {
  return std::string(ZV_SOUNDS_DIR) + "/RESOURCE_ID_" + std::to_string(resource) + ".wav";
}

WaveFile load(int resource) { return parseWave(readFile(pathOf(resource))); }

class RecordingTest : public ::testing::TestWithParam<Recording> {};

TEST_P(RecordingTest, IsPlayableWaveOfItsLength) {
  const Recording& r = GetParam();
  ASSERT_TRUE(std::filesystem::exists(pathOf(r.resource))) << pathOf(r.resource);
  const WaveFile w = load(r.resource);
  ASSERT_TRUE(w.ok()) << w.error;
  EXPECT_EQ(w.formatTag, 1) << "PCM";
  EXPECT_EQ(w.channels, 1);
  EXPECT_EQ(w.sampleRate, 44100u);
  EXPECT_EQ(w.bitsPerSample, 16);
  EXPECT_GE(w.seconds(), r.minSeconds);
  EXPECT_LE(w.seconds(), r.maxSeconds);
}

TEST_P(RecordingTest, IsCleanAndEvenlyLoud) {
  const Recording& r = GetParam();
  const WaveFile w = load(r.resource);
  ASSERT_TRUE(w.ok()) << w.error;
  ASSERT_FALSE(w.samples.empty());
  EXPECT_LT(peakDb(w.samples), kCeilingDb) << "clipping";
  const bool transient = r.kind == Kind::Click || r.kind == Kind::ReelStop;
  const double* band = transient ? kTransientRmsDb : kMusicRmsDb;
  EXPECT_GE(rmsDb(w.samples), band[0]) << "too quiet";
  EXPECT_LE(rmsDb(w.samples), band[1]) << "too loud";
  EXPECT_LE(std::abs(w.samples.front()), kEdgeTolerance) << "click at the start";
  EXPECT_LE(std::abs(w.samples.back()), kEdgeTolerance) << "click at the end";
  EXPECT_LT(std::abs(mean(w.samples)), kMaxDcOffset) << "DC offset";
}

INSTANTIATE_TEST_SUITE_P(AllEntries, RecordingTest, ::testing::ValuesIn(kRecordings),
                         [](const auto& info) { return std::string(info.param.entry); });

TEST(RecordingSet, WinSoundsGrowLongerWithTheWin) {
  double previous = 0.0;
  for (const int id : kWinLadder) {
    const WaveFile w = load(id);
    ASSERT_TRUE(w.ok()) << id << ": " << w.error;
    EXPECT_GE(w.seconds(), previous) << "RESOURCE_ID_" << id;
    previous = w.seconds();
  }
  EXPECT_GT(load(kWinLadder[std::size(kWinLadder) - 1]).seconds(),
            2.0 * load(kWinLadder[0]).seconds())
      << "the largest win must sound far bigger than the smallest";
}

TEST(RecordingSet, ScatterChimesRiseInPitchReelByReel) {
  double previous = 0.0;
  for (const int id : kScatters) {
    const WaveFile w = load(id);
    ASSERT_TRUE(w.ok()) << id << ": " << w.error;
    // the ringing part after the strike, before the echoes pile up
    const double hz = fundamentalHz(w.samples, w.sampleRate, 0.05, 0.25, 200.0, 2500.0);
    ASSERT_GT(hz, 0.0) << "RESOURCE_ID_" << id << " has no clear pitch";
    // at least a semitone above the chime of the reel before
    EXPECT_GT(hz, previous * std::pow(2.0, 1.0 / 12.0)) << "RESOURCE_ID_" << id;
    previous = hz;
  }
}

TEST(RecordingSet, EveryEntryHasItsOwnRecordingAndTheSetIsSmall) {
  std::uintmax_t total = 0;
  std::vector<std::vector<std::uint8_t>> images;
  for (const Recording& r : kRecordings) {
    images.push_back(readFile(pathOf(r.resource)));
    total += images.back().size();
  }
  for (std::size_t i = 0; i < images.size(); ++i) {
    for (std::size_t j = i + 1; j < images.size(); ++j) {
      EXPECT_TRUE(images[i] != images[j])
          << kRecordings[i].entry << " is the same recording as " << kRecordings[j].entry;
    }
  }
  EXPECT_LT(total, kMaxTotalBytes);
  EXPECT_FALSE(std::filesystem::exists(pathOf(104))) << "there is no resource 104";
}

}  // namespace
}  // namespace zv::sounds
