// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// The one conversion between the user's Unicode text and the Windows-1251
// bytes the core works on: strict, one byte for every character, no
// transliteration and nothing dropped. From the code page's own table, so it
// needs no locale and no converter, and any thread may call it.

#include <optional>
#include <string>
#include <string_view>

namespace ladovik {

// Stands for a character Windows-1251 lacks: one byte, and in no chord name.
inline constexpr char UnmappableByte = '?';

// One byte per character; nullopt when the text is not valid UTF-8.
std::optional<std::string> Utf8ToWindows1251(std::string_view utf8);
std::string CodePointsToWindows1251(std::u32string_view text);

// A byte with no character (0x98) becomes U+FFFD.
std::u32string Windows1251ToCodePoints(std::string_view bytes);

} // namespace ladovik
