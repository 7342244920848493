// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Команда «Ладовик»

#pragma once

// A console reporter that also prints, for each benchmark, how many times
// its wall-clock time (and each counter both have) is that of the floor it
// names: a run called "Work/case" is set against "Floor/case" when the
// caller pairs "Work" with "Floor". With repetitions the medians are compared.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ladovik::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular), pairs_(std::move(pairs)) {}

    bool Failed() const { return failed_; }

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            failed_ = failed_ || run.error_occurred;
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((single || median) && !run.error_occurred) {
                Figures& figures = figures_[run.run_name.str()];
                figures["wall clock"] = run.GetAdjustedRealTime();
                for (const auto& [name, counter] : run.counters) {
                    figures[name] = counter.value;
                }
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [work, floor] : pairs_) {
            for (const auto& [name, figures] : figures_) {
                if (name.rfind(work + "/", 0) != 0) {
                    continue;
                }
                const std::string floorName = floor + name.substr(work.size());
                const auto found = figures_.find(floorName);
                if (found == figures_.end()) {
                    std::printf("ratio %-40s missing: %s did not run\n", name.c_str(), floorName.c_str());
                    failed_ = true;
                    continue;
                }
                for (const auto& [figure, value] : figures) {
                    const auto floorValue = found->second.find(figure);
                    if (floorValue != found->second.end() && floorValue->second > 0) {
                        std::printf("ratio %-40s %-10s %6.2fx  (%s)\n", name.c_str(), figure.c_str(),
                                    value / floorValue->second, floorName.c_str());
                    }
                }
            }
        }
    }

private:
    using Figures = std::map<std::string, double>;
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::map<std::string, Figures> figures_;
    bool failed_ = false;
};

// The body of main() for a benchmark binary that prints ratios; fails if any
// benchmark reported an error.
inline int RunWithRatios(int argc, char** argv, std::vector<std::pair<std::string, std::string>> pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Failed() ? 1 : 0;
}

} // namespace ladovik::bench
