// The arrow that stretches from the active unit while a player pulls back, and the dotted guide of an aim power-up.
#pragma once

#include "battle/model/AimGuides.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"

class AimArrow : public eng::Object {
public:
    /// Adds the hidden arrows and the guide to the arena.
    static AimArrow* create(eng::Node* arena);
    explicit AimArrow(eng::Node* arena);

    /// Puts the launch type's arrow at the unit, with no length yet.
    void start(LaunchType launchType, eng::Vec2 position);
    // Another player's aim comes only ten times a second, so it is shown `smoothly`.
    void stretch(float pull, bool smoothly);
    /// Also shows the arrow.
    void turn(int aim, bool smoothly);
    void drawGuide(const AimGuide& guide);
    /// The guide too.
    void hide();

private:
    eng::Ref<eng::DrawNode> guide_;
    eng::Ref<eng::Sprite> bouncerArrow_;
    eng::Ref<eng::Sprite> lancerArrow_;
    eng::Ref<eng::Sprite> current_;
};
