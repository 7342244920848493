#include "find_chord.h"

namespace ladovik {

namespace {

// Where a well-formed name would sit in the tables: root letter, optional "m",
// optional "#". Only a guess; the tables have the last word.
std::optional<ChordMatch> GuessPlace(std::string_view entry) {
    if (entry.empty()) {
        return std::nullopt;
    }
    int note = 0;
    switch (entry.front()) {
    case 'A': note = 1; break;
    case 'B': note = 2; break;
    case 'H': note = 3; break;
    case 'C': note = 4; break;
    case 'D': note = 6; break;
    case 'E': note = 8; break;
    case 'F': note = 9; break;
    case 'G': note = 11; break;
    default: return std::nullopt;
    }
    const bool minor = entry.size() > 1 && entry[1] == 'm';
    const bool sharp = entry.back() == '#';
    return ChordMatch{sharp ? note % NoteCount + 1 : note, minor};
}

const std::string& NameAt(const ChordState& state, ChordMatch place) {
    return place.Minor ? state.MinorChords[place.NoteIndex] : state.MajorChords[place.NoteIndex];
}

} // namespace

std::optional<ChordMatch> FindChord(const ChordState& state, std::string_view entry) {
    if (const auto guess = GuessPlace(entry); guess && NameAt(state, *guess) == entry) {
        return guess;
    }
    for (int note = 1; note <= NoteCount; ++note) {
        if (state.MajorChords[note] == entry) {
            return ChordMatch{note, false};
        }
        if (state.MinorChords[note] == entry) {
            return ChordMatch{note, true};
        }
    }
    return std::nullopt;
}

} // namespace ladovik
