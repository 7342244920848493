// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "quote.h"

#include "text_codec.h"

#include <unicode/uchar.h>

#include <array>
#include <cstdio>

namespace ladovik::cli {

namespace {

// Characters that show nothing, or act on the text around them, rather than a glyph.
bool IsHidden(char32_t c) {
    const auto codePoint = static_cast<UChar32>(c);
    switch (u_charType(codePoint)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE:
    case U_UNASSIGNED:
        return true;
    default:
        return u_hasBinaryProperty(codePoint, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) != 0;
    }
}

std::u32string Hex(const char* format, unsigned value) {
    std::array<char, 16> escape{};
    std::snprintf(escape.data(), escape.size(), format, value);
    return FromAscii(escape.data());
}

} // namespace

std::u32string Escape(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (const char32_t c : text) {
        if (c == U'\\') {
            out += U"\\\\";
        } else if (IsEscapedByte(c)) {
            out += Hex("\\x%02x", static_cast<unsigned>(c - EscapedByteBase));
        } else if (!IsHidden(c)) {
            out += c;
        } else if (c <= 0xFF) {
            out += Hex("\\x%02x", static_cast<unsigned>(c));
        } else {
            out += Hex("\\u{%04x}", static_cast<unsigned>(c));
        }
    }
    return out;
}

std::u32string QuoteArgument(std::string_view bytes, LocaleText& text) {
    // No charset takes more than four bytes a character, so this prefix holds
    // more characters than are shown, however long the argument is.
    const std::u32string decoded = text.DecodeEscaping(bytes.substr(0, (QuotedLength + 1) * 4));
    const std::u32string_view shown = std::u32string_view(decoded).substr(0, QuotedLength);
    return U"«" + Escape(shown) + U"»" + (shown.size() < decoded.size() ? U"…" : U"");
}

} // namespace ladovik::cli
