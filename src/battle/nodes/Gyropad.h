#pragma once

#include "battle/nodes/Obstacle.h"
#include "data/obstacle/ObstacleData.h"

/// A pad that catches a unit and launches it along its arrow, which turns by one step each turn.
class Gyropad : public Obstacle {
public:
    static Gyropad* create(const GyropadData& data);
    explicit Gyropad(const GyropadData& data);

    void setActive(bool active);
    void rotate();
    /// Points the arrow at once; degrees anticlockwise from the right.
    void setAngle(float angle);

private:
    int rotationStep_;
};
