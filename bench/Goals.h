#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What one benchmark measured: its time per iteration and its counters. With repetitions,
// the median of them.
struct BenchmarkResult {
    double realTimeNs = 0;
    std::map<std::string, double> counters;
};
using BenchmarkResults = std::map<std::string, BenchmarkResult>;

// A speed goal: our figure against a reference's, whose ratio must stay within a limit.
struct Goal {
    std::string what;
    std::string unit;
    double limit;
    // Our figure and the reference's, or nothing when the benchmarks it needs did not run.
    std::function<std::optional<std::pair<double, double>>(const BenchmarkResults&)> measure;
};

// Goals register themselves beside their benchmarks, as the benchmarks do.
bool RegisterGoal(Goal goal);

// A goal whose two figures are counters of one benchmark.
bool RegisterCounterGoal(std::string what, std::string benchmark, std::string unit, double limit,
                         std::string ours = "ours", std::string reference = "reference");

// Prints the results as the console does, and after them each goal with its verdict.
class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    BenchmarkResults results_;
};
