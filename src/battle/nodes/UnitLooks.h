// The looks and sounds that party units, enemies and shields have in common.
#pragma once

#include "data/unit/Element.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace UnitLooks {

/// The frame of the hand-timed animations.
inline constexpr float kFrame = 1.0f / 30;
/// Turns a radius in a picture's pixels into one in points, drawn in a little so that a near miss looks like one.
inline constexpr float kCollisionFactor = 0.5f * 0.9f;
inline constexpr int kShadowOpacity = 80;

/// The endless bob of a unit at rest.
eng::Action idleBob();
/// Sideways jolts of `step` seconds each. They add up to nothing, so that a bobbing unit does not drift.
eng::Action lightShake(float step);
eng::Action strongShake(float step);
/// Flushes a silhouette red and lets it flicker, in eight steps.
eng::Action hurtFlash(float step);
/// Tints a countdown to the colour and back, for ever.
eng::Action warningPulse(eng::Color3 color);
/// A jump in a high arc.
eng::Action hop(float seconds, eng::Vec2 from, eng::Vec2 to);
/// Lets a number rise and fade, and removes it.
eng::Action floatAway();

/// Makes a copy of a unit's picture into its shadow: dark and flat.
void flattenToShadow(eng::Sprite* copy, const eng::Sprite* body);
/// Covers a sprite with its white silhouette.
eng::Sprite* addSilhouette(eng::Sprite* body);
/// A puff of smoke at the node's centre.
void showSmoke(eng::Node* unit);
/// A number that rises from the top of the node and fades.
void showDamageNumber(eng::Node* unit, int damage);
/// The burst that a destroyed node leaves in its parent.
void showDeathBurst(const eng::Node* unit, float scale);
/// Silent for `Element::None`.
void playHitSound(Element element);

} // namespace UnitLooks
