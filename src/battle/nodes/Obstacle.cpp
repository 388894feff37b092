/*
 * Builds an obstacle's picture and collision circle. The picture has to come first, since its size
 * becomes the node's size, from which the circle's centre is taken.
 */
#include "battle/nodes/Obstacle.h"

#include "battle/nodes/UnitLooks.h"

using namespace eng;

void Obstacle::setPicture(const std::string& file)
{
    sprite_ = Sprite::create();
    sprite_->setTexture(file);
    setAnchorPoint(Anchor::Middle);
    setContentSize(sprite_->getContentSize());
    add(sprite_.get(), Anchor::Middle, centred);
}

void Obstacle::setCollisionData(Vec2 /*centre*/, int radius)
{
    collisionCentre_ = getContentSize().centre();
    collisionRadius_ = static_cast<float>(radius) * UnitLooks::kCollisionFactor;
}
