// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "locale_text.h"

#include <langinfo.h>

#include <clocale>
#include <stdexcept>

namespace ladovik::cli {

namespace {

std::string LocaleCharset() {
    const std::string locale = std::setlocale(LC_CTYPE, nullptr);
    if (locale == "C" || locale == "POSIX") {
        return "UTF-8";
    }
    return nl_langinfo(CODESET);
}

} // namespace

LocaleText::LocaleText() : charset_(LocaleCharset()) {
    try {
        codec_.emplace(charset_, TextCodec::Unmappable::Transliterate);
    } catch (const std::runtime_error&) {
        // A charset glibc's locales know but its iconv does not: keep to UTF-8.
        charset_ = "UTF-8";
        codec_.emplace(charset_, TextCodec::Unmappable::Transliterate);
    }
    std::string ascii = "\n";
    for (char c = ' '; c <= '~'; ++c) {
        ascii += c;
    }
    const std::u32string codePoints(ascii.begin(), ascii.end());
    keepsAscii_ = codec_->Decode(ascii) == codePoints && codec_->Encode(codePoints, "?") == ascii;
}

bool IsPlainAscii(std::string_view bytes) {
    // Without an early way out, so that the compiler can check many bytes at once.
    bool plain = true;
    for (const char c : bytes) {
        plain &= static_cast<unsigned char>(c - ' ') <= '~' - ' ' || c == '\n';
    }
    return plain;
}

std::u32string FromUtf8(std::string_view utf8) {
    static TextCodec codec("UTF-8");
    return codec.DecodeEscaping(utf8);
}

std::string ToUtf8(std::u32string_view text) {
    static TextCodec codec("UTF-8");
    return codec.Encode(text, "?");
}

} // namespace ladovik::cli
