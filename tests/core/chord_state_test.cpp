#include "core/chord_state.h"
#include "core/find_chord.h"

#include <gtest/gtest.h>

namespace ladovik {
namespace {

TEST(ChordTables, EmptyUntilFilled) {
    ChordState state;
    EXPECT_FALSE(ChordTablesFilled(state));
    EXPECT_EQ(state.ChordCount, 0);
    EXPECT_FALSE(state.Started);
    for (int note = 1; note <= NoteCount; ++note) {
        EXPECT_TRUE(state.MajorChords[note].empty());
        EXPECT_TRUE(state.MinorChords[note].empty());
        EXPECT_TRUE(state.ResultRows[note].empty());
    }
}

TEST(ChordTables, HoldTheTwentyFourNamesInNoteOrder) {
    ChordState state;
    FillChordTables(state);
    const char* majors[] = {"A", "B", "H", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#"};
    const char* minors[] = {"Am", "Bm", "Hm", "Cm", "Cm#", "Dm", "Dm#", "Em", "Fm", "Fm#", "Gm", "Gm#"};
    for (int note = 1; note <= NoteCount; ++note) {
        EXPECT_EQ(state.MajorChords[note], majors[note - 1]) << note;
        EXPECT_EQ(state.MinorChords[note], minors[note - 1]) << note;
    }
    EXPECT_TRUE(ChordTablesFilled(state));

    const ChordState once = state;
    FillChordTables(state);
    EXPECT_EQ(state.MajorChords, once.MajorChords);
    EXPECT_EQ(state.MinorChords, once.MinorChords);
}

TEST(ChordTables, NameThatIsNoChordNameMakesThemUnfit) {
    ChordState state;
    FillChordTables(state);
    state.MinorChords[5] = "Cm#7";
    EXPECT_FALSE(ChordTablesFilled(state));
    state.MinorChords[5] = "";
    EXPECT_FALSE(ChordTablesFilled(state));
}

TEST(FindChord, EveryNameIsFoundWhereItStands) {
    ChordState state;
    FillChordTables(state);
    for (int note = 1; note <= NoteCount; ++note) {
        EXPECT_EQ(FindChord(state, state.MajorChords[note]), (ChordMatch{note, false}));
        EXPECT_EQ(FindChord(state, state.MinorChords[note]), (ChordMatch{note, true}));
    }
}

TEST(FindChord, MatchesWholeNamesOnlyAndCaseSensitively) {
    ChordState state;
    FillChordTables(state);
    for (const char* entry : {"", "a", "am", "C#m", "Bb", "A7", "Am ", " Am", "Amm", "A##", "Hm#", "E#",
                              "Cm#x", "#", "m", "AM", "\xC0"}) {
        EXPECT_FALSE(FindChord(state, entry).has_value()) << '"' << entry << '"';
    }
    EXPECT_FALSE(FindChord(state, std::string_view("Am\0", 3)).has_value());
}

} // namespace
} // namespace ladovik
