// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "text_codec.h"

#include <optional>
#include <string>
#include <string_view>

namespace ladovik::cli {

// The user's text in and out, in the character set of the user's locale
// (after setlocale); the C and POSIX locales get UTF-8.
class LocaleText {
public:
    LocaleText();

    // As the user should read it in a message, for example "UTF-8".
    const std::string& CharsetName() const { return charset_; }

    // nullopt when `bytes` are not valid in the locale's charset.
    std::optional<std::u32string> Decode(std::string_view bytes) { return codec_->Decode(bytes); }
    std::u32string DecodeEscaping(std::string_view bytes) { return codec_->DecodeEscaping(bytes); }

    // What the charset cannot show is transliterated, or else becomes "?".
    std::string Encode(std::u32string_view text) { return codec_->Encode(text, "?"); }

    // True when printable ASCII and the line feed are the same bytes in the
    // charset as in ASCII (every charset of glibc's locales, as it happens),
    // so that such text needs no conversion either way.
    bool KeepsAscii() const { return keepsAscii_; }

private:
    std::string charset_;
    std::optional<TextCodec> codec_;
    bool keepsAscii_ = false;
};

// Printable ASCII and line feeds only: text that KeepsAscii() lets through as it is.
bool IsPlainAscii(std::string_view bytes);

// Our own UTF-8 texts (the core's messages) as code points.
std::u32string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::u32string_view text);

// Numbers, note names and the like, which are ASCII.
inline std::u32string FromAscii(std::string_view text) {
    return std::u32string(text.begin(), text.end());
}

} // namespace ladovik::cli
