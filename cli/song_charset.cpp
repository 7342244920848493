// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "song_charset.h"

#include "windows1251.h"

#include <algorithm>

namespace ladovik::cli {

// Turns a song's lines into UTF-8 and back under one charset choice for the whole song. A locale
// other than UTF-8 settles it at construction; otherwise it stays open until ToSheet meets a byte
// of 0x80 or more. FromSheet goes by the choice made so far, so a line passes through ToSheet
// before its result comes back.
SongCharset::SongCharset(LocaleText& text)
    : text_(text), utf8Locale_(text.CharsetName() == "UTF-8"),
      choice_(utf8Locale_ ? Choice::Open : Choice::Locale) {}

std::optional<std::string> SongCharset::ToSheet(std::string_view bytes) {
    if (choice_ == Choice::Open && std::any_of(bytes.begin(), bytes.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x80;
        })) {
        // Windows-1251's Cyrillic letters in a row are never valid UTF-8, so one line decides.
        windows1251_ = !text_.Decode(bytes);
        choice_ = windows1251_ ? Choice::Windows1251 : Choice::Locale;
    }
    if (choice_ == Choice::Windows1251) {
        return ToUtf8(Windows1251ToCodePoints(bytes));
    }
    // The decoding only checks the line here: once the choice is made, a later malformed line
    // gives nullopt.
    if (utf8Locale_) {
        if (!text_.Decode(bytes)) {
            return std::nullopt;
        }
        return std::string(bytes);
    }
    const auto decoded = text_.Decode(bytes);
    if (!decoded) {
        return std::nullopt;
    }
    return ToUtf8(*decoded);
}

std::string SongCharset::FromSheet(const std::string& utf8) {
    if (choice_ == Choice::Windows1251) {
        return CodePointsToWindows1251(FromUtf8(utf8));
    }
    return utf8Locale_ ? utf8 : text_.Encode(FromUtf8(utf8));
}

} // namespace ladovik::cli
