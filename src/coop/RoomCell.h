// A row of a co-op room's window: a player, or a free seat.
#pragma once

#include "data/unit/UserUnit.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>

class UnitSprite;

class RoomCell : public eng::Node {
public:
    static constexpr eng::Size kSize{300, 50};

    /// `onLongPress` is for the unit's icon; an empty unit has none.
    static RoomCell* create(const UserUnit& unit, std::function<void()> onLongPress);
    bool init(const UserUnit& unit, std::function<void()> onLongPress);

    // A player's row

    void addCaptions(const std::string& title, const std::string& ownerName);
    void addHostMark();
    void addReadyMark(bool ready);
    /// Makes the ready mark a switch. `toggle` returns the new state.
    void addReadySwitch(bool ready, std::function<bool()> toggle);

    /// A free seat, with a grey preview of the unit that would fill it.
    void showSeeking();

private:
    static void setupPodAnimation(eng::Node* loader);

    eng::Ref<UnitSprite> icon_;
    eng::Ref<eng::Node> backing_;
    eng::Ref<eng::Node> readyMark_;
};
