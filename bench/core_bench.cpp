// Split and transpose against the floor: copying twelve finished rows.
#include "core/chord_list.h"
#include "core/transpose.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string Progression = "Am/Dm/C/Gm#/D#";
const std::string TwentyFour = "A/B/H/C/D/E/F/G/A/B/H/C/D/E/F/G/A/B/H/C/D/E/F/G";

void SplitAndTranspose(benchmark::State& bench, const std::string& line) {
    ladovik::ChordState state;
    ladovik::FillChordTables(state);
    for (auto _ : bench) {
        ladovik::SplitChordList(state, line);
        benchmark::DoNotOptimize(ladovik::TransposeAll(state));
        benchmark::ClobberMemory();
    }
}

// The floor: what it costs just to hand over twelve rows that already exist.
void CopyFinishedRows(benchmark::State& bench, const std::string& line) {
    ladovik::ChordState state;
    ladovik::FillChordTables(state);
    ladovik::SplitChordList(state, line);
    ladovik::TransposeAll(state);
    const ladovik::NoteTable finished = state.ResultRows;
    for (auto _ : bench) {
        state.ResultRows = finished;
        benchmark::DoNotOptimize(state.ResultRows);
        benchmark::ClobberMemory();
    }
}

BENCHMARK_CAPTURE(CopyFinishedRows, progression, Progression);
BENCHMARK_CAPTURE(SplitAndTranspose, progression, Progression);
BENCHMARK_CAPTURE(CopyFinishedRows, twenty_four, TwentyFour);
BENCHMARK_CAPTURE(SplitAndTranspose, twenty_four, TwentyFour);

} // namespace

int main(int argc, char** argv) {
    return ladovik::bench::RunWithRatios(argc, argv, {{"SplitAndTranspose", "CopyFinishedRows"}});
}
