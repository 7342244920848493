#pragma once

// How a line becomes rows:
//   the window (or ladovik-cli) converts the typed text to Windows-1251 bytes (windows1251.h),
//   SplitChordList cuts it at "/" up to the first "." into ChordList,
//   TransposeAll looks every entry up in the two tables and writes twelve ResultRows,
//   SaveResults writes the rows to "Resul.txt".
// Every string here is Windows-1251 bytes, compared exactly.

#include "one_based_array.h"

#include <cstddef>
#include <string>

namespace ladovik {

inline constexpr int NoteCount = 12;                 // note indexes 1 A ... 12 G#
inline constexpr int ChordListCapacity = 30;         // entries kept from one line
inline constexpr int MaxLineLength = 48;             // characters the input line takes
inline constexpr std::size_t MaxChordNameLength = 3; // "Cm#"

using NoteTable = OneBasedArray<std::string, NoteCount>;

struct ChordState {
    NoteTable MajorChords;
    NoteTable MinorChords;
    NoteTable ResultRows;
    OneBasedArray<std::string, ChordListCapacity> ChordList;
    int ChordCount = 0;
    bool Started = false;
};

// Names the 24 known chords; calling it again changes nothing.
void FillChordTables(ChordState& state);

// False until FillChordTables has run (empty names must never match), or if
// a table holds a name that is no chord name (more than three bytes).
bool ChordTablesFilled(const ChordState& state);

} // namespace ladovik
