// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/commandline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zv {
namespace {

CommandLine read(std::vector<const char*> args) {
  args.insert(args.begin(), "zuruv-valdoran");
  return readCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, AnswersPassesOnOrRefuses) {
  using A = CommandLine::Action;
  struct Case {
    std::vector<const char*> args;
    A action;
    std::string says;  // part of the text printed, "" for a game that plays
  };
  const Case cases[] = {
      {{}, A::Play, ""},
      {{"--help"}, A::Help, "Usage: zuruv-valdoran [OPTION]..."},
      {{"-h"}, A::Help, "Usage: zuruv-valdoran [OPTION]..."},
      {{"--version"}, A::Version, "zuruv-valdoran "},
      // Qt's own options, with their values, are the toolkit's to read.
      {{"-platform", "offscreen"}, A::Play, ""},
      {{"--platform", "xcb", "-style=fusion", "-reverse"}, A::Play, ""},
      {{"-display", ":1", "-qwindowgeometry", "800x600+0+0", "-session", "abc"}, A::Play, ""},
      {{"-platform", "offscreen", "--version"}, A::Version, "zuruv-valdoran "},
      // A value that looks like our option belongs to the toolkit's option.
      {{"-qwindowtitle", "--help"}, A::Play, ""},
      {{"--bogus"}, A::Refuse, "unknown option '--bogus'"},
      {{"-reverse=yes"}, A::Refuse, "unknown option '-reverse=yes'"},
      {{"--bogus", "--help"}, A::Refuse, "unknown option '--bogus'"},
      {{"sad.ini"}, A::Refuse, "unexpected argument 'sad.ini'"},
      {{"-platform"}, A::Refuse, "option '-platform' needs a value"},
      {{"--", "x"}, A::Refuse, "takes no file or other argument"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const char* a : c.args) line += std::string(a) + ' ';
    const CommandLine cl = read(c.args);
    EXPECT_EQ(cl.action, c.action) << line;
    EXPECT_NE(cl.text.find(c.says), std::string::npos) << line << "-> " << cl.text;
    if (c.action == A::Refuse) {
      // One line, naming the program and where to look.
      EXPECT_EQ(cl.text.rfind("zuruv-valdoran: ", 0), 0u) << cl.text;
      EXPECT_EQ(cl.text.find('\n'), cl.text.size() - 1) << cl.text;
      EXPECT_NE(cl.text.find("--help"), std::string::npos) << cl.text;
    }
  }
}

TEST(CommandLine, VersionStatesTheLicence) {
  const std::string v = versionText("zuruv-valdoran-par");
  EXPECT_EQ(v.rfind("zuruv-valdoran-par ", 0), 0u);
  EXPECT_NE(v.find("GPL-3.0-or-later"), std::string::npos);
}

}  // namespace
}  // namespace zv
