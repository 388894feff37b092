/*
 * Shows an obstacle whose arrow turns by a signed step fixed at creation.
 */
#include "battle/nodes/Gyropad.h"

#include "engine/action/Actions.h"

using namespace eng;

namespace {

constexpr const char* kActivePicture = "obstacles/gyropad/gyropad_active.png";
constexpr const char* kInactivePicture = "obstacles/gyropad/gyropad_inactive.png";
constexpr float kPictureScale = 16.0f / 27;

} // namespace

Gyropad* Gyropad::create(const GyropadData& data)
{
    return make<Gyropad>(data);
}

// A positive step turns anticlockwise: speed 45 gives 45 for any direction but 0, which gives -45.
// `rotate` negates it, because nodes turn clockwise.
Gyropad::Gyropad(const GyropadData& data) : rotationStep_(data.direction != 0 ? data.speed : -data.speed)
{
    setPicture(kActivePicture);
    sprite_->setScale(kPictureScale);
    // This needs the sprite that `setPicture` makes. Angle 0 becomes rotation 90, and angle 90
    // becomes 0.
    setAngle(static_cast<float>(data.angle));
    setCollisionData({data.centerX, data.centerY}, data.collisionRadius);
}

void Gyropad::setActive(bool active)
{
    sprite_->setTexture(active ? kActivePicture : kInactivePicture);
}

void Gyropad::rotate()
{
    sprite_->runAction(act::rotateBy(0.25f, static_cast<float>(-rotationStep_)));
}

void Gyropad::setAngle(float angle)
{
    // The picture points up, and nodes turn clockwise.
    sprite_->setRotation(90 - angle);
}
