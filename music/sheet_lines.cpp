// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "sheet_lines.h"

#include <algorithm>

namespace ladovik::music {

TextLine FirstLine(std::string_view text) {
    // By hand: find_first_of asks memchr about the two endings once for every byte.
    const auto at = std::find_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; });
    if (at == text.end()) {
        return {text, {}};
    }
    const auto end = static_cast<std::size_t>(at - text.begin());
    const std::size_t ending = text.substr(end).starts_with("\r\n") ? 2 : 1;
    return {text.substr(0, end), text.substr(end, ending)};
}

} // namespace ladovik::music
