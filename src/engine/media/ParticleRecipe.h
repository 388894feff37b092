// What a particle file describes, shared by every system made from it. docs/content.md explains the fields.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

struct ParticleRecipe {
    /// A quantity that is drawn anew for each particle.
    struct Range {
        float low = 0;
        float high = 0;
    };

    /// Null, and reported as missing, when the file is absent or damaged.
    static std::shared_ptr<const ParticleRecipe> load(const std::string& file);

    /// `progress` runs from 0 at a particle's birth to 1 at its death.
    float growthAt(float progress) const;
    Color4 colorAt(float progress) const;

    /// Relative to the particle file's own folder.
    std::string texture;
    bool additive = false;
    bool freeFlying = false;
    bool aligned = false;
    bool radial = false;
    float duration = 0;
    float rate = 0;
    int burst = 0;
    Vec2 box;
    Vec2 gravity;
    float drag = 0;
    Range life, radius, angle, speed, swirl, spin, size;
    /// Values spread evenly over a particle's life; never empty.
    std::vector<float> growth, red, green, blue, alpha;
};

} // namespace eng
