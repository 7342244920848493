// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "find_chord.h"

#include <gtest/gtest.h>

#include <string_view>

namespace ladovik {
namespace {

// Checks that FindChord looks a name up in the major and minor tables of a ChordState and returns
// its note and whether it is minor, or nothing. The constructor fills the tables afresh for each
// test, so a test may overwrite slots without touching the others.
class FindChordTest : public testing::Test {
protected:
    FindChordTest() { FillChordTables(state); }
    ChordState state;
};

TEST_F(FindChordTest, EveryNameIsFoundWhereItStands) {
    for (int note = 1; note <= NoteCount; ++note) {
        EXPECT_EQ(FindChord(state, state.MajorChords[note]), (ChordMatch{note, false}));
        EXPECT_EQ(FindChord(state, state.MinorChords[note]), (ChordMatch{note, true}));
    }
}

TEST_F(FindChordTest, MatchesWholeNamesOnlyAndCaseSensitively) {
    // Common spellings fail as well: the tables have "Cm#" for "C#m" and "B" for "Bb".
    for (const char* entry : {"", "a", "am", "C#m", "Bb", "A7", "Am ", " Am", "Amm", "A##", "Hm#", "E#",
                              "Cm#x", "#", "m", "AM", "\xC0"}) {
        EXPECT_FALSE(FindChord(state, entry).has_value()) << '"' << entry << '"';
    }
    // The length makes the Nul a third byte; without it the view would end at "Am" and be found.
    EXPECT_FALSE(FindChord(state, std::string_view("Am\0", 3)).has_value());
}

// The tables have the last word: a name is found wherever it stands, whatever it looks like.
TEST_F(FindChordTest, ReadsTheTablesNotTheNamesShape) {
    // Slots 7 and 2 held "D#" and "Bm", the two names that must be gone below.
    state.MajorChords[7] = "X";
    state.MinorChords[2] = "Cm#7";
    EXPECT_EQ(FindChord(state, "X"), (ChordMatch{7, false}));
    EXPECT_EQ(FindChord(state, "Cm#7"), (ChordMatch{2, true}));
    EXPECT_FALSE(FindChord(state, "D#").has_value());
    EXPECT_FALSE(FindChord(state, "Bm").has_value());
}

} // namespace
} // namespace ladovik
