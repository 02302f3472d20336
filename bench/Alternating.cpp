#include "bench/Alternating.h"

#include <algorithm>
#include <time.h>

namespace {

double ThreadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

} // namespace

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double Fastest(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

std::vector<double> AlternatingFastest(benchmark::State& state, const std::vector<std::function<void()>>& tasks,
                                       const std::function<void()>& afterwards)
{
    std::vector<std::vector<double>> times(tasks.size());
    std::size_t first = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < tasks.size(); ++k) {
            const std::size_t task = (first + k) % tasks.size();
            const double start = ThreadMicroseconds();
            tasks[task]();
            times[task].push_back(ThreadMicroseconds() - start);
            afterwards();
        }
        first = (first + 1) % tasks.size();
    }
    std::vector<double> fastest;
    for (const auto& taskTimes : times)
        fastest.push_back(Fastest(taskTimes));
    return fastest;
}
