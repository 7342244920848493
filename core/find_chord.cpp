#include "find_chord.h"

#include <array>

namespace ladovik {

namespace {

// Note index of each root letter, 0 for any other byte. A table, not a
// switch: a jump table mispredicts on every change of letter.
constexpr std::array<int, 256> RootNotes = [] {
    std::array<int, 256> notes{};
    notes['A'] = 1;
    notes['B'] = 2;
    notes['H'] = 3;
    notes['C'] = 4;
    notes['D'] = 6;
    notes['E'] = 8;
    notes['F'] = 9;
    notes['G'] = 11;
    return notes;
}();

// Names are a few bytes long; comparing them inline beats a memcmp call.
bool SameName(const std::string& name, std::string_view entry) {
    if (name.size() != entry.size()) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] != entry[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<ChordMatch> FindChord(const ChordState& state, std::string_view entry) {
    // Where a well-formed name (root letter, optional "m", optional "#") would
    // sit; only a guess, the tables have the last word.
    if (const int root = entry.empty() ? 0 : RootNotes[static_cast<unsigned char>(entry.front())];
        root != 0) {
        const bool minor = entry.size() > 1 && entry[1] == 'm';
        const int note = entry.back() == '#' ? root % NoteCount + 1 : root;
        if (SameName(minor ? state.MinorChords[note] : state.MajorChords[note], entry)) {
            return ChordMatch{note, minor};
        }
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
