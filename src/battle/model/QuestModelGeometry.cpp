#include "battle/model/QuestModel.h"
#include "battle/model/Rules.h"

#include <cmath>

using namespace eng;

Wall QuestModel::checkWallCollisionDirection(Vec2 posn, float radius, Size arena)
{
    if (posn.x - radius <= 0)
        return Wall::Left;
    if (posn.y - radius <= -kWallDrop)
        return Wall::Bottom;
    if (posn.x + radius >= arena.width)
        return Wall::Right;
    if (posn.y + radius >= arena.height - kWallDrop)
        return Wall::Top;
    return Wall::None;
}

Vec2 QuestModel::getNoramlVectorOnRectForAngle(float degrees)
{
    // The corners belong to the top and bottom faces.
    if (degrees >= 45 && degrees <= 135)
        return {0, -1};
    if (degrees >= -135 && degrees <= -45)
        return {0, 1};
    if (degrees > -45 && degrees < 45)
        return {-1, 0};
    return {1, 0};
}

Vec2 QuestModel::reflectionForRectangle(float degrees, Vec2 velocity)
{
    Vec2 normal = getNoramlVectorOnRectForAngle(degrees);
    // A unit that is already leaving this face would be turned back into the obstacle, so it takes the other axis.
    const float offNormal = std::atan2(normal.cross(velocity), normal.dot(velocity)) * rules::kDegreesPerRadian;
    if (offNormal > -90 && offNormal < 90)
        normal = {normal.y, normal.x};
    return velocity - normal * (2 * velocity.dot(normal));
}
