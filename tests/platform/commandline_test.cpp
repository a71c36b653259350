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
    // What the toolkit is started with after the program, when the game
    // plays; empty: the arguments as they were given.
    std::vector<std::string> toolkit = {};
  };
  const Case cases[] = {
      {{}, A::Play, ""},
      {{"--help"}, A::Help, "Usage: zuruv-valdoran [OPTION]..."},
      {{"-h"}, A::Help, "Usage: zuruv-valdoran [OPTION]..."},
      {{"--version"}, A::Version, "zuruv-valdoran "},
      // Qt's own options, with their values, are the toolkit's to read.
      {{"-platform", "offscreen"}, A::Play, ""},
      {{"--platform", "xcb", "-style=fusion", "-reverse"},
       A::Play,
       "",
       {"--platform", "xcb", "-style", "fusion", "-reverse"}},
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
      // -option=value, which the toolkit reads for a few options only, is
      // handed on in the form it reads for all.
      {{"-platform=offscreen"}, A::Play, "", {"-platform", "offscreen"}},
      {{"--platform=xcb"}, A::Play, "", {"--platform", "xcb"}},
      {{"-qwindowtitle=a=b", "-display", ":1"},
       A::Play,
       "",
       {"-qwindowtitle", "a=b", "-display", ":1"}},
      {{"-platform="}, A::Refuse, "option '-platform' needs a value"},
      {{"-platfrom=offscreen"}, A::Refuse, "unknown option '-platfrom=offscreen'"},
      // A refusal quotes what it was given, control characters as escapes.
      {{"--bo\ngus"}, A::Refuse, "unknown option '--bo\\ngus'"},
      {{"a\x01"
        "b\tc\r"},
       A::Refuse,
       "unexpected argument 'a\\x01b\\tc\\r'"},
      {{"\x1b[31mred\x7f"}, A::Refuse, "unexpected argument '\\x1b[31mred\\x7f'"},
      {{"\xc2\x9b"
        "31m"},
       A::Refuse,
       "unexpected argument '\\u009b31m'"},
      {{"back\\slash"}, A::Refuse, "unexpected argument 'back\\\\slash'"},
      {{"Zo\xc3\xab"}, A::Refuse, "unexpected argument 'Zo\xc3\xab'"},
      {{"-platform\n="}, A::Refuse, "unknown option '-platform\\n='"},
      // A toolkit option's value is the toolkit's, whatever it holds.
      {{"-qwindowtitle", "two\nlines"}, A::Play, ""},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const char* a : c.args) line += std::string(a) + ' ';
    const CommandLine cl = read(c.args);
    EXPECT_EQ(cl.action, c.action) << line;
    EXPECT_NE(cl.text.find(c.says), std::string::npos) << line << "-> " << cl.text;
    if (c.action == A::Play) {
      std::vector<std::string> toolkit{"zuruv-valdoran"};
      if (c.toolkit.empty())
        toolkit.insert(toolkit.end(), c.args.begin(), c.args.end());
      else
        toolkit.insert(toolkit.end(), c.toolkit.begin(), c.toolkit.end());
      EXPECT_EQ(cl.toolkitArgs, toolkit) << line;
    }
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
