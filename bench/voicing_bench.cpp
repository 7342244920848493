// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// The shapes of a chord no table has, searched on the whole fretboard, against
// a chord the instrument's table answers at once: C13 on the seven-string
// guitar (seven strings, five notes to place) and C7alt on the guitar. Each
// checks the shape it found first.

#include "voicing.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace ladovik::music;

struct Case {
    InstrumentKind instrument;
    const char* chord;
    const char* best; // the first shape, in tab form
};

void Rank(benchmark::State& bench, Case hard) {
    const auto chord = ReadChord(hard.chord);
    const Instrument& instrument = InstrumentOf(hard.instrument);
    std::vector<Voicing> shapes;
    for (auto _ : bench) {
        shapes = RankedVoicings(*chord, instrument);
        benchmark::DoNotOptimize(shapes.data());
        benchmark::ClobberMemory();
    }
    if (shapes.empty() || VoicingTab(shapes.front()) != hard.best || shapes.front().known) {
        bench.SkipWithError("wrong shape");
    }
}

// The floor: the instrument's own table answers, the search never runs.
void Known(benchmark::State& bench, Case hard) {
    const Instrument& instrument = InstrumentOf(hard.instrument);
    const auto chord = ReadChord(instrument.kind == InstrumentKind::SevenString ? "G" : "Am");
    std::optional<Voicing> best;
    for (auto _ : bench) {
        best = BestVoicing(*chord, instrument);
        benchmark::DoNotOptimize(best);
        benchmark::ClobberMemory();
    }
    if (!best || !best->known) {
        bench.SkipWithError("no known shape");
    }
}

const Case SevenStringC13{InstrumentKind::SevenString, "C13", "0212310"};
const Case GuitarC7alt{InstrumentKind::Guitar, "C7alt", "011110"};

BENCHMARK_CAPTURE(Known, seven_string_c13, SevenStringC13);
BENCHMARK_CAPTURE(Rank, seven_string_c13, SevenStringC13);
BENCHMARK_CAPTURE(Known, guitar_c7alt, GuitarC7alt);
BENCHMARK_CAPTURE(Rank, guitar_c7alt, GuitarC7alt);

} // namespace

int main(int argc, char** argv) {
    return ladovik::bench::RunWithRatios(argc, argv, {{"Rank", "Known"}});
}
