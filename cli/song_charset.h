// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include "locale_text.h"

#include <optional>
#include <string>
#include <string_view>

namespace ladovik::cli {

// A song's lines between the bytes of its file and the UTF-8 the sheet library reads. In the
// locale's charset; but under a UTF-8 locale a sheet whose first line beyond ASCII is no UTF-8 is
// taken for Windows-1251, as the song window takes one, and written back in it.
class SongCharset {
public:
    explicit SongCharset(LocaleText& text);

    // The line in UTF-8, or std::nullopt when it is not in the sheet's charset.
    std::optional<std::string> ToSheet(std::string_view bytes);
    // A line from the sheet library in the sheet's charset.
    std::string FromSheet(const std::string& utf8);

    // The sheet was taken for Windows-1251, known from its first line beyond ASCII.
    bool IsWindows1251() const { return windows1251_; }

private:
    enum class Choice { Open, Locale, Windows1251 };

    LocaleText& text_;
    bool utf8Locale_;
    Choice choice_;
    bool windows1251_ = false;
};

} // namespace ladovik::cli
