#include "bench/Goals.h"

#include <cstdio>

namespace {

std::vector<Goal>& Goals()
{
    static std::vector<Goal> goals;
    return goals;
}

} // namespace

bool RegisterGoal(Goal goal)
{
    Goals().push_back(std::move(goal));
    return true;
}

bool RegisterCounterGoal(std::string what, std::string benchmark, std::string unit, double limit, std::string ours,
                         std::string reference)
{
    return RegisterGoal({std::move(what), std::move(unit), limit,
                         [=](const BenchmarkResults& results) -> std::optional<std::pair<double, double>> {
                             const auto found = results.find(benchmark);
                             if (found == results.end())
                                 return std::nullopt;
                             const auto& counters = found->second.counters;
                             // A counter that needs a tool the machine lacks (valgrind, gdb) is missing.
                             if (!counters.contains(ours) || !counters.contains(reference))
                                 return std::nullopt;
                             return std::pair{counters.at(ours), counters.at(reference)};
                         }});
}

// A run of a benchmark with repetitions counts through its median; one without, as it is.
void GoalReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred || (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median"))
            continue;
        BenchmarkResult& result = results_[run.run_name.function_name];
        result.realTimeNs = run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond)
                            / benchmark::GetTimeUnitMultiplier(run.time_unit);
        for (const auto& [name, counter] : run.counters)
            result.counters[name] = counter.value;
    }
}

void GoalReporter::Finalize()
{
    ConsoleReporter::Finalize();
    std::printf("\nGoals (ours against the reference, at most the given ratio):\n");
    for (const Goal& goal : Goals()) {
        const auto figures = goal.measure(results_);
        if (!figures) {
            std::printf("  %s: not run\n", goal.what.c_str());
            continue;
        }
        const auto [ours, reference] = *figures;
        const double ratio = ours / reference;
        std::printf("  %s: %.3g %s against %.3g %s, %.2f times (goal %.2f): %s\n", goal.what.c_str(), ours,
                    goal.unit.c_str(), reference, goal.unit.c_str(), ratio, goal.limit,
                    ratio <= goal.limit ? "met" : "MISSED");
    }
}
