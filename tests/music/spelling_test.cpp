// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "chord_symbol.h"
#include "sheet.h"

#include <gtest/gtest.h>

#include <string>

namespace ladovik::music {
namespace {

// Checks which name a note gets, G sharp or A flat for instance, when Auto chooses by the key. The
// first suite gives WriteChord a chord and a key directly, so spelling is tested without a sheet.
// The second sends chord lines through TransposeSheet, where the key must first be found from the
// chords and then moved with them. Many inputs are spelled the other way from the result, so
// simply keeping the input's name would fail.
constexpr Spelling EnglishAuto{Notation::English, Accidentals::Auto};
// In this notation B flat is written B and B natural is written H, so A# in D major comes out as
// B.
constexpr Spelling GermanAuto{Notation::German, Accidentals::Auto};

// Key and chord are read as English even in rows that write German; only the expected name follows
// the spelling field.
struct DegreeCase {
    const char* name;
    const char* key;   // English
    const char* chord; // English, in that key
    Spelling spelling;
    const char* expected;
};

class DegreeSpellingTest : public testing::TestWithParam<DegreeCase> {};

TEST_P(DegreeSpellingTest, SpellsTheChordAsItsDegree) {
    const DegreeCase& c = GetParam();
    const auto key = ReadKey(c.key, Notation::English);
    const auto chord = ReadChord(c.chord, Notation::English);
    // Both are dereferenced in the next line, so a name that cannot be read has to end the test
    // here.
    ASSERT_TRUE(key && chord);
    EXPECT_EQ(WriteChord(*chord, c.spelling, *key), c.expected);
}

// Chord quality counts as well as the degree: in C the major chord on the sixth lowered degree is
// Ab, but the diminished one is G#dim, because it leads up to A. A slash bass that is the chord's
// own third is spelled from the chord, so E/Ab becomes E/G# in the same key.
INSTANTIATE_TEST_SUITE_P(
    Degrees, DegreeSpellingTest,
    testing::Values(
        // Borrowed chords of a major key are lowered degrees, whatever the key signature.
        DegreeCase{"FlatSixInC", "C", "G#", EnglishAuto, "Ab"},
        DegreeCase{"FlatSevenInC", "C", "A#", EnglishAuto, "Bb"},
        DegreeCase{"FlatThreeInC", "C", "D#", EnglishAuto, "Eb"},
        DegreeCase{"NeapolitanInC", "C", "C#", EnglishAuto, "Db"},
        DegreeCase{"FlatSixInD", "D", "A#", EnglishAuto, "Bb"},
        DegreeCase{"FlatSevenInA", "A", "G", EnglishAuto, "G"},
        DegreeCase{"FlatSevenInE", "E", "D7", EnglishAuto, "D7"},
        DegreeCase{"FlatSixInGerman", "D", "A#", GermanAuto, "B"},
        DegreeCase{"BorrowedBassInC", "C", "C/A#", EnglishAuto, "C/Bb"},
        // Raised degrees take sharps, in a flat key too.
        DegreeCase{"SharpFourInC", "C", "Gb7", EnglishAuto, "F#7"},
        DegreeCase{"SharpFourBassInC", "C", "D/Gb", EnglishAuto, "D/F#"},
        DegreeCase{"ChordsOwnThirdInBass", "C", "E/Ab", EnglishAuto, "E/G#"},
        DegreeCase{"FlatChordsThirdInBass", "C", "G#/C", EnglishAuto, "Ab/C"},
        DegreeCase{"MinorChordsThirdInBass", "C", "Fm/G#", EnglishAuto, "Fm/Ab"},
        DegreeCase{"SharpFourInF", "F", "Cb", EnglishAuto, "B"},
        DegreeCase{"DiminishedLeadsUpInC", "C", "Abdim", EnglishAuto, "G#dim"},
        DegreeCase{"DiminishedLeadsUpInF", "F", "Gbdim7", EnglishAuto, "F#dim7"},
        DegreeCase{"HalfDiminishedInF", "F", "Gbm7b5", EnglishAuto, "F#m7b5"},
        DegreeCase{"DiminishedSharpThree", "C", "Ebdim", EnglishAuto, "D#dim"},
        // Diatonic degrees follow the key signature.
        DegreeCase{"DiatonicInFlatKey", "Eb", "G#", EnglishAuto, "Ab"},
        DegreeCase{"DiatonicInSharpKey", "E", "Ab", EnglishAuto, "G#"},
        DegreeCase{"SecondaryDominantInFlatKey", "Bb", "D7/F#", EnglishAuto, "D7/F#"},
        DegreeCase{"SecondaryDominantInSharpKey", "A", "C#7", EnglishAuto, "C#7"},
        // Minor: its raised sixth and seventh, and the Neapolitan.
        DegreeCase{"LeadingNoteInDm", "Dm", "Dbdim", EnglishAuto, "C#dim"},
        DegreeCase{"DominantInGm", "Gm", "D7/Gb", EnglishAuto, "D7/F#"},
        DegreeCase{"NeapolitanInAm", "Am", "A#", EnglishAuto, "Bb"},
        DegreeCase{"FlatSixInDm", "Dm", "A#", EnglishAuto, "Bb"},
        DegreeCase{"SharpThreeInDm", "Dm", "Gb", EnglishAuto, "F#"},
        DegreeCase{"LeadingNoteInCmGerman", "Cm", "Cbdim", GermanAuto, "Hdim"},
        // Sharps and flats when asked for, whatever the key.
        DegreeCase{"SharpsAsked", "C", "Ab", Spelling{Notation::English, Accidentals::Sharp}, "G#"},
        DegreeCase{"FlatsAsked", "C", "F#", Spelling{Notation::English, Accidentals::Flat}, "Gb"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct SheetSpellingCase {
    const char* name;
    const char* sheet;
    int semitones;
    Spelling spelling;
    const char* expected;
};

class SheetSpellingTest : public testing::TestWithParam<SheetSpellingCase> {};

TEST_P(SheetSpellingTest, SpellsByTheSongsKey) {
    const SheetSpellingCase& c = GetParam();
    SheetOptions options;
    // The sheet is read in the notation it is written out in. In the German row the B that goes in
    // is B flat, and up a tone it must become C; read as English it would give C#.
    options.reading = c.spelling.notation;
    options.semitones = c.semitones;
    options.spelling = c.spelling;
    EXPECT_EQ(TransposeSheet(c.sheet, options).text, c.expected);
}

// Spelling follows the key after the shift. C major up 5 is F major, yet C#dim becomes F#dim and
// not Gbdim, although F has a flat in its signature. A minor up 5 is D minor, where G#dim becomes
// C#dim on the raised seventh.
INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetSpellingTest,
    testing::Values(
        SheetSpellingCase{"BorrowedUpATone", "C   Ab  Bb  C", 2, EnglishAuto, "D   Bb  C   D"},
        SheetSpellingCase{"BorrowedUpAToneGerman", "C   Ab  B   C", 2, GermanAuto, "D   B   C   D"},
        SheetSpellingCase{"SecondaryDominantIntoFlatKey", "C E7 Am D7 G7 C", 5, EnglishAuto,
                          "F A7 Dm G7 C7 F"},
        SheetSpellingCase{"PassingDiminishedInF", "C C#dim Dm G7 C", 5, EnglishAuto, "F F#dim Gm C7 F"},
        SheetSpellingCase{"MinorLeadingNote", "Am G#dim Am E7 Am", 5, EnglishAuto, "Dm C#dim Dm A7 Dm"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace ladovik::music
