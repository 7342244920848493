// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// How a chord is held on a fretted instrument: a short list of shapes, best first.
//
//     const auto chord = ReadChord("Am7");
//     const auto shapes = RankedVoicings(*chord, InstrumentOf(InstrumentKind::Guitar));
//     VoicingTab(shapes.front());   // "x02010"
//
// The contract every shape keeps:
// - it sounds the chord's notes and no others (ChordTones, voicing_tones.h): every
//   essential note at least once, the optional ones (the fifth of a seventh
//   chord, the ninth of an eleventh chord) only if the shape wants them;
// - a named bass ("G/H") is the lowest note sounded, by pitch, not by string;
// - the hand can hold it: the pressed frets lie within ShapeFrets frets of one
//   another, at most four fingers, a barre counting as one;
// - no muted string between two sounding ones, except in a known shape
//   (the songbook's F#m7b5, 2x221x, mutes the fifth string with a finger).
// The list starts with the instrument's known shapes for the chord (the open
// and barre shapes a player has learned, in the order a songbook prints them),
// then the generated ones, ranked as a player would choose: lower on the
// neck, fewer fingers, no barre, the root (or the named bass) lowest, fewer
// muted strings. No shape appears twice. The order is deterministic.
// An empty list means the instrument cannot sound the chord within a hand's
// reach (more essential notes than strings, say).

#include "chord_symbol.h"
#include "instrument.h"
#include "voicing_tones.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ladovik::music {

inline constexpr int MutedFret = -1;
inline constexpr int OpenFret = 0;
// How many frets a shape spans at most, and the rows a diagram of it shows.
inline constexpr int ShapeFrets = 4;
// Fingers of the fretting hand; more pressed strings than this need a barre.
inline constexpr int HandFingers = 4;
// How many shapes RankedVoicings gives unless told.
inline constexpr std::size_t DefaultVoicingCount = 8;

// One finger (the index) laid across strings fromString..toString at `fret`.
// Strings are indexes into Voicing::frets; both ends sound at `fret`, and every
// string between them is pressed at `fret` or higher.
struct Barre {
    int fret = 0;
    int fromString = 0;
    int toString = 0;
    friend bool operator==(const Barre&, const Barre&) = default;
};

struct Voicing {
    // One per string, in the instrument's tab order: MutedFret, OpenFret, or the fret pressed (from 1).
    std::vector<int> frets;
    // One per string: 0 for an open or muted string, else the finger, 1 the index to 4 the little finger.
    // The strings the barre alone presses have 1.
    std::vector<int> fingers;
    std::optional<Barre> barre;
    // The diagram's first row: 1 means the window starts at the nut. A shape
    // that needs its barre (more than HandFingers strings pressed) starts at
    // it; another shape at the nut when it reaches no higher than ShapeFrets,
    // else at its lowest pressed fret.
    int baseFret = 1;
    bool known = false; // from the instrument's table, not the generator

    friend bool operator==(const Voicing&, const Voicing&) = default;
};

// The ranked shapes, best first, at most `limit`.
std::vector<Voicing> RankedVoicings(const ChordSymbol& chord, const Instrument& instrument,
                                    std::size_t limit = DefaultVoicingCount);

// The first of RankedVoicings, or std::nullopt when there is none.
std::optional<Voicing> BestVoicing(const ChordSymbol& chord, const Instrument& instrument);

// The MIDI notes the shape sounds, in string order, muted strings left out
// (for a ukulele not sorted by pitch).
std::vector<int> SoundingNotes(const Voicing& voicing, const Instrument& instrument);

// Tab form, lowest string first: "x02210"; with a fret above 9 every entry is
// separated by "-": "x-12-14-14-13-12".
std::string VoicingTab(const Voicing& voicing);

} // namespace ladovik::music
