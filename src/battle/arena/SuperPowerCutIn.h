// The moment before a super power: the arena goes dark, and the unit appears in a blaze of its element.
#pragma once

#include "engine/scene/Layer.h"

class PartyUnit;

class SuperPowerCutIn : public eng::ColorLayer {
public:
    /// It removes itself after this long.
    static constexpr float kSeconds = 3;

    static SuperPowerCutIn* create(const PartyUnit& unit, eng::Size arena);
    bool init(const PartyUnit& unit, eng::Size arena);

private:
    void addBlaze(const PartyUnit& unit);
    void addAvatar(int unitId);
    void addName(const std::string& name);
};
