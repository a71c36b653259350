// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A strict reader for the game's WAVE recordings: RIFF/WAVE with a PCM fmt
// chunk and a data chunk, unknown chunks skipped. It checks what the sound
// service relies on and reports the first fault it finds.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace zv::sounds {

struct WaveFile {
  std::uint16_t formatTag = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t bitsPerSample = 0;
  std::vector<std::int16_t> samples;  // only filled for 16-bit PCM
  std::string error;                  // empty when the image is valid

  bool ok() const { return error.empty(); }
  double seconds() const {
    return sampleRate == 0 || channels == 0
               ? 0.0
               : static_cast<double>(samples.size()) / channels / sampleRate;
  }
};

WaveFile parseWave(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> readFile(const std::string& path);

// Measurements on full-scale-normalised samples (1.0 = 32768).
double peakDb(const std::vector<std::int16_t>& s);
double rmsDb(const std::vector<std::int16_t>& s);
double mean(const std::vector<std::int16_t>& s);
// Fundamental frequency of the part [from, to) seconds by autocorrelation:
// the first lag whose correlation comes close to the strongest one, so a
// strong octave partial does not halve the period. 0 when nothing repeats.
double fundamentalHz(const std::vector<std::int16_t>& s, std::uint32_t rate, double from, double to,
                     double lowHz, double highHz);

}  // namespace zv::sounds
