// The tray that slides up from behind the heads-up layer and counts the rewards collected in this battle.
#pragma once

#include "data/item/GameItemData.h"
#include "data/quest/EnemyData.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <map>

class GameLabel;

class RewardTray : public eng::Node {
public:
    static constexpr float kSlideSeconds = 0.25f;

    static RewardTray* create(float width);
    bool init(float width);

    /// The tray is out while more requests have opened it than closed it.
    void show(bool open);
    /// Flies a reward's icon to its counter and calls `onCounted` there. False, with nothing shown, for a reward
    /// that has no counter.
    bool collect(const EnemyRewardData& reward, eng::Vec2 worldPosition, bool dropped, std::function<void()> onCounted);

private:
    struct Counter {
        eng::Vec2 position;
        eng::Ref<GameLabel> label;
        int count = 0;
    };

    void addCounter(GameItemType type, const std::string& picture, float scale, float x, float labelGap);
    /// 1 in the right half of the screen, -1 in the left.
    float sideOf(eng::Vec2 point) const;
    void drop(eng::Sprite* icon, std::function<void()> onLanded);
    eng::Action flightPath(eng::Vec2 start, eng::Vec2 target, bool looping) const;

    std::map<GameItemType, Counter> counters_;
    int openings_ = 0;
};
