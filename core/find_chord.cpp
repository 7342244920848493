// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "find_chord.h"

namespace ladovik {

namespace {

// Names are a few bytes long: compared here byte by byte rather than through
// a call to memcmp for each of the 24.
inline bool Same(const std::string& name, std::string_view entry) {
    if (name.size() != entry.size()) {
        return false;
    }
    for (std::size_t i = 0; i < entry.size(); ++i) {
        if (name[i] != entry[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<ChordMatch> FindChord(const ChordState& state, std::string_view entry) {
    for (int note = 1; note <= NoteCount; ++note) {
        if (Same(state.MajorChords[note], entry)) {
            return ChordMatch{note, false};
        }
        if (Same(state.MinorChords[note], entry)) {
            return ChordMatch{note, true};
        }
    }
    return std::nullopt;
}

} // namespace ladovik
