// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reader must turn away the faults a broken recording would have, or the
// recording checks built on it prove nothing.
#include "wavefile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace zv::sounds {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes v little-endian at offset at, overwriting four bytes that must already be there. The
// damage cases use it to patch header fields in place: RIFF size at 4, byte rate at 28, data size
// at 40.
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A chunk header is four tag bytes, then a 32-bit size, so after the resize the size field takes
// the last four bytes of b.
void append(Bytes& b, const char* tag, std::uint32_t v) {
  b.insert(b.end(), tag, tag + 4);
  b.resize(b.size() + 4);
  put32(b, b.size() - 4, v);
}

// A canonical 16-bit mono 44100 Hz image of the given samples.
Bytes image(const std::vector<std::int16_t>& s) {
  Bytes b;
  // The RIFF size counts what follows its own field: 4 for "WAVE", 24 for the fmt chunk with its
  // header, 8 for the data header and 2 per sample. With 441 samples that is 36 + 882 = 918.
  append(b, "RIFF", static_cast<std::uint32_t>(36 + 2 * s.size()));
  b.insert(b.end(), {'W', 'A', 'V', 'E'});
  append(b, "fmt ", 16);
  b.insert(b.end(), {1, 0, 1, 0});  // PCM, mono
  b.resize(b.size() + 8);
  put32(b, b.size() - 8, 44100);
  // Byte rate 88200 = 44100 samples a second × 1 channel × 2 bytes. This field sits at offset 12 +
  // 8 + 2 + 2 + 4 = 28.
  put32(b, b.size() - 4, 88200);
  b.insert(b.end(), {2, 0, 16, 0});
  append(b, "data", static_cast<std::uint32_t>(2 * s.size()));
  for (const std::int16_t v : s) {
    b.push_back(static_cast<std::uint8_t>(v & 0xff));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
  }
  return b;
}

std::vector<std::int16_t> tone(double hz, double seconds, double amplitude) {
  // The count is truncated: 0.01 s gives 441 samples and 0.1 s gives 4410.
  std::vector<std::int16_t> s(static_cast<std::size_t>(seconds * 44100));
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Scaling by 32767 rather than 32768 keeps amplitude 1.0 inside the int16 range.
    s[i] = static_cast<std::int16_t>(
        std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * hz * i / 44100.0)));
  }
  return s;
}

TEST(WaveReader, ReadsACanonicalImage) {
  const auto s = tone(440, 0.1, 0.5);
  const WaveFile w = parseWave(image(s));
  ASSERT_TRUE(w.ok()) << w.error;
  EXPECT_EQ(w.formatTag, 1);
  EXPECT_EQ(w.channels, 1);
  EXPECT_EQ(w.sampleRate, 44100u);
  EXPECT_EQ(w.bitsPerSample, 16);
  EXPECT_EQ(w.samples, s);
  EXPECT_NEAR(w.seconds(), 0.1, 1e-4);
}

TEST(WaveReader, SkipsUnknownChunksWithTheirPadByte) {
  Bytes b = image(tone(440, 0.01, 0.5));
  Bytes extra;
  append(extra, "LIST", 3);
  extra.insert(extra.end(), {'a', 'b', 'c', 0});
  // Offset 12 is right after "WAVE", so the reader meets this chunk before fmt. It declares 3
  // bytes but 4 follow, the zero being the pad to an even length; a reader that ignored it would
  // land one byte short of "fmt ".
  b.insert(b.begin() + 12, extra.begin(), extra.end());
  // The RIFF size is brought up to date, so the inserted chunk is the only thing that changed.
  put32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
  const WaveFile w = parseWave(b);
  EXPECT_TRUE(w.ok()) << w.error;
  EXPECT_EQ(w.samples.size(), 441u);
}

TEST(WaveReader, RejectsBrokenImages) {
  const Bytes good = image(tone(440, 0.01, 0.5));
  const struct {
    const char* what;
    std::function<void(Bytes&)> damage;
  } cases[] = {
      {"not RIFF", [](Bytes& b) { b[0] = 'X'; }},
      {"not WAVE", [](Bytes& b) { b[8] = 'A'; }},
      {"truncated data", [](Bytes& b) { b.resize(b.size() - 10); }},
      {"RIFF size too large", [](Bytes& b) { put32(b, 4, static_cast<std::uint32_t>(b.size())); }},
      {"data size past the end",
       [](Bytes& b) { put32(b, 40, static_cast<std::uint32_t>(b.size())); }},
      {"odd data size",
       [](Bytes& b) {
         // Offset 40 is the data size field (12 + 24 + 4). With one byte dropped and the RIFF size
         // matched, 881 agrees with the bytes present but is not a whole number of 2-byte samples.
         put32(b, 40, 881);
         b.pop_back();
         put32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
       }},
      {"byte rate inconsistent", [](Bytes& b) { put32(b, 28, 44100); }},
      {"no data chunk",
       [](Bytes& b) {
         // Only the 12-byte RIFF header and the 24-byte fmt chunk remain, so the RIFF size becomes
         // 36 − 8 = 28.
         b.resize(36);
         put32(b, 4, 28);
       }},
  };
  for (const auto& c : cases) {
    Bytes b = good;
    c.damage(b);
    EXPECT_FALSE(parseWave(b).ok()) << c.what;
  }
}

TEST(WaveMeasures, PeakRmsAndMeanOfASine) {
  const auto s = tone(1000, 0.5, 0.5);
  // The peak is 0.5 × 32767 / 32768, about −6.02 dB. Half a second at 1000 Hz holds 500 whole
  // cycles, which keeps the mean near zero.
  EXPECT_NEAR(peakDb(s), 20 * std::log10(0.5), 0.01);
  EXPECT_NEAR(rmsDb(s), 20 * std::log10(0.5 / std::sqrt(2.0)), 0.01);
  EXPECT_NEAR(mean(s), 0.0, 1e-4);
}

TEST(WaveMeasures, FundamentalIgnoresAStrongOctave) {
  for (const double hz : {587.33, 880.0, 1479.98}) {
    auto s = tone(hz, 0.3, 0.3);
    const auto octave = tone(2 * hz, 0.3, 0.25);
    // The sum peaks near 0.55 × 32767, well inside int16.
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<std::int16_t>(s[i] + octave[i]);
    // For 587.33 Hz the octave, 1174.66 Hz, also lies in 300–2500 Hz, so the search has to pass
    // over it. The tolerance is 0.3 %.
    EXPECT_NEAR(fundamentalHz(s, 44100, 0.05, 0.25, 300, 2500), hz, hz * 0.003) << hz;
  }
}

}  // namespace
}  // namespace zv::sounds
