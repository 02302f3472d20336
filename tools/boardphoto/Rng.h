#pragma once

#include <cmath>
#include <cstdint>

// A small generator of our own (splitmix64) rather than <random>'s distributions, whose
// output may differ between standard libraries: the photograph must come out byte for byte
// the same wherever the tool is built.
class Rng {
public:
    explicit Rng(std::uint64_t seed)
        : state_(seed)
    {
    }

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [low, high).
    double Uniform(double low, double high)
    {
        return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1.0p-53;
    }

    // Uniform in 0..count-1.
    int Below(int count)
    {
        return static_cast<int>(Next() % static_cast<std::uint64_t>(count));
    }

private:
    std::uint64_t state_;
};

// Noise that depends only on its coordinates, so texture can be read in any order.
inline double Hash2(int x, int y, std::uint32_t seed)
{
    Rng rng((static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32)
            ^ static_cast<std::uint32_t>(y) ^ (static_cast<std::uint64_t>(seed) << 17));
    return rng.Uniform(-1.0, 1.0);
}

// Smooth noise in -1..1 with features about one unit across.
inline double ValueNoise(double x, double y, std::uint32_t seed)
{
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double top = Hash2(x0, y0, seed) + (Hash2(x0 + 1, y0, seed) - Hash2(x0, y0, seed)) * sx;
    const double bottom = Hash2(x0, y0 + 1, seed) + (Hash2(x0 + 1, y0 + 1, seed) - Hash2(x0, y0 + 1, seed)) * sx;
    return top + (bottom - top) * sy;
}
