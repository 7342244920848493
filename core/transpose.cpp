// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#include "transpose.h"

#include "find_chord.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>

namespace ladovik {

namespace {

// Until FillChordTables has run every name is empty, and an empty entry would match.
bool TablesFilled(const ChordState& state) {
    auto named = [](const std::string& name) { return !name.empty(); };
    return std::all_of(state.MajorChords.begin(), state.MajorChords.end(), named) &&
           std::all_of(state.MinorChords.begin(), state.MinorChords.end(), named);
}

} // namespace

int ReadChordList(const ChordState& state, ChordMatches& chords) {
    if (state.ChordCount < 1 || !TablesFilled(state)) {
        return 0;
    }
    for (int k = 1; k <= state.ChordCount; ++k) {
        const auto match = FindChord(state, state.ChordList[k]);
        if (!match) {
            return 0;
        }
        chords[static_cast<std::size_t>(k - 1)] = *match;
    }
    return state.ChordCount;
}

void AppendRow(std::string& out, const ChordState& state, std::span<const ChordMatch> chords, int note) {
    const int shift = note - chords.front().noteIndex + NoteCount;
    const NoteTable* const tables[2] = {&state.MajorChords, &state.MinorChords};
    // Gathered on the stack and appended once: a string grows by checks on every append.
    std::array<char, 256> row;
    std::size_t length = 0;
    for (const ChordMatch& chord : chords) {
        // Without branches: the chords of a line come in any order.
        const int moved = (chord.noteIndex + shift - 1) % NoteCount + 1;
        const std::string& name = (*tables[chord.minor ? 1 : 0])[moved];
        if (length + name.size() + 1 > row.size()) {
            out.append(row.data(), length);
            length = 0;
        }
        if (&chord != chords.data()) {
            row[length++] = '/';
        }
        if (name.size() > row.size() - 1) {
            out.append(row.data(), length);
            out += name;
            length = 0;
            continue;
        }
        std::memcpy(row.data() + length, name.data(), name.size());
        length += name.size();
    }
    out.append(row.data(), length);
}

TransposeResult TransposeAll(ChordState& state) {
    // Each entry is looked up once, before any row is touched, so a refusal changes nothing.
    ChordMatches chords;
    const int count = ReadChordList(state, chords);
    if (count == 0) {
        return TransposeResult::ChordError;
    }
    // Each row is written in place, keeping the room it had.
    const std::span<const ChordMatch> read(chords.data(), static_cast<std::size_t>(count));
    for (int note = 1; note <= NoteCount; ++note) {
        std::string& row = state.ResultRows[note];
        row.clear();
        AppendRow(row, state, read, note);
    }
    state.Chords.assign(chords.begin(), chords.begin() + state.ChordCount);
    return TransposeResult::Success;
}

std::string LabelledRows(const ChordState& state) {
    std::string text;
    for (int note = 1; note <= NoteCount; ++note) {
        text += NoteName(note);
        text += ": ";
        text += state.ResultRows[note];
        text += '\n';
    }
    return text;
}

} // namespace ladovik
