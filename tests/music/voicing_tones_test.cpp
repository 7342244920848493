// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "voicing_tones.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ladovik::music;

// Checks how the text after a chord's root becomes notes, counted in semitones above that root. A
// row's chord goes through ReadChord, and the symbol it gives goes on to ReadChordTones, whose two
// lists must equal the row's. They are compared as vectors, so order counts: the rows list notes
// upwards from 0, folded into one octave. Two plain tests cover what the table does not: the bass
// as a field of its own, and suffixes that must be refused.
struct TonesCase {
    const char* name;
    const char* chord;
    std::vector<int> tones;
    std::vector<int> essential;
};

class ChordTonesTest : public testing::TestWithParam<TonesCase> {};

TEST_P(ChordTonesTest, ReadsTheSuffixIntoNotes) {
    const auto chord = ReadChord(GetParam().chord);
    // A failed ASSERT leaves the test body, so an unread chord stops here and is not dereferenced
    // on the next line.
    ASSERT_TRUE(chord);
    const auto tones = ReadChordTones(*chord);
    ASSERT_TRUE(tones);
    EXPECT_EQ(tones->root, chord->root);
    // A ninth is 14 semitones up and is listed as 14 - 12 = 2. In Am/G the bass G is 7 and the
    // root A is 9, so it adds 7 - 9 + 12 = 10.
    EXPECT_EQ(tones->tones, GetParam().tones);
    EXPECT_EQ(tones->essential, GetParam().essential);
}

// With no name generator gtest numbers the rows from 0, so a row put in the middle shifts the
// numbers after it. Spellings that must read alike repeat the same lists, as C7-5, C7/5-, C75- and
// C7|5- do.
INSTANTIATE_TEST_SUITE_P(
    Suffixes, ChordTonesTest,
    testing::Values(
        // The fifth may go from a chord of more notes than a triad, beside a third.
        TonesCase{"Major", "C", {0, 4, 7}, {0, 4, 7}}, TonesCase{"MinorDash", "C-", {0, 3, 7}, {0, 3, 7}},
        TonesCase{"ProgramMinorSharp", "Cm#", {0, 3, 7}, {0, 3, 7}},
        TonesCase{"Sus4", "Csus4", {0, 5, 7}, {0, 5, 7}}, TonesCase{"SusAlone", "Csus", {0, 5, 7}, {0, 5, 7}},
        TonesCase{"TwoIsSus2", "C2", {0, 2, 7}, {0, 2, 7}}, TonesCase{"Power", "C5", {0, 7}, {0, 7}},
        TonesCase{"NoThird", "C7no3", {0, 7, 10}, {0, 7, 10}},
        TonesCase{"Dominant", "C7", {0, 4, 7, 10}, {0, 4, 10}},
        TonesCase{"MajorSeventh", "Cmaj7", {0, 4, 7, 11}, {0, 4, 11}},
        TonesCase{"DeltaAlone", "C\u0394", {0, 4, 7, 11}, {0, 4, 11}},
        TonesCase{"MinorMajor", "CmMaj7", {0, 3, 7, 11}, {0, 3, 11}},
        TonesCase{"MinorMajorInBrackets", "Cm(maj7)", {0, 3, 7, 11}, {0, 3, 11}},
        TonesCase{"Diminished", "Cdim", {0, 3, 6}, {0, 3, 6}},
        TonesCase{"DiminishedSeventh", "C\u00B07", {0, 3, 6, 9}, {0, 3, 6, 9}},
        TonesCase{"HalfDiminished", "Cm7b5", {0, 3, 6, 10}, {0, 3, 6, 10}},
        TonesCase{"HalfDiminishedSign", "C\u00F8", {0, 3, 6, 10}, {0, 3, 6, 10}},
        TonesCase{"Augmented", "C+", {0, 4, 8}, {0, 4, 8}},
        TonesCase{"AugmentedSeventh", "C7#5", {0, 4, 8, 10}, {0, 4, 8, 10}},
        TonesCase{"DashFifth", "C7-5", {0, 4, 6, 10}, {0, 4, 6, 10}},
        TonesCase{"Sixth", "C6", {0, 4, 7, 9}, {0, 4, 9}},
        TonesCase{"SixNine", "C6/9", {0, 2, 4, 7, 9}, {0, 2, 4, 9}},
        TonesCase{"SixNineJoined", "C69", {0, 2, 4, 7, 9}, {0, 2, 4, 9}},
        TonesCase{"AddNine", "Cadd9", {0, 2, 4, 7}, {0, 2, 4}},
        TonesCase{"MinorAddNine", "Cmadd9", {0, 2, 3, 7}, {0, 2, 3}},
        TonesCase{"NineInBracketsIsAdded", "C(9)", {0, 2, 4, 7}, {0, 2, 4}},
        TonesCase{"Ninth", "C9", {0, 2, 4, 7, 10}, {0, 2, 4, 10}},
        TonesCase{"MajorNinth", "Cmaj9", {0, 2, 4, 7, 11}, {0, 2, 4, 11}},
        // The major third and the eleventh clash: the third goes.
        TonesCase{"Eleventh", "C11", {0, 2, 5, 7, 10}, {0, 5, 10}},
        TonesCase{"MinorEleventh", "Cm11", {0, 2, 3, 5, 7, 10}, {0, 3, 5, 10}},
        TonesCase{"Thirteenth", "C13", {0, 2, 4, 7, 9, 10}, {0, 4, 9, 10}},
        TonesCase{"SharpNine", "C7#9", {0, 3, 4, 7, 10}, {0, 3, 4, 10}},
        TonesCase{"FlatNineInBrackets", "C7(b9)", {0, 1, 4, 7, 10}, {0, 1, 4, 10}},
        TonesCase{"Altered", "C7alt", {0, 3, 4, 8, 10}, {0, 3, 4, 8, 10}},
        TonesCase{"SevenSus4", "C7sus4", {0, 5, 7, 10}, {0, 5, 7, 10}},
        // The bass counts as a note above the root, and must sound.
        TonesCase{"Inversion", "C/E", {0, 4, 7}, {0, 4, 7}},
        TonesCase{"BassOutside", "C/D", {0, 2, 4, 7}, {0, 2, 4, 7}},
        TonesCase{"MinorOverSeventh", "Am/G", {0, 3, 7, 10}, {0, 3, 7, 10}},
        // The Soviet and Russian songbooks' signs after a degree, read as the chord reader reads them.
        TonesCase{"FlatFifthAfterSlash", "C7/5-", {0, 4, 6, 10}, {0, 4, 6, 10}},
        TonesCase{"FlatFifthRunTogether", "C75-", {0, 4, 6, 10}, {0, 4, 6, 10}},
        TonesCase{"FlatFifthAfterBar", "C7|5-", {0, 4, 6, 10}, {0, 4, 6, 10}},
        TonesCase{"HalfDiminishedSoviet", "Cm7/5-", {0, 3, 6, 10}, {0, 3, 6, 10}},
        TonesCase{"MinorFlatFifth", "Cm-5", {0, 3, 6}, {0, 3, 6}},
        TonesCase{"NinthAfterSlash", "C7/9", {0, 2, 4, 7, 10}, {0, 2, 4, 10}},
        TonesCase{"SharpNinthAfterSlash", "C7/9+", {0, 3, 4, 7, 10}, {0, 3, 4, 10}},
        TonesCase{"FlatNinthAfterSlash", "C7/9-", {0, 1, 4, 7, 10}, {0, 1, 4, 10}},
        TonesCase{"AugmentedSoviet", "C5+", {0, 4, 8}, {0, 4, 8}},
        TonesCase{"AugmentedSeventhSoviet", "C7+", {0, 4, 8, 10}, {0, 4, 8, 10}},
        TonesCase{"DiminishedSoviet", "C0", {0, 3, 6}, {0, 3, 6}}));

// A plain TEST only borrows the fixture's name. The table's cases run under
// Suffixes/ChordTonesTest, so the two kinds do not clash.
TEST(ChordTonesTest, KeepsTheBassAsAPitchClass) {
    const auto tones = ReadChordTones(*ReadChord("G/H"));
    ASSERT_TRUE(tones);
    EXPECT_EQ(tones->root, 7);
    // Counted from C as the root is, not from the root: H is 11, though it lies 4 semitones above
    // G.
    EXPECT_EQ(tones->bass, 11);
}

TEST(ChordTonesTest, RefusesASuffixTheReaderWouldRefuse) {
    // Near misses of suffixes the table accepts: "add" and "7b" lack a degree, "no4" stands beside
    // no3, and "m7/" ends on a slash with nothing after it.
    for (const char* suffix : {"x", "add", "7b", "no4", "m7/"}) {
        SCOPED_TRACE(suffix);
        ChordSymbol chord;
        // The symbol is filled in by hand, so the refusal has to come from ReadChordTones itself
        // and not from ReadChord before it.
        chord.suffix = suffix;
        EXPECT_FALSE(ReadChordTones(chord));
    }
}

} // namespace
