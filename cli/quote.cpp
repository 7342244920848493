// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "quote.h"

#include "text_codec.h"

#include <array>
#include <cstdio>

namespace ladovik::cli {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// C0, DEL and C1 controls; the bidirectional and other invisible format
// characters; the tag characters.
constexpr std::array<Range, 10> Hidden{{{0x00, 0x1F},
                                        {0x7F, 0x9F},
                                        {0x061C, 0x061C},
                                        {0x180E, 0x180E},
                                        {0x200B, 0x200F},
                                        {0x2028, 0x202E},
                                        {0x2060, 0x206F},
                                        {0xFEFF, 0xFEFF},
                                        {0xFFF9, 0xFFFB},
                                        {0xE0000, 0xE007F}}};

bool IsHidden(char32_t c) {
    for (const Range& range : Hidden) {
        if (c >= range.first && c <= range.last) {
            return true;
        }
    }
    return false;
}

} // namespace

std::u32string Quote(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        std::array<char, 16> escape{};
        if (c == U'\\') {
            out += U"\\\\";
        } else if (IsEscapedByte(c)) {
            std::snprintf(escape.data(), escape.size(), "\\x%02x",
                          static_cast<unsigned>(c - EscapedByteBase));
            out += FromAscii(escape.data());
        } else if (c <= 0xFF && IsHidden(c)) {
            std::snprintf(escape.data(), escape.size(), "\\x%02x", static_cast<unsigned>(c));
            out += FromAscii(escape.data());
        } else if (IsHidden(c)) {
            std::snprintf(escape.data(), escape.size(), "\\u{%04x}", static_cast<unsigned>(c));
            out += FromAscii(escape.data());
        } else {
            out += c;
        }
    }
    return out;
}

std::u32string QuoteArgument(std::string_view bytes, LocaleText& text) {
    return U"«" + Quote(text.DecodeEscaping(bytes)) + U"»";
}

} // namespace ladovik::cli
