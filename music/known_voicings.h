// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

// The known shapes of every instrument as the build compiled them from the
// tables (voicing_table.h): each chord's notes as bits, each shape as the hand
// holds it. A run finds a chord's known shapes here without reading any text.

#include "instrument.h"
#include "voicing.h"
#include "voicing_tones.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace ladovik::music {

// The strings of the instrument that has the most (the seven-string guitar).
inline constexpr std::size_t MostStrings = 7;

// ChordTones with a bit for each semitone above the root: the same notes compare the same.
struct ToneBits {
    int root = 0;
    std::optional<int> bass;
    unsigned tones = 0;
    unsigned essential = 0;
    friend bool operator==(const ToneBits&, const ToneBits&) = default;
};

inline ToneBits BitsOf(const ChordTones& chord) {
    ToneBits bits{chord.root, chord.bass};
    for (const int tone : chord.tones) {
        bits.tones |= 1U << static_cast<unsigned>(tone);
    }
    for (const int tone : chord.essential) {
        bits.essential |= 1U << static_cast<unsigned>(tone);
    }
    return bits;
}

struct KnownVoicing {
    ToneBits tones;
    // As Voicing has them, for the instrument's strings; the rest stay 0.
    std::array<std::int8_t, MostStrings> frets{};
    std::array<std::int8_t, MostStrings> fingers{};
    std::optional<Barre> barre;
    int baseFret = 1;
};

// The rows of the instrument's table, in its order.
std::span<const KnownVoicing> KnownVoicings(InstrumentKind kind);

// The row as a known Voicing of `strings` strings.
Voicing ToVoicing(const KnownVoicing& row, std::size_t strings);

} // namespace ladovik::music
