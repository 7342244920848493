// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "chord_symbol.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ladovik::music {
namespace {

// Takes chord symbols through their whole path: text is read in German or English notation into a
// root, a suffix, a triad quality and an optional bass, then moved by semitones and written back
// in a chosen spelling. Roots and basses are pitch classes, from 0 for C to 11 for the note that
// is H in German and B in English. A plain B is therefore 10 or 11 depending on the notation,
// which is why the transposition and refusal tables carry a reading beside the symbol. Accepted
// symbols, refused symbols and single note names are checked separately.
constexpr Spelling GermanSharp{Notation::German, Accidentals::Sharp};
constexpr Spelling GermanFlat{Notation::German, Accidentals::Flat};
constexpr Spelling EnglishSharp{Notation::English, Accidentals::Sharp};
constexpr Spelling EnglishFlat{Notation::English, Accidentals::Flat};
// Auto leaves the choice between sharps and flats to a key: the one passed to WriteChord, or the
// chord's own when none is passed. A major up one semitone then comes out as Bb, while E major up
// two stays F#.
constexpr Spelling EnglishAuto{Notation::English, Accidentals::Auto};
constexpr Spelling GermanAuto{Notation::German, Accidentals::Auto};

// The reading applies only to the input and the spelling only to the output, so a case may cross
// notations: "Bm" read as English and spelled in German gives "Hm" with a shift of 0.
struct TransposeCase {
    // Becomes part of the gtest test name, so it must be unique within its suite and hold only
    // letters, digits and underscores.
    const char* name;
    const char* symbol;
    Notation reading;
    // Signed, and may exceed an octave. E is 4, so 13 up is 17, which wraps to 5 (F), and 14 down
    // is -10, which wraps to 2 (D).
    int semitones;
    Spelling spelling;
    const char* expected;
};

class TransposeChordTest : public testing::TestWithParam<TransposeCase> {};

// One path covers reading, moving and writing. A case with 0 semitones leaves the pitch alone, so
// a failure there points to the reader or the writer rather than to the shift.
TEST_P(TransposeChordTest, ReadsMovesAndSpells) {
    const TransposeCase& c = GetParam();
    const auto chord = ReadChord(c.symbol, c.reading);
    // Must be the fatal form: the next line dereferences the optional, which is undefined when the
    // symbol was refused.
    ASSERT_TRUE(chord.has_value()) << c.symbol;
    EXPECT_EQ(WriteChord(Transposed(*chord, c.semitones), c.spelling), c.expected);
}

constexpr Notation German = Notation::German;
constexpr Notation English = Notation::English;

INSTANTIATE_TEST_SUITE_P(
    Symbols, TransposeChordTest,
    testing::Values(
        // Every natural root a semitone up, in the program's own names.
        TransposeCase{"GermanA", "A", German, 1, GermanSharp, "B"},
        TransposeCase{"GermanB", "B", German, 1, GermanSharp, "H"},
        TransposeCase{"GermanH", "H", German, 1, GermanSharp, "C"},
        TransposeCase{"GermanC", "C", German, 1, GermanSharp, "C#"},
        TransposeCase{"GermanD", "D", German, 1, GermanSharp, "D#"},
        TransposeCase{"GermanE", "E", German, 1, GermanSharp, "F"},
        TransposeCase{"GermanF", "F", German, 1, GermanSharp, "F#"},
        TransposeCase{"GermanG", "G", German, 1, GermanSharp, "G#"},
        // Every sharp and flat read as written, then spelled the other way.
        TransposeCase{"SharpC", "C#", German, 0, EnglishFlat, "Db"},
        TransposeCase{"SharpD", "D#", German, 0, EnglishFlat, "Eb"},
        TransposeCase{"SharpF", "F#", German, 0, EnglishFlat, "Gb"},
        TransposeCase{"SharpG", "G#", German, 0, EnglishFlat, "Ab"},
        TransposeCase{"SharpA", "A#", German, 0, GermanSharp, "B"},
        TransposeCase{"SharpAEnglish", "A#", English, 0, EnglishFlat, "Bb"},
        TransposeCase{"FlatD", "Db", German, 0, GermanSharp, "C#"},
        TransposeCase{"FlatE", "Eb", German, 0, GermanSharp, "D#"},
        TransposeCase{"FlatG", "Gb", German, 0, EnglishSharp, "F#"},
        TransposeCase{"FlatA", "Ab", German, 0, EnglishSharp, "G#"},
        TransposeCase{"FlatBGerman", "Bb", German, 0, GermanSharp, "B"},
        TransposeCase{"FlatBEnglish", "Bb", English, 0, EnglishSharp, "A#"},
        TransposeCase{"FlatH", "Hb", German, 0, GermanSharp, "B"},
        TransposeCase{"FlatC", "Cb", English, 0, EnglishSharp, "B"},
        TransposeCase{"FlatF", "Fb", English, 0, EnglishSharp, "E"},
        TransposeCase{"SharpE", "E#", English, 0, EnglishSharp, "F"},
        TransposeCase{"SharpB", "B#", English, 0, EnglishSharp, "C"},
        TransposeCase{"UnicodeSharp", "F\u266Fm", German, 0, GermanSharp, "F#m"},
        TransposeCase{"UnicodeFlat", "E\u266D7", German, 0, EnglishFlat, "Eb7"},
        // English reading: B is B natural, H too.
        TransposeCase{"EnglishB", "B", English, 1, EnglishSharp, "C"},
        TransposeCase{"EnglishBToGerman", "Bm", English, 0, GermanSharp, "Hm"},
        TransposeCase{"EnglishH", "H7", English, 0, EnglishSharp, "B7"},
        TransposeCase{"GermanBToEnglish", "B", German, 0, EnglishSharp, "A#"},
        TransposeCase{"GermanFlats", "A#m", German, 2, GermanFlat, "Cm"},
        TransposeCase{"GermanFlatsKeepB", "A", German, 1, GermanFlat, "B"},
        TransposeCase{"GermanFlatsD", "C", German, 3, GermanFlat, "Eb"},
        // Shifts wrap around the octave both ways.
        TransposeCase{"DownFromC", "C", German, -1, GermanSharp, "H"},
        TransposeCase{"DownEleven", "A", German, -11, GermanSharp, "B"},
        TransposeCase{"UpAnOctaveAndOne", "E", German, 13, GermanSharp, "F"},
        TransposeCase{"DownAnOctaveAndTwo", "E", German, -14, GermanSharp, "D"},
        // The program's own minor sharp reads as C sharp minor and is written the usual way.
        TransposeCase{"ProgramMinorSharp", "Cm#", German, 0, GermanSharp, "C#m"},
        TransposeCase{"ProgramMinorSharpUp", "Gm#", German, 1, GermanSharp, "Am"},
        TransposeCase{"ProgramMinorSharpBass", "Fm#/E", German, 0, EnglishFlat, "Gbm/E"},
        TransposeCase{"ProgramMinorUnicode", "Dm\u266F", German, 0, GermanSharp, "D#m"},
        // Suffixes stay as written.
        TransposeCase{"Minor7", "Am7", German, 2, GermanSharp, "Hm7"},
        TransposeCase{"Major7", "Cmaj7", German, 2, GermanSharp, "Dmaj7"},
        TransposeCase{"Dominant7", "E7", German, -2, GermanSharp, "D7"},
        TransposeCase{"Sus4", "Dsus4", German, 2, GermanSharp, "Esus4"},
        TransposeCase{"Diminished", "H\u00B0", German, 1, GermanSharp, "C\u00B0"},
        TransposeCase{"Dim", "Cdim7", German, 1, EnglishFlat, "Dbdim7"},
        TransposeCase{"Aug", "Caug", German, 4, GermanSharp, "Eaug"},
        TransposeCase{"Plus", "G+", German, 2, GermanSharp, "A+"},
        TransposeCase{"Sixth", "F6", German, 2, GermanSharp, "G6"},
        TransposeCase{"Ninth", "D9", German, 2, GermanSharp, "E9"},
        TransposeCase{"Add9", "Cadd9", German, 2, GermanSharp, "Dadd9"},
        TransposeCase{"AddInParentheses", "Am(add9)", German, 3, GermanSharp, "Cm(add9)"},
        TransposeCase{"HalfDiminished", "Hm7b5", German, 1, GermanSharp, "Cm7b5"},
        TransposeCase{"UnicodeAlteration", "E7\u266F9", German, 1, GermanSharp, "F7\u266F9"},
        // A sign right after a bare letter would be the root's own.
        TransposeCase{"AlteredFifthAfterB", "Bb#5", German, 0, GermanSharp, "B(#5)"},
        TransposeCase{"AlteredFifthAfterAccidental", "C#b5", German, 0, GermanSharp, "C#(b5)"},
        TransposeCase{"SixNine", "C6/9", German, 2, GermanSharp, "D6/9"},
        TransposeCase{"SixNineWithBass", "C6/9/E", German, 2, GermanSharp, "D6/9/F#"},
        // Basses move with their chords.
        TransposeCase{"BassUp", "C/E", German, 2, GermanSharp, "D/F#"},
        TransposeCase{"BassDown", "Am/G", German, -2, GermanSharp, "Gm/F"},
        TransposeCase{"SharpBass", "D/F#", German, 1, GermanSharp, "D#/G"},
        TransposeCase{"FlatBass", "Eb/Bb", English, 0, EnglishFlat, "Eb/Bb"},
        TransposeCase{"GermanBass", "G/H", German, 3, EnglishSharp, "A#/D"},
        // Automatic accidentals follow the chord's own key, the bass with it.
        TransposeCase{"AutoFlatMajor", "A", German, 1, EnglishAuto, "Bb"},
        TransposeCase{"AutoFlatMinor", "Gm", German, 3, EnglishAuto, "Bbm"},
        TransposeCase{"AutoSharpMajor", "E", German, 2, EnglishAuto, "F#"},
        TransposeCase{"AutoSharpMinor", "Cm#", German, 0, EnglishAuto, "C#m"},
        TransposeCase{"AutoFlatMajorBass", "C/G", German, 1, EnglishAuto, "Db/Ab"},
        TransposeCase{"AutoGerman", "G#", German, 0, GermanAuto, "Ab"},
        TransposeCase{"AutoGermanBFlat", "A/E", German, 1, GermanAuto, "B/F"},
        TransposeCase{"AutoTieGoesSharp", "F#", German, 0, EnglishAuto, "F#"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The same chord, pitch class 1, gets two names depending on the key passed. Judged by its own key
// this major chord would be Db, as in the table row that moves C/G up one, so the A major line
// shows that the given key takes precedence. The second field of Key is true for minor.
TEST(WriteChord, AutoFollowsTheGivenKey) {
    const auto chord = ReadChord("C#");
    ASSERT_TRUE(chord);
    EXPECT_EQ(WriteChord(*chord, EnglishAuto, Key{8, false}), "Db"); // in A flat
    EXPECT_EQ(WriteChord(*chord, EnglishAuto, Key{9, false}), "C#"); // in A
}

// Pairs a symbol with the class of its triad, which is Major, Minor or Other. Other takes in
// chords whose third is replaced or missing and those whose fifth is altered.
struct QualityCase {
    const char* name;
    const char* symbol;
    Quality quality;
};

class ChordQualityTest : public testing::TestWithParam<QualityCase> {};

// Only the third and the fifth count. Sevenths, sixths and added notes leave the class alone, so
// E7#9 is still Major, while the raised fifth makes C7#5 Other.
TEST_P(ChordQualityTest, NamesTheTriad) {
    const auto chord = ReadChord(GetParam().symbol);
    ASSERT_TRUE(chord.has_value()) << GetParam().symbol;
    EXPECT_EQ(chord->quality, GetParam().quality);
}

// Letter case matters in the suffix: "Am7" is Minor but "CM7" is Major, and "AmMaj7" stays Minor
// because its first m decides. A lowered fifth outweighs the minor third, so "Hm7b5" is Other and
// not Minor.
INSTANTIATE_TEST_SUITE_P(
    Symbols, ChordQualityTest,
    testing::Values(
        QualityCase{"Major", "C", Quality::Major}, QualityCase{"Minor", "Am", Quality::Minor},
        QualityCase{"MinorSeventh", "Am7", Quality::Minor},
        QualityCase{"MinorLongForm", "Amin", Quality::Minor}, QualityCase{"MinorDash", "A-7", Quality::Minor},
        QualityCase{"MinorMajorSeventh", "AmMaj7", Quality::Minor},
        QualityCase{"MinorAdd", "Am(add9)", Quality::Minor},
        QualityCase{"MinorAddBare", "Amadd9", Quality::Minor},
        QualityCase{"ProgramMinorSharp", "Cm#", Quality::Minor},
        QualityCase{"MajorOverBass", "C/E", Quality::Major},
        QualityCase{"MajorSeventh", "Cmaj7", Quality::Major},
        QualityCase{"MajorSeventhCapitalM", "CM7", Quality::Major},
        QualityCase{"Dominant", "G7", Quality::Major},
        QualityCase{"DominantSharpNine", "E7#9", Quality::Major}, QualityCase{"Sixth", "C6", Quality::Major},
        QualityCase{"Add9", "Cadd9", Quality::Major}, QualityCase{"SixNine", "C6/9", Quality::Major},
        QualityCase{"Suspended", "Dsus4", Quality::Other},
        QualityCase{"SuspendedSeventh", "D7sus4", Quality::Other}, QualityCase{"Power", "E5", Quality::Other},
        QualityCase{"Two", "D2", Quality::Other}, QualityCase{"Diminished", "Hdim", Quality::Other},
        QualityCase{"DiminishedSign", "H\u00B07", Quality::Other},
        QualityCase{"HalfDiminished", "Hm7b5", Quality::Other},
        QualityCase{"HalfDiminishedSign", "H\u00F8", Quality::Other},
        QualityCase{"Augmented", "Caug", Quality::Other}, QualityCase{"AugmentedPlus", "C+", Quality::Other},
        QualityCase{"AlteredFifth", "C7#5", Quality::Other},
        QualityCase{"NoThird", "C(no3)", Quality::Other}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The bass is cut off the suffix together with its slash: "F#m7/E" yields root 6, suffix "m7" and
// bass 4.
TEST(ReadChord, KeepsTheSuffixAndBassApart) {
    const auto chord = ReadChord("F#m7/E");
    ASSERT_TRUE(chord);
    // The extra parentheses are needed because the preprocessor does not group by braces and would
    // split the initializer at its commas into several macro arguments.
    EXPECT_EQ(*chord, (ChordSymbol{6, "m7", Quality::Minor, 4}));
    // The sharp after the m goes into the root, giving 1, and leaves just "m" as the suffix, the
    // same chord that "C#m" would describe. Comparing the optional itself makes a refused symbol
    // fail here without a dereference.
    EXPECT_EQ(ReadChord("Cm#"), (ChordSymbol{1, "m", Quality::Minor, std::nullopt}));
}

// The suffixes of Russian and Soviet songbooks belong to the chord; only a note after "/" is a bass.
struct SongbookCase {
    const char* symbol;
    Quality quality;
    // Pitch class of the bass, or empty when the slash belongs to the suffix or there is none.
    // Absence is part of the expectation, because the optionals are compared whole.
    std::optional<int> bass;
};

// What follows a slash decides its meaning. In "Hm7/5-/F" the first slash precedes a degree and
// stays in the suffix, while the second precedes a note and gives bass 5. The altered fifth makes
// that chord Other, whereas "E7/9" only adds a ninth and stays Major.
TEST(ReadChord, SongbookSuffixesArePartOfTheChord) {
    const SongbookCase cases[] = {
        {"Hm7/5-", Quality::Other, {}}, {"Am7/5-", Quality::Other, {}},  {"H75-", Quality::Other, {}},
        {"H7|5-", Quality::Other, {}},  {"Hm-5", Quality::Other, {}},    {"E7/9", Quality::Major, {}},
        {"E7/9+", Quality::Major, {}},  {"E7/9-", Quality::Major, {}},   {"C5+", Quality::Other, {}},
        {"C7+", Quality::Other, {}},    {"C6/9", Quality::Major, {}},    {"H0", Quality::Other, {}},
        {"Hm7b5", Quality::Other, {}},  {"C/E", Quality::Major, 4},      {"D/F#", Quality::Major, 6},
        {"Am7/H", Quality::Minor, 11},  {"Hm7/5-/F", Quality::Other, 5},
    };
    for (const SongbookCase& c : cases) {
        const auto chord = ReadChord(c.symbol);
        // Fatal because the chord is dereferenced below. It ends the whole test, so the rows after
        // a refused symbol are not run, and the streamed symbol tells which one it was.
        ASSERT_TRUE(chord) << c.symbol;
        EXPECT_EQ(chord->quality, c.quality) << c.symbol;
        EXPECT_EQ(chord->bass, c.bass) << c.symbol;
        // Moved, the suffix stays as written and reads back as the same chord.
        const std::string moved = WriteChord(Transposed(*chord, 7), {});
        // Only the suffix is compared from here on, since the root and the bass have moved:
        // "Am7/H" up 7 takes 9 to 16, wrapped to 4, and 11 to 18, wrapped to 6, while "m7" must
        // survive.
        const auto again = ReadChord(moved);
        ASSERT_TRUE(again) << moved;
        EXPECT_EQ(again->suffix, chord->suffix) << moved;
    }
    // Near misses of the accepted forms, which mark where the suffix grammar ends: "C7+" is read
    // but "C7-" is not, "E7/9" but not "C7/8", "H7|5-" but not a bar with no degree after it. A
    // doubled sign is refused too.
    for (const char* wrong : {"C7-", "C6+", "C2-", "C7/5--", "C7|", "C7/8"}) {
        EXPECT_FALSE(ReadChord(wrong)) << wrong;
    }
}

// The reading matters for refusals as well: "B#" is unknown in German, yet in English it reads as
// C.
struct UnknownCase {
    const char* name;
    const char* symbol;
    Notation reading;
};

class UnknownChordTest : public testing::TestWithParam<UnknownCase> {};

// A refusal is an empty result, never a partial chord. The whole text has to be used up, so a
// valid beginning such as the "Am" in "Amen" or in "Am 7" is not enough.
TEST_P(UnknownChordTest, IsRefused) {
    EXPECT_FALSE(ReadChord(GetParam().symbol, GetParam().reading));
}

// The form with the sharp after the m is narrow: "Cm#" is read, but nothing may follow the sharp,
// and "Hm#" and "Am#" are refused. A bass must be one bare note, which rules out "C/Em", "Am/Dm"
// and an empty bass.
INSTANTIATE_TEST_SUITE_P(
    Symbols, UnknownChordTest,
    testing::Values(UnknownCase{"Empty", "", German}, UnknownCase{"LowerCase", "am", German},
                    UnknownCase{"NoRoot", "m7", German}, UnknownCase{"LetterAfterH", "I", German},
                    UnknownCase{"Cyrillic", "\u044F", German},
                    UnknownCase{"CyrillicLookAlike", "\u0410m", German}, // А
                    UnknownCase{"GermanBSharp", "B#", German}, UnknownCase{"DoubleSharp", "C##", German},
                    UnknownCase{"DoubleFlat", "Ebb", English}, UnknownCase{"Space", "Am 7", German},
                    UnknownCase{"TrailingSpace", "Am ", German}, UnknownCase{"Word", "Amen", German},
                    UnknownCase{"GermanNoteName", "Es", German}, UnknownCase{"UnknownDegree", "C8", German},
                    UnknownCase{"AddWithoutDegree", "Cadd", German},
                    UnknownCase{"SharpSeventh", "C#7#7", German},
                    UnknownCase{"ProgramFormWithMore", "Cm#7", German},
                    UnknownCase{"ProgramFormTheProgramLacks", "Hm#", German},
                    UnknownCase{"ProgramFormOnA", "Am#", German}, UnknownCase{"EmptyBass", "Am/", German},
                    UnknownCase{"BassWithSuffix", "C/Em", German}, UnknownCase{"TwoBasses", "C/E/G", German},
                    UnknownCase{"ChordList", "Am/Dm", German}, UnknownCase{"NoChord", "N.C.", German},
                    UnknownCase{"Repeat", "x2", German}, UnknownCase{"Bar", "|", German}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Without a second argument the notation is German, so B is 10 and H is 11, while English makes B
// 11. "Am" fails although it starts with a note, because trailing text is not ignored.
TEST(ReadNote, ReadsANoteAndNothingElse) {
    EXPECT_EQ(ReadNote("F#"), 6);
    EXPECT_EQ(ReadNote("B"), 10);
    EXPECT_EQ(ReadNote("B", Notation::English), 11);
    EXPECT_EQ(ReadNote("H"), 11);
    EXPECT_EQ(ReadNote("E\u266D"), 3);
    EXPECT_FALSE(ReadNote("Am"));
    EXPECT_FALSE(ReadNote(""));
}

TEST(NoteName, EveryNoteInEverySpelling) {
    // The index in each array is the pitch class, so the order must start at C. The German rows
    // share B at 10 and H at 11, since German writes B flat as plain B under either kind of
    // accidental; the English rows differ there, A# against Bb.
    const char* germanSharps[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "B", "H"};
    const char* germanFlats[] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "B", "H"};
    const char* englishSharps[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const char* englishFlats[] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
    // The arrays hold twelve names each, so the count must not exceed 12 or the loop would read
    // past their ends.
    for (int pitch = 0; pitch < PitchClassCount; ++pitch) {
        EXPECT_EQ(NoteName(pitch, GermanSharp), germanSharps[pitch]);
        EXPECT_EQ(NoteName(pitch, GermanFlat), germanFlats[pitch]);
        EXPECT_EQ(NoteName(pitch, EnglishSharp), englishSharps[pitch]);
        EXPECT_EQ(NoteName(pitch, EnglishFlat), englishFlats[pitch]);
        // Every name reads back as its note in its own notation.
        EXPECT_EQ(ReadNote(germanFlats[pitch]), pitch);
        EXPECT_EQ(ReadNote(englishSharps[pitch], Notation::English), pitch);
    }
}

// The flag is true for minor, and the sharp then goes after the m: pitch 1 gives "Cm#", where
// WriteChord gives "C#m". ReadChord accepts both orders, so these names can be read back.
TEST(ProgramTriadName, TheProgramsOwnNames) {
    EXPECT_EQ(ProgramTriadName(1, true), "Cm#");
    EXPECT_EQ(ProgramTriadName(1, false), "C#");
    EXPECT_EQ(ProgramTriadName(10, true), "Bm");
    EXPECT_EQ(ProgramTriadName(11, false), "H");
    EXPECT_EQ(ProgramTriadName(9, true), "Am");
}

} // namespace
} // namespace ladovik::music
