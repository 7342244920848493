// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// How a line becomes rows:
//   the window (or ladovik-cli) converts the typed text to Windows-1251 bytes (windows1251.h),
//   SplitChordList cuts it at "/" up to the first "." into ChordList,
//   TransposeAll looks every entry up in the two tables and writes twelve ResultRows,
//   SaveResults writes the rows to "Resul.txt".
// Every string here is Windows-1251 bytes, compared exactly.

#include "one_based_array.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ladovik {

inline constexpr int NoteCount = 12;         // note indexes 1 A ... 12 G#
inline constexpr int ChordListCapacity = 30; // entries kept from one line
inline constexpr int MaxLineLength = 48;     // characters the input line takes

// The names FillChordTables gives, by note index - 1; a major name is also its note's name.
inline constexpr std::array<std::string_view, NoteCount> MajorChordNames{"A",  "B", "H", "C",  "C#", "D",
                                                                         "D#", "E", "F", "F#", "G",  "G#"};
inline constexpr std::array<std::string_view, NoteCount> MinorChordNames{
    "Am", "Bm", "Hm", "Cm", "Cm#", "Dm", "Dm#", "Em", "Fm", "Fm#", "Gm", "Gm#"};

// The note on a note index 1..12: "A" ... "G#".
constexpr std::string_view NoteName(int noteIndex) {
    return MajorChordNames[static_cast<std::size_t>(noteIndex - 1)];
}

using NoteTable = OneBasedArray<std::string, NoteCount>;

// One of the 24 chords: its note index and whether it is minor.
struct ChordMatch {
    int noteIndex = 0; // 1..12
    bool minor = false;
    friend bool operator==(const ChordMatch&, const ChordMatch&) = default;
};

struct ChordState {
    NoteTable MajorChords;
    NoteTable MinorChords;
    NoteTable ResultRows;
    OneBasedArray<std::string, ChordListCapacity> ChordList;
    int ChordCount = 0;
    // The entries of the last successful TransposeAll, as it read them, so
    // that the tools over the rows need not read them back out of the text.
    std::vector<ChordMatch> Chords;
    bool Started = false;
};

// Names the 24 known chords; calling it again changes nothing.
void FillChordTables(ChordState& state);

} // namespace ladovik
