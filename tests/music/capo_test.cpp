// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The capo table against the core's own rows, and the barre counts a
// guitarist would count by hand.

#include "capo.h"

#include "chord_list.h"
#include "transpose.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ladovik;
using namespace ladovik::music;

ChordState Transposed(const std::string& line) {
    ChordState state;
    FillChordTables(state);
    state.Started = true;
    SplitChordList(state, line);
    EXPECT_EQ(TransposeAll(state), TransposeResult::Success) << line;
    return state;
}

struct CapoCase {
    const char* name;
    const char* line;
    std::vector<int> barres; // by fret, 0 to 11
    std::vector<int> easiest;
    std::vector<int> easiestKeys; // note indexes
    int keyBarres;
};

const CapoCase CapoCases[] = {
    {"MinorWithDominant", "Am/Dm/E", {0, 3, 2, 3, 2, 1, 3, 1, 3, 2, 2, 3}, {0}, {1}, 0},
    {"ThreeFretsTie", "F#/H/C#", {3, 2, 1, 3, 0, 3, 1, 2, 3, 0, 3, 0}, {4, 9, 11}, {1, 6, 11}, 0},
    // A barre comes back each time its chord does.
    {"RepeatsCount", "F/F/F/C", {3, 1, 4, 0, 4, 0, 4, 4, 0, 4, 0, 4}, {3, 5, 8, 10}, {1, 4, 6, 11}, 0},
    {"OneBarreChord", "Hm", {1, 1, 0, 1, 1, 1, 1, 0, 1, 0, 1, 1}, {2, 7, 9}, {1, 6, 8}, 0},
    {"FullStopEndsIt", "C/G.Fm", {0, 2, 2, 0, 2, 0, 2, 1, 1, 2, 0, 2}, {0, 3, 5, 10}, {1, 4, 6, 11}, 0},
};

class CapoTableTest : public testing::TestWithParam<CapoCase> {};

TEST_P(CapoTableTest, ShapesAreTheRowsBelowTheSoundingKey) {
    const ChordState state = Transposed(GetParam().line);
    const Progression& sounding = state.Chords;
    ASSERT_FALSE(sounding.empty());
    const int key = sounding.front().noteIndex;
    EXPECT_EQ(ProgressionText(sounding), state.ResultRows[key]);
    const auto table = CapoTable(sounding);
    for (int fret = 0; fret < CapoPositions; ++fret) {
        const int row = (key - 1 - fret + 12) % 12 + 1;
        EXPECT_EQ(table[static_cast<std::size_t>(fret)].fret, fret);
        EXPECT_EQ(ProgressionText(table[static_cast<std::size_t>(fret)].shapes), state.ResultRows[row])
            << "fret " << fret;
    }
}

TEST_P(CapoTableTest, CountsBarresAndMarksTheEasiest) {
    const Progression sounding = Transposed(GetParam().line).Chords;
    ASSERT_FALSE(sounding.empty());
    std::vector<int> barres;
    std::vector<int> easiest;
    for (const CapoPosition& position : CapoTable(sounding)) {
        barres.push_back(position.barres);
        if (position.easiest) {
            easiest.push_back(position.fret);
        }
    }
    EXPECT_EQ(barres, GetParam().barres);
    EXPECT_EQ(easiest, GetParam().easiest);
}

TEST_P(CapoTableTest, NamesTheKeysWithFewestBarres) {
    const Progression sounding = Transposed(GetParam().line).Chords;
    ASSERT_FALSE(sounding.empty());
    const KeyChoice choice = FewestBarreKeys(sounding);
    EXPECT_EQ(choice.keys, GetParam().easiestKeys);
    EXPECT_EQ(choice.barres, GetParam().keyBarres);
}

std::string CaseName(const testing::TestParamInfo<CapoCase>& row) {
    return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(Lines, CapoTableTest, testing::ValuesIn(CapoCases), CaseName);

TEST(RunChordsTest, IsTheLineAsTypedEvenWhenALaterChordLiesBelow) {
    EXPECT_EQ(ProgressionText(Transposed("H/B/Hm").Chords), "H/B/Hm");
    EXPECT_EQ(ProgressionText(Transposed("Cm#/C#/Cm#").Chords), "Cm#/C#/Cm#");
}

TEST(RunChordsTest, NothingBeforeARun) {
    ChordState state;
    FillChordTables(state);
    EXPECT_TRUE(state.Chords.empty());
    SplitChordList(state, "Am");
    EXPECT_TRUE(state.Chords.empty()); // split, but not yet run
}

TEST(RunChordsTest, ARefusedLineKeepsTheLastRunsChords) {
    ChordState state = Transposed("Am/Dm/E");
    SplitChordList(state, "C/Gx");
    EXPECT_EQ(TransposeAll(state), TransposeResult::ChordError);
    EXPECT_EQ(ProgressionText(state.Chords), "Am/Dm/E");
}

TEST(DistinctChordsTest, EachOnceInTheOrderItFirstComes) {
    EXPECT_EQ(ProgressionText(DistinctChords(Transposed("G/D/Em/D/G/C").Chords)), "G/D/Em/C");
}

} // namespace
