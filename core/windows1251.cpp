// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "windows1251.h"

#include <algorithm>
#include <array>

namespace ladovik {

namespace {

// Converts text between UTF-8, code points and Windows-1251 through one table, searched by value
// on the way to bytes and indexed by byte on the way back. UTF-8 is first decoded whole into code
// points, and one malformed sequence rejects the entire text, while a valid character the code
// page lacks only becomes the substitute byte. Nothing here is changed after start-up, so calls
// may come in any order.
constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char16_t NoCharacter = 0;

// The characters of bytes 0x80 to 0xFF; below them the code page is ASCII.
constexpr std::array<char16_t, 128> UpperHalf{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // F8
};

char ToByte(char32_t c) {
    // ASCII has to leave before the search: U+0000 would otherwise match the table's empty slot
    // and come out as 0x98.
    if (c < 0x80) {
        return static_cast<char>(c);
    }
    const auto* found = std::find(UpperHalf.begin(), UpperHalf.end(), c);
    if (c > 0xFFFF || found == UpperHalf.end()) {
        return UnmappableByte;
    }
    // The position in the table gives the byte: U+0416 stands at index 70, so it becomes 0x80 + 70
    // = 0xC6.
    return static_cast<char>(0x80 + (found - UpperHalf.begin()));
}

// Strict UTF-8: no overlong form, no surrogate, nothing past U+10FFFF, nothing cut off.
std::optional<std::u32string> DecodeUtf8(std::string_view utf8) {
    std::u32string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // Zero marks a byte that cannot start a character: 0x80 to 0xBF only continue one, 0xC0
        // and 0xC1 would start overlong forms, and 0xF5 upwards would pass U+10FFFF.
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        // Checked before the loop below, which reads length - 1 further bytes without testing for
        // the end.
        if (length == 0 || i + length > utf8.size()) {
            return std::nullopt;
        }
        // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. D0 96 gives 0x10, then 0x10 << 6 | 0x16 = U+0416.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            c = c << 6 | (next & 0x3F);
        }
        // Indexed by length. The lead byte alone does not rule out longer overlong forms: E0 80 80
        // decodes to 0, below 0x800, and is refused.
        constexpr std::array<char32_t, 5> Smallest{0, 0, 0x80, 0x800, 0x10000};
        if (c < Smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            return std::nullopt;
        }
        text += c;
        i += length;
    }
    return text;
}

} // namespace

std::optional<std::string> Utf8ToWindows1251(std::string_view utf8) {
    const auto codePoints = DecodeUtf8(utf8);
    if (!codePoints) {
        return std::nullopt;
    }
    return CodePointsToWindows1251(*codePoints);
}

std::string CodePointsToWindows1251(std::u32string_view text) {
    std::string bytes(text.size(), '\0');
    std::transform(text.begin(), text.end(), bytes.begin(), ToByte);
    return bytes;
}

std::u32string Windows1251ToCodePoints(std::string_view bytes) {
    std::u32string text(bytes.size(), U'\0');
    std::transform(bytes.begin(), bytes.end(), text.begin(), [](char byte) -> char32_t {
        // Where char is signed, bytes from 0x80 up are negative and would pass the ASCII test
        // without this cast.
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x80) {
            return value;
        }
        const char16_t c = UpperHalf[value - 0x80u];
        return c == NoCharacter ? ReplacementCharacter : char32_t{c};
    });
    return text;
}

} // namespace ladovik
