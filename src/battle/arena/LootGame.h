// The loot mini-game: a fallen enemy's box hops out and bursts, and for a few seconds the player taps or swipes up
// the coins and crates that it scatters.
#pragma once

#include "data/quest/EnemyData.h"
#include "frame/NodeLWF.h"

#include <functional>
#include <vector>

class LootGame : public eng::Node {
public:
    /// Adds itself over the whole arena and starts; `origin` is in the arena's space. It removes itself at its end.
    static LootGame* create(eng::Node* arena, eng::Vec2 origin, const std::vector<EnemyRewardData>& rewards);
    bool init(eng::Node* arena, eng::Vec2 origin, const std::vector<EnemyRewardData>& rewards);

    /// The position is the item's on the screen.
    std::function<void(const EnemyRewardData&, eng::Vec2)> onCollected;
    std::function<void()> onEnded;

    /// The coins and crates that can be picked up now.
    std::vector<eng::Node*> getItemsInReach() const;

private:
    struct Item {
        EnemyRewardData reward;
        eng::Ref<eng::Node> node;
        bool coin = false;

        bool isInReach() const { return node->getParent() && node->isVisible(); }
    };

    void addItem(const EnemyRewardData& reward);
    void addHint(eng::Node* arena);
    void throwBox(eng::Vec2 origin);
    void scatter(bool coins);
    eng::Vec2 drawLandingPlace(eng::Vec2 start) const;
    void collectAt(eng::Vec2 worldPoint);
    void end();

    std::vector<Item> items_;
    NodeLWF box_;
    eng::Weak<eng::Node> hint_;
};
