// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zv-handbook-roff: the game's handbook (how to play, the keys) as sections
// of its manual page, in English, so that the page says what the Help
// window says.
#include <QString>
#include <cstdio>
#include <string>

#include "handbook/handbook.h"

namespace {

// Roff: backslashes and dashes escaped, no line starting with a control
// character.
std::string roff(const QString& text) {
  std::string out;
  for (const char c : zv::handbook::plain(text).toStdString()) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
  return out;
}

void print(const char* heading, const std::vector<zv::handbook::Section>& sections) {
  std::printf(".SH %s\n", heading);
  for (const auto& s : sections) {
    std::printf(".SS %s\n", roff(s.title).c_str());
    for (const auto& b : s.blocks) {
      if (b.kind == zv::handbook::Block::Kind::Paragraph) {
        std::printf(".PP\n%s\n", roff(b.text).c_str());
        continue;
      }
      for (const auto& r : b.rows) std::printf(".TP\n.B %s\n%s\n", roff(r.term).c_str(), roff(r.text).c_str());
    }
  }
}

}  // namespace

int main() {
  print("HOW TO PLAY", zv::handbook::howToPlay());
  print("KEYS", zv::handbook::keys());
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
