/*
 * Plays the presentation of one unit after another in a single scene. Each round builds a fresh
 * layer with the pod in view and the avatar, backlight, banner and prompt hidden, then starts a
 * movie whose "fadeout_start" event calls reveal() to bring them out. A tap calls moveOn(), which
 * advances index_ and then builds the next round, leaves for the units hub during the tutorial, or
 * pops the scene.
 */
#include "units/UnitAcquireAnimation.h"

#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "engine/action/Actions.h"
#include "engine/media/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "frame/Navigation.h"
#include "frame/NodeLWF.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/Arrangement.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "units/Units.h"

using namespace eng;

namespace {

constexpr int kContentZ = 1000;
constexpr int kMovieZ = 100;
constexpr int kUnitZ = 150;
constexpr float kRarityDelay = 0.5f;

/// From rarity 1 up. The highest has no sound.
constexpr std::array kRarityBanners{"acquire_common.png",    "acquire_uncommon.png",   "acquire_rare.png",
                                    "acquire_high_rare.png", "acquire_super_rare.png", "acquire_epic_rare.png",
                                    "acquire_legendary.png"};
constexpr std::array kRaritySounds{Sfx::ItemObtainCommon,   Sfx::ItemObtainUncommon,  Sfx::ItemObtainRare,
                                   Sfx::ItemObtainHighRare, Sfx::ItemObtainSuperRare, Sfx::ItemObtainEpic};

// The height is a fraction of the parent's. A null child, such as a backlight that could not be
// made, is passed on to add() without being touched here.
Node* addHidden(Node* parent, Node* child, float height, int z = 0)
{
    if (child)
        child->setVisible(false);
    return parent->add(child, Anchor::Middle, at(0.5f, height), z);
}

/// Shows a hidden node at no opacity, for the action to fade it in.
void appear(Node* node, const Action& action)
{
    node->setOpacity(0);
    node->setVisible(true);
    node->runAction(action);
}

} // namespace

Scene* UnitAcquireAnimation::createScene(int unitId)
{
    return sceneOf(create(unitId), Screen::UnitAcquireAnimation);
}

Scene* UnitAcquireAnimation::createScene(std::vector<ResultUnit> results)
{
    return sceneOf(create(std::move(results)), Screen::UnitAcquireAnimation);
}

UnitAcquireAnimation* UnitAcquireAnimation::create(int unitId)
{
    // Marked as new for consistency with a summon's list; with a single entry the first tap runs
    // past the end and pops the scene.
    return create(std::vector<ResultUnit>{{.unitId = unitId, .isNew = true}});
}

UnitAcquireAnimation* UnitAcquireAnimation::create(std::vector<ResultUnit> results)
{
    return make<UnitAcquireAnimation>(std::move(results));
}

bool UnitAcquireAnimation::init(std::vector<ResultUnit> results)
{
    // An empty list is refused because setupScene() reads results_[index_] without a check.
    if (results.empty() || !MenuScene::init())
        return false;
    results_ = std::move(results);
    // A tap counts from the first moment.
    blockOnFirstEnter = false;
    SoundManager::getInstance()->preloadSound(SoundGroup::ItemObtain);
    setupScene();
    // The touch handler sits on the scene and not on fluidLayer, so it is added once and outlasts
    // the layers that setupScene() replaces.
    Util::addTouch(this, [this] { moveOn(); });
    return true;
}

void UnitAcquireAnimation::setupScene()
{
    // Dropping the whole layer clears away the previous unit's nodes in one go. The member
    // references are then pointed at the new unit's nodes further down.
    fluidLayer->removeFromParent();
    fluidLayer = add(FluidLayer::create(), Anchor::Middle, centred, kContentZ);
    Node* container = fluidLayer->add(pictureNode("bg_platform.png"), Anchor::Middle, centred);

    const int unitId = results_[index_].unitId;
    const UnitInfo unit = unitManager().getUnitInfoByUnitId(unitId);

    const NodeLWF opening = Util::getNodeLWF("lwf/first_time_acquisition.lwf");
    container->add(opening.node.get(), Anchor::Middle, centred, kMovieZ)->setScale(1);
    // The handlers are registered before play(), so that no event of the movie is missed. The
    // rarity is copied because unit is gone by the time the event arrives.
    opening.on("fadeout_start", [this, rarity = unit.rarity] { reveal(rarity); });
    opening.on("end_done", [] { Util::log("--- end_done", false); });
    opening.play("start");

    // Without a z of its own the pod lies under the movie at 100, while avatar, backlight and
    // banner at 150 lie above it.
    pod_ = container->add(unitManager().getUnitPodImg(unitId), Anchor::Middle, at(0.5f, 0.42f));
    backlight_ = addHidden(container, UnitManager::getFrameParticleByElement(unit.element), 0.52f, kUnitZ);
    avatar_ = addHidden(container, UnitManager::getUnitAvatarSpriteByUnitId(unitId), 0.52f, kUnitZ);
    continueLabel_ = addHidden(container, plainLabel("TAP TO CONTINUE", 12), 0.1f);
    rarityBanner_ = addHidden(container, getRarityText(unit.rarity), 0.8f, kUnitZ);
    playSound(Sfx::PodOpen);
}

// Hands over from the pod to the unit: the pod fades out in 0.1 seconds while the avatar fades in
// over 0.2. Pod and backlight may be null and are checked. The banner and its sound both start
// counting kRarityDelay here, which keeps them together.
void UnitAcquireAnimation::reveal(int rarity)
{
    Util::log("--- fadeout_start", false);
    if (pod_)
        pod_->runAction(act::fadeOut(0.1f));
    appear(avatar_, act::fadeIn(0.2f));
    setupUnitAnimation();
    setupContinueAnimation();
    setupRarityAnimation();
    setupRaritySound(rarity);
    if (backlight_)
        backlight_->setVisible(true);
}

void UnitAcquireAnimation::setupUnitAnimation()
{
    // Runs beside the fade-in that reveal() has just started on the same node.
    avatar_->runAction(hovering(2, 1));
}

void UnitAcquireAnimation::setupContinueAnimation()
{
    appear(continueLabel_, act::forever(act::sequence(act::fadeIn(1.5f), act::fadeOut(1.5f))));
}

void UnitAcquireAnimation::setupRarityAnimation()
{
    // The banner stretches to double height while it rises by 18, then returns to its normal scale
    // while it drops by 18, so it ends where it began. After the wait of 0.5 and the fade of 0.05
    // seconds it has landed 0.75 seconds after the reveal.
    const auto jump = act::spawn(act::scaleTo(0.1f, 0.8f, 2), act::moveBy(0.1f, {0, 18}));
    const auto land = act::spawn(act::scaleTo(0.1f, 1), act::moveBy(0.1f, {0, -18}));
    rarityBanner_->setScale(1.2f, 0.8f);
    appear(rarityBanner_, act::sequence(act::delay(kRarityDelay), act::fadeIn(0.05f), jump, land));
}

void UnitAcquireAnimation::setupRaritySound(int rarity)
{
    // The banner's own wait, so that the sound goes with it when a tap moves on.
    if (rarity >= 1 && rarity <= std::ssize(kRaritySounds))
        rarityBanner_->after(kRarityDelay, [sound = kRaritySounds[rarity - 1]] { playSound(sound); });
}

Sprite* UnitAcquireAnimation::getRarityText(int rarity)
{
    // Rarities count from 1 and the array from 0. Anything outside 1 to 7, such as 0 or 8, falls
    // back to the common banner instead of reading past the array.
    const bool known = rarity >= 1 && rarity <= std::ssize(kRarityBanners);
    return Sprite::create(kRarityBanners[known ? rarity - 1 : 0]);
}

void UnitAcquireAnimation::moveOn()
{
    // Advanced first, so the checks below look at the next result. For new, new, old the first tap
    // shows the second unit and the second tap pops the scene. While the tutorial's last completed
    // step is the summon, the first tap leaves for the units hub, whatever is left in the list.
    ++index_;
    if (tutorialManager().getCurrentForcedTutorialStepData().completedStep == ForcedTutorialId::Summon)
        resetSceneStack(Units::createScene());
    else if (index_ < results_.size() && results_[index_].isNew)
        setupScene();
    else
        director().popScene();
}
