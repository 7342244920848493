// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»
// Start-up as a user meets it: wall clock from exec of a fresh process to its
// main window's first paint, for ladovik (ladovik_first_paint runs the same
// start-up code) and for a bare window of the same size, and the peak memory
// (VmHWM) each has reached by then. Run it on a display, e.g. under xvfb-run.
// The CPU column is this driver's own, mostly waiting; the children's is not in it.

#include "ratio_reporter.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>

extern char** environ;

namespace {

struct FirstPaint {
    double seconds = 0;
    double peakKib = 0;
};

struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) {
            close(fd);
        }
    }
};

// Starts the program with a pipe on descriptor 3 and waits for its report.
std::optional<FirstPaint> StartUntilFirstPaint(const char* path, std::string& error) {
    int ends[2];
    if (pipe(ends) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return std::nullopt;
    }
    // Above 3, so that moving the write end onto 3 clears its close-on-exec flag.
    Descriptor readEnd{fcntl(ends[0], F_DUPFD_CLOEXEC, 10)};
    Descriptor writeEnd{fcntl(ends[1], F_DUPFD_CLOEXEC, 10)};
    close(ends[0]);
    close(ends[1]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd.fd, 3);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char* const argv[] = {const_cast<char*>(path), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        error = std::string(path) + ": " + std::strerror(spawned);
        return std::nullopt;
    }
    close(writeEnd.fd);
    writeEnd.fd = -1;

    std::string report;
    char buffer[64];
    for (ssize_t got; report.find('\n') == std::string::npos &&
                      (got = read(readEnd.fd, buffer, sizeof buffer)) != 0 && report.size() < 256;) {
        if (got > 0) {
            report.append(buffer, static_cast<std::size_t>(got));
        } else if (errno != EINTR) {
            break;
        }
    }
    const auto painted = std::chrono::steady_clock::now();

    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = std::string(path) + " did not end cleanly after its first paint";
        return std::nullopt;
    }
    if (report.rfind("VmHWM ", 0) != 0 || report.find_first_not_of("0123456789\n", 6) != std::string::npos) {
        error = std::string(path) + " sent no first-paint report: " + report;
        return std::nullopt;
    }
    return FirstPaint{std::chrono::duration<double>(painted - start).count(), std::stod(report.substr(6))};
}

void StartUp(benchmark::State& bench, const char* path) {
    double peakKib = 0;
    for (auto _ : bench) {
        std::string error;
        const auto firstPaint = StartUntilFirstPaint(path, error);
        if (!firstPaint) {
            bench.SkipWithError(error.c_str());
            break;
        }
        bench.SetIterationTime(firstPaint->seconds);
        peakKib = std::max(peakKib, firstPaint->peakKib);
    }
    bench.counters["VmHWM_KiB"] = peakKib;
}

void Ladovik(benchmark::State& bench) {
    StartUp(bench, LADOVIK_FIRST_PAINT);
}
void BareWindow(benchmark::State& bench) {
    StartUp(bench, BARE_WINDOW);
}

BENCHMARK(BareWindow)->Name("BareWindow/first_paint")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Ladovik)->Name("Ladovik/first_paint")->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return ladovik::bench::RunWithRatios(argc, argv, {{"Ladovik", "BareWindow"}});
}
