// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

#include <string_view>

namespace ladovik::music {

// A line of a sheet and the ending it came with: "\n", "\r\n", a lone "\r" (old Mac files), or none
// after the last line.
struct TextLine {
    std::string_view text;
    std::string_view ending;
};

// The first line of `text` and what follows it; an empty `text` has no line.
TextLine FirstLine(std::string_view text);

// Every line of `text` in order, handed to use(TextLine).
template <typename Use> void ForEachLine(std::string_view text, Use&& use) {
    while (!text.empty()) {
        const TextLine line = FirstLine(text);
        use(line);
        text.remove_prefix(line.text.size() + line.ending.size());
    }
}

} // namespace ladovik::music
