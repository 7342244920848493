#include "chord_state.h"

#include <algorithm>

namespace ladovik {

void FillChordTables(ChordState& state) {
    for (int note = 1; note <= NoteCount; ++note) {
        state.MajorChords[note] = MajorChordNames[static_cast<std::size_t>(note - 1)];
    }
    for (int note = 1; note <= NoteCount; ++note) {
        state.MinorChords[note] = MinorChordNames[static_cast<std::size_t>(note - 1)];
    }
}

bool ChordTablesFilled(const ChordState& state) {
    auto named = [](const std::string& name) { return !name.empty() && name.size() <= MaxChordNameLength; };
    return std::all_of(state.MajorChords.begin(), state.MajorChords.end(), named) &&
           std::all_of(state.MinorChords.begin(), state.MinorChords.end(), named);
}

} // namespace ladovik
