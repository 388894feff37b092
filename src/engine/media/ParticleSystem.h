// A node that emits particles as a property list describes (docs/content.md has the format). It runs while on stage.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

struct ParticleRecipe;
class Texture;

class ParticleSystem : public Node {
public:
    static constexpr float kEndless = -1;

    /// Null, and reported as missing, when the file cannot be read.
    static ParticleSystem* create(const std::string& file);
    bool init(const std::string& file);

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
    void onEnter() override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        /// Where the node was on screen at the particle's birth.
        Vec2 origin;
        float age = 0;
        float life = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        float swirl = 0;
    };

    void emit(float dt);
    void spawn(Vec2 origin, float age);
    void advance(Particle& particle, float dt) const;

    std::shared_ptr<const ParticleRecipe> recipe_;
    std::string textureFile_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    Vec2 lastOrigin_;
    float duration_ = kEndless;
    float elapsed_ = 0;
    /// The fraction of a particle that earlier frames have earned.
    float owed_ = 0;
    bool emitting_ = true;
    bool started_ = false;
    bool freeFlying_ = false;
    bool autoRemove_ = false;
};

} // namespace eng
