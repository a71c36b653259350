// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line: --help and --version answer without a window or
// the player records, Qt's own options pass through to the toolkit, and
// anything else is refused in one line. The man page is made from the same
// help and version texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/texts.h"

namespace zv {

struct CommandLine {
  enum class Action { Play, Help, Version, Refuse };
  Action action = Action::Play;
  std::string text;  // what to print: the help, the version, or the one-line error
  // For Play: the command line to start the toolkit with, the program first.
  // A toolkit option written -option=value is handed on as -option value,
  // the one form the toolkit reads for every option.
  std::vector<std::string> toolkitArgs;
};

// Reads argv before the toolkit starts; argv[0] is the program.
// The help and the refusals are in the language of texts.
CommandLine readCommandLine(int argc, const char* const* argv,
                            const Texts& texts = SourceTexts());

// An argument as a refusal quotes it: control characters written as
// escapes (\n, \t, \x01, \u009b) and a backslash doubled, so that the
// refusal stays one line and says exactly what was given.
std::string quotedArgument(std::string_view arg);

std::string gameHelpText(const Texts& texts = SourceTexts());
// The first line names the program and its version; the rest is the
// copyright and licence statement shared with the par-sheet tool.
std::string versionText(const std::string& program);

}  // namespace zv
