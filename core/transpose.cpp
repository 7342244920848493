#include "transpose.h"

#include "find_chord.h"

#include <algorithm>
#include <array>

namespace ladovik {

namespace {

int Shifted(int note, int shift) {
    const int moved = note + shift;
    return moved > NoteCount ? moved - NoteCount : moved;
}

// Chord names are one to three bytes: copying them by hand avoids a library
// call per name, which would cost more than the copy itself.
char* Append(char* out, const std::string& name) {
    const char* in = name.data();
    switch (name.size()) {
    case 3: out[2] = in[2]; [[fallthrough]];
    case 2: out[1] = in[1]; [[fallthrough]];
    case 1: out[0] = in[0]; [[fallthrough]];
    case 0: return out + name.size();
    default: return std::copy(name.begin(), name.end(), out);
    }
}

} // namespace

TransposeResult TransposeAll(ChordState& state) {
    if (!ChordTablesFilled(state) || state.ChordCount < 1) {
        return TransposeResult::ChordError;
    }
    // Every entry is checked before any row is touched, so a refusal changes nothing.
    std::array<ChordMatch, ChordListCapacity> chords;
    const auto count = static_cast<std::size_t>(state.ChordCount);
    for (std::size_t k = 0; k < count; ++k) {
        const auto match = FindChord(state, state.ChordList[static_cast<int>(k) + 1]);
        if (!match) {
            return TransposeResult::ChordError;
        }
        chords[k] = *match;
    }
    // Shift 12 leaves every chord where it was; each shift fills the row of
    // the note its first chord lands on, so all twelve rows are written once.
    // Rows are sized first and then filled in place.
    for (int shift = 1; shift <= NoteCount; ++shift) {
        std::array<const std::string*, ChordListCapacity> names;
        std::size_t length = count - 1;
        for (std::size_t k = 0; k < count; ++k) {
            const NoteTable& table = chords[k].Minor ? state.MinorChords : state.MajorChords;
            names[k] = &table[Shifted(chords[k].NoteIndex, shift)];
            length += names[k]->size();
        }
        std::string& row = state.ResultRows[Shifted(chords[0].NoteIndex, shift)];
        row.resize(length);
        char* out = row.data();
        for (std::size_t k = 0; k < count; ++k) {
            if (k > 0) {
                *out++ = '/';
            }
            out = Append(out, *names[k]);
        }
    }
    return TransposeResult::Success;
}

} // namespace ladovik
