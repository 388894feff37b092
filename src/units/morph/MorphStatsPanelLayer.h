#pragma once

#include "units/enhance/EnhancementStatsPanelLayer.h"

/// The stats that a unit's next form starts with, and the boosts that it keeps through the morph.
class MorphStatsPanelLayer : public EnhancementStatsPanelLayer {
public:
    static MorphStatsPanelLayer* create(const UserUnit& current, const UnitInfo& morphed);
    bool init(const UserUnit& current, const UnitInfo& morphed);

protected:
    void setup() override;
};
