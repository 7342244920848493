// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// Split and transpose against two floors: assigning the twelve finished rows
// as strings (what a caller that keeps the rows pays at least), and one
// memcpy of the same bytes (the real floor). Each benchmark checks the rows
// it produced and fails if they are wrong.
#include "chord_list.h"
#include "transpose.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

struct Line {
    std::string text;
    std::string secondRow; // the line one semitone up
};

const Line Progression{"Am/Dm/C/Gm#/D#", "Bm/Dm#/C#/Am/E"};
const Line TwentyFour{"A/B/H/C/D/E/F/G/A/B/H/C/D/E/F/G/A/B/H/C/D/E/F/G",
                      "B/H/C/C#/D#/F/F#/G#/B/H/C/C#/D#/F/F#/G#/B/H/C/C#/D#/F/F#/G#"};

// Both lines start on A, so row 1 is the line itself.
void CheckRows(benchmark::State& bench, const ladovik::ChordState& state, const Line& line) {
    if (state.ResultRows[1] != line.text || state.ResultRows[2] != line.secondRow) {
        bench.SkipWithError("wrong rows");
    }
}

void SplitAndTranspose(benchmark::State& bench, const Line& line) {
    ladovik::ChordState state;
    ladovik::FillChordTables(state);
    auto result = ladovik::TransposeResult::ChordError;
    for (auto _ : bench) {
        ladovik::SplitChordList(state, line.text);
        result = ladovik::TransposeAll(state);
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
    if (result != ladovik::TransposeResult::Success) {
        bench.SkipWithError("refused");
    }
    CheckRows(bench, state, line);
}

// Assigning twelve rows that already exist, string by string.
void AssignTwelveRowStrings(benchmark::State& bench, const Line& line) {
    ladovik::ChordState state;
    ladovik::FillChordTables(state);
    ladovik::SplitChordList(state, line.text);
    ladovik::TransposeAll(state);
    const ladovik::NoteTable finished = state.ResultRows;
    for (auto _ : bench) {
        state.ResultRows = finished;
        benchmark::DoNotOptimize(state.ResultRows);
        benchmark::ClobberMemory();
    }
    CheckRows(bench, state, line);
}

// The same bytes as the twelve rows, copied by one memcpy.
void MemcpyRowBytes(benchmark::State& bench, const Line& line) {
    ladovik::ChordState state;
    ladovik::FillChordTables(state);
    ladovik::SplitChordList(state, line.text);
    ladovik::TransposeAll(state);
    std::string rows;
    for (const std::string& row : state.ResultRows) {
        rows += row;
    }
    std::string copy(rows.size(), '\0');
    for (auto _ : bench) {
        std::memcpy(copy.data(), rows.data(), rows.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    if (copy != rows || !rows.starts_with(line.text)) {
        bench.SkipWithError("wrong copy");
    }
}

BENCHMARK_CAPTURE(MemcpyRowBytes, progression, Progression);
BENCHMARK_CAPTURE(AssignTwelveRowStrings, progression, Progression);
BENCHMARK_CAPTURE(SplitAndTranspose, progression, Progression);
BENCHMARK_CAPTURE(MemcpyRowBytes, twenty_four, TwentyFour);
BENCHMARK_CAPTURE(AssignTwelveRowStrings, twenty_four, TwentyFour);
BENCHMARK_CAPTURE(SplitAndTranspose, twenty_four, TwentyFour);

} // namespace

int main(int argc, char** argv) {
    return ladovik::bench::RunWithRatios(
        argc, argv,
        {{"SplitAndTranspose", "AssignTwelveRowStrings"}, {"SplitAndTranspose", "MemcpyRowBytes"}});
}
