// The randomness of one step of the burst, drawn from the run's seed and the
// step's number alone. What one step draws does not shift what later steps
// draw, so a replay with the same seed makes the same choices wherever the
// program is in the same state, even if a step had to be skipped.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace burst {

class StepRandom {
public:
    StepRandom(std::uint64_t seed, std::uint64_t step) : state_(Mix(seed) ^ Mix(step + 0x632BE59BD9B4E019ull)) {}

    std::uint64_t Next()
    {
        state_ += 0x9E3779B97F4A7C15ull;
        return Mix(state_);
    }
    // 0 ... n - 1, for n > 0.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    // low ... high, both included.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Chance(int percent) { return Below(100) < percent; }
    // The index of one weight, chosen in proportion to the weights.
    int Weighted(std::initializer_list<int> weights)
    {
        int total = 0;
        for (int weight : weights)
            total += weight;
        int draw = Below(total);
        int index = 0;
        for (int weight : weights) {
            if (draw < weight)
                return index;
            draw -= weight;
            ++index;
        }
        return index - 1;
    }

private:
    // SplitMix64's finaliser: every bit of the input reaches every bit out.
    static std::uint64_t Mix(std::uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

}  // namespace burst
