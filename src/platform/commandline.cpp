// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/commandline.h"

#include <array>
#include <cstring>
#include <string_view>

#ifndef ZV_VERSION
#error "ZV_VERSION must give the program's version"
#endif

namespace zv {

namespace {

constexpr const char* kProgram = "zuruv-valdoran";

// The toolkit's own options, which it takes out of the command line when it
// starts. Those that take a value may also be written -option=value; every
// one may be written with two dashes.
struct ToolkitOption {
  std::string_view name;
  bool takesValue;
};
constexpr std::array kToolkitOptions{
    ToolkitOption{"platform", true},
    ToolkitOption{"platformpluginpath", true},
    ToolkitOption{"platformtheme", true},
    ToolkitOption{"plugin", true},
    ToolkitOption{"qwindowgeometry", true},
    ToolkitOption{"qwindowicon", true},
    ToolkitOption{"qwindowtitle", true},
    ToolkitOption{"geometry", true},
    ToolkitOption{"title", true},
    ToolkitOption{"display", true},
    ToolkitOption{"name", true},
    ToolkitOption{"visual", true},
    ToolkitOption{"cmap", true},
    ToolkitOption{"session", true},
    ToolkitOption{"style", true},
    ToolkitOption{"stylesheet", true},
    ToolkitOption{"qmljsdebugger", true},
    ToolkitOption{"reverse", false},
    ToolkitOption{"widgetcount", false},
    ToolkitOption{"sync", false},
    ToolkitOption{"nograb", false},
    ToolkitOption{"dograb", false},
    ToolkitOption{"testability", false},
};

const ToolkitOption* toolkitOption(std::string_view arg, bool& valueAttached) {
  if (arg.size() < 2 || arg[0] != '-') return nullptr;
  arg.remove_prefix(arg[1] == '-' ? 2 : 1);
  const auto eq = arg.find('=');
  valueAttached = eq != std::string_view::npos;
  const std::string_view name = arg.substr(0, eq);
  for (const ToolkitOption& o : kToolkitOptions)
    if (o.name == name && (!valueAttached || o.takesValue)) return &o;
  return nullptr;
}

CommandLine refuse(const std::string& why) {
  return {CommandLine::Action::Refuse,
          std::string(kProgram) + ": " + why + " (try '" + kProgram + " --help')\n"};
}

}  // namespace

std::string gameHelpText() {
  return std::string("Usage: ") + kProgram + " [OPTION]...\n" +
         "A medieval five-reel slot machine played with credits, never real money.\n"
         "\n"
         "Five reels and twenty paylines, a wild Shield, a Castle scatter that starts\n"
         "self-playing free spins with multipliers, a double-up card gamble, and six\n"
         "player slots that keep their credits and statistics between games. It is\n"
         "played with the mouse and the space bar.\n"
         "\n"
         "Only one copy of the game plays from a player file at a time; starting a\n"
         "second brings the first one's window forward.\n"
         "\n"
         "Options:\n"
         "  -h, --help         print this help and exit\n"
         "  --version          print the version and exit\n"
         "\n"
         "Qt options:\n"
         "  -platform NAME     the display back end: xcb, wayland or offscreen\n"
         "  -display DISPLAY   the X display to open the window on\n"
         "  -style NAME        the look of the standard controls\n"
         "  -reverse           lay the windows out from right to left\n"
         "Qt's other command-line options are passed on to it as well.\n"
         "\n"
         "Files:\n"
         "  $XDG_CONFIG_HOME/sad.ini\n"
         "                     the six player slots: credits, statistics and names\n"
         "                     (XDG_CONFIG_HOME is ~/.config when unset)\n"
         "  $XDG_CONFIG_HOME/zuruv-valdoran/settings.ini\n"
         "                     the sound settings\n"
         "  $XDG_DATA_HOME/zuruv-valdoran/history/\n"
         "                     the last games of each slot (XDG_DATA_HOME is\n"
         "                     ~/.local/share when unset)\n";
}

std::string versionText(const std::string& program) {
  return program + " " + ZV_VERSION +
         "\n"
         "Copyright (C) 2026 The Zuruv Valdoran developers\n"
         "License GPL-3.0-or-later: GNU GPL version 3 or later "
         "<https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

CommandLine readCommandLine(int argc, const char* const* argv) {
  // --help and --version win wherever they stand, as long as everything
  // before them is understood.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") return {CommandLine::Action::Help, gameHelpText()};
    if (arg == "--version") return {CommandLine::Action::Version, versionText(kProgram)};
    if (arg == "--") return refuse("the game takes no file or other argument after --");
    bool valueAttached = false;
    if (const ToolkitOption* o = toolkitOption(arg, valueAttached)) {
      if (o->takesValue && !valueAttached) {
        if (i + 1 >= argc) return refuse("option '" + std::string(arg) + "' needs a value");
        ++i;
      }
      continue;
    }
    if (!arg.empty() && arg[0] == '-') return refuse("unknown option '" + std::string(arg) + "'");
    return refuse("unexpected argument '" + std::string(arg) + "'");
  }
  return {};
}

}  // namespace zv
