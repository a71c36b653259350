// SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the player file's bytes stand for text: the stored form of a value
// after "key=" (quotes, escapes, typed forms), and the UTF-16 form some
// editors save the whole file in. The lines and sections around the values
// are the INI text's (initext.h).
#include <optional>
#include <string>
#include <string_view>

namespace zv::store {

// The blanks around a value and before a line's key: a space or a tab.
inline bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The value stored after "key=" as the text it stands for: quotes and
// backslash escapes undone (a pair of 16-bit escapes is one character),
// blanks around an unquoted value dropped; of the typed forms, "@@" reads
// as "@", "@String(text)" as the text, "@ByteArray(text)" as the bytes the
// text's characters stand for, "@Invalid()" as nothing. Bytes are kept as
// they are, UTF-8 or not.
std::string decodeValue(std::string_view stored);

// The text to store after "key=" for a value: plain when that reads back
// the same everywhere, otherwise in double quotes with backslash escapes.
std::string encodeValue(std::string_view value);

// UTF-16 to UTF-8 (the bytes after the byte-order mark; little: the low
// byte of each unit first), when the bytes are UTF-16 throughout: an even
// count, every surrogate in its pair. Nothing otherwise: the bytes are then
// kept as they are, and written back so.
std::optional<std::string> fromUtf16(std::string_view bytes, bool little);

// UTF-8 back to UTF-16. Bytes that are not UTF-8 (a value the game was
// given as bytes) each stand for the character of their number.
std::string toUtf16(std::string_view text, bool little);

}  // namespace zv::store
