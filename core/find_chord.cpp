// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "find_chord.h"

namespace ladovik {

// Scans both tables by note index; the filled names are all distinct, so test order cannot change
// the result.
std::optional<ChordMatch> FindChord(const ChordState& state, std::string_view entry) {
    for (int note = 1; note <= NoteCount; ++note) {
        if (state.MajorChords[note] == entry) {
            return ChordMatch{note, false};
        }
        if (state.MinorChords[note] == entry) {
            return ChordMatch{note, true};
        }
    }
    // "C#m" ends here too, since the table spells it "Cm#".
    return std::nullopt;
}

} // namespace ladovik
