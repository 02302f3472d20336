#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

// Runs each task once per iteration, in an order that rotates from one iteration to the
// next, so that all of them meet the same conditions; gives the least time each task took,
// in microseconds of this thread's processor time. Other work on a shared machine only ever
// adds to a task's time, by taking the processor or sharing its core and caches, so the
// fastest run is the one nearest to the task's own cost. After each task, untimed, comes
// afterwards.
std::vector<double> AlternatingFastest(benchmark::State& state, const std::vector<std::function<void()>>& tasks,
                                       const std::function<void()>& afterwards = [] {});

double Median(std::vector<double> values);
double Fastest(const std::vector<double>& values);
