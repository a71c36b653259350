// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/display.h"

#include <cmath>
#include <limits>

namespace zv {

namespace {
int32_t toInt32(double v) {
  // Nearest whole number, halves to even; out of range leaves 0.
  if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()))
    return 0;
  return static_cast<int32_t>(std::nearbyint(v));
}
}  // namespace

void DisplayServices::change(int32_t width, int32_t height) {
  // Every enumerated mode overwrites the record, so it ends holding the last.
  for (int i = 0; i < 1000 && display_.enumMode(i, record_); ++i) {
  }
  record_.fields = DM_PELSWIDTH | DM_PELSHEIGHT;
  record_.pelsWidth = static_cast<uint32_t>(width);
  record_.pelsHeight = static_cast<uint32_t>(height);
  display_.changeMode(record_);
}

void DisplayServices::SetScreenResolution(float width, float height) {
  change(toInt32(width), toInt32(height));
}

void DisplayServices::RestoreScreenResolution(std::optional<double> width,
                                              std::optional<double> height) {
  change(toInt32(width.value_or(0)), toInt32(height.value_or(0)));
}

bool DisplayServices::IsScreenFontSmall(int32_t& screendpi) {
  if (auto dpi = display_.logicalDpiX()) screendpi = *dpi;
  return screendpi == 96;
}

}  // namespace zv
