// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display services: the screen measurement and the switch of the
// presented screen size, through one program-wide display-mode record.
#include <cstdint>
#include <optional>

#include "platform/services.h"

namespace zv {

constexpr uint32_t DM_PELSWIDTH = 0x00080000;
constexpr uint32_t DM_PELSHEIGHT = 0x00100000;

class DisplayServices {
 public:
  explicit DisplayServices(Display& display) : display_(display) {}
  void SetScreenResolution(float width, float height);
  // Absent values count as 0, which asks for the user's own mode.
  void RestoreScreenResolution(std::optional<double> width = {},
                               std::optional<double> height = {});
  // Measures the logical pixels per inch into screendpi (kept when the
  // measurement fails); true exactly when it is 96.
  bool IsScreenFontSmall(int32_t& screendpi);
  const DisplayMode& record() const { return record_; }

 private:
  void change(int32_t width, int32_t height);
  Display& display_;
  DisplayMode record_{};
};

}  // namespace zv
