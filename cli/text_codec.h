// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// Text between one character set and Unicode code points, through glibc's
// iconv. The way out goes one code point at a time and checks what came of
// it, because iconv drops some characters without a word (the tag characters).

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

namespace ladovik::cli {

// DecodeEscaping gives a byte that starts no character as this plus the byte:
// a lone surrogate, which no valid text holds, so it is never taken for text.
inline constexpr char32_t EscapedByteBase = 0xDC00;

constexpr bool IsEscapedByte(char32_t c) {
    return c >= EscapedByteBase + 0x80 && c <= EscapedByteBase + 0xFF;
}

class TextCodec {
public:
    enum class Unmappable { Replace, Transliterate };

    // `charset` is an iconv name. With Transliterate, Encode first tries a
    // look-alike ("«" as "<<"). Throws std::runtime_error for a charset iconv lacks.
    explicit TextCodec(const std::string& charset, Unmappable unmappable = Unmappable::Replace);
    ~TextCodec();
    TextCodec(const TextCodec&) = delete;
    TextCodec& operator=(const TextCodec&) = delete;

    // nullopt when `text` is not valid in the charset, a sequence cut off at the end included.
    std::optional<std::u32string> Decode(std::string_view text);
    std::u32string DecodeEscaping(std::string_view text);

    // Every code point gives something: one the charset cannot take, or that
    // iconv would turn into nothing, becomes `standIn` (bytes in the charset).
    std::string Encode(std::u32string_view text, std::string_view standIn);

private:
    template <typename OnBadByte>
    bool DecodeInto(std::string_view text, std::u32string& out, OnBadByte onBadByte);

    iconv_t decoder_;
    iconv_t encoder_;
};

} // namespace ladovik::cli
