// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "chord_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ladovik {
namespace {

// Checks how SplitChordList cuts a line into the entries of a ChordState, numbered from 1. Split
// runs it and copies the first ChordCount slots, because later ones may still hold an earlier
// line. The table covers the separators: a slash begins another entry, a full stop ends the line,
// and other bytes are kept. The tests after it cover the capacity of the list, the reuse of one
// state, and the longest line taken.
std::vector<std::string> Split(ChordState& state, std::string_view line) {
    SplitChordList(state, line);
    std::vector<std::string> entries;
    for (int k = 1; k <= state.ChordCount; ++k) {
        entries.push_back(state.ChordList[k]);
    }
    return entries;
}

using Entries = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string line;
    Entries entries;
};

class SplitChordListTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitChordListTest, YieldsEntries) {
    ChordState state;
    EXPECT_EQ(Split(state, GetParam().line), GetParam().entries);
}

// The entries number one more than the slashes before the first full stop, empty ones included:
// "Am/." gives "Am" and an empty entry, and an empty line gives one empty entry, not none.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitChordListTest,
    testing::Values(
        SplitCase{"Progression", "Am/Dm/C/Gm#/D#", {"Am", "Dm", "C", "Gm#", "D#"}},
        SplitCase{"OneChord", "Am", {"Am"}}, SplitCase{"Empty", "", {""}},
        SplitCase{"FullStopEndsTheLine", "Am.Dm/E", {"Am"}}, SplitCase{"FullStopFirst", ".Am", {""}},
        SplitCase{"FullStopAfterSlash", "Am/.", {"Am", ""}}, SplitCase{"LeadingSlash", "/Am", {"", "Am"}},
        SplitCase{"TrailingSlash", "Am/", {"Am", ""}}, SplitCase{"DoubleSlash", "Am//Dm", {"Am", "", "Dm"}},
        SplitCase{"SpacesStay", "Am / Dm", {"Am ", " Dm"}},
        SplitCase{"BytesStayAsTyped", "am/\xC0\x98\x01/C#m", {"am", "\xC0\x98\x01", "C#m"}},
        SplitCase{"NulIsAnOrdinaryByte", std::string("A\0m/E", 5), {std::string("A\0m", 3), "E"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SplitChordList, KeepsAtMostThirtyEntries) {
    ChordState state;
    const std::string slashes(40, '/'); // 41 empty entries
    SplitChordList(state, slashes);
    EXPECT_EQ(state.ChordCount, ChordListCapacity);

    // 2 + 46 = 48 bytes with 47 slashes would make 48 entries; those past the capacity are
    // dropped, and the first stays in slot 1.
    const std::string fortyEight = "A/" + std::string(46, '/');
    SplitChordList(state, fortyEight);
    EXPECT_EQ(state.ChordCount, ChordListCapacity);
    EXPECT_EQ(state.ChordList[1], "A");
}

TEST(SplitChordList, ShorterLineLeavesOldSlotsUnread) {
    ChordState state;
    EXPECT_EQ(Split(state, "A/B/C"), (Entries{"A", "B", "C"}));
    EXPECT_EQ(Split(state, "Dm"), (Entries{"Dm"}));
    EXPECT_EQ(state.ChordList[2], "B"); // stale, never read: ChordCount is 1
}

TEST(SplitChordList, RefusesLineLongerThanTheInputTakes) {
    ChordState state;
    std::string line = "A";
    // One byte and 23 times two make 47, with 23 slashes and so 24 entries.
    for (int i = 0; i < 23; ++i) {
        line += "/A";
    }
    ASSERT_EQ(line.size(), 47u);
    EXPECT_EQ(Split(state, line).size(), 24u);
    EXPECT_EQ(Split(state, line + "/").size(), 25u); // 48: still taken
    // A count of 0 marks the refusal: a line that is taken has at least one entry.
    EXPECT_EQ(Split(state, line + "/A").size(), 0u); // 49: refused whole
}

} // namespace
} // namespace ladovik
