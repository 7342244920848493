#pragma once

// A console reporter that also prints, for each benchmark, how many times
// slower it is than the floor it names: a run called "Work/case" is set
// against "Floor/case" when the caller pairs "Work" with "Floor".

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

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the benchmark; it comes after the single runs.
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((single || median) && !run.error_occurred) {
                times_[run.run_name.str()] = run.GetAdjustedCPUTime();
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [work, floor] : pairs_) {
            for (const auto& [name, time] : times_) {
                if (name.rfind(work + "/", 0) != 0) {
                    continue;
                }
                const std::string floorName = floor + name.substr(work.size());
                const auto found = times_.find(floorName);
                if (found != times_.end() && found->second > 0) {
                    std::printf("ratio %-40s %6.2fx  (%s)\n", name.c_str(), time / found->second,
                                floorName.c_str());
                }
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::map<std::string, double> times_;
};

// The body of main() for a benchmark binary that prints ratios.
inline int RunWithRatios(int argc, char** argv, std::vector<std::pair<std::string, std::string>> pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace ladovik::bench
