// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// Any bytes as the input line, checked against a second reading of the rules
// written here from scratch: the same entries, the same refusals, and rows that
// are exactly the progression moved into every key with each quality kept.
#include "chord_list.h"
#include "transpose.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "wrong result: %s\n", what);
        std::abort();
    }
}

// The chords spelt out by hand: the root, then "m" for a minor, then the "#".
struct Chord {
    int note; // 0..11 from A
    bool minor;
};

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        const char* roots = "ABHCCDDEFFGG";
        const char* sharps = "    # #  # #";
        std::vector<std::string> all;
        for (const bool minor : {false, true}) {
            for (int note = 0; note < 12; ++note) {
                std::string name(1, roots[note]);
                name += minor ? "m" : "";
                name += sharps[note] == '#' ? "#" : "";
                all.push_back(name);
            }
        }
        return all;
    }();
    return names;
}

std::optional<Chord> Read(const std::string& entry) {
    for (std::size_t i = 0; i < Names().size(); ++i) {
        if (Names()[i] == entry) {
            return Chord{static_cast<int>(i % 12), i >= 12};
        }
    }
    return std::nullopt;
}

std::string Name(Chord chord) {
    return Names()[static_cast<std::size_t>(chord.note + (chord.minor ? 12 : 0))];
}

// Everything before the first ".", cut at every "/".
std::vector<std::string> Entries(std::string_view line) {
    line = line.substr(0, line.find('.'));
    std::vector<std::string> entries(1);
    for (const char c : line) {
        if (c == '/') {
            entries.emplace_back();
        } else {
            entries.back() += c;
        }
    }
    return entries;
}

std::string Join(const std::vector<Chord>& chords, int shift) {
    std::string row;
    for (const Chord chord : chords) {
        row += (row.empty() ? "" : "/") + Name({(chord.note + shift) % 12, chord.minor});
    }
    return row;
}

bool SameState(const ladovik::ChordState& a, const ladovik::ChordState& b) {
    return a.MajorChords == b.MajorChords && a.MinorChords == b.MinorChords && a.ResultRows == b.ResultRows &&
           a.ChordList == b.ChordList && a.ChordCount == b.ChordCount && a.Chords == b.Chords &&
           a.Started == b.Started;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ladovik::ChordState state = [] {
        ladovik::ChordState filled;
        ladovik::FillChordTables(filled);
        return filled;
    }();
    static ladovik::ChordState empty;
    const std::string_view line(reinterpret_cast<const char*>(data), size);

    for (int note = 1; note <= 12; ++note) {
        Check(state.MajorChords[note] == Names()[static_cast<std::size_t>(note - 1)], "major table");
        Check(state.MinorChords[note] == Names()[static_cast<std::size_t>(note + 11)], "minor table");
    }

    // Before the tables are filled nothing is a chord, not even an empty entry.
    ladovik::SplitChordList(empty, line);
    const ladovik::ChordState emptyBefore = empty;
    Check(ladovik::TransposeAll(empty) == ladovik::TransposeResult::ChordError, "empty tables refuse");
    Check(SameState(empty, emptyBefore), "refusal with empty tables changes nothing");

    ladovik::SplitChordList(state, line);
    const ladovik::ChordState before = state;
    const ladovik::TransposeResult result = ladovik::TransposeAll(state);

    const std::vector<std::string> entries = Entries(line);
    std::vector<Chord> chords;
    bool known = size <= static_cast<std::size_t>(ladovik::MaxLineLength);
    for (const std::string& entry : entries) {
        const auto chord = Read(entry);
        known = known && chord.has_value();
        if (chord) {
            chords.push_back(*chord);
        }
    }
    if (size <= static_cast<std::size_t>(ladovik::MaxLineLength)) {
        const auto kept = std::min<std::size_t>(entries.size(), ladovik::ChordListCapacity);
        Check(before.ChordCount == static_cast<int>(kept), "entry count");
        for (std::size_t k = 0; k < kept; ++k) {
            Check(before.ChordList[static_cast<int>(k) + 1] == entries[k], "entries as typed");
        }
    }

    if (!known) {
        Check(result == ladovik::TransposeResult::ChordError, "unknown entry refused");
        Check(SameState(state, before), "refusal changes nothing");
        return 0;
    }
    Check(result == ladovik::TransposeResult::Success, "known chords accepted");
    Check(state.MajorChords == before.MajorChords && state.MinorChords == before.MinorChords, "tables kept");

    // The row on the first chord's own note is the line as typed up to the full stop.
    const int first = chords.front().note;
    std::string typed(line.substr(0, line.find('.')));
    Check(state.ResultRows[first + 1] == typed, "own key keeps the line");
    for (int row = 1; row <= 12; ++row) {
        // Row r starts on note r: every chord moves as far as the first one, keeping its quality.
        const int shift = (row - 1 - first + 12) % 12;
        Check(state.ResultRows[row] == Join(chords, shift), "row is the progression moved");
    }
    Check(state.Chords.size() == chords.size(), "chords handed out");
    for (std::size_t k = 0; k < chords.size(); ++k) {
        Check(state.Chords[k].noteIndex == chords[k].note + 1 && state.Chords[k].minor == chords[k].minor,
              "chords as read");
    }
    return 0;
}
