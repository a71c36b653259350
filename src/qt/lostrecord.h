// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the last save of the player file fails as the game ends, the record
// must not go with the program: the failure is written to the standard
// error, and the record to a file beside the player file, FILE.rescue, in
// the same INI form (a section of nine keys; the sections of earlier
// rescues stay). When even that cannot be written, the record itself goes
// to the standard error.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace zv::qt {

// The rescue file of a player file.
std::string rescueFileFor(const std::string& storeFile);

// Tells err why the record of section could not be saved in storeFile and
// keeps values (key, text) in its rescue file. True when they are kept there.
bool keepLostRecord(const std::string& storeFile, const std::string& section,
                    const std::vector<std::pair<const char*, std::string>>& values,
                    const std::string& why, std::FILE* err = stderr);

}  // namespace zv::qt
