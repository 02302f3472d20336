#pragma once

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

// What wait4 says of one whole run of a program started through measured_run.
struct ProcessFigures {
    double processorMs;   // user and system
    double peakMiB;       // peak resident memory
};

// Runs argv (argv[0] the program) through measured_run, its standard output discarded;
// nothing when it could not be started, timed out or did not end with status 0.
std::optional<ProcessFigures> RunMeasured(const std::vector<std::string>& argv, const std::vector<std::string>& environment);

// The benchmark's own environment, with the given variables set beside it.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& variables);

// Ours and the reference, each a command (argv), run in turn once per iteration, the first of
// each pair alternating; sets the counters ours_cpu_ms, reference_cpu_ms, ours_MiB and
// reference_MiB to the medians. A run that fails ends the benchmark with an error.
void MeasurePair(benchmark::State& state, const std::vector<std::string> (&commands)[2],
                 const std::vector<std::string>& environment);
