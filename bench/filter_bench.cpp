// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// Whole processes as filters over the same input, 300 000 generated lines of
// one to eight chords, their output going to a file: ladovik-cli --each-line
// with and without --key G, the plain filter anyone would write
// (plain_filter.cpp), and cat. The time is the wall clock from spawn to exit;
// maxrss_KiB the child's peak memory. After timing, each checks the output it
// made last against rows the core computes here. Run it with nothing else
// busy beside it: the figures are whole processes' wall clock.

#include "chord_list.h"
#include "transpose.h"

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

constexpr int LineCount = 300000;
constexpr int KeyG = 11;

// The expected output is kept as a hash, so that this driver stays small: a
// child's peak memory (from wait4) starts at that of the process it was
// spawned from.
class Hash {
public:
    void Add(std::string_view bytes) {
        for (const char c : bytes) {
            value_ = (value_ ^ static_cast<unsigned char>(c)) * 0x100000001b3u; // FNV-1a
        }
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325u;
};

struct Input {
    std::string folder;
    std::string path;
    std::size_t bytes = 0;
    std::uint64_t text = 0;
    std::uint64_t rows = 0;  // --each-line's output
    std::uint64_t rowsG = 0; // with --key G
};

// Random lines from a fixed seed, so every run times the same bytes: written
// to the input file line by line, with the hashes of what should come out.
const Input& TheInput() {
    static const Input input = [] {
        Input made;
        const char* tmp = std::getenv("TMPDIR");
        std::string folder = std::string(tmp != nullptr ? tmp : "/tmp") + "/filter_bench.XXXXXX";
        if (mkdtemp(folder.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        made.folder = folder;
        made.path = folder + "/input.txt";
        std::ofstream file(made.path, std::ios::binary);
        std::uint64_t seed = 0x1adfe1c;
        auto next = [&seed](unsigned range) {
            seed = seed * 6364136223846793005u + 1442695040888963407u;
            return static_cast<unsigned>(seed >> 33) % range;
        };
        Hash text;
        Hash rows;
        Hash rowsG;
        ladovik::ChordState state;
        ladovik::FillChordTables(state);
        std::string line;
        for (int number = 0; number < LineCount; ++number) {
            line.clear();
            for (unsigned k = 0, chords = 1 + next(8); k < chords; ++k) {
                const unsigned chord = next(24);
                line += k > 0 ? "/" : "";
                line += chord < 12 ? ladovik::MajorChordNames[chord] : ladovik::MinorChordNames[chord - 12];
            }
            ladovik::SplitChordList(state, line);
            ladovik::TransposeAll(state);
            line += '\n';
            file << line;
            text.Add(line);
            const std::string_view gap = number == 0 ? "" : "\n";
            rows.Add(gap);
            rows.Add(ladovik::LabelledRows(state));
            rowsG.Add(gap);
            rowsG.Add(state.ResultRows[KeyG] + "\n");
            made.bytes += line.size();
        }
        if (!file.flush()) {
            std::perror(made.path.c_str());
            std::exit(1);
        }
        made.text = text.Value();
        made.rows = rows.Value();
        made.rowsG = rowsG.Value();
        return made;
    }();
    return input;
}

struct Finished {
    double seconds = 0;
    long maxrssKib = 0;
    int status = -1;
};

// Runs argv with the input on standard input and `output` as standard output.
Finished Run(const std::vector<const char*>& argv, const std::string& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, TheInput().path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<char*> args;
    for (const char* arg : argv) {
        args.push_back(const_cast<char*>(arg));
    }
    args.push_back(nullptr);
    Finished finished;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
        rusage usage{};
        if (wait4(pid, &finished.status, 0, &usage) == pid) {
            finished.maxrssKib = usage.ru_maxrss;
        }
    }
    finished.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return finished;
}

std::uint64_t HashOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    Hash hash;
    std::array<char, 1 << 16> block;
    while (file.read(block.data(), block.size()) || file.gcount() > 0) {
        hash.Add(std::string_view(block.data(), static_cast<std::size_t>(file.gcount())));
    }
    return hash.Value();
}

void Filter(benchmark::State& bench, std::vector<const char*> argv, std::uint64_t Input::*expected) {
    const Input& input = TheInput();
    const std::string output = input.folder + "/output.txt";
    long maxrss = 0;
    for (auto _ : bench) {
        const Finished finished = Run(argv, output);
        if (!WIFEXITED(finished.status) || WEXITSTATUS(finished.status) != 0) {
            bench.SkipWithError((std::string(argv[0]) + " did not end with status 0").c_str());
            return;
        }
        bench.SetIterationTime(finished.seconds);
        maxrss = std::max(maxrss, finished.maxrssKib);
    }
    if (HashOf(output) != input.*expected) {
        bench.SkipWithError("wrong output");
    }
    bench.SetBytesProcessed(bench.iterations() * static_cast<std::int64_t>(input.bytes));
    bench.counters["lines"] = benchmark::Counter(LineCount, benchmark::Counter::kIsIterationInvariantRate);
    bench.counters["maxrss_KiB"] = static_cast<double>(maxrss);
}

void PlainFilter(benchmark::State& bench) {
    Filter(bench, {PLAIN_FILTER}, &Input::rows);
}
void PlainFilterKeyG(benchmark::State& bench) {
    Filter(bench, {PLAIN_FILTER, "G"}, &Input::rowsG);
}
void LadovikCli(benchmark::State& bench) {
    Filter(bench, {LADOVIK_CLI, "--each-line"}, &Input::rows);
}
void LadovikCliKeyG(benchmark::State& bench) {
    Filter(bench, {LADOVIK_CLI, "--each-line", "--key", "G"}, &Input::rowsG);
}
void Cat(benchmark::State& bench) {
    Filter(bench, {"cat"}, &Input::text);
}

void Timed(benchmark::internal::Benchmark* bench) {
    bench->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(Cat)->Name("Cat/input")->Apply(Timed);
BENCHMARK(PlainFilter)->Name("PlainFilter/rows")->Apply(Timed);
BENCHMARK(LadovikCli)->Name("LadovikCli/rows")->Apply(Timed);
BENCHMARK(PlainFilterKeyG)->Name("PlainFilter/key_g")->Apply(Timed);
BENCHMARK(LadovikCliKeyG)->Name("LadovikCli/key_g")->Apply(Timed);

} // namespace

int main(int argc, char** argv) {
    // The locale the filter is timed in: UTF-8, as most users have it.
    setenv("LC_ALL", "C.UTF-8", 1);
    const int status = ladovik::bench::RunWithRatios(argc, argv, {{"LadovikCli", "PlainFilter"}});
    const Input& input = TheInput();
    std::remove(input.path.c_str());
    std::remove((input.folder + "/output.txt").c_str());
    rmdir(input.folder.c_str());
    return status;
}
