// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "sheet_lines.h"

namespace ladovik::music {

TextLine FirstLine(std::string_view text) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
        return {text, {}};
    }
    const std::size_t ending = text.substr(end).starts_with("\r\n") ? 2 : 1;
    return {text.substr(0, end), text.substr(end, ending)};
}

} // namespace ladovik::music
