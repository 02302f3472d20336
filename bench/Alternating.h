#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

// Runs each task once per iteration, in an order that rotates from one iteration to the
// next, so that all of them meet the same load of a shared machine; gives the median time
// of each task, in microseconds.
std::vector<double> AlternatingMedians(benchmark::State& state, const std::vector<std::function<void()>>& tasks);

double Median(std::vector<double> values);
