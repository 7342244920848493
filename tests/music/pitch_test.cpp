// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The bridge between the library's pitch classes and the core's note indexes.

#include "pitch.h"

#include "chord_symbol.h"

#include <gtest/gtest.h>

namespace {

using namespace ladovik;
using namespace ladovik::music;

// Takes each note index to its pitch class and back, and expects the same German name and the same
// minor triad name from both sides. Indexes start at 1 and pitch classes at 0, so the two must not
// be mixed.
TEST(PitchTest, NoteIndexesAndPitchClassesNameTheSameNotes) {
    const Spelling german{Notation::German, Accidentals::Sharp};
    for (int note = 1; note <= NoteCount; ++note) {
        const int pitch = PitchOfNote(note);
        EXPECT_EQ(NoteOfPitch(pitch), note);
        EXPECT_EQ(NoteName(pitch, german), NoteName(note)) << note;
        EXPECT_EQ(ProgramTriadName(pitch, true), ChordName({note, true})) << note;
    }
}

TEST(PitchTest, MoveNoteWrapsBothWays) {
    struct Case {
        int note, semitones, moved;
    };
    // Results stay within 1 to 12: 3 down 13 is -10, which wraps to 2.
    for (const Case& row :
         {Case{1, 0, 1}, Case{12, 1, 1}, Case{1, -1, 12}, Case{3, -13, 2}, Case{5, 24, 5}, Case{7, 11, 6}}) {
        EXPECT_EQ(MoveNote(row.note, row.semitones), row.moved) << row.note << " " << row.semitones;
    }
}

} // namespace
