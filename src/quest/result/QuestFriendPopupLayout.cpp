// The friend popup's three blocks: friends, other allies and the total of points.
#include "quest/result/QuestFriendPopup.h"

#include "data/social/FriendManager.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"
#include "quest/QuestUtil.h"

#include <cmath>

using namespace eng;

namespace {

constexpr float kBlockWidth = 260;
constexpr float kGap = 5;
constexpr float kUserRowHeight = 60;
constexpr float kButtonMargin = 15;

// Translated text can be longer than the English, so the label is shrunk to the width of the block
// and does not stick out at its sides.
Node* heading(const std::string& key)
{
    Node* label = plainLabel(Util::LS(key), 12, Util::COLOR_LIGHT_LIGHT_GREEN);
    shrinkToWidth(label, kBlockWidth);
    return label;
}

Node* addAtTop(Node* block, Node* node)
{
    return block->add(node, Anchor::TopMiddle, at(0.5f, 1) - Vec2(0, kGap));
}

// `above` must already have a parent, since the new node becomes its sibling. Returning the new
// node lets calls be chained downwards. A negative gap pulls the node up into the box of the one
// above.
Node* addBelow(const Node* above, Node* node, float gap = kGap)
{
    return above->getParent()->add(node, Anchor::TopMiddle, {above->getPositionX(), bottomOf(above) - gap});
}

} // namespace

void QuestFriendPopup::setupPopup()
{
    std::vector<UserUnit> friends;
    std::vector<UserUnit> others;
    for (const UserUnit& user : users_)
        (friendManager().isFriend(user.owner.uid) ? friends : others).push_back(user);
    // An empty node stands in for a group without players, so the three blocks can be chained in
    // the same way in all cases.
    Node* friendBlock = friends.empty() ? Node::create() : createFriendContent(friends);
    Node* allyBlock = others.empty() ? Node::create() : createAllyContent(others);
    Node* pointsBlock = createGachaPointContent();

    auto* button = textButton(ButtonType::Confirm, Util::LS("CONTINUE"));
    onTap(button, [this] { close(); });
    // With both groups present, the four gaps lie above the friends, above the allies, above the
    // points and above the button. A missing group gives up its gap in the chain below, which
    // leaves 5 more units of room above the button.
    const float blocks = std::trunc(heightOf(friendBlock) + heightOf(allyBlock) + heightOf(pointsBlock));
    setContentSize({kDefaultSize.width, blocks + heightOf(button) + 4 * kGap + kButtonMargin});

    addAtTop(contentNode, friendBlock);
    addBelow(friendBlock, allyBlock, friends.empty() ? 0 : kGap);
    addBelow(allyBlock, pointsBlock, others.empty() ? 0 : kGap);
    contentNode->add(button, Anchor::BottomMiddle, at(0.5f, 0) + Vec2(0, kButtonMargin));
}

Node* QuestFriendPopup::createFriendContent(const std::vector<UserUnit>& users)
{
    Node* title = heading("YOU EARNED MORE POD WARP POINTS");
    Node* secondLine = heading("BY BRINING YOUR FRIEND ON THE MISSION");
    Node* list = createUserListContent(users);
    // The placing below uses 5 above the title, takes 5 back between the two lines and puts 5
    // above the list. Of the two gaps counted here, one is therefore left under the list.
    auto* block =
        Node::create({kBlockWidth, std::trunc(heightOf(title) + heightOf(secondLine) + heightOf(list) + 2 * kGap)});
    addAtTop(block, title);
    // The two labels form one sentence, so the second is drawn 5 units closer than their boxes
    // would allow.
    addBelow(title, secondLine, -kGap);
    addBelow(secondLine, list);
    return block;
}

Node* QuestFriendPopup::createAllyContent(const std::vector<UserUnit>& users)
{
    Node* title = heading("ADD ALLIES TO YOUR FRIENDS LIST?");
    Node* list = createUserListContent(users);
    auto* block = Node::create({kBlockWidth, std::trunc(heightOf(title) + heightOf(list) + 3 * kGap)});
    addAtTop(block, title);
    addBelow(title, list);
    return block;
}

Node* QuestFriendPopup::createUserListContent(const std::vector<UserUnit>& users)
{
    // There is one gap fewer than there are rows: three users give 3 * 65 - 5 = 190. The list must
    // not be empty, as that would give -5; setupPopup builds a block only for a group that has
    // players. `top` then serves as the upper edge of the next row, starting at the top of the
    // list and moving down.
    float top = static_cast<float>(users.size()) * (kUserRowHeight + kGap) - kGap;
    auto* list = Node::create({kBlockWidth, top});
    for (const UserUnit& user : users)
        top = bottomOf(list->add(createUserContent(user), Anchor::TopMiddle, {kBlockWidth / 2, top})) - kGap;
    return list;
}

Node* QuestFriendPopup::createUserContent(const UserUnit& user)
{
    const bool isFriend = friendManager().isFriend(user.owner.uid);
    Node* row = QuestUtil::createUserInfoContent(user, isFriend);
    // A player without an entry in the map gets a row without a points label, not one with "+0".
    if (const auto points = pointsByUid_.find(user.owner.uid); points != pointsByUid_.end())
        row->add(createGachaPointLabel("+" + std::to_string(points->second), ""), Anchor::MiddleLeft, at(0.35f, 0.24f));
    if (isFriend)
        return row;

    auto* button =
        row->add(textButton(ButtonType::Confirm, "", {80, 28}), Anchor::BottomRight, at(1, 0) + Vec2(-kGap, kGap));
    button->add(plainLabel(Util::LS("ADD FRIEND"), 12), {0.5f, 0.35f}, centred);
    // The user is captured by copy because the reference leads into a vector local to setupPopup,
    // which is gone by the time of a tap.
    onTap(button, [this, user, button] { startFriendRequest(user, button); });
    return row;
}

// The sum runs over the players shown and not over the map, so it agrees with the labels in the
// rows. A player without an entry adds nothing, and if nobody has one the block shows "+0".
Node* QuestFriendPopup::createGachaPointContent() const
{
    int total = 0;
    for (const UserUnit& user : users_) {
        if (const auto points = pointsByUid_.find(user.owner.uid); points != pointsByUid_.end())
            total += points->second;
    }
    auto* block = Node::create({kBlockWidth, 50});
    const Node* title = addAtTop(block, heading("TOTAL EARNED:"));
    addBelow(title, createGachaPointLabel(" +" + std::to_string(total), Util::LS("POD WARP POINTS")));
    return block;
}

Node* QuestFriendPopup::createGachaPointLabel(const std::string& text, const std::string& suffix)
{
    Node* amount = plainLabel(text, 12, Colors::White, FontType::BoldItalic);
    Node* caption = suffix.empty() ? nullptr : plainLabel(suffix, 12);
    // The 15 covers the margin on the right and room for the icon, which is centred on the left
    // edge. An amount 20.6 wide alone gives a plate of 35; a caption 80 wide makes it 35 + 85 =
    // 120. The amount then starts at 94.4 and the caption ends at 92.4.
    const float width = std::trunc(widthOf(amount) + 15) + (caption ? widthOf(caption) + kGap : 0);

    auto* plate = NineSlice::create("cell_backing.png", Size(width, 15));
    plate->add(amount, Anchor::MiddleRight, at(1, 0.5f) - Vec2(kGap, 0));
    plate->add(Sprite::create("icon_pod_key.png"), Anchor::Middle, at(0, 0.5f));
    plate->add(caption, Anchor::MiddleRight, at(0, 0.5f) + Vec2(leftOf(amount) - 2, 0));
    return plate;
}
