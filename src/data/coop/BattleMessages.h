#pragma once

// The messages that keep a co-op battle in step.

#include "data/battle/QuestState.h"
#include "data/coop/NetworkMessage.h"
#include "engine/core/Geometry.h"

/// The active player shows or hides the launch arrow.
struct ShowArrow : NetworkMessage {
    bool show = false;
};

/// The active player's aim while dragging.
struct ArrowMessage : NetworkMessage {
    /// The pull, in scene points.
    eng::Vec2 delta;
    /// Whole degrees, 0 to 359.
    int angle = 0;
};

/// The active player arms or disarms the super power.
struct ShowSuperPower : NetworkMessage {};

/// The state that the active player's shot leads to.
struct QuestStateMessage : NetworkMessage {
    QuestState questState;
};

/// Fires the active unit. Handled, though no client sends it.
struct Fired : NetworkMessage {};

/// The state at the start of a turn.
struct TurnStartMessage : NetworkMessage {
    QuestState questState;
};

/// A player whose squad is down asks the host to continue.
struct PokeMessage : NetworkMessage {};

/// The state after the host has paid to continue.
struct ContinueMessage : NetworkMessage {
    QuestState questState;
};
