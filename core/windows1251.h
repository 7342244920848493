#pragma once

// The one conversion between the user's Unicode text and the Windows-1251
// bytes the core works on (glibc iconv, strict: no transliteration, nothing dropped).

#include <optional>
#include <string>
#include <string_view>

namespace ladovik {

// Stands for a character Windows-1251 lacks: one byte, and in no chord name.
inline constexpr char UnmappableByte = '?';

// One byte per character; nullopt when the text is not valid UTF-8.
std::optional<std::string> Utf8ToWindows1251(std::string_view utf8);

// A byte with no character (0x98) becomes U+FFFD.
std::string Windows1251ToUtf8(std::string_view bytes);

} // namespace ladovik
