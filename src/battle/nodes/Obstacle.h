#pragma once

#include "engine/scene/Sprite.h"

/// What shields and gyropads share: one picture, anchored at its middle, with a collision circle around that.
class Obstacle : public eng::Node {
public:
    /// The radius is in pixels. The circle is always centred, whatever centre the record gives.
    void setCollisionData(eng::Vec2 centre, int radius);
    /// In this node's own space.
    eng::Vec2 getCollisionCentre() const { return collisionCentre_; }
    float getCollisionRadius() const { return collisionRadius_; }

protected:
    /// Adds the picture and takes its size.
    void setPicture(const std::string& file);

    eng::Ref<eng::Sprite> sprite_;

private:
    eng::Vec2 collisionCentre_;
    float collisionRadius_ = 0;
};
