/*
 * Runs one timed round of picking up loot. init() prepares the items without adding them to the
 * scene and throws the box; when the box's movie is done, scatter() adds the items and gives each
 * its flight, rest and blinking. An item can be collected while it has a parent and is visible, so
 * both collecting it and letting it run out end with a hidden node. A timer started in init()
 * calls end(), whatever is still lying there.
 */
#include "battle/arena/LootGame.h"

#include "battle/QuestLayers.h"
#include "battle/nodes/Flourishes.h"
#include "battle/nodes/UnitLooks.h"
#include "data/item/GameManager.h"
#include "engine/action/Actions.h"
#include "engine/input/Listener.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"

#include <algorithm>
#include <cstdlib>

using namespace eng;
using UnitLooks::hop;

namespace {

// Seconds.
constexpr float kGameTime = 8;
constexpr float kScatterTime = 2;
constexpr float kFlightTime = 0.5f;
constexpr float kLyingTime = 2;
constexpr float kBlinkStep = 0.05f;

constexpr int kBlinks = 10;
constexpr int kBlinkOpacity = 50;
constexpr int kLandingTries = 200;
constexpr float kReach = 1.4f;
constexpr int kSmokePuffTag = 1337;
constexpr int kSmokeRingTag = 1338;

// Keeps the centre in place: at 1.4 a box 20 wide becomes 28 wide, 4 more on each side.
Rect scaled(Rect box, float factor)
{
    const Size size = box.size * factor;
    return {box.centre() - size.centre(), size};
}

/// The warning that an item is about to be lost. A movie takes no opacity from its holder, so each part is set.
Action blinkAway()
{
    const auto stepAt = [](int opacity) {
        return act::sequence(act::callWithNode([opacity](Node* item) { Util::setOpacity(item, opacity); }),
                             act::delay(kBlinkStep));
    };
    // Ten blinks of 0.1 seconds and a last dim step make 1.05 seconds. The closing hide() also
    // puts the item out of reach.
    return act::sequence(act::repeat(act::sequence(stepAt(kBlinkOpacity), stepAt(255)), kBlinks), stepAt(kBlinkOpacity),
                         act::hide());
}

} // namespace

LootGame* LootGame::create(Node* arena, Vec2 origin, const std::vector<EnemyRewardData>& rewards)
{
    return make<LootGame>(arena, origin, rewards);
}

// onCollected and onEnded are called without a test for empty, so the creator has to set both as
// soon as create() returns.
bool LootGame::init(Node* arena, Vec2 origin, const std::vector<EnemyRewardData>& rewards)
{
    setContentSize(arena->getContentSize());
    arena->add(this, Anchor::Middle, centred, ArenaZ::Loot);
    addHint(arena);
    for (const EnemyRewardData& reward : rewards)
        addItem(reward);
    throwBox(origin);

    TouchListener* touches = listenToTouches(true);
    touches->onBegan = [this](const Touch& touch) {
        hint_->setVisible(false);
        collectAt(touch.location);
        return true;
    };
    touches->onMoved = [this](const Touch& touch) { collectAt(touch.location); };
    // Counted from here, so the box's hop and burst use up part of the time.
    after(kGameTime, [this] { end(); });
    return true;
}

void LootGame::addHint(Node* arena)
{
    const NodeLWF hint = Util::getNodeLWF("tap_tutorial_loot/tap_tutorial_loot.lwf");
    hint_ = arena->add(hint.node.get(), Anchor::Middle, at(0.35f, 0.3f), ArenaZ::LootHint);
    hint.loop("start", "end_done");
}

// Items wait in items_ without a parent, kept alive by the reference there. A reward whose crate
// sprite is missing gets no item.
void LootGame::addItem(const EnemyRewardData& reward)
{
    if (gameManager().getGameItemById(reward.gameItemId).itemType == GameItemType::Credit) {
        const NodeLWF coin = Util::getNodeLWF("coin/coin.lwf");
        coin.loop();
        items_.push_back({reward, coin.node, true});
    } else if (Sprite* crate = gameManager().getGameItemCrateIconImgById(reward.gameItemId)) {
        addParticles("launch_particles/loot_particles.plist", crate, centred, -10);
        items_.push_back({reward, crate, false});
    }
}

void LootGame::throwBox(Vec2 origin)
{
    box_ = Util::getNodeLWF("loot_explosion/loot_explosion.lwf");
    Node* box = add(box_.node.get(), Anchor::Middle, origin);
    box_.on("start_smoke", [box] {
        playSound(Sfx::LootCrate);
        addParticles("loot_explosion/smoke_puff.plist", box, centred, 0, kSmokePuffTag);
        addParticles("loot_explosion/smoke_ring.plist", box, centred, 0, kSmokeRingTag);
    });
    box_.on("end_smoke", [box] {
        box->removeChildByTag(kSmokePuffTag);
        box->removeChildByTag(kSmokeRingTag);
    });
    box_.on("main_done", [this] {
        box_.stop();
        scatter(true);
        scatter(false);
    });

    // The box hops 50 towards the middle: to the right from the left half, otherwise to the left.
    const Vec2 landing = origin + Vec2(origin.x <= getContentSize().width / 2 ? 50 : -50, 0);
    box->setScale(0.2f);
    box->runAction(
        act::sequence(act::spawn(hop(1, origin, landing), act::scaleTo(1, 0.5f)), act::call([this] { box_.play(); })));
}

void LootGame::scatter(bool coins)
{
    const Vec2 start = box_.node->getPosition() + Vec2(0, 20);
    // Coins and crates each spread over the two seconds on their own: four coins start at 0, 0.5,
    // 1 and 1.5. With none of a kind the division gives infinity, which no item then uses.
    const float interval = kScatterTime / static_cast<float>(std::ranges::count(items_, coins, &Item::coin));
    float delay = 0;
    for (const Item& item : items_) {
        if (item.coin != coins)
            continue;
        add(item.node.get(), Anchor::Middle, start)
            ->runAction(act::sequence(act::delay(delay), hop(kFlightTime, start, drawLandingPlace(start)),
                                      act::delay(kLyingTime), blinkAway()));
        delay += interval;
    }
}

Vec2 LootGame::drawLandingPlace(Vec2 start) const
{
    // The bounding box is in the arena's space, but this node covers the arena exactly, so it also
    // fits points in the node's own space.
    const Rect field = scaled(getBoundingBox(), 0.9f);
    Vec2 place;
    for (int attempt = 0; attempt < kLandingTries; ++attempt) {
        const float direction = toRadians(static_cast<float>(lrand48() % 360));
        // The distance is 60 to 109. If all 200 tries fall outside the field, the last one is used
        // anyway.
        place = start + Vec2(60 + lrand48() % 50, 0).rotated(direction);
        if (field.contains(place))
            break;
    }
    return place;
}

std::vector<Node*> LootGame::getItemsInReach() const
{
    std::vector<Node*> nodes;
    for (const Item& item : items_)
        if (item.isInReach())
            nodes.push_back(item.node);
    return nodes;
}

void LootGame::collectAt(Vec2 worldPoint)
{
    const Vec2 point = convertToNodeSpace(worldPoint);
    // A touch on the box collects nothing, even where an item overlaps it.
    if (box_.node->getBoundingBox().contains(point))
        return;
    for (const Item& item : items_) {
        if (!item.isInReach() || !scaled(item.node->getBoundingBox(), kReach).contains(point))
            continue;
        // Hidden before the callback, so that getItemsInReach() no longer lists it there and a
        // swipe cannot collect it twice. The loop goes on, so one touch can take several
        // overlapping items.
        item.node->setVisible(false);
        onCollected(item.reward, item.node->getWorldPosition());

        auto* gain = plainLabel("+" + std::to_string(item.reward.quantity), 14, Colors::White, FontType::BoldItalic);
        gain->enableOutline(Colors::Gray, 1);
        add(gain, Anchor::BottomMiddle, item.node->getPosition() + Vec2(0, 10))->runAction(UnitLooks::floatAway());
    }
}

void LootGame::end()
{
    // The hint is a child of the arena, not of this node, so it has to be removed separately.
    hint_->removeFromParent();
    removeFromParent();
    onEnded();
}
