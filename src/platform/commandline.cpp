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

// The program's name, used in the refusal prefix, the usage line and the version line, and handed
// to the toolkit as the program when argv gives none.
constexpr const char* kProgram = "zuruv-valdoran";

// The toolkit's own options, which it takes out of the command line when it
// starts; every one may be written with two dashes. Those that take a value
// may also be written -option=value here, though the toolkit itself reads
// that form for a few of them only: it is handed on as -option value.
struct ToolkitOption {
  std::string_view name;
  bool takesValue;
};
// Matching is by exact name, so the order of entries does not matter. Flags marked false are
// matched only when written without '=', so "-reverse=1" is not recognised here and is refused as
// an unknown option.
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

// Strips one or two leading dashes, cuts the name at the first '=', and looks it up. For example,
// "--platform=xcb" gives the name "platform", sets valueAttached and returns that entry. "---x"
// leaves "-x", which matches nothing.
const ToolkitOption* toolkitOption(std::string_view arg, bool& valueAttached) {
  // A lone "-" is not an option here, so the caller refuses it as an unknown option.
  if (arg.size() < 2 || arg[0] != '-') return nullptr;
  arg.remove_prefix(arg[1] == '-' ? 2 : 1);
  const auto eq = arg.find('=');
  // valueAttached is written only once the argument passes the check above; on the early return it
  // keeps whatever the caller set, which is why readCommandLine sets it to false first.
  valueAttached = eq != std::string_view::npos;
  const std::string_view name = arg.substr(0, eq);
  for (const ToolkitOption& o : kToolkitOptions)
    if (o.name == name && (!valueAttached || o.takesValue)) return &o;
  return nullptr;
}

// Builds a Refuse result whose text is the translated message plus a newline, with no toolkit
// arguments.
CommandLine refuse(const Texts& texts, const std::string& why) {
  //: A refusal of the command line: %1 the program, %2 why it is refused.
  return {CommandLine::Action::Refuse,
          fill(texts(ZV_TEXT("CommandLine", "%1: %2 (try '%1 --help')")), {kProgram, why}) + "\n",
          {}};
}

}  // namespace

std::string quotedArgument(std::string_view arg) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // Only a lower bound; each escape adds bytes beyond it.
  out.reserve(arg.size());
  for (size_t i = 0; i < arg.size(); ++i) {
    const auto c = static_cast<unsigned char>(arg[i]);
    switch (c) {
      case '\n':
        out += "\\n";
        continue;
      case '\r':
        out += "\\r";
        continue;
      case '\t':
        out += "\\t";
        continue;
      case '\\':
        out += "\\\\";
        continue;
      default:
        break;
    }
    // For example, ESC (0x1b) gives kHex[1] and kHex[11], which makes "\x1b".
    if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else if (c == 0xc2 && i + 1 < arg.size() && static_cast<unsigned char>(arg[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(arg[i + 1]) <= 0x9f) {
      // The control characters from U+0080 on, which a terminal may obey too.
      const auto u = static_cast<unsigned char>(arg[++i]);
      out += "\\u00";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Joins four separately translated pieces. Only the usage line is filled, with the program's name.
std::string gameHelpText(const Texts& texts) {
  //: The first line of --help; %1 is the program's name.
  return fill(texts(ZV_TEXT("CommandLine", "Usage: %1 [OPTION]...\n")), {kProgram}) +
         texts(ZV_TEXT("CommandLine",
                       "A medieval five-reel slot machine played with credits, never real money.\n"
                       "\n"
                       "Five reels and twenty paylines, a wild Shield, a Castle scatter that starts\n"
                       "self-playing free spins with multipliers, a double-up card gamble, and six\n"
                       "player slots that keep their credits and statistics between games. It is\n"
                       "played with the mouse and the space bar.\n"
                       "\n"
                       "Only one copy of the game plays from a player file at a time; starting a\n"
                       "second brings the first one's window forward.\n"
                       "\n")) +
         //: Keep the options themselves (-h, --help, -platform NAME ...) as they are,
         //: and the lines within 79 columns.
         texts(ZV_TEXT("CommandLine",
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
                       "\n")) +
         //: Keep the file names as they are.
         texts(ZV_TEXT("CommandLine",
                       "Files:\n"
                       "  $XDG_CONFIG_HOME/sad.ini\n"
                       "                     the six player slots: credits, statistics and names\n"
                       "                     (XDG_CONFIG_HOME is ~/.config when unset)\n"
                       "  $XDG_CONFIG_HOME/zuruv-valdoran/settings.ini\n"
                       "                     the sound settings, and whether the game fills the screen\n"
                       "  $XDG_DATA_HOME/zuruv-valdoran/history/\n"
                       "                     the last games of each slot (XDG_DATA_HOME is\n"
                       "                     ~/.local/share when unset)\n")) +
         //: Keep the folder and the variables' names as they are.
         texts(ZV_TEXT("CommandLine",
                       "  $XDG_CACHE_HOME/zuruv-valdoran/\n"
                       "                     pictures drawn once and kept, always safe to delete\n"
                       "                     (XDG_CACHE_HOME is ~/.cache when unset)\n"
                       "\n"
                       "Environment:\n"
                       "  XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME\n"
                       "                     where the files above are kept\n"
                       "  WAYLAND_DISPLAY    the Wayland desktop to open the window on, natively\n"
                       "  DISPLAY            the X display to open it on where there is no Wayland\n"
                       "                     desktop (or no Qt Wayland support)\n"
                       "  QT_QPA_PLATFORM    the display back end, chosen by hand (as -platform)\n"
                       "  SDL_AUDIODRIVER    the sound output (for instance pulseaudio, alsa, or\n"
                       "                     dummy for none)\n"));
}

std::string versionText(const std::string& program) {
  // ZV_VERSION is fixed at build time; the #error above stops the build when it is not defined.
  return program + " " + ZV_VERSION +
         "\n"
         "Copyright (C) 2026 The Zuruv Valdoran developers\n"
         "License GPL-3.0-or-later: GNU GPL version 3 or later "
         "<https://gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

// Walks argv once, from left to right. The first --help or --version returns at once and drops any
// toolkit arguments collected so far. The first argument that is not understood is refused at
// once, so a --help after it is never reached. For example, "-platform xcb --help" gives Help,
// while "foo --help" refuses "unexpected argument 'foo'".
CommandLine readCommandLine(int argc, const char* const* argv, const Texts& texts) {
  CommandLine play;
  // Falls back to kProgram when argc is 0 or argv[0] is null.
  play.toolkitArgs.emplace_back(argc > 0 && argv[0] ? argv[0] : kProgram);
  // Puts the escaped argument in single quotes, so the refusal shows exactly what was given, even
  // a blank one as ''.
  auto quoted = [](std::string_view arg) { return "'" + quotedArgument(arg) + "'"; };
  //: %1 is the option, quoted.
  const SourceText kNeedsValue = ZV_TEXT("CommandLine", "option %1 needs a value");
  // --help and --version win wherever they stand, as long as everything
  // before them is understood.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Only these exact spellings count. "--help=x" reaches toolkitOption, finds no match there,
    // and is refused as an unknown option.
    if (arg == "-h" || arg == "--help") return {CommandLine::Action::Help, gameHelpText(texts), {}};
    if (arg == "--version") return {CommandLine::Action::Version, versionText(kProgram), {}};
    // The game takes no positional arguments, so the end-of-options marker has nothing to
    // introduce.
    if (arg == "--")
      return refuse(texts, texts(ZV_TEXT("CommandLine",
                                         "the game takes no file or other argument after --")));
    bool valueAttached = false;
    if (const ToolkitOption* o = toolkitOption(arg, valueAttached)) {
      if (!o->takesValue) {
        // A flag is passed on as written, with its one or two dashes.
        play.toolkitArgs.emplace_back(arg);
      } else if (valueAttached) {
        const size_t eq = arg.find('=');
        // "-platform=" has an empty value and is refused, quoting only "-platform".
        if (eq + 1 == arg.size())
          return refuse(texts, fill(texts(kNeedsValue), {quoted(arg.substr(0, eq))}));
        // "--style=fusion" becomes "--style" and "fusion", keeping the dashes as written.
        play.toolkitArgs.emplace_back(arg.substr(0, eq));
        play.toolkitArgs.emplace_back(arg.substr(eq + 1));
      } else {
        // The next argument is always taken as the value, even when it begins with a dash. For
        // example, "-style -reverse" hands on "-reverse" as the style.
        if (i + 1 >= argc) return refuse(texts, fill(texts(kNeedsValue), {quoted(arg)}));
        play.toolkitArgs.emplace_back(arg);
        play.toolkitArgs.emplace_back(argv[++i]);
      }
      continue;
    }
    // Anything that starts with a dash and names no toolkit option lands here. An empty argument
    // goes on to the unexpected-argument refusal below.
    if (!arg.empty() && arg[0] == '-')
      return refuse(texts, fill(texts(ZV_TEXT("CommandLine", "unknown option %1")), {quoted(arg)}));
    return refuse(texts, fill(texts(ZV_TEXT("CommandLine", "unexpected argument %1")), {quoted(arg)}));
  }
  // With no arguments, the result is Play with only the program in toolkitArgs.
  return play;
}

}  // namespace zv
