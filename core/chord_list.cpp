// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "chord_list.h"

namespace ladovik {

void SplitChordList(ChordState& state, std::string_view line) {
    state.ChordCount = 0;
    if (line.size() > static_cast<std::size_t>(MaxLineLength)) {
        return;
    }
    // One pass: "/" closes an entry, and so do the first "." and the end of
    // the line, which also end the scan.
    const char* entry = line.data();
    const char* const end = entry + line.size();
    for (const char* at = entry;; ++at) {
        const bool last = at == end || *at == '.';
        if (last || *at == '/') {
            ++state.ChordCount;
            state.ChordList[state.ChordCount].assign(entry, static_cast<std::size_t>(at - entry));
            if (last || state.ChordCount == ChordListCapacity) {
                return;
            }
            entry = at + 1;
        }
    }
}

} // namespace ladovik
