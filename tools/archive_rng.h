#pragma once
// The sample archive's own random source: splitmix64, so that a seed gives
// the same archive on every machine and with every standard library.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zub::archive {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    // Uniform in [lo, hi]; lo <= hi.
    int range(int lo, int hi)
    {
        const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
        return lo + static_cast<int>(next() % span);
    }

    bool chance(double p) { return unit() < p; }

    // Index into a non-empty sequence of n elements.
    std::size_t pick(std::size_t n) { return static_cast<std::size_t>(next() % n); }

    template <typename T>
    const T& pickFrom(const std::vector<T>& items) { return items[pick(items.size())]; }

private:
    std::uint64_t state_;
};

// An independent stream for (seed, a, b): panels and purposes never share
// a sequence, so each panel comes out the same whatever else is generated.
inline std::uint64_t streamSeed(std::uint64_t seed, std::uint64_t a, std::uint64_t b = 0)
{
    Rng r(seed ^ (a * 0xD1B54A32D192ED03ULL) ^ (b * 0x8CB92BA72F3D8DD7ULL));
    r.next();
    return r.next();
}

} // namespace zub::archive
