#include "Alternating.h"

#include <algorithm>
#include <chrono>

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

std::vector<double> AlternatingMedians(benchmark::State& state, const std::vector<std::function<void()>>& tasks)
{
    std::vector<std::vector<double>> times(tasks.size());
    std::size_t first = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < tasks.size(); ++k) {
            const std::size_t task = (first + k) % tasks.size();
            const auto start = std::chrono::steady_clock::now();
            tasks[task]();
            times[task].push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        first = (first + 1) % tasks.size();
    }
    std::vector<double> medians;
    for (const auto& taskTimes : times)
        medians.push_back(Median(taskTimes));
    return medians;
}
