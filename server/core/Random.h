#pragma once

#include <algorithm>
#include <cstdint>
#include <random>

namespace server {

/// The dice behind drops, summons and other game outcomes. Tests can seed them; anything that must not
/// be guessed comes from Secrets.h instead.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    /// From `lowest` to `highest`, both included.
    int between(int lowest, int highest) { return std::uniform_int_distribution<int>(lowest, highest)(engine_); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    template <typename Range>
    void shuffle(Range& range)
    {
        std::ranges::shuffle(range, engine_);
    }

private:
    std::mt19937 engine_;
};

} // namespace server
