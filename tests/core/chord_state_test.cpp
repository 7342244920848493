// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "chord_state.h"

#include <gtest/gtest.h>

namespace ladovik {
namespace {

// Checks the note tables of a ChordState before and after FillChordTables. Their slots run from 1
// to NoteCount, so the expected names, held in arrays that start at 0, are read at note - 1.
TEST(ChordTables, EmptyUntilFilled) {
    ChordState state;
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
    // B stands between A and H: it is the note a semitone above A, and H the one below C.
    const char* majors[] = {"A", "B", "H", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#"};
    // The sharp follows the m: the minor chord on C# is "Cm#", not "C#m".
    const char* minors[] = {"Am", "Bm", "Hm", "Cm", "Cm#", "Dm", "Dm#", "Em", "Fm", "Fm#", "Gm", "Gm#"};
    for (int note = 1; note <= NoteCount; ++note) {
        EXPECT_EQ(state.MajorChords[note], majors[note - 1]) << note;
        EXPECT_EQ(state.MinorChords[note], minors[note - 1]) << note;
        EXPECT_EQ(NoteName(note), majors[note - 1]) << note;
    }

    // A second filling must set the names again, not append to them.
    const ChordState once = state;
    FillChordTables(state);
    EXPECT_EQ(state.MajorChords, once.MajorChords);
    EXPECT_EQ(state.MinorChords, once.MinorChords);
}

} // namespace
} // namespace ladovik
