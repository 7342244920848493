// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "windows1251.h"

#include "text_codec.h"

#include <algorithm>

namespace ladovik {

namespace {

// Opened once: the window converts on every "Выполнить", and opening loads
// glibc's conversion modules each time.
TextCodec& Windows1251() {
    static TextCodec codec("WINDOWS-1251");
    return codec;
}

TextCodec& Utf8() {
    static TextCodec codec("UTF-8");
    return codec;
}

constexpr char32_t ReplacementCharacter = 0xFFFD;

} // namespace

std::optional<std::string> Utf8ToWindows1251(std::string_view utf8) {
    const auto codePoints = Utf8().Decode(utf8);
    if (!codePoints) {
        return std::nullopt;
    }
    return CodePointsToWindows1251(*codePoints);
}

std::string CodePointsToWindows1251(std::u32string_view text) {
    return Windows1251().Encode(text, std::string_view(&UnmappableByte, 1));
}

std::u32string Windows1251ToCodePoints(std::string_view bytes) {
    std::u32string text = Windows1251().DecodeEscaping(bytes);
    std::replace_if(text.begin(), text.end(), IsEscapedByte, ReplacementCharacter);
    return text;
}

} // namespace ladovik
