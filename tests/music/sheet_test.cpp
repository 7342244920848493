// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "sheet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace ladovik::music {
namespace {

// Runs chord sheets through TransposeSheet, both fixture files and short literals, and compares
// the text, key, title, capo and unreadable chords with exact results. Shift builds the options
// for nearly all of these calls, and tests that need a reading notation, key or capo set it
// afterwards. The line suites call SheetTransposer directly; it remembers earlier lines, so inside
// one test the order of the Line calls matters. The last suites check the key guessed from a
// progression and the shift between two keys.
std::string ReadSheet(const std::string& name) {
    // Binary mode keeps a CrLf fixture's line endings as they are on disk; text mode on Windows
    // would turn them into plain newlines before the comparison.
    std::ifstream file(std::string(LADOVIK_SHEETS_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // EXPECT, since ASSERT returns without a value and does not compile in a function that returns
    // a string. A file that cannot be opened is reported by name, and the test goes on with an
    // empty text.
    EXPECT_TRUE(file) << name;
    return text.str();
}

// With no second argument the spelling is a default Spelling, under which the results below are in
// German names: Am up 2 becomes Hm.
SheetOptions Shift(int semitones, Spelling spelling = {}) {
    SheetOptions options;
    options.semitones = semitones;
    options.spelling = spelling;
    return options;
}

// Given to Shift, this governs the names written out only. The notation the input is read in is a
// separate option, and it keeps its default.
constexpr Spelling EnglishAuto{Notation::English, Accidentals::Auto};

// The input and expected fields are file names for ReadSheet, not sheet text. Chords that could
// not be read are listed per occurrence: the mixed fixture has the same Hm7x under two different
// numbers.
struct FixtureCase {
    const char* name;
    const char* input;
    const char* expected;
    int semitones;
    Spelling spelling;
    std::vector<UnknownChord> unknown;
};

class SheetFixtureTest : public testing::TestWithParam<FixtureCase> {};

TEST_P(SheetFixtureTest, TransposesTheChordsAndKeepsTheRest) {
    const FixtureCase& c = GetParam();
    const Sheet sheet = TransposeSheet(ReadSheet(c.input), Shift(c.semitones, c.spelling));
    EXPECT_EQ(sheet.text, ReadSheet(c.expected));
    EXPECT_EQ(sheet.unknown, c.unknown);
    // The key is the one before the shift: a sheet moved up 2 still reports 9, which is A counted
    // in semitones from C. All fixtures share this line, so a new one must be in A minor or the
    // key has to move into FixtureCase.
    EXPECT_EQ(sheet.key, (Key{9, true})); // A minor, as written
}

TEST_P(SheetFixtureTest, ChordSpansMarkTheChordsWrittenOut) {
    const FixtureCase& c = GetParam();
    const Sheet sheet = TransposeSheet(ReadSheet(c.input), Shift(c.semitones, c.spelling));
    // Without this an empty span list would let the loop below pass with nothing checked.
    ASSERT_FALSE(sheet.chords.empty());
    for (const ChordSpan& span : sheet.chords) {
        // Offsets point into the transposed text and count bytes, as substr does. Cyrillic letters
        // take two bytes in UTF-8, so a span counted in characters would cut in the wrong place
        // after Russian words.
        std::string chord = sheet.text.substr(span.offset, span.length);
        // A span may take in the parentheses round a chord. For "(F#7)", five characters long,
        // substr(1, 3) leaves F#7, which ReadChord can take.
        if (chord.front() == '(') {
            chord = chord.substr(1, chord.size() - 2);
        }
        EXPECT_TRUE(ReadChord(chord, c.spelling.notation)) << chord;
    }
}

// A round trip is exact only if the gaps can absorb longer names. "E A E" up 2 becomes "F# H F#",
// with the second chord pushed from column 2 to column 3; coming back, it would keep column 3. The
// fixtures therefore need wide enough gaps between chords.
TEST_P(SheetFixtureTest, ComesBackWhereTheColumnsHadRoom) {
    const FixtureCase& c = GetParam();
    const std::string original = ReadSheet(c.input);
    const std::string there = TransposeSheet(original, Shift(c.semitones, c.spelling)).text;
    SheetOptions back = Shift(-c.semitones);
    // The way back has to read what the way there wrote. Left at German, an English B would be
    // taken for B flat and come back a semitone too low. The spelling stays the default, since the
    // originals are written that way.
    back.reading = c.spelling.notation;
    EXPECT_EQ(TransposeSheet(there, back).text, original);
}

// The names become part of the test names, so GoogleTest needs them to be unique in the suite and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetFixtureTest,
    testing::Values(
        FixtureCase{"ChordLinesAboveRussianLyrics", "russian.txt", "russian.up2.txt", 2, {}, {}},
        FixtureCase{"ChordPro", "chordpro.cho", "chordpro.up1.english-auto.cho", 1, EnglishAuto, {}},
        FixtureCase{"MixedWithCrLf", "mixed.txt", "mixed.up2.txt", 2, {}, {{7, "Hm7x"}, {10, "Hm7x"}}},
        FixtureCase{"RussianLayouts", "layouts.txt", "layouts.up2.txt", 2, {}, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TransposeSheet, EveryShiftThereAndBack) {
    for (const char* name : {"russian.txt", "chordpro.cho"}) {
        const std::string original = ReadSheet(name);
        // The range takes in 0, where the text must come through unchanged twice. Both directions
        // use the default spelling, so the two sheets must already be written in it.
        for (int semitones = -11; semitones <= 11; ++semitones) {
            const std::string there = TransposeSheet(original, Shift(semitones)).text;
            EXPECT_EQ(TransposeSheet(there, Shift(-semitones)).text, original) << name << " " << semitones;
        }
    }
}

TEST(ReadSheetHeader, ReadsKeyTitleAndCapoInOneReading) {
    // The three lines end in three different ways: \r\n, \r and \n. If a lone \r did not end a
    // line, the capo directive and the chords would run together. No key is given, so C major has
    // to come from the chords.
    const SheetHeader header = ReadSheetHeader("{title: Песня}\r\n{capo: 3}\rC F G C\n", Notation::German);
    EXPECT_EQ(header.key, (Key{0, false}));
    EXPECT_EQ(header.title, "Песня");
    EXPECT_EQ(header.capo, 3);
}

TEST(TransposeSheet, ReadsTheDirectives) {
    const Sheet sheet = TransposeSheet(ReadSheet("chordpro.cho"), Shift(0));
    EXPECT_EQ(sheet.title, "Ночная дорога");
    EXPECT_EQ(sheet.capo, 2);
    EXPECT_EQ(sheet.key, (Key{9, true}));

    SheetOptions options = Shift(-2);
    // A capo in the options is written into the directives, while sheet.capo below still reports
    // the 2 that was read. The value x is replaced although it is no number, the capital in Capo
    // does not matter, and the spacing inside the braces stays.
    options.capo = 0;
    const Sheet moved = TransposeSheet("{t:Песня}\n{ key : Am }\n{capo: 2}\n{Capo:x}\n", options);
    EXPECT_EQ(moved.text, "{t:Песня}\n{ key : Gm }\n{capo: 0}\n{Capo:0}\n");
    EXPECT_EQ(moved.title, "Песня");
    EXPECT_EQ(moved.capo, 2);

    // Values on both sides of the accepted range, and the largest 32-bit int. The check after the
    // loop accepts 11, so 12 is the first fret refused.
    for (const char* fret : {"-1", "12", "2147483647"}) {
        EXPECT_FALSE(TransposeSheet("{capo: " + std::string(fret) + "}\n", Shift(0)).capo) << fret;
    }
    // A refused value does not end the search: 99 is passed over and the next directive counts.
    EXPECT_EQ(TransposeSheet("{capo: 99}\n{capo: 11}\n", Shift(0)).capo, 11);
}

TEST(TransposeSheet, KeyDirectiveWinsOverTheChords) {
    EXPECT_EQ(TransposeSheet("C F G C\n", Shift(0)).key, (Key{0, false}));
    // The same chords gave C major in the line above, so E minor can only have come from the
    // directive. With neither chords nor a directive, as below, the key is empty.
    EXPECT_EQ(TransposeSheet("{key: Em}\nC F G C\n", Shift(0)).key, (Key{4, true}));
    EXPECT_FALSE(TransposeSheet("Ла-ла-ла\n", Shift(0)).key);
}

TEST(TransposeSheet, KeepsLineEndings) {
    EXPECT_EQ(TransposeSheet("", Shift(2)).text, "");
    EXPECT_EQ(TransposeSheet("Am", Shift(2)).text, "Hm");
    EXPECT_EQ(TransposeSheet("Am\n", Shift(2)).text, "Hm\n");
    // Endings are kept line by line: the first three lines hold on to \r\n, the blank one
    // included, while the last keeps its plain \n.
    EXPECT_EQ(TransposeSheet("Am\r\nДа\r\n\r\nC\n", Shift(2)).text, "Hm\r\nДа\r\n\r\nD\n");
    EXPECT_EQ(TransposeSheet("Am\rC\r\rДа", Shift(2)).text, "Hm\rD\r\rДа"); // old Mac endings
}

TEST(TransposeSheet, AutoAccidentalsFollowTheSongsKey) {
    // In A major a C sharp major chord is spelled with a sharp, whatever its own key would say.
    EXPECT_EQ(TransposeSheet("A  C#7  F#m  E\n", Shift(0, EnglishAuto)).text, "A  C#7  F#m  E\n");
    // A major up 1 is B flat major, so the flat name is used. The chords stay in columns 0, 3, 8
    // and 13, with spaces making up for the names that got shorter.
    EXPECT_EQ(TransposeSheet("A  C#7  F#m  E\n", Shift(1, EnglishAuto)).text, "Bb D7   Gm   F\n");
    SheetOptions inE = Shift(0, EnglishAuto);
    // A key in the options takes the place of the guess. Key holds a pitch class and no name: 3 is
    // D sharp as much as E flat, and it is Auto that settles on flats for this major key.
    inE.key = Key{3, false}; // E flat major, given
    EXPECT_EQ(TransposeSheet("D#  G#\n", inE).text, "Eb  Ab\n");
}

// Unknown chords are bare names here, with no line numbers, because a SheetLine covers one line.
// The empty default lets rows without unreadable chords leave the field out.
struct LineCase {
    const char* name;
    const char* line;
    const char* expected; // at +2, German
    std::vector<std::string> unknown = {};
};

class SheetLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(SheetLineTest, TransposesChordsInTheirColumns) {
    // A fresh transposer per row, so that nothing remembered from one line can affect another
    // case.
    SheetTransposer transposer(Shift(2));
    const SheetLine line = transposer.Line(GetParam().line);
    EXPECT_EQ(line.text, GetParam().expected);
    EXPECT_EQ(line.unknown, GetParam().unknown);
}

// Chords hold their columns where they can. In "E A    E" F# pushes the A's chord from column 2 to
// 3, and the wide gap gives way so that the last chord is at column 7 again. Columns are
// characters, not bytes: the sharp sign in the F sharp minor row takes three bytes but one column.
// An unreadable chord is reported next to readable ones, yet "Hm7x" alone and the join "Am-Hm7x"
// stay as they are with no report.
INSTANTIATE_TEST_SUITE_P(
    Lines, SheetLineTest,
    testing::Values(
        // Columns.
        LineCase{"ShorterNameKeepsColumns", "H   C#   H", "C#  D#   C#"},
        LineCase{"LongerNameTakesTheSpacesAfterIt", "E    A   E", "F#   H   F#"},
        LineCase{"NeverFewerThanOneSpace", "E A E", "F# H F#"},
        LineCase{"PushedChordsReturnToTheirColumns", "E A    E", "F# H   F#"},
        LineCase{"LeadingAndTrailingBlanksKept", "   Am  \t", "   Hm  \t"},
        LineCase{"TabGapKeptAsWritten", "Am\tDm\tE", "Hm\tEm\tF#"},
        LineCase{"ColumnsCountCharacters", "F\u266Fm  A", "G#m  H"},
        LineCase{"LabelKeptBeforeTheChords", "Вступление:  E  A", "Вступление:  F# H"},
        LineCase{"BarSignsAndRepeats", "| Am | Dm :| x2 (x2) - % N.C.", "| Hm | Em :| x2 (x2) - % N.C."},
        LineCase{"ChordInParentheses", "Am (E7)", "Hm (F#7)"},
        LineCase{"CyrillicRepeat", "Am Dm \u04452", "Hm Em \u04452"},
        // The layouts of Russian sites and songbooks.
        LineCase{"ChordsAfterTheWords", "Шли мы быстроноги, Em Am", "Шли мы быстроноги, F#m Hm"},
        LineCase{"AngleBracketsAfterTheWords", "Ла-ла <D G D A7 D>", "Ла-ла <E A E H7 E>"},
        LineCase{"AngleBracketsWithParentheses", "<(D7) Gm Dm>", "<(E7) Am Em>"},
        LineCase{"ChordsThenWordsAfterAGap", "Am  Dm        Вот и всё", "Hm  Em        Вот и всё"},
        LineCase{"ChordsJoinedByDashes", "Hm-Cm  Am", "C#m-Dm Hm"},
        LineCase{"ChordsJoinedByCommas", "Проигрыш: Dm,Am,H7,E7,Am", "Проигрыш: Em,Hm,C#7,F#7,Hm"},
        LineCase{"ShortLabel", "вст.: Am E", "вст.: Hm F#"},
        LineCase{"LabelWithASpaceBeforeTheColon", "Припев : Am  E", "Припев : Hm  F#"},
        LineCase{"GluedBarLines", "|C    |Am   |", "|D    |Hm   |"},
        LineCase{"RepeatBars", "||: Am | Dm :||", "||: Hm | Em :||"},
        LineCase{"FootnoteMark", "D#6 *  Am", "F6  *  Hm"}, LineCase{"QuotePrefix", "> Am  Dm", "> Hm  Em"},
        LineCase{"RepeatMarks", "Am E x2 \u04452 (2 раза) - 4 раза (x3)",
                 "Hm F# x2 \u04452 (2 раза) - 4 раза (x3)"},
        LineCase{"FretMarksStay", "G(III)  Am(V)", "A(III)  Hm(V)"},
        LineCase{"SongbookSuffixes", "Hm7/5-  E7  Am", "C#m7/5- F#7 Hm"},
        LineCase{"AccentLine", ", ,", ", ,"}, LineCase{"UnreadableInAJoin", "Am-Hm7x", "Am-Hm7x"},
        // Lines that only look like chords.
        LineCase{"LatinAWithRussianWords", "A я иду", "A я иду"},
        LineCase{"CyrillicAWithRussianWords", "\u0410 я иду", "\u0410 я иду"},
        LineCase{"LatinAThenRussian", "A кто ещё", "A кто ещё"},
        LineCase{"LatinHInARussianWord", "Hа рассвете", "Hа рассвете"},
        LineCase{"EnglishStartingWithAChord", "Am I wrong", "Am I wrong"},
        LineCase{"Apostrophe", "C'mon", "C'mon"}, LineCase{"Strumming", "Бой: ↓↓↑↑↓", "Бой: ↓↓↑↑↓"},
        LineCase{"Picking", "Перебор: 6-3-2-3", "Перебор: 6-3-2-3"},
        LineCase{"OneLetterAtTheEnd", "Вот и план B", "Вот и план B"},
        LineCase{"CyrillicLookAlikes", "\u0410\u043C \u0414\u043C", "\u0410\u043C \u0414\u043C"},
        LineCase{"EnglishWords", "A Bad Day", "A Bad Day"}, LineCase{"SectionName", "Припев:", "Припев:"},
        LineCase{"SectionNumber", "Куплет 2", "Куплет 2"}, LineCase{"EnglishSection", "Chorus:", "Chorus:"},
        LineCase{"LabelWithLyrics", "Припев: А я иду", "Припев: А я иду"}, LineCase{"Blank", "", ""},
        LineCase{"OnlyBlanks", " \t ", " \t "}, LineCase{"BarsWithoutChords", "| - |", "| - |"},
        LineCase{"TablatureLine", "e|--0--2--|", "e|--0--2--|"},
        // An unreadable chord among chords is kept and reported.
        LineCase{"UnreadableAmongChords", "Am  Hm7x  E", "Hm  Hm7x  F#", {"Hm7x"}},
        LineCase{"UnreadableOnItsOwn", "Hm7x", "Hm7x"},
        // Inline chords.
        LineCase{"InlineChords", "[Am]Ла-ла [E7]ла", "[Hm]Ла-ла [F#7]ла"},
        LineCase{"InlineSectionNames", "[Припев] [Chorus] [Verse 2] [*Riff] [N.C.]",
                 "[Припев] [Chorus] [Verse 2] [*Riff] [N.C.]"},
        LineCase{"InlineUnreadable", "[Am]ла [Hm7x]ла [Qz]", "[Hm]ла [Hm7x]ла [Qz]", {"Hm7x", "Qz"}},
        LineCase{"InlineUnclosed", "[Am]ла [E", "[Hm]ла [E"},
        LineCase{"OtherDirectiveKept", "{comment: Am C}", "{comment: Am C}"},
        LineCase{"KeyDirective", "{key: Am}", "{key: Hm}"},
        LineCase{"UnreadableKey", "{key: Am7}", "{key: Am7}", {"Am7"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The escapes mark the Cyrillic letters, which look the same as Latin ones in an editor. With a
// Latin C on the line they are read as chords, and lookAlikes pairs the text as written with the
// name it was read as.
TEST(SheetTransposer, ReadsCyrillicLookAlikesOnAChordLine) {
    SheetTransposer transposer(Shift(2));
    const SheetLine line = transposer.Line("\u0415  \u0410\u043C  C");
    EXPECT_EQ(line.text, "F# Hm  D");
    EXPECT_EQ(line.lookAlikes, (std::vector<LookAlike>{{"\u0415", "E"}, {"\u0410\u043C", "Am"}}));
    // Alone, a capital letter may be a word.
    EXPECT_EQ(transposer.Line("\u0412").text, "\u0412");
}

// A chord line's chords come with what they read as, in the sheet's notation, for the transposer to
// write out without reading them again.
TEST(ReadChordLine, GivesEachChordTheSymbolItReads) {
    // The notation changes what the same text means: B7 in the second line has its root on B flat
    // in German and on B natural in English.
    for (const Notation notation : {Notation::German, Notation::English}) {
        for (const std::string_view line :
             {"Am  (Dm)  |E7|  x2", "Hm-Cm Dm,Am,B7", "Вступление: \u0410\u043C7 C", "G(III) D#6 *",
              "ла-ла  Hm7/5- E7/9+"}) {
            const auto reading = ReadChordLine(line, notation);
            ASSERT_TRUE(reading) << line;
            for (const LineChord& chord : reading->chords) {
                // The expected symbol is read afresh from chord.read, so a symbol stored from
                // another notation, or from the raw Cyrillic text, would show up here.
                EXPECT_EQ(chord.symbol, ReadChord(chord.read, notation)) << line << ": " << chord.read;
            }
        }
    }
}

// Between {sot} and {eot} lines come back untouched, even a bracketed [Am]; the same "A  C" is
// transposed once the block is closed.
TEST(SheetTransposer, KeepsTablatureBlocks) {
    SheetTransposer transposer(Shift(2));
    EXPECT_EQ(transposer.Line("{sot}").text, "{sot}");
    EXPECT_EQ(transposer.Line("A  C").text, "A  C");
    EXPECT_EQ(transposer.Line("[Am]").text, "[Am]");
    EXPECT_EQ(transposer.Line("{eot}").text, "{eot}");
    EXPECT_EQ(transposer.Line("A  C").text, "H  D");
    EXPECT_FALSE(transposer.OpenTab());
    transposer.Line("Am");
    transposer.Line("{start_of_tab}");
    transposer.Line("e|--0--|");
    // The value is the line where the open block began, counted from 1 over all lines given to
    // this transposer. {start_of_tab} is the seventh, and the tablature line after it does not
    // change the answer.
    EXPECT_EQ(transposer.OpenTab(), 7u);
}

struct KeyCase {
    const char* name;
    const char* progression;
    Key key;
};

class KeyGuessTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyGuessTest, FindsTheKey) {
    EXPECT_EQ(TransposeSheet(GetParam().progression, Shift(0)).key, GetParam().key);
}

// Progressions are read in German, so B in "F B C7 F" is B flat, the fourth degree of F. All the
// chords of "Em C G D Em" belong to G major as well as E minor; the first and last chord settle
// it.
INSTANTIATE_TEST_SUITE_P(Progressions, KeyGuessTest,
                         testing::Values(KeyCase{"Major", "C Am F G C", {0, false}},
                                         KeyCase{"RelativeMinor", "Am F C G Am", {9, true}},
                                         KeyCase{"MinorWithMajorDominant", "Am Dm E7 Am", {9, true}},
                                         KeyCase{"SharpKey", "E A H7 C#m E", {4, false}},
                                         KeyCase{"GermanB", "F B C7 F", {5, false}},
                                         KeyCase{"FlatMinor", "Dm Gm A7 Dm", {2, true}},
                                         KeyCase{"EndsDecideBetweenEquals", "Em C G D Em", {4, true}},
                                         KeyCase{"SuspendedCounts", "D Dsus4 G A D", {2, false}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The second argument is the target's pitch class. From A (9) to E (4) is 5 down or 7 up, so -5 is
// taken. Six semitones are equally far both ways, and the tie goes up: the result is 6, not -6.
TEST(ShiftBetween, TakesTheShorterWay) {
    EXPECT_EQ(ShiftBetween({9, true}, 11), 2);
    EXPECT_EQ(ShiftBetween({9, true}, 4), -5);
    EXPECT_EQ(ShiftBetween({0, false}, 6), 6);
    EXPECT_EQ(ShiftBetween({0, false}, 7), -5);
    EXPECT_EQ(ShiftBetween({4, false}, 4), 0);
}

} // namespace
} // namespace ladovik::music
