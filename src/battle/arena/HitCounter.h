// The running count of a shot's hits and damage, at the top right of the screen.
#pragma once

#include "engine/scene/Layer.h"
#include "frame/NodeLWF.h"

class GameLabel;

class HitCounter : public eng::Layer {
public:
    /// It starts hidden, and comes in with the first hit.
    static HitCounter* create();
    bool init();

    /// A `highlight` flashes the damage red.
    void count(int hits, int damage, bool highlight);
    void reset();
    /// Lets loot that lands behind it be seen.
    void setDimmed(bool dimmed);

private:
    GameLabel* addNumber(float size, eng::Color3 color, float belowTop);

    NodeLWF captions_;
    eng::Ref<GameLabel> hitsLabel_;
    eng::Ref<GameLabel> damageLabel_;
    long long hits_ = 0;
    long long damage_ = 0;
    bool showing_ = false;
};
