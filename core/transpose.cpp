#include "transpose.h"

#include "find_chord.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace ladovik {

namespace {

// A table name followed by its "/", in four bytes, so that a row is built
// with one fixed-size copy per chord.
struct PackedName {
    std::array<char, MaxChordNameLength + 1> bytes;
    std::uint32_t size;
};

// Note indexes 1..24 of one table: index t and t + 12 name the same chord, so
// a chord on note b moved by shift j (1..12) is simply entry b + j.
using PackedTable = std::array<PackedName, 2 * NoteCount + 1>;

PackedName PackName(const std::string& name) {
    // The bytes are gathered in a register and stored at once: storing them
    // one by one and reading them back as a word would stall the processor.
    std::uint32_t word = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(i < name.size() ? name[i] : '/');
        const std::size_t shift = std::endian::native == std::endian::little ? 8 * i : 8 * (3 - i);
        word |= std::uint32_t{byte} << shift;
    }
    PackedName packed;
    std::memcpy(packed.bytes.data(), &word, sizeof word);
    packed.size = static_cast<std::uint32_t>(name.size() + 1);
    return packed;
}

void Pack(const NoteTable& table, PackedTable& packed) {
    for (int note = 1; note <= NoteCount; ++note) {
        const PackedName name = PackName(table[note]);
        packed[static_cast<std::size_t>(note)] = name;
        packed[static_cast<std::size_t>(note + NoteCount)] = name;
    }
}

} // namespace

TransposeResult TransposeAll(ChordState& state) {
    if (!ChordTablesFilled(state) || state.ChordCount < 1) {
        return TransposeResult::ChordError;
    }
    PackedTable majors; // slot 0 is never read
    PackedTable minors;
    Pack(state.MajorChords, majors);
    Pack(state.MinorChords, minors);

    // Every entry is checked before any row is touched, so a refusal changes nothing.
    const auto count = static_cast<std::size_t>(state.ChordCount);
    std::array<const PackedName*, ChordListCapacity> chords{};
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
        std::array<char, ChordListCapacity * sizeof(PackedName::bytes)> text;
        char* out = text.data();
        for (std::size_t k = 0; k < count; ++k) {
            const PackedName& name = chords[k][shift];
            std::memcpy(out, name.bytes.data(), name.bytes.size());
            out += name.size;
        }
        state.ResultRows[key].assign(text.data(),
                                     static_cast<std::size_t>(out - text.data()) - 1); // no last "/"
    }
    return TransposeResult::Success;
}

} // namespace ladovik
