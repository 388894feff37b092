// The badges, buttons, backdrops and endless actions of the quest screens.
#include "data/quest/QuestManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "frame/Util.h"
#include "frame/widgets/Arrangement.h"
#include "frame/widgets/Widgets.h"
#include "quest/QuestUtil.h"
#include "quest/UnitIcons.h"
#include "units/widgets/UnitUtil.h"

#include <algorithm>

using namespace eng;

namespace {

constexpr float kElementScale = 0.8f;
constexpr float kElementSize = 18.4f;
constexpr float kMissionButtonHeight = 30;

Sprite* createGreyPlanet(const QuestMapData& map)
{
    // A map without an image gives null, so callers have to allow for a missing planet.
    auto* planet = map.img.empty() ? nullptr : Sprite::create("planet/" + map.img);
    if (planet)
        planet->setColor(Util::COLOR_GREY_OUT);
    return planet;
}

/// The spot at a row's mid height that lies `gap` to the right of one of its children.
Place behind(const Node* node, float gap)
{
    // Reads the edge as it is now, so the node must already have its place, and later changes to
    // its width do not move what stands behind it.
    return at(0, 0.5f) + Vec2(rightOf(node) + gap, 0);
}

} // namespace

Node* QuestUtil::createStatusNode(bool cleared)
{
    auto* backing = Sprite::create(cleared ? "label_backing.png" : "label_backing_gold.png");
    // The scale comes before the bounding box is read, so the badge is as wide as the narrowed
    // backing, 0.7 of the picture, and the text is fitted to that.
    backing->setScale(0.7f, 1);
    auto* badge = Node::create(backing->getBoundingBox().size);
    badge->add(backing, Anchor::Middle, centred);
    auto* text = badge->add(outlinedLabel(Util::LS(cleared ? "CLEAR" : "NEW"), 12), {0.5f, 0.35f}, centred);
    shrinkToWidth(text, widthOf(badge) - 4);
    if (!cleared) {
        // The blink begins by fading in, so the badge starts out invisible; otherwise it would
        // flash once at full strength.
        Util::setOpacity(badge, 0);
        // Called after the backing and the text are added, because it reaches only the children
        // that are there at the time.
        setBlinkAction(badge);
    }
    return badge;
}

Node* QuestUtil::setElements(Node* panel, const std::vector<Element>& elements, int max)
{
    constexpr float kPitch = kElementSize + 1;
    const int count = std::min(max, static_cast<int>(elements.size()));
    // The gap of 1 falls between icons, not after the last: three take 3 * 19.4 - 1 = 57.2. With
    // no elements the sum would be -1, which is raised to 0.
    auto* row = Node::create({std::max(0.f, count * kPitch - 1), kElementSize});
    for (int i = 0; i < count; ++i) {
        // An element without a sprite leaves its slot empty, and the icons after it keep their
        // places, since x comes from the index.
        if (auto* icon = UnitUtil::getElementSpriteById(elements[i]))
            row->add(icon, Anchor::BottomLeft, {i * kPitch, kElementSize / 2})->setScale(kElementScale);
    }
    // The row is returned, not the panel, so that createStageMenuSmall can measure where the icons
    // end.
    return panel->add(row, Anchor::BottomLeft, at(0.05f, 0) + Vec2(0, 5));
}

Button* QuestUtil::createMissionButton(int cost)
{
    constexpr Vec2 kTextAnchor{0, 0.4f};
    // The width is unknown until the last piece is in. Starting from 0 does no harm, as the pieces
    // are placed from the left edge; the real width is set below, before the row is centred in the
    // button.
    auto* row = Node::create({0, kMissionButtonHeight});
    const auto* caption = row->add(outlinedLabel(Util::LS("LAUNCH MISSION"), 14), kTextAnchor, at(0, 0.5f));
    const auto* icon = row->add(Sprite::create("icon_stamina.png"), Anchor::MiddleLeft, behind(caption, 2));
    const auto* figure = row->add(outlinedLabel(format("-%d", cost), 14), kTextAnchor, behind(icon, 2));
    row->setContentSize({rightOf(figure), kMissionButtonHeight});

    auto* button = Button::create(ButtonType::Confirm);
    button->setAnchorPoint(Anchor::TopMiddle);
    button->setContentSize({widthOf(row) + 20, kMissionButtonHeight});
    // The row takes the layer of the button's own label, so it is stacked in the button as an
    // ordinary caption would be.
    button->add(row, Anchor::Middle, centred, button->getLabel()->getZOrder());
    return button;
}

std::pair<Node*, GameLabel*> QuestUtil::createMissionCountDownNode(int count, int fontSize)
{
    const auto size = static_cast<float>(fontSize);
    auto* caption = plainLabel(Util::LS("LAUNCH MISSION"), size);
    auto* row = Node::create({0, heightOf(caption)});
    row->setAnchorPoint(Anchor::Middle);
    row->add(caption, Anchor::MiddleLeft, at(0, 0.5f) + Vec2(5, 0));
    auto* figure =
        row->add(plainLabel(std::to_string(count), size, Colors::Red), Anchor::MiddleLeft, behind(caption, 5));
    // The dots are placed once, behind the starting count. When the caller changes the returned
    // label, they stay where that first figure put them.
    const auto* dots = row->add(plainLabel("...", size), Anchor::MiddleLeft, behind(figure, 3));
    row->setContentSize({rightOf(dots), heightOf(caption)});
    return {row, figure};
}

Node* QuestUtil::createUserInfoContent(const UserUnit& unit, bool isFriend)
{
    auto* card = NineSlice::create("cell_backing.png", Size(250, 60));
    const auto* icon =
        card->add(createUnitIcon(unit, 0.8f, UnitSprite::LEVEL_INSIDE), Anchor::MiddleLeft, at(0, 0.5f) + Vec2(10, 1));

    // The place is kept in a variable because a friend's mark takes it over and moves the name to
    // 5 beyond the mark's right edge.
    Place namePlace = at(0, 1) + Vec2(rightOf(icon) + 5, -1);
    if (isFriend) {
        const auto* mark = card->add(Sprite::create("icon_friend.png"), Anchor::TopLeft, namePlace);
        namePlace.offset.x = rightOf(mark) + 5;
    }
    card->add(plainLabel(unit.owner.name, 12), Anchor::TopLeft, namePlace);

    const auto* loot = card->add(plainLabel(std::to_string(unit.loot), 12), Anchor::Middle, at(0.28f, 0) + Vec2(0, 7));
    // Placed from the label's centre and top, so it stays centred above the number however many
    // digits that has.
    card->add(Sprite::create("icon_loot.png"), Anchor::Middle, {loot->getPositionX(), topOf(loot) + 3})->setScale(0.7f);
    return card;
}

void QuestUtil::addButtonBadge(Node* node)
{
    constexpr int kAboveCaptionZ = 10;
    node->add(Sprite::create("icon_callout.png"), {0.5f, 0.45f}, at(0, 0.5f), kAboveCaptionZ);
}

void QuestUtil::playHoverAnimation(Node* node, float distance)
{
    node->runAction(hovering(distance, 5));
}

void QuestUtil::setBlinkAction(Node* node)
{
    // One round lasts two seconds, one to appear and one to fade.
    const Action blink = act::forever(act::sequence(act::fadeIn(1), act::fadeOut(1)));
    node->runAction(blink);
    // Goes one level down: the children of a child get no action of their own, so whatever has to
    // blink should be added to the node directly.
    for (Node* child : node->getChildren())
        child->runAction(blink);
}

Node* QuestUtil::addLaunchSpaceShipBackground(Node* node)
{
    auto* ship =
        node->add(Sprite::create("lwf/mission_launch_transition_planet_single.png"), Anchor::Middle, at(0.63f, 0.45f));
    // The negative horizontal scale mirrors the picture, so the ship faces the other way at the
    // same size.
    ship->setScale(-0.8f, 0.8f);
    ship->runAction(hovering(5, 2));
    return ship;
}

Node* QuestUtil::addStageBackground(Node* node, const QuestStageData& stage)
{
    Sprite* planet = createGreyPlanet(questManager().getQuestMapById(stage.mapId));
    // The position is a fraction of the planet's own size, not the node's: a planet 400 by 400 has
    // its middle at (40, 120), so much of it lies beyond the node's left and bottom edges.
    return planet ? node->add(planet, Anchor::Middle, planet->getContentSize().at(0.1f, 0.3f)) : nullptr;
}

void QuestUtil::addMapBackground(Node* node, const QuestMapData& map)
{
    if (Sprite* planet = node->add(createGreyPlanet(map), Anchor::Middle, centred))
        planet->setScale(0.5f);
}
