// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wavefile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace zv::sounds {
namespace {

// Reads a little-endian 32-bit value from the four bytes at `at`, which the caller must have
// checked lie inside the span.
std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool tagIs(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
  return std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(at));
}

// Sets the error and drops any samples; the fmt fields already read stay as parsed.
WaveFile fail(WaveFile w, std::string why) {
  w.error = std::move(why);
  w.samples.clear();
  return w;
}

}  // namespace

// Walks the chunk list after the 12-byte header, reading fmt and decoding data. The RIFF size plus
// its own 8 header bytes must equal the file size exactly, widened to 64 bits so a size near 4 GiB
// cannot wrap.
WaveFile parseWave(std::span<const std::uint8_t> b) {
  WaveFile w;
  if (b.size() < 12 || !tagIs(b, 0, "RIFF") || !tagIs(b, 8, "WAVE")) {
    return fail(w, "not a RIFF/WAVE image");
  }
  if (static_cast<std::uint64_t>(u32(b, 4)) + 8 != b.size()) {
    return fail(w, "RIFF size does not match the file size");
  }
  bool haveFmt = false;
  bool haveData = false;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::uint32_t size = u32(b, at + 4);
    const std::size_t body = at + 8;
    // Written as a comparison with the bytes left after the chunk header so that body + size
    // cannot overflow.
    if (size > b.size() - body) return fail(w, "chunk runs past the end of the file");
    if (tagIs(b, at, "fmt ")) {
      if (size < 16) return fail(w, "fmt chunk too short");
      w.formatTag = u16(b, body);
      w.channels = u16(b, body + 2);
      w.sampleRate = u32(b, body + 4);
      const std::uint32_t byteRate = u32(b, body + 8);
      const std::uint16_t blockAlign = u16(b, body + 12);
      w.bitsPerSample = u16(b, body + 14);
      // For 16-bit mono at 44100 Hz this needs blockAlign 2 and byteRate 88200.
      if (w.channels == 0 || w.bitsPerSample == 0 || w.bitsPerSample % 8 != 0 ||
          blockAlign != w.channels * (w.bitsPerSample / 8) ||
          byteRate != w.sampleRate * blockAlign) {
        return fail(w, "fmt chunk is inconsistent");
      }
      haveFmt = true;
    } else if (tagIs(b, at, "data")) {
      if (!haveFmt) return fail(w, "data chunk before fmt chunk");
      const std::uint32_t block = w.channels * (w.bitsPerSample / 8u);
      if (size % block != 0) return fail(w, "data size is not a whole number of frames");
      // Only 16-bit PCM is decoded, and other formats leave samples empty; multi-channel frames
      // stay interleaved in file order.
      if (w.formatTag == 1 && w.bitsPerSample == 16) {
        w.samples.resize(size / 2);
        for (std::size_t i = 0; i < w.samples.size(); ++i) {
          w.samples[i] = static_cast<std::int16_t>(u16(b, body + 2 * i));
        }
      }
      haveData = true;
    }
    at = body + size + (size & 1u);  // chunks are padded to even length
  }
  // A last chunk of odd size whose pad byte is missing leaves at one past the end, which is
  // accepted; fewer than 8 leftover bytes are not.
  if (at != b.size() && at != b.size() + 1) return fail(w, "trailing bytes after the last chunk");
  if (!haveFmt) return fail(w, "no fmt chunk");
  if (!haveData) return fail(w, "no data chunk");
  return w;
}

// A file that cannot be opened reads as empty, which parseWave rejects as not a RIFF/WAVE image.
std::vector<std::uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double peakDb(const std::vector<std::int16_t>& s) {
  int peak = 0;
  for (const std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  // Decibels relative to full scale 32768; the floor of 1 puts silence at about -90.3 dB instead
  // of log10(0). rmsDb's floor of 1e-12 likewise gives -240 dB.
  return 20.0 * std::log10(std::max(peak, 1) / 32768.0);
}

double rmsDb(const std::vector<std::int16_t>& s) {
  double sum = 0.0;
  for (const std::int16_t v : s) sum += static_cast<double>(v) * v;
  const double r = s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size())) / 32768.0;
  return 20.0 * std::log10(std::max(r, 1e-12));
}

double mean(const std::vector<std::int16_t>& s) {
  double sum = 0.0;
  for (const std::int16_t v : s) sum += v;
  return s.empty() ? 0.0 : sum / static_cast<double>(s.size()) / 32768.0;
}

// Autocorrelates the samples between `from` and `to` seconds at lags spanning highHz down to
// lowHz, then turns the chosen lag into a frequency. It returns 0 when the window is too short, no
// lag correlates positively or no peak qualifies.
double fundamentalHz(const std::vector<std::int16_t>& s, std::uint32_t rate, double from, double to,
                     double lowHz, double highHz) {
  const auto a = static_cast<std::size_t>(from * rate);
  const auto e = std::min(s.size(), static_cast<std::size_t>(to * rate));
  // At 44100 Hz with 200..2500 Hz, minLag is 17 and maxLag is 221.
  const auto minLag = static_cast<std::size_t>(rate / highHz);
  const auto maxLag = static_cast<std::size_t>(rate / lowHz) + 1;
  if (e <= a + maxLag + 1) return 0.0;
  std::vector<double> ac(maxLag + 2, 0.0);
  // One extra lag on each side gives every candidate both neighbours for the peak test.
  for (std::size_t lag = minLag - 1; lag <= maxLag + 1; ++lag) {
    double sum = 0.0;
    for (std::size_t i = a; i + lag < e; ++i) sum += static_cast<double>(s[i]) * s[i + lag];
    ac[lag] = sum;
  }
  const double best = *std::max_element(ac.begin() + static_cast<std::ptrdiff_t>(minLag),
                                        ac.begin() + static_cast<std::ptrdiff_t>(maxLag + 1));
  if (best <= 0.0) return 0.0;
  for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
    // Takes the smallest lag that is a local maximum within 85% of the best, so a multiple of the
    // period, which also correlates strongly, is not picked over the period itself.
    if (ac[lag] >= 0.85 * best && ac[lag] >= ac[lag - 1] && ac[lag] >= ac[lag + 1]) {
      const double y0 = ac[lag - 1], y1 = ac[lag], y2 = ac[lag + 1];
      const double curve = y0 - 2.0 * y1 + y2;
      // A parabola through the three values places the peak between lags: y0=0.8, y1=1, y2=0.9
      // gives a shift of 0.5·(-0.1)/(-0.3) ≈ 0.17.
      const double shift = curve == 0.0 ? 0.0 : 0.5 * (y0 - y2) / curve;
      return rate / (static_cast<double>(lag) + shift);
    }
  }
  return 0.0;
}

}  // namespace zv::sounds
