// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The capo table against the core's own rows, and the barre counts a
// guitarist would count by hand.

#include "capo.h"
#include "capo_advice.h"

#include "chord_list.h"
#include "transpose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace ladovik;
using namespace ladovik::music;

// Runs a typed line the way the tests need it: the chord tables are filled before the split, and
// the split comes before the transpose. A function that returns a value can't use ASSERT, so a
// refused line is reported and the state still comes back. That is why callers check that the
// chords aren't empty before they take the first one.
ChordState Transposed(const std::string& line) {
    ChordState state;
    FillChordTables(state);
    state.Started = true;
    SplitChordList(state, line);
    EXPECT_EQ(TransposeAll(state), TransposeResult::Success) << line;
    return state;
}

// One line with its expected results. A capo at a fret means playing shapes that many semitones
// lower, so easiest and easiestKeys name the same winners in two ways, each in its own ascending
// order. For F#/H/C#, frets 4, 9 and 11 give keys D, A and G, which are indexes 6, 1 and 11,
// listed as 1, 6, 11.
struct CapoCase {
    const char* name;
    const char* line;
    std::vector<int> barres; // by fret, 0 to 11
    std::vector<int> easiest;
    std::vector<int> easiestKeys; // note indexes
    // The barre count shared by every key in easiestKeys, so it equals the smallest number in
    // barres.
    int keyBarres;
};

// To work out a row, move the chords down by the fret and count the barres: Am/Dm/E at fret 5
// becomes Em/Am/H, where H alone is a barre, so barres[5] is 1. In C/G.Fm the Fm must not count,
// or fret 0 would show 1 instead of 0.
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
    // The row for the first chord's own key is the line unmoved, which ties the sounding chords to
    // the rows before any fret is tried.
    EXPECT_EQ(ProgressionText(sounding), state.ResultRows[key]);
    const auto table = CapoTable(sounding);
    for (int fret = 0; fret < CapoPositions; ++fret) {
        // Rows run from 1 to 12, so the key is made zero-based, lowered, wrapped and made
        // one-based again. Adding 12 keeps the left side of % from going negative when the fret
        // exceeds the key. With key 1 and fret 5, (1 - 1 - 5 + 12) % 12 + 1 gives row 8: A down to
        // E.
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

// GoogleTest builds the test's name from this, so each case name must be unique and hold only
// letters, digits or underscores.
std::string CaseName(const testing::TestParamInfo<CapoCase>& row) {
    return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(Lines, CapoTableTest, testing::ValuesIn(CapoCases), CaseName);

// B lies a semitone under H, and C# has the same root as Cm#; neither may reorder the chords or
// change which one leads.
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

// The new split replaces the input, but the chords of the last run change only when a transpose
// succeeds.
TEST(RunChordsTest, ARefusedLineKeepsTheLastRunsChords) {
    ChordState state = Transposed("Am/Dm/E");
    SplitChordList(state, "C/Gx");
    EXPECT_EQ(TransposeAll(state), TransposeResult::ChordError);
    EXPECT_EQ(ProgressionText(state.Chords), "Am/Dm/E");
}

TEST(DistinctChordsTest, EachOnceInTheOrderItFirstComes) {
    EXPECT_EQ(ProgressionText(DistinctChords(Transposed("G/D/Em/D/G/C").Chords)), "G/D/Em/C");
}

// Any progression: the advice against a hand's own list of what is hard, so
// the rules are tested apart from any instrument's shapes.
ShapeEffort TestEffort(const ChordSymbol& chord) {
    const std::string name = WriteChord(chord, {});
    // The names must match WriteChord's spelling exactly. A slash chord is written with its bass
    // and so is never found here, which makes it a barre at every fret.
    static const std::vector<std::string> open{"A",  "C",  "D",  "E",  "G",  "Am",
                                               "Dm", "Em", "A7", "D7", "E7", "G7"};
    ShapeEffort effort;
    effort.playable = chord.suffix != "13b9";
    effort.stretch = chord.suffix == "add9";
    // A stretch is never also a barre, so adding the two counts later can't count one chord twice.
    effort.barre = !effort.stretch && std::find(open.begin(), open.end(), name) == open.end();
    return effort;
}

std::vector<ChordSymbol> Symbols(const std::vector<std::string>& names) {
    std::vector<ChordSymbol> chords;
    for (const std::string& name : names) {
        // value() throws when a name can't be read, so a typo in a case fails its test rather than
        // shortening the progression.
        chords.push_back(ReadChord(name).value());
    }
    return chords;
}

// fewerHigher holds frets above HighestEasyFret that need strictly fewer hard shapes than the best
// low fret; a tie up there isn't listed.
struct AdviceCase {
    const char* name;
    std::vector<std::string> chords;
    std::vector<int> hard; // barres and stretches, by fret 0 to 11
    std::vector<int> easiest;
    std::vector<int> fewerHigher;
};

// The cases pin the limit between 7 and 8: Cadd9/Cadd9/G marks fret 7, while Bb/Bb leaves out fret
// 8, though D/D needs no barre there. Since frets 1, 3 and 6 already reach 0, frets 8 and 10
// aren't fewer and fewerHigher stays empty.
const AdviceCase AdviceCases[] = {
    {"OpenAlready", {"Am", "Dm", "E7"}, {0, 3, 2, 3, 3, 1, 3, 1, 3, 2, 2, 3}, {0}, {}},
    // Fret 11 needs no barre, but a player takes 4 or 6 with one, and is told of 11.
    {"HighFretNamedApart", {"F#", "H", "D#m", "C#"}, {4, 2, 2, 4, 1, 4, 1, 3, 4, 1, 4, 0}, {4, 6}, {11}},
    {"SeventhsAndSlashes", {"C7", "F/A", "G7"}, {2, 3, 3, 1, 3, 1, 3, 3, 2, 3, 1, 3}, {3, 5}, {}},
    // A stretch is as hard as a barre; repeats count each time.
    {"StretchesCountLikeBarres",
     {"Cadd9", "Cadd9", "G"},
     {2, 3, 3, 2, 3, 2, 3, 2, 3, 3, 2, 3},
     {0, 3, 5, 7},
     {}},
    {"TiesAllMarked", {"Bb", "Bb"}, {2, 0, 2, 0, 2, 2, 0, 2, 0, 2, 0, 2}, {1, 3, 6}, {}},
};

class CapoAdviceTest : public testing::TestWithParam<AdviceCase> {};

TEST_P(CapoAdviceTest, CountsHardShapesAndPrefersLowFrets) {
    const CapoAdvice advice = AdviseCapo(Symbols(GetParam().chords), TestEffort);
    std::vector<int> hard;
    std::vector<int> easiest;
    std::vector<int> higher;
    for (const CapoChoice& choice : advice.frets) {
        hard.push_back(choice.barres + choice.stretches);
        if (choice.easiest) {
            easiest.push_back(choice.fret);
        }
        if (choice.fewerHigher) {
            higher.push_back(choice.fret);
        }
        EXPECT_FALSE(choice.easiest && choice.fret > HighestEasyFret);
    }
    EXPECT_EQ(hard, GetParam().hard);
    EXPECT_EQ(easiest, GetParam().easiest);
    EXPECT_EQ(higher, GetParam().fewerHigher);
    // Among tied frets the lowest is chosen. front() needs every case to name at least one easiest
    // fret.
    EXPECT_EQ(advice.chosen, GetParam().easiest.front());
}

TEST_P(CapoAdviceTest, ShapesAreTheChordsMovedDownByTheFret) {
    const auto sounding = Symbols(GetParam().chords);
    const CapoAdvice advice = AdviseCapo(sounding, TestEffort);
    for (const CapoChoice& choice : advice.frets) {
        // Stops here on a size mismatch, since the loop below indexes both lists.
        ASSERT_EQ(choice.shapes.size(), sounding.size());
        for (std::size_t i = 0; i < sounding.size(); ++i) {
            // Goes back up by the fret and must land on the sounding chord. The two-argument
            // Transposed is found through the chord's own namespace, not the helper at the top.
            EXPECT_EQ(Transposed(choice.shapes[i], choice.fret), sounding[i]) << choice.fret;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Progressions, CapoAdviceTest, testing::ValuesIn(AdviceCases),
                         [](const testing::TestParamInfo<AdviceCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(CapoAdviceTest, AChordWithNoShapeWeighsMostOfAll) {
    // Unplayable everywhere: the barres decide among the low frets.
    const CapoAdvice advice = AdviseCapo(Symbols({"C13b9", "F", "F"}), TestEffort);
    EXPECT_EQ(advice.frets[0].unplayable, 1);
    // Frets 3 and 5 also turn F into open chords, D and C, so this checks the tie going to the
    // lowest fret as well.
    EXPECT_EQ(advice.chosen, 1); // Hb13b9/E/E: no barre
    // With no chords nothing is hard anywhere, and fret 0 still has to be marked.
    EXPECT_TRUE(AdviseCapo({}, TestEffort).frets[0].easiest);
}

// The instrument's own shapes: what its players grip with a barre counts as one.
TEST(CapoAdviceTest, BarresOfTheInstrumentsBestShapes) {
    const struct {
        InstrumentKind kind;
        const char* chord;
        bool barre;
    } rows[] = {
        {InstrumentKind::Ukulele, "B", true},       {InstrumentKind::Ukulele, "H", true},
        {InstrumentKind::Ukulele, "Bm", true},      {InstrumentKind::Ukulele, "D7", true},
        {InstrumentKind::Ukulele, "D", false},      {InstrumentKind::Ukulele, "Em7", false},
        {InstrumentKind::Guitar, "F", true},        {InstrumentKind::Guitar, "A", false},
        {InstrumentKind::Guitar, "D", false},       {InstrumentKind::Guitar, "Em", false},
        {InstrumentKind::SevenString, "E7", false},
    };
    // The trace names the instrument and chord in a failure, as the rows share one assertion.
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(InstrumentOf(row.kind).id) + " " + row.chord);
        EXPECT_EQ(EffortOn(ReadChord(row.chord).value(), InstrumentOf(row.kind)).barre, row.barre);
    }
}

TEST(CapoAdviceTest, KeysWithFewestHardShapesByTheFirstChordsRoot) {
    // As the main window's rows: A (Am/Dm/E7) alone needs none.
    const KeyAdvice keys = FewestHardKeys(Symbols({"Cm", "Fm", "G7"}), TestEffort);
    // Roots here number A as 9, unlike the note indexes of the capo table, where A is 1. Cm/Fm/G7
    // moved down 3 gives Am/Dm/E7, all in the open list.
    EXPECT_EQ(keys.firstRoots, (std::vector<int>{9}));
    EXPECT_EQ(keys.hard, 0);
    // No chords means no first root to name, so the list is empty rather than holding all twelve
    // keys.
    EXPECT_TRUE(FewestHardKeys({}, TestEffort).firstRoots.empty());
}

} // namespace
