// Small pieces shared by the nodes that reveal a reward.
#pragma once

#include "engine/action/Actions.h"
#include "engine/scene/Layout.h"

#include <functional>

/// The length of a step that is only meant to set something.
inline constexpr float kInstant = 0.01f;

/// Adds a hidden picture by its middle. An empty node stands in for a missing one, so that its animation still runs.
eng::Node* addHiddenPicture(eng::Node* holder, eng::Node* picture, eng::Place place = eng::centred, int z = 0);
eng::Action callIfSet(const std::function<void()>& callback);
/// Springs a hidden node into view; `appear` is the step that shows it.
eng::Action popIn(const eng::Action& appear = eng::act::show());
eng::Action blinkTwice();
eng::Action fadeAndHide(float seconds);
