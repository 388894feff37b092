#pragma once

#include "data/battle/PowerUpType.h"
#include "engine/scene/Sprite.h"
#include "frame/NodeLWF.h"

/// A pick-up that waits on the arena and may grow there. Levels count from 0.
class PowerUp : public eng::Node {
public:
    using PowerUpType = ::PowerUpType;

    static PowerUp* create(PowerUpType type, int level);
    PowerUp(PowerUpType type, int level);

    PowerUpType getType() const { return type_; }
    void upgrade(int level);
    void collected(int level);

    static eng::Sprite* iconForType(PowerUpType type, int level);
    /// The stem of the type's file names; empty for `None`.
    static std::string getName(PowerUpType type);
    using Node::getName;

private:
    void addHealLabel(int level);

    PowerUpType type_;
    NodeLWF movie_;
};
