// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's command line, from any arguments at all: a refusal is one line
// with no control character in it and quotes every argument so that it can
// be told back exactly; a game that plays hands the toolkit a command line
// that reads back as itself.
//
// Input: the arguments after the program, separated by NUL bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/commandline.h"

namespace {

using zv::CommandLine;

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "commandline_fuzz: %s\n", what);
  std::abort();
}

CommandLine readArgs(const std::vector<std::string>& args) {
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  return zv::readCommandLine(static_cast<int>(args.size()), argv.data());
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The argument a quoted one stands for, undoing each escape; nothing when
// an escape is not one the quoting makes.
std::optional<std::string> unquoted(std::string_view q) {
  std::string out;
  for (size_t i = 0; i < q.size(); ++i) {
    if (q[i] != '\\') {
      out += q[i];
      continue;
    }
    if (++i >= q.size()) return std::nullopt;
    switch (q[i]) {
      case '\\':
        out += '\\';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'x':
      case 'u': {
        const bool wide = q[i] == 'u';
        if (wide && q.substr(i + 1, 2) != "00") return std::nullopt;
        const size_t at = i + (wide ? 3 : 1);
        if (at + 2 > q.size() || hexValue(q[at]) < 0 || hexValue(q[at + 1]) < 0)
          return std::nullopt;
        const char c = static_cast<char>(hexValue(q[at]) * 16 + hexValue(q[at + 1]));
        if (wide) out += '\xc2';
        out += c;
        i = at + 1;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args{"zuruv-valdoran"};
  const std::string_view in(reinterpret_cast<const char*>(data), size);
  for (size_t start = 0; start <= in.size();) {
    size_t end = in.find('\0', start);
    if (end == std::string_view::npos) end = in.size();
    args.emplace_back(in.substr(start, end - start));
    start = end + 1;
  }
  if (in.empty()) args.pop_back();

  for (const std::string& a : args) {
    const std::string q = zv::quotedArgument(a);
    check(unquoted(q) == a, "a quoted argument does not tell it back");
  }

  const CommandLine cl = readArgs(args);
  switch (cl.action) {
    case CommandLine::Action::Refuse:
      check(!cl.text.empty() && cl.text.find('\n') == cl.text.size() - 1,
            "a refusal is not one line");
      for (const char c : cl.text.substr(0, cl.text.size() - 1))
        check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f,
              "a refusal holds a control character");
      for (size_t i = 0; i + 1 < cl.text.size(); ++i)
        check(!(cl.text[i] == '\xc2' && static_cast<unsigned char>(cl.text[i + 1]) >= 0x80 &&
                static_cast<unsigned char>(cl.text[i + 1]) <= 0x9f),
              "a refusal holds a control character from U+0080 on");
      check(cl.toolkitArgs.empty(), "a refusal starts the toolkit");
      break;
    case CommandLine::Action::Play: {
      check(!cl.toolkitArgs.empty() && cl.toolkitArgs[0] == args[0], "the program is not first");
      const CommandLine again = readArgs(cl.toolkitArgs);
      check(again.action == CommandLine::Action::Play && again.toolkitArgs == cl.toolkitArgs,
            "the toolkit's command line does not read back as itself");
      break;
    }
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
      check(!cl.text.empty() && cl.text.back() == '\n', "help or version without an end");
      break;
  }
  return 0;
}
