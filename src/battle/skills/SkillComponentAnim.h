// Replays the projectiles of one activated skill component along their precomputed paths. The scene adds the nodes to
// the arena and drives it with the replay's steps; the nodes leave the arena by themselves.
#pragma once

#include "data/battle/ProjectileModel.h"
#include "engine/scene/Node.h"

#include <vector>

class SkillComponentAnim {
public:
    SkillComponentAnim(ComponentType type, int level, std::vector<ProjectileModel> projectiles);

    const std::vector<eng::Ref<eng::Node>>& getNodes() const { return nodes_; }
    /// Advances by some frames and tells whether it still runs.
    bool update(int steps);

private:
    void initLaser();
    void initShockwave();
    void initBullet();
    void initHoming();
    void initHomingLance();
    void initExplosion();
    /// At the start of the path, pointing along the velocity.
    eng::Node* addProjectileSprite(const ProjectileModel& projectile, const std::string& file);
    void addLaserParticles(const std::string& file, eng::Vec2 position, float rotation);

    bool showFrame(std::size_t frame);
    bool updateLaser();
    bool updateShockwave(std::size_t frame);
    bool updateBullet(std::size_t frame);
    bool updateHomingLance(std::size_t frame);

    ComponentType type_;
    int level_;
    std::vector<ProjectileModel> projectiles_;
    /// One for each projectile, in their order, and then any others.
    std::vector<eng::Ref<eng::Node>> nodes_;
    int step_ = 1;
    bool running_ = true;
};
