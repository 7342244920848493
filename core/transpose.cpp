#include "transpose.h"

#include "find_chord.h"

#include <algorithm>
#include <array>

namespace ladovik {

namespace {

// Note indexes 1..24 of one table: index t and t + 12 name the same chord, so
// a chord on note b moved by shift j (1..12) is simply entry b + j.
using DoubledTable = std::array<const std::string*, 2 * NoteCount + 1>;

DoubledTable Doubled(const NoteTable& table) {
    DoubledTable doubled{};
    for (int note = 1; note <= NoteCount; ++note) {
        doubled[static_cast<std::size_t>(note)] = &table[note];
        doubled[static_cast<std::size_t>(note + NoteCount)] = &table[note];
    }
    return doubled;
}

// Copies a name of one to three bytes without a branch on its length (which
// would mispredict from chord to chord): name[min(i, size)] is always
// readable, and the bytes past the name are overwritten by what follows.
char* Append(char* out, const std::string& name) {
    const std::size_t size = name.size();
    out[0] = name[0];
    out[1] = name[std::min<std::size_t>(1, size)];
    out[2] = name[std::min<std::size_t>(2, size)];
    return out + size;
}

} // namespace

TransposeResult TransposeAll(ChordState& state) {
    if (!ChordTablesFilled(state) || state.ChordCount < 1) {
        return TransposeResult::ChordError;
    }
    const DoubledTable majors = Doubled(state.MajorChords);
    const DoubledTable minors = Doubled(state.MinorChords);

    // Every entry is checked before any row is touched, so a refusal changes nothing.
    const auto count = static_cast<std::size_t>(state.ChordCount);
    std::array<const std::string* const*, ChordListCapacity> chords{};
    int firstNote = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const auto match = FindChord(state, state.ChordList[static_cast<int>(k) + 1]);
        if (!match) {
            return TransposeResult::ChordError;
        }
        chords[k] = (match->Minor ? minors : majors).data() + match->NoteIndex;
        firstNote = k == 0 ? match->NoteIndex : firstNote;
    }

    // Shift 12 leaves every chord where it was; each shift fills the row of
    // the note its first chord lands on, so all twelve rows are written once.
    for (int shift = 1; shift <= NoteCount; ++shift) {
        const int key = firstNote + shift > NoteCount ? firstNote + shift - NoteCount : firstNote + shift;
        std::array<char, ChordListCapacity * (MaxChordNameLength + 1)> text;
        char* out = text.data();
        for (std::size_t k = 0; k < count; ++k) {
            out = Append(out, *chords[k][shift]);
            *out++ = '/';
        }
        state.ResultRows[key].assign(text.data(), static_cast<std::size_t>(out - text.data()) - 1); // no last "/"
    }
    return TransposeResult::Success;
}

} // namespace ladovik
