/*
 * Stacks the friend's name, a caption and the leader unit from the top down, then sets CLOSE and
 * UNFRIEND side by side beneath. The popup removes nobody itself: UNFRIEND closes it and leaves
 * the rest to the caller's callback.
 */
#include "menus/social/friends/FriendDetailsPopup.h"

#include "data/social/FriendInfo.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"
#include "units/detail/UnitDescriptionLayer.h"

using namespace eng;

namespace {

constexpr Size kSize{310, 240};
constexpr Size kButtonSize{120, 30};
constexpr float kGap = 5;

} // namespace

FriendDetailsPopup* FriendDetailsPopup::create(const FriendInfo& player, Callback onUnfriend)
{
    return make<FriendDetailsPopup>(player, std::move(onUnfriend));
}

bool FriendDetailsPopup::init(const FriendInfo& player, Callback onUnfriend)
{
    if (!Popup::init())
        return false;
    setContentSize(kSize);

    constexpr float middle = kSize.width / 2;
    float top = kSize.height;
    // Each node starts kGap under the last one's bottom: from 240 the first top is 235, and a node
    // 14 high moves top to 221.
    const auto stack = [&](Node* node) { top = bottomOf(add(node, Anchor::TopMiddle, {middle, top - kGap})); };
    stack(plainLabel(player.name, 12, Util::COLOR_LIGHT_BLUE));
    stack(plainLabel(Util::LS("LEADER UNIT DETAILS"), 12));
    stack(UnitDescriptionLayer::createWithUserUnit(player.leaderUnit, /*small=*/true, /*withLock=*/true));

    // The middle is 155, so UNFRIEND spans 160 to 280 and CLOSE 30 to 150.
    auto* unfriend = add(textButton(ButtonType::Cancel, Util::LS("UNFRIEND"), kButtonSize), Anchor::TopLeft,
                         {middle + kGap, top - 8});
    onTap(unfriend, [this, onUnfriend = std::move(onUnfriend)] {
        // Keeps a further tap during closing from running onUnfriend twice.
        if (!isOpen())
            return;
        close();
        onUnfriend();
    });
    onTap(
        add(textButton(ButtonType::Normal, Util::LS("CLOSE"), kButtonSize), Anchor::TopRight, {middle - kGap, top - 8}),
        [this] { close(); });
    return true;
}
