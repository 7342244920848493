// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "quote.h"

#include "text_codec.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>

namespace ladovik::cli {

namespace {

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// Characters that show nothing, or act on the text around them, rather than a
// glyph, by ICU's properties at build time (gen/hidden_ranges_gen.cpp).
constexpr CodePointRange HiddenRanges[]{
#include "hidden_ranges.inc"
};

bool IsHidden(char32_t c) {
    if (c > 0x10FFFF) {
        return true; // no character at all
    }
    const auto* range =
        std::upper_bound(std::begin(HiddenRanges), std::end(HiddenRanges), c,
                         [](char32_t value, const CodePointRange& r) { return value < r.first; });
    return range != std::begin(HiddenRanges) && c <= std::prev(range)->last;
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
    std::u32string quoted = U"«";
    quoted += Escape(shown);
    quoted += U"»";
    if (shown.size() < decoded.size()) {
        quoted += U"…";
    }
    return quoted;
}

} // namespace ladovik::cli
