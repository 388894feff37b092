/*
 * Draws the marks that lie over the arena: weakness signs on enemies and shields, the weak spot
 * target and the burst of an absorbed projectile. Weakness signs are chosen by comparing a unit's
 * skills with each target and are replaced on every call. The weak spot is one node, created on
 * first use and then moved, shown or hidden. Bursts remove themselves.
 */
#include "battle/Quest.h"

#include "battle/QuestLayers.h"
#include "battle/nodes/EnemyUnit.h"
#include "battle/nodes/Shield.h"
#include "engine/action/Actions.h"
#include "frame/NodeLWF.h"
#include "frame/Util.h"

#include <algorithm>
#include <map>

using namespace eng;

namespace {

// Lets a later call find the sign again on its target, without a list of signs.
constexpr int kWeaknessTag = 6547;
constexpr int kWeaknessZ = 500;
constexpr float kBurstTime = 1.f / 3;

bool hasComponent(const PartyUnitModel& unit, ComponentType type)
{
    // A component counts whether it sits in the ability or in the power.
    const auto isIn = [type](const std::vector<SkillComponent>& skill) {
        return std::ranges::find(skill, type, &SkillComponent::type) != skill.end();
    };
    return isIn(unit.ability) || isIn(unit.power);
}

bool isStrongAgainst(const PartyUnitModel& unit, Group group)
{
    static const std::map<Group, ComponentType> slayers{
        {Group::Celestrial, ComponentType::CelestrialSlayer}, {Group::Human, ComponentType::HumanSlayer},
        {Group::Cyborg, ComponentType::CyborgSlayer},         {Group::Alien, ComponentType::AlienSlayer},
        {Group::Machine, ComponentType::MachineSlayer},       {Group::Beast, ComponentType::BeastSlayer},
        {Group::Avian, ComponentType::AvianSlayer},           {Group::Mariner, ComponentType::MarinerSlayer}};
    // A group missing from the table has no slayer, so no unit is strong against it.
    const auto slayer = slayers.find(group);
    return slayer != slayers.end() && hasComponent(unit, slayer->second);
}

void markWeakness(Node* target, bool marked)
{
    // Removing first keeps repeated calls from stacking signs, and makes an unmarked call a plain
    // clean-up.
    target->removeChildByTag(kWeaknessTag);
    if (!marked)
        return;
    const NodeLWF mark = Util::getNodeLWF("weakness_indicator/weakness_indicator.lwf");
    target->add(mark.node.get(), Anchor::Middle, centred, kWeaknessZ)->setTag(kWeaknessTag);
    mark.loop();
}

} // namespace

void Quest::showWeaknesses(const PartyUnitModel& unit, bool show)
{
    // Nodes and models share their order. With show false each target is still visited, which
    // clears its sign.
    for (std::size_t i = 0; i < enemyNodes_.size(); ++i)
        markWeakness(enemyNodes_[i], show && isStrongAgainst(unit, model_.state.enemyUnits[i].group));
    // Shields have no group; one component decides for all of them.
    for (Shield* shield : shieldNodes_)
        markWeakness(shield, show && hasComponent(unit, ComponentType::ShieldBreaker));
}

void Quest::setWeakSpot(const WeakSpotModel& weakSpot)
{
    if (!weakSpotTarget_) {
        const NodeLWF target = Util::getNodeLWF("target/target.lwf");
        weakSpotTarget_ = arena_->add(target.node.get(), Anchor::Middle, weakSpot.posn, ArenaZ::WeakSpot);
        weakSpotTarget_->setName("weakSpot");
        // Relative to the scale the node already has, so 0.5 would become 0.35. Done once at
        // creation, or it would shrink on each call.
        weakSpotTarget_->setScale(0.7f * weakSpotTarget_->getScale());
        target.loop();
    }
    // An inactive spot is hidden but kept, and its position is still updated, so it reappears in
    // the right place.
    weakSpotTarget_->setVisible(weakSpot.active);
    weakSpotTarget_->setPosition(weakSpot.posn);
}

void Quest::projectileAbsorbed(int /*componentTag*/, int /*projectileIndex*/, Element element, Vec2 position)
{
    // Growth and removal run in one sequence, so the sprite goes as soon as it reaches full size
    // after a third of a second.
    const Action grow = act::sequence(act::scaleTo(kBurstTime, 1), act::removeSelf());
    const auto addGrowing = [&](const std::string& file) {
        auto* sprite = arena_->add(Sprite::create(file), Anchor::Middle, position, ArenaZ::Skill);
        if (sprite) {
            // Starts from nothing, as the action scales up to 1 from the present size.
            sprite->setScale(0);
            sprite->runAction(grow);
        }
        return sprite;
    };

    // The element's number picks the picture: 2 loads burst-hit-2.png.
    addGrowing("burst-hit-" + std::to_string(static_cast<int>(element)) + ".png");
    if (Sprite* glow = addGrowing("burst-hit-glow.png")) {
        glow->setOpacity(0);
        // Fading in takes a ninth of a second and out two ninths, together the third that the
        // growth lasts, so the glow is gone just as its sprite is removed.
        glow->runAction(act::sequence(act::fadeIn(kBurstTime / 3), act::fadeOut(kBurstTime * 2 / 3)));
    }
}
