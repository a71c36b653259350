// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/scaled.h"

#include <algorithm>
#include <cmath>

namespace zv::qt {

int scaledPixels(int32_t twips, double scale) {
  return static_cast<int>(std::lround(twips * scale / 15.0));
}

QRect scaledRect(int32_t left, int32_t top, int32_t width, int32_t height, double scale) {
  // Edges are rounded, not sizes, so neighbouring controls stay flush.
  const int l = scaledPixels(left, scale), t = scaledPixels(top, scale);
  return QRect(l, t, scaledPixels(left + width, scale) - l, scaledPixels(top + height, scale) - t);
}

QFont scaledFont(const Font& f, double scale) {
  QFont font(familyFor(f.family));
  // Points at the layout's 96 pixels per inch, times the window's scale.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.points * 96.0 / 72.0 * scale))));
  font.setBold(f.bold);
  // The stand-in for MS Sans Serif runs a little wider than the original;
  // narrowed, captions laid out with spaces fit their controls as designed.
  if (f.family == "MS Sans Serif") font.setStretch(96);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QString familyFor(const std::string& family) {
  if (family == "Comic Sans MS") return QStringLiteral("Comic Neue");
  if (family == "Times New Roman") return QStringLiteral("Liberation Serif");
  if (family == "MS Sans Serif") return QStringLiteral("Liberation Sans");
  return QString::fromStdString(family);
}

}  // namespace zv::qt
