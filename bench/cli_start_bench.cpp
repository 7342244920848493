// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2027 Команда «Ладовик»
// ladovik-cli's start as a user meets it on one short command: wall clock
// from spawn to exit of a fresh process, its output read from a pipe, for
// the twelve rows, --capo and --fix, against a C++ hello that takes the
// locale and prints through iostream (locale_hello.cpp), run under the same
// case names so that each ratio pairs with it. After timing, each checks the
// output it read last.

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program to its end and returns the wall clock it took; `output` gets what it printed.
std::optional<double> RunOnce(const std::vector<const char*>& args, std::string& output, std::string& error) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const char* arg : args) {
        argv.push_back(const_cast<char*>(arg));
    }
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (spawned != 0) {
        close(ends[0]);
        error = std::string(argv[0]) + ": " + std::strerror(spawned);
        return std::nullopt;
    }
    output.clear();
    char buffer[4096];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0) {
            output.append(buffer, static_cast<std::size_t>(got));
        } else if (errno != EINTR) {
            break;
        }
    }
    close(ends[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const auto ended = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = std::string(argv[0]) + " did not end with status 0";
        return std::nullopt;
    }
    return std::chrono::duration<double>(ended - start).count();
}

void Start(benchmark::State& bench, std::vector<const char*> args, const char* expectedStart) {
    std::string output;
    for (auto _ : bench) {
        std::string error;
        const auto seconds = RunOnce(args, output, error);
        if (!seconds) {
            bench.SkipWithError(error.c_str());
            return;
        }
        bench.SetIterationTime(*seconds);
    }
    if (output.rfind(expectedStart, 0) != 0) {
        bench.SkipWithError(("unexpected output: " + output.substr(0, 80)).c_str());
    }
}

constexpr const char* HelloOutput = "A: Am/Dm/E\n";

void Rows(benchmark::State& bench) {
    Start(bench, {LADOVIK_CLI, "Am/Dm/E"}, "A: Am/Dm/E\nB: Bm/Dm#/F\n");
}
void Capo(benchmark::State& bench) {
    Start(bench, {LADOVIK_CLI, "--capo", "Am/Dm/E"}, "лад 0: Am/Dm/E");
}
void Fix(benchmark::State& bench) {
    Start(bench, {LADOVIK_CLI, "--fix", "am dm e"}, "A: Am/Dm/E\n");
}
void Hello(benchmark::State& bench) {
    Start(bench, {LOCALE_HELLO}, HelloOutput);
}

BENCHMARK(Hello)->Name("Hello/rows")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Rows)->Name("Cli/rows")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Hello)->Name("Hello/capo")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Capo)->Name("Cli/capo")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Hello)->Name("Hello/fix")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Fix)->Name("Cli/fix")->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return ladovik::bench::RunWithRatios(argc, argv, {{"Cli", "Hello"}});
}
