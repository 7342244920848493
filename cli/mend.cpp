// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "mend.h"

#include "locale_text.h"
#include "quote.h"

#include "chord_state.h"
#include "notation_fix.h"

namespace ladovik::cli {

// Passes the line through music::MendNotation as UTF-8 and reports what came of it. The length is
// checked before any change is told, so when the mended line is too long the user hears only that,
// and the caller goes on with the line as it was typed.
std::u32string Mend(const std::u32string& line, Console& console, std::u32string_view where) {
    const music::MendedLine mended = music::MendNotation(ToUtf8(line));
    if (music::CharacterCount(mended.line) > static_cast<std::size_t>(MaxLineLength)) {
        console.Report(std::u32string(where) + U"исправленная строка длиннее " +
                       FromAscii(std::to_string(MaxLineLength)) + U" символов, исправления не внесены.");
        return line;
    }
    for (const music::NotationChange& change : mended.changes) {
        console.Report(std::u32string(where) + Escape(FromUtf8(music::DescribeChange(change))));
    }
    for (const std::string& entry : mended.unread) {
        console.Report(std::u32string(where) + U"не прочитано: " + Escape(FromUtf8(entry)));
    }
    return FromUtf8(mended.line);
}

} // namespace ladovik::cli
