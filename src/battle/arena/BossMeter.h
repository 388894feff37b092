// The strip at the top of the arena with the health of the wave's boss or mini-boss.
#pragma once

#include "data/quest/QuestTypes.h"
#include "data/unit/Element.h"
#include "engine/scene/Sprite.h"

class Bar;

class BossMeter : public eng::Sprite {
public:
    /// It starts hidden.
    static BossMeter* create();
    bool init();

    /// Replaces the previous boss, and returns the new one's full health bar. A boss has a lit pip for each wave to
    /// come.
    Bar* showBoss(BossType type, Element element, int hp, int wavesToCome);
};
