// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»

#pragma once

// Which chords a text asks to hear, how long each lasts, and the shapes that
// sound them on an instrument.

#include "performance.h"

#include "chord_symbol.h"
#include "instrument.h"
#include "sheet.h"
#include "voicing.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ladovik::sound {

inline constexpr int BeatsPerBar = 4;

// A chord per bar, or as the chord line spaces them (SpacedBeats).
enum class Spacing { Bar, Line };

struct HeardChord {
    music::ChordSymbol chord;
    int beats = BeatsPerBar;
    std::size_t offset = 0; // where its name stands in the text read, in bytes
    std::size_t length = 0;
};

struct ChordLineReading {
    std::vector<HeardChord> chords;
    std::optional<std::string> unknown; // the first word that is neither a chord nor a bar sign
};

// One line of chords as typed: words between blanks ("Am  Dm7 | G/H"), each a
// chord, a chord in parentheses or a bar sign, or a slash line of chords as
// the program writes them ("Am/Dm/E").
ChordLineReading ReadChordLine(std::string_view line, music::Notation notation, Spacing spacing);

// The chords of a transposed sheet in the order they come, read as its
// spelling writes them; a chord line is spaced by its own columns.
std::vector<HeardChord> SheetChords(const music::Sheet& sheet, music::Notation notation, Spacing spacing);

// The shape the instrument's best voicing gives the chord, as it sounds with
// a capo on `capo` (the hand's shape is the chord `capo` semitones lower);
// an empty shape (a rest) when the instrument cannot sound it.
Shape ShapeFor(const music::ChordSymbol& chord, const music::Instrument& instrument, int capo = 0);

// A shape as a diagram draws it, as it sounds with a capo on `capo`.
Shape SoundingShape(const music::Voicing& voicing, const music::Instrument& instrument, int capo = 0);

std::vector<TimedShape> Shapes(std::span<const HeardChord> chords, const music::Instrument& instrument,
                               int capo = 0);

} // namespace ladovik::sound
