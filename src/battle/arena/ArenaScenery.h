// The stage's floor and walls. Between waves the walls teleport out, the floor scrolls on, and the walls come back.
#pragma once

#include "data/quest/QuestStageData.h"
#include "engine/scene/Layer.h"

#include <functional>

class ArenaScenery : public eng::Layer {
public:
    /// The floor is this layer, for the caller to add behind the arena; the walls go into the arena.
    static ArenaScenery* create(const QuestStageData& stage, eng::Node* arena);
    ArenaScenery(const QuestStageData& stage, eng::Node* arena);

    /// Before the first wave the floor stays, and the walls are away for longer.
    void teleport(bool firstRound, std::function<void()> onDone);

private:
    void buildWalls(const std::string& picture);
    void scrollFloor();
    void playWallMovie(const std::string& file, const std::string& fadeEvent, int opacity,
                       std::function<void()> onDone);

    std::string floorPicture_;
    eng::Ref<eng::Node> floor_;
    eng::Weak<eng::Node> walls_;
};
