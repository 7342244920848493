// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// Chord symbols as they appear in songbooks: a root, the rest of the name as
// written, and an optional bass after "/":
//
//     auto chord = ReadChord("C#m7/G#");          // German notation, the program's own
//     WriteChord(Transposed(*chord, 2), {});      // "D#m7/A#"
//     WriteChord(*chord, {Notation::English, Accidentals::Flat}); // "Dbm7/Ab"
//
// Roots: A–G and H, each with an optional #, b, ♯ or ♭. In German notation
// (the default) B is B flat and H is B natural; "Bb" also means B flat, as
// written by those who learned the English names, and "B#" is refused. In
// English notation B is B natural and H is read as B natural too. The program's
// own "Cm#" (and Dm#, Fm#, Gm#) is read as C sharp minor (its suffix is "m"), and written "C#m".
// What cannot be read is refused (std::nullopt), never guessed.

#include "key.h"

#include <optional>
#include <string>
#include <string_view>

namespace ladovik::music {

enum class Notation { German, English };
enum class Accidentals { Sharp, Flat, Auto };

// How notes are written. Auto spells each note by its degree in the key.
struct Spelling {
    Notation notation = Notation::German;
    Accidentals accidentals = Accidentals::Sharp;
};

// The triad the name stands for: Major (C, C7, Cmaj7, C6, Cadd9, C/E),
// Minor (Cm, Cm7, Cm6, Cm(add9), CmMaj7), or Other (sus, dim, aug, 5, 2,
// an altered fifth such as m7b5 or 7#5), which has no major or minor triad to reduce to.
enum class Quality { Major, Minor, Other };

struct ChordSymbol {
    int root = 0;       // pitch class, 0 = C
    std::string suffix; // everything between root and bass, as written: "m7", "sus4", ""
    Quality quality = Quality::Major;
    std::optional<int> bass; // pitch class after "/"

    friend bool operator==(const ChordSymbol&, const ChordSymbol&) = default;
};

// A note name alone (a root or a bass): "F#", "Bb", "H", "E♭".
std::optional<int> ReadNote(std::string_view text, Notation notation = Notation::German);

// A whole symbol; std::nullopt when any part of it is not a chord.
std::optional<ChordSymbol> ReadChord(std::string_view text, Notation notation = Notation::German);

// Root and bass moved by any number of semitones; the suffix stays.
ChordSymbol Transposed(ChordSymbol chord, int semitones);

// A note's name. With Accidentals::Auto as its degree in the key is written (FlatInKey).
std::string NoteName(int pitchClass, Spelling spelling, Key key = {});

// The symbol written out: root, suffix, "/" and bass. With Accidentals::Auto
// root and bass are spelt by their degree in the key (a borrowed Bb in C major
// with a flat, the F# of D/F# with a sharp, a diminished chord's root raised);
// with no key given, the chord's own root and quality are the key.
std::string WriteChord(const ChordSymbol& chord, Spelling spelling, std::optional<Key> key = {});

// A key as ChordPro's {key: …} gives it: a major or minor chord without a bass ("Am", "F#").
std::optional<Key> ReadKey(std::string_view text, Notation notation = Notation::German);

// A key's name: its tonic, and "m" for minor ("Hm", "Bb").
std::string KeyName(Key key, Spelling spelling);

// The name of a major or minor triad among the program's 24 chords: German,
// sharps, and a minor sharp with its "m" before the "#" ("Cm#").
std::string ProgramTriadName(int root, bool minor);

} // namespace ladovik::music
