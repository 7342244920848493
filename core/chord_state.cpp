#include "chord_state.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace ladovik {

namespace {

constexpr std::array<std::string_view, NoteCount> MajorNames{"A",  "B", "H", "C",  "C#", "D",
                                                             "D#", "E", "F", "F#", "G",  "G#"};
constexpr std::array<std::string_view, NoteCount> MinorNames{"Am",  "Bm", "Hm", "Cm",  "Cm#", "Dm",
                                                             "Dm#", "Em", "Fm", "Fm#", "Gm",  "Gm#"};

} // namespace

void FillChordTables(ChordState& state) {
    for (int note = 1; note <= NoteCount; ++note) {
        state.MajorChords[note] = MajorNames[static_cast<std::size_t>(note - 1)];
    }
    for (int note = 1; note <= NoteCount; ++note) {
        state.MinorChords[note] = MinorNames[static_cast<std::size_t>(note - 1)];
    }
}

bool ChordTablesFilled(const ChordState& state) {
    auto named = [](const std::string& name) { return !name.empty() && name.size() <= MaxChordNameLength; };
    return std::all_of(state.MajorChords.begin(), state.MajorChords.end(), named) &&
           std::all_of(state.MinorChords.begin(), state.MinorChords.end(), named);
}

} // namespace ladovik
