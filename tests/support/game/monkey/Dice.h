// Chance for the random player. It keeps off the standard distributions, whose results differ between libraries, and
// off lrand48, which is the game's.
#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    int below(int limit) { return static_cast<int>(engine_() % static_cast<unsigned>(limit)); }
    bool percent(int chance) { return below(100) < chance; }
    float between(float low, float high) { return low + (high - low) * static_cast<float>(below(kSteps)) / kSteps; }

    eng::Vec2 within(eng::Rect rect)
    {
        const float x = between(0, 1), y = between(0, 1);
        return rect.origin + rect.size.at(x, y);
    }

    /// The index of one of the weights, each as likely as it is heavy.
    std::size_t weighted(const std::vector<float>& weights)
    {
        float left = between(0, std::accumulate(weights.begin(), weights.end(), 0.f));
        std::size_t index = 0;
        while (index + 1 < weights.size() && (left -= weights[index]) >= 0)
            ++index;
        return index;
    }

private:
    static constexpr int kSteps = 1 << 20;

    std::mt19937 engine_;
};
