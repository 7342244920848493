// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "chord_list.h"
#include "transpose.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace ladovik {
namespace {

using Rows = std::array<std::string, NoteCount>;

// Expects times of at least 1, since the first chord is written before the loop. The slash goes in
// front of each repeat, so the line never ends with one: 24 copies of "A" give 24 + 23 = 47
// characters.
std::string Join(const char* chord, int times) {
    std::string line = chord;
    for (int i = 1; i < times; ++i) {
        line += '/';
        line += chord;
    }
    return line;
}

// Each test gets a fresh fixture with filled tables, but several Run calls inside one test share
// the same state, so a later success overwrites the earlier rows.
class TransposeAllTest : public testing::Test {
protected:
    TransposeAllTest() { FillChordTables(state); }

    TransposeResult Run(std::string_view line) {
        SplitChordList(state, line);
        return TransposeAll(state);
    }
    // Copies the rows out, shifting the 1-based table index to a 0-based array, so a result can be
    // kept across another Run.
    Rows ResultRows() const {
        Rows rows;
        for (int r = 1; r <= NoteCount; ++r) {
            rows[static_cast<std::size_t>(r - 1)] = state.ResultRows[r];
        }
        return rows;
    }

    ChordState state;
};

// Row r begins with entry r of the minor table, whatever key the input was in. Minor sharps put
// the m before the sharp, as in "Cm#".
const Rows AmDmE = {"Am/Dm/E",   "Bm/Dm#/F", "Hm/Em/F#", "Cm/Fm/G",   "Cm#/Fm#/G#", "Dm/Gm/A",
                    "Dm#/Gm#/B", "Em/Am/H",  "Fm/Bm/C",  "Fm#/Hm/C#", "Gm/Cm/D",    "Gm#/Cm#/D#"};

TEST_F(TransposeAllTest, ProgressionInAllTwelveKeys) {
    ASSERT_EQ(Run("Am/Dm/E"), TransposeResult::Success);
    EXPECT_EQ(ResultRows(), AmDmE);
}

TEST_F(TransposeAllTest, OneChordWalksTheTable) {
    ASSERT_EQ(Run("Am"), TransposeResult::Success);
    for (int r = 1; r <= NoteCount; ++r) {
        EXPECT_EQ(state.ResultRows[r], state.MinorChords[r]);
    }
    // G# is the last of the twelve entries, yet row 1 must still hold A: rows follow table order
    // and do not start from the input chord.
    ASSERT_EQ(Run("G#"), TransposeResult::Success);
    for (int r = 1; r <= NoteCount; ++r) {
        EXPECT_EQ(state.ResultRows[r], state.MajorChords[r]);
    }
}

TEST_F(TransposeAllTest, LaterChordsWrapAroundTheOctave) {
    // H is entry 3, so row 1 moves every chord down by two. B is entry 2 and wraps past the start
    // to entry 12, G#.
    ASSERT_EQ(Run("H/B/Hm"), TransposeResult::Success);
    EXPECT_EQ(state.ResultRows[3], "H/B/Hm");
    EXPECT_EQ(state.ResultRows[1], "A/G#/Am");

    ASSERT_EQ(Run("C#/Cm#"), TransposeResult::Success);
    EXPECT_EQ(state.ResultRows[1], "A/Am");
    EXPECT_EQ(state.ResultRows[5], "C#/Cm#");
}

TEST_F(TransposeAllTest, TextAfterFullStopIsIgnored) {
    ASSERT_EQ(Run("Am.Dm"), TransposeResult::Success);
    const Rows afterStop = ResultRows();
    ASSERT_EQ(Run("Am"), TransposeResult::Success);
    EXPECT_EQ(ResultRows(), afterStop);
    // The slashes after the stop would make empty entries if they were still split.
    EXPECT_EQ(Run("Am/Dm/E.garbage//"), TransposeResult::Success);
    EXPECT_EQ(ResultRows(), AmDmE);
}

TEST_F(TransposeAllTest, LongestValidLine) {
    const std::string line = Join("A", 24);
    ASSERT_EQ(line.size(), 47u);
    ASSERT_EQ(Run(line), TransposeResult::Success);
    // Each C# takes two characters, so this row has 71, more than the 47 of the input.
    EXPECT_EQ(state.ResultRows[5], Join("C#", 24));
    EXPECT_EQ(state.ResultRows[12], Join("G#", 24));
}

// The name becomes part of the test name, so it must be unique and use only letters, digits or
// underscores.
struct RefusedLine {
    const char* name;
    std::string line;
};

class ChordErrorTest : public TransposeAllTest, public testing::WithParamInterface<RefusedLine> {};

TEST_P(ChordErrorTest, RefusesAndChangesNothing) {
    // A successful run first fills the rows, so a refusal that cleared or partly rewrote them
    // would show up.
    ASSERT_EQ(Run("Am/Dm/E"), TransposeResult::Success);
    const ChordState before = state;
    EXPECT_EQ(Run(GetParam().line), TransposeResult::ChordError);
    EXPECT_EQ(state.ResultRows, before.ResultRows);
    EXPECT_EQ(state.MajorChords, before.MajorChords);
    EXPECT_EQ(state.MinorChords, before.MinorChords);
}

// "Am/Dm/X" fails only at its last chord, after two valid ones. The overlong line holds 25 valid
// chords in 49 characters, so its length is the only thing wrong with it.
INSTANTIATE_TEST_SUITE_P(
    Lines, ChordErrorTest,
    testing::Values(RefusedLine{"Empty", ""}, RefusedLine{"TrailingSlash", "Am/"},
                    RefusedLine{"LeadingSlash", "/Am"}, RefusedLine{"DoubleSlash", "Am//Dm"},
                    RefusedLine{"LowerCase", "am"}, RefusedLine{"SharpAfterM", "C#m"},
                    RefusedLine{"FlatB", "Bb"}, RefusedLine{"Seventh", "A7"},
                    RefusedLine{"SpacesAroundSlash", "Am / Dm"}, RefusedLine{"UnknownLetter", "Am/Dm/X"},
                    RefusedLine{"FullStopOnly", "."},
                    RefusedLine{"OverLongLine", "A/" + Join("A", 23) + "/A"},
                    RefusedLine{"FortyEightSlashes", std::string(48, '/')},
                    RefusedLine{"ChordThenSlashes", "Am/" + std::string(45, '/')},
                    RefusedLine{"QuestionMark", "A?"}, RefusedLine{"NonAsciiByte", "\xC0"}),
    [](const auto& refused) { return std::string(refused.param.name); });

// An empty entry would match an empty name: tables not filled yet, or with a
// gap, refuse every line.
TEST(TransposeAll, RefusesWhileATableNameIsEmpty) {
    ChordState unfilled;
    ChordState gap;
    FillChordTables(gap);
    // Am is entry 1 and the gap is at entry 5, so a search that stopped at the match would not
    // notice it.
    gap.MinorChords[5].clear();
    for (ChordState* state : {&unfilled, &gap}) {
        for (const char* line : {"", "Am"}) {
            SplitChordList(*state, line);
            EXPECT_EQ(TransposeAll(*state), TransposeResult::ChordError) << '"' << line << '"';
        }
        for (const std::string& row : state->ResultRows) {
            EXPECT_TRUE(row.empty());
        }
    }
}

TEST(TransposeAll, RefusesWithoutAnyEntry) {
    ChordState state;
    FillChordTables(state);
    // SplitChordList has not run here, unlike the empty-line case, so the entries are still as
    // ChordState starts them.
    EXPECT_EQ(TransposeAll(state), TransposeResult::ChordError);
}

} // namespace
} // namespace ladovik
