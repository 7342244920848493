// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// A song of 200 lines (the Russian test sheet ten times over: chord lines,
// lyrics, sections, labels) transposed up two semitones as the song window and
// ladovik-cli --song do it, with sharps and with the key-driven spelling that
// reads the sheet twice, against copying the same 200 lines. Each checks the
// sheet it made against the transposed test sheet, ten times over.

#include "sheet.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int Repeats = 10;

std::string ReadSheet(const char* name) {
    std::ifstream file(std::string(LADOVIK_SHEETS_DIR "/") + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Times(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

struct Song {
    std::string sheet = Times(ReadSheet("russian.txt"), Repeats);
    std::string upTwo = Times(ReadSheet("russian.up2.txt"), Repeats);
    long lines = static_cast<long>(std::count(sheet.begin(), sheet.end(), '\n'));
};

const Song& TheSong() {
    static const Song song;
    return song;
}

void TransposeSheet(benchmark::State& bench, ladovik::music::Accidentals accidentals) {
    const Song& song = TheSong();
    ladovik::music::SheetOptions options;
    options.semitones = 2;
    options.spelling.accidentals = accidentals;
    ladovik::music::Sheet sheet;
    for (auto _ : bench) {
        sheet = ladovik::music::TransposeSheet(song.sheet, options);
        benchmark::DoNotOptimize(sheet.text.data());
        benchmark::ClobberMemory();
    }
    // In H minor the key's own spelling has sharps: the same sheet either way.
    if (song.lines != 200 || sheet.text != song.upTwo) {
        bench.SkipWithError("wrong sheet");
    }
    bench.counters["lines"] = static_cast<double>(song.lines);
}

// The floor: the 200 lines copied into a string of their own.
void CopySheet(benchmark::State& bench, ladovik::music::Accidentals) {
    const Song& song = TheSong();
    std::string copy;
    for (auto _ : bench) {
        copy = song.sheet;
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    if (copy != song.sheet) {
        bench.SkipWithError("wrong copy");
    }
}

BENCHMARK_CAPTURE(CopySheet, sharps, ladovik::music::Accidentals::Sharp);
BENCHMARK_CAPTURE(TransposeSheet, sharps, ladovik::music::Accidentals::Sharp);
BENCHMARK_CAPTURE(CopySheet, by_key, ladovik::music::Accidentals::Auto);
BENCHMARK_CAPTURE(TransposeSheet, by_key, ladovik::music::Accidentals::Auto);

} // namespace

int main(int argc, char** argv) {
    return ladovik::bench::RunWithRatios(argc, argv, {{"TransposeSheet", "CopySheet"}});
}
