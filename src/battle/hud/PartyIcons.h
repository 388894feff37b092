// The row of the party's icons with their super-power countdowns. The active unit's icon stands in the first slot, and
// the others queue up behind it. Indexes are in squad order.
#pragma once

#include "data/battle/PartyUnitModel.h"
#include "engine/scene/Node.h"

#include <optional>
#include <string>
#include <vector>

class UnitSprite;

class PartyIcons : public eng::Node {
public:
    /// The row's middle line runs through the node's position.
    static PartyIcons* create(const std::vector<PartyUnitModel>& party);
    bool init(const std::vector<PartyUnitModel>& party);

    std::optional<int> indexAt(eng::Vec2 worldPoint) const;

    /// `turns` has one entry for each icon.
    void showCountdowns(int activeIndex, const int* turns);
    /// Sends the first icon to the back, and the others one slot forward.
    void slideOn();
    /// As many slots on, at once.
    void skipOn(int slots);

    // The lights behind the first icon.
    void showReady();
    void showArmed();
    void clearIndicators();

    // Co-op.
    void addOwnerBacking(int index);
    bool hasOwner(int index) const;
    /// `playerSlot` is the owner's fixed place in the room, which gives the name its colour.
    void showOwner(int index, const std::string& name, int playerSlot);
    void showHelp(int index);

private:
    void addIcon(const PartyUnitModel& unit);
    /// Null when the index is out of range.
    UnitSprite* iconAt(int index) const;

    std::vector<eng::Ref<UnitSprite>> icons_;
    std::vector<eng::Ref<UnitSprite>> slotOrder_;
};
