// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "notation_fix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ladovik::music {
namespace {

// Checks the mending of a typed chord line into the program's own notation. MendNotation returns
// the mended line, the changes it made and the symbols it could not read, and each case fixes all
// three. DescribeChange turns a change into the text a user sees, so the cases compare those
// texts. The test then mends the result a second time, which must change nothing. CharacterCount,
// which measures the lines by characters, has a small test of its own.
struct MendCase {
    const char* name;
    const char* typed;
    const char* mended;
    std::vector<std::string> changes; // as DescribeChange gives them
    // These symbols also remain in the mended line as typed. They are listed in the order they
    // come, and a repeated one is listed once.
    std::vector<std::string> unread;
};

class MendNotationTest : public testing::TestWithParam<MendCase> {};

TEST_P(MendNotationTest, MendsWhatIsCertainAndNamesIt) {
    const MendCase& c = GetParam();
    const MendedLine result = MendNotation(c.typed);
    EXPECT_EQ(result.line, c.mended);
    std::vector<std::string> changes;
    for (const NotationChange& change : result.changes) {
        changes.push_back(DescribeChange(change));
    }
    // Compares order as well as content: changes come in the order of the line, chords and
    // separators mixed, and one that repeats is named once.
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(result.unread, c.unread);
    // Mending never lengthens a line, and what it gives needs no more of it.
    EXPECT_LE(CharacterCount(result.line), CharacterCount(c.typed));
    // The mended form must itself be valid input: C#m becomes Cm#, and Cm# has to stay. A rule
    // that rewrote the output of another would show up here.
    EXPECT_TRUE(MendNotation(result.line).changes.empty()) << result.line;
}

// The slash depends on what surrounds it. In C/E it parts two chords and stays, but in C/E Am a
// space does the parting, so E is a bass and is dropped. A hyphen closes a minor chord in A- and
// parts two chords in Dm-E. In /Am//Dm/ the slash removed at the end repeats the change made at
// the start and is not named again. Separators are mended even beside a symbol that stays unread,
// as in Db Qm. Nothing after the full stop is touched.
INSTANTIATE_TEST_SUITE_P(
    Lines, MendNotationTest,
    testing::Values(
        // What is the program's own stays exactly as it is.
        MendCase{"ProgramLineStays", "Am/Dm/C/Gm#/D#", "Am/Dm/C/Gm#/D#", {}, {}},
        MendCase{"BStaysB", "B/Bm", "B/Bm", {}, {}},
        MendCase{"MinorSharpStays", "Cm#/Fm#", "Cm#/Fm#", {}, {}},
        MendCase{"SlashesPartChordsInTheProgramsLine", "C/E", "C/E", {}, {}},
        MendCase{"EmptyLine", "", "", {}, {}},
        MendCase{"AfterTheFullStopStays", "Am/Dm. Ebm c#m", "Am/Dm. Ebm c#m", {}, {}},
        // Letters.
        MendCase{"CyrillicCapitals",
                 "А/В/С/Е/Н",
                 "A/B/C/E/H",
                 {"А → A (кириллица)", "В → B (кириллица)", "С → C (кириллица)", "Е → E (кириллица)",
                  "Н → H (кириллица)"},
                 {}},
        MendCase{"CyrillicInAMinorChord", "Аm/Dm", "Am/Dm", {"Аm → Am (кириллица)"}, {}},
        MendCase{"CyrillicLowerCase",
                 "ам/сm/нm",
                 "Am/Cm/Hm",
                 {"ам → Am (кириллица)", "сm → Cm (кириллица)", "нm → Hm (кириллица)"},
                 {}},
        MendCase{"LowerCaseRoot", "am/dm/e", "Am/Dm/E", {"am → Am", "dm → Dm", "e → E"}, {}},
        // Sharps and flats.
        MendCase{"SharpBeforeM", "C#m/F#m", "Cm#/Fm#", {"C#m → Cm#", "F#m → Fm#"}, {}},
        MendCase{"Flats", "Db/Eb/Gb/Ab", "C#/D#/F#/G#", {"Db → C#", "Eb → D#", "Gb → F#", "Ab → G#"}, {}},
        MendCase{"BFlatIsTheProgramsB", "Bb/Bbm", "B/Bm", {"Bb → B", "Bbm → Bm"}, {}},
        MendCase{"FlatsOnTheWhiteKeys", "Cb/Fb", "H/E", {"Cb → H", "Fb → E"}, {}},
        MendCase{"FlatMinor", "Ebm", "Dm#", {"Ebm → Dm#"}, {}},
        MendCase{"SharpsOnTheWhiteKeys", "E#/H#", "F/C", {"E# → F", "H# → C"}, {}},
        MendCase{"Signs", "F♯m/E♭", "Fm#/D#", {"F♯m → Fm#", "E♭ → D#"}, {}},
        // Between chords.
        MendCase{"Spaces", "Am Dm  E", "Am/Dm/E", {"« » → «/»", "«  » → «/»"}, {}},
        MendCase{"CommasAndHyphens", "Am, Dm-E", "Am/Dm/E", {"«, » → «/»", "«-» → «/»"}, {}},
        MendCase{"SeveralSlashes", "/Am//Dm/", "Am/Dm", {"«/» убран", "«//» → «/»"}, {}},
        MendCase{"BarLines", "| Am | Dm |", "Am/Dm", {"«| » убран", "« | » → «/»", "« |» убран"}, {}},
        MendCase{"SpacedSlashes", "Am / Dm", "Am/Dm", {"« / » → «/»"}, {}},
        // Reductions, always named.
        MendCase{"Seventh", "Am7/D7", "Am/D", {"Am7 → Am (трезвучие)", "D7 → D (трезвучие)"}, {}},
        MendCase{"ExtendedChords",
                 "Cmaj7/Em9/Gadd9",
                 "C/Em/G",
                 {"Cmaj7 → C (трезвучие)", "Em9 → Em (трезвучие)", "Gadd9 → G (трезвучие)"},
                 {}},
        MendCase{"SlashBassAmongSpaces", "C/E Am", "C/Am", {"C/E → C (трезвучие)", "« » → «/»"}, {}},
        MendCase{"MinorWordIsNoReduction", "Cmin/A-", "Cm/Am", {"Cmin → Cm", "A- → Am"}, {}},
        MendCase{"EverythingAtOnce",
                 "аm, C#m7 - Ebm",
                 "Am/Cm#/Dm#",
                 {"аm → Am (кириллица)", "«, » → «/»", "C#m7 → Cm# (трезвучие)", "« - » → «/»", "Ebm → Dm#"},
                 {}},
        // What it cannot read stays in place and is named, not guessed.
        MendCase{"UnknownChord", "Am/X/Dm", "Am/X/Dm", {}, {"X"}},
        MendCase{"NoTriad", "Csus4/Hdim/Dm", "Csus4/Hdim/Dm", {}, {"Csus4", "Hdim"}},
        MendCase{"BSharpHasNoOneMeaning", "B#", "B#", {}, {"B#"}},
        MendCase{"UnknownAmongMended", "Db Qm", "C#/Qm", {"Db → C#", "« » → «/»"}, {"Qm"}},
        MendCase{
            "EachChangeOnce", "Bb Bb Bb, X X", "B/B/B/X/X", {"Bb → B", "« » → «/»", "«, » → «/»"}, {"X"}}),
    [](const testing::TestParamInfo<MendCase>& row) { return std::string(row.param.name); });

TEST(CharacterCountTest, CountsCodePoints) {
    EXPECT_EQ(CharacterCount(""), 0U);
    EXPECT_EQ(CharacterCount("Am/Dm"), 5U);
    // Four characters in ten bytes: the Cyrillic letter takes 2, the m 1, the sharp sign 3 and the
    // guitar 4. A count of bytes would give the wrong length here.
    EXPECT_EQ(CharacterCount("Аm♯🎸"), 4U);
}

} // namespace
} // namespace ladovik::music
