// A node that emits particles as a property list describes (docs/content.md has the format). It runs while on stage.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

class ParticleSystem : public Node {
public:
    static constexpr float kEndless = -1;

    /// Null, and reported as missing, when the file cannot be read.
    static ParticleSystem* create(const std::string& file);
    static void preload(const std::string& file);

    /// How long it emits, or `kEndless`.
    void setDuration(float seconds);
    /// Free-flying particles stay where they were emitted when the node moves, as a trail does.
    void setFreeFlying(bool free);
    /// Whether the node removes itself once it has stopped and its last particle has died.
    void setAutoRemove(bool remove);

    /// Stops emitting; living particles go on.
    void stop();
    /// Drops the living particles and emits from the start.
    void restart();
    bool isEmitting() const;
    int getParticleCount() const;

    /// Call this by hand for a system that is not on stage.
    void update(float dt) override;
};

} // namespace eng
