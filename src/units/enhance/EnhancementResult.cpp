/*
 * Plays a finished enhancement in two stages: the materials fly into the target on an
 * AbsorptionStage, then the target's panel climbs level by level to what the unit has become. init
 * starts the first stage, whose end callback runs showResultAnimation to build the panel and
 * buttons and begin the climb. showTargetLevelUp then reschedules itself, advancing before_ and
 * nextLevel_, until the gained experience is used up, the maximum level is near or a skip is
 * requested, and hands over to showFinalState. In the tutorial the climb is skipped and the player
 * is led to the OK button.
 */
#include "units/enhance/EnhancementResult.h"

#include "data/tutorial/TutorialManager.h"
#include "engine/action/Actions.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "units/detail/UnitDetail.h"
#include "units/enhance/AbsorptionStage.h"
#include "units/enhance/Enhancement.h"
#include "units/enhance/GrowthTutorial.h"
#include "units/enhance/TargetUnitLayer.h"

#include <algorithm>

using namespace eng;

namespace {

constexpr AbsorptionStage::Script kScript{.materialSound = Sfx::EnhancementAbsorb,
                                          .finalSound = Sfx::Enhancement,
                                          .appearLog = "Show enhancement material unit effect ",
                                          .hitLog = "Show enhancement target unit effect ",
                                          .vanishLog = "Hide enhancement material unit effect ",
                                          .endLog = "End enhancement animation",
                                          .skipLog = "Tap to skip enhancement animation",
                                          .hideLog = "Hide enhancement animation"};

constexpr int kBannerZ = 2000;
constexpr float kSecondsPerLevel = 1;
constexpr float kLevelUpFadeSeconds = 0.4f;
constexpr Size kButtonSize{80, 40};

} // namespace

EnhancementResult* EnhancementResult::create(const UserUnit& before, const std::vector<UserUnit>& materials,
                                             bool overloaded)
{
    return make<EnhancementResult>(before, materials, overloaded);
}

Scene* EnhancementResult::createScene(const UserUnit& before, const std::vector<UserUnit>& materials, bool overloaded)
{
    return sceneOf(create(before, materials, overloaded), Screen::EnhancementResult);
}

// Needs the unit manager to be updated already, because the target's new state is looked up there
// by the id of `before`. Targets and materials are stored first, as showEnhanceAnimation reads
// them.
bool EnhancementResult::init(const UserUnit& before, const std::vector<UserUnit>& materials, bool overloaded)
{
    overloaded_ = overloaded;
    setTargets(unitManager().getUserUnitById(before.userUnitId), before);
    setMaterial(materials);
    if (!MenuScene::init())
        return false;

    checkTutorialStatus();
    if (inTutorial_)
        blockEvent(true, true);
    addBackgroundImage("bg.png");
    addSubHeader(Util::LS("ENHANCEMENT RESULT"), true, false);
    showEnhanceAnimation();
    return true;
}

void EnhancementResult::setTargets(const UserUnit& after, const UserUnit& before)
{
    after_ = after;
    before_ = before;
}

void EnhancementResult::onEnter()
{
    if (inTutorial_)
        blockOnFirstEnter = false;
    MenuScene::onEnter();
    checkTutorialStatus();
}

// Gives the stage one icon per material and picks the movie and its textures by whether the
// enhancement was overloaded. The result part starts only from the callback passed to play.
void EnhancementResult::showEnhanceAnimation()
{
    AbsorptionStage* stage = AbsorptionStage::create(after_.unitId, kScript);
    addChild(stage, AbsorptionStage::kZ);
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        UnitSprite* icon = UnitManager::getUnitSprite(materials_[i].unitId);
        // The icons are mere pictures on the stage, so they must not react to touches or run their
        // own background animation.
        icon->clearHandlers();
        icon->stopBackgroundAnimation();
        stage->addMaterial(icon);
        Util::log("Create material unit sprite for enhancement animation " + std::to_string(i));
    }

    if (overloaded_) {
        Util::log("Load overload enhancement animation");
        stage->loadMovie("animation/enhancement_overload.lwf",
                         {"enhancement_glow.png", "enhancement_streak.png", "enhancement_overload_shine_1080-1.png",
                          "enhancement_overload_sphere.png", "enhancement_overload_full_light.png"});
    } else {
        Util::log("Load normal enhancement animation");
        stage->loadMovie("animation/enhancement.lwf", {"enhancement_glow.png", "enhancement_streak.png",
                                                       "enhancement_flare.png", "morph_flash-1.png"});
    }

    // The movies spell their first two labels with an underscore.
    const std::string count = stage->countName();
    stage->play((materials_.size() <= 2 ? "start_instance_" : "start_instance") + count, "end_instance" + count,
                [this] { showResultAnimation(); });
}

// Lays out the result part from the top down. The panel has to be added first, since the banner
// and the buttons are placed relative to its lower edge.
void EnhancementResult::showResultAnimation()
{
    Util::log("Show enhancement result animation");
    addTargetPanel();

    const Vec2 belowPanel{targetPanel_->getPositionX(), bottomOf(targetPanel_)};
    const Vec2 bannerTop = belowPanel - Vec2(0, 60);
    if (overloaded_) {
        add(Sprite::create("enhancement_overload_text.png"), Anchor::TopMiddle, bannerTop, kBannerZ)->setScale(0.8f);
        playSound(Sfx::EnhancementOverload);
    } else {
        levelUpLabel_ =
            add(outlinedLabel(Util::LS("LEVEL UP"), 40, Colors::White, 2), Anchor::TopMiddle, bannerTop, kBannerZ);
        // Invisible until showTargetLevelUp fades it in, so it never appears if no intermediate
        // level is shown.
        levelUpLabel_->setOpacity(0);
    }
    addButtons(belowPanel - Vec2(0, overloaded_ ? 180 : 150));

    // The climb begins with the level above the old one. In the tutorial the skip flag is set from
    // the start, so the first call of showTargetLevelUp goes straight to the final state.
    nextLevel_ = before_.level + 1;
    skipRequested_ = inTutorial_;
    showTargetLevelUp();
}

// Shows the target as it was, with the used materials filled into an empty set of slots. The long
// press, however, opens the details of the unit as it is now.
void EnhancementResult::addTargetPanel()
{
    Enhancement::MaterialIds ids = Enhancement::kNoMaterials;
    for (const UserUnit& material : materials_)
        Enhancement::addMaterial(ids, material.userUnitId);
    targetPanel_ =
        add(TargetUnitLayer::create(before_, ids), Anchor::Middle, at(0.5f, 0) + Vec2(0, bottomOf(subHeader) - 20));
    targetPanel_->getIcon()->setOnLongPressed([this] {
        playSound(Sfx::ButtonPositive);
        slideOutAndPush([this] { return UnitDetail::createSceneWithUserUnitId(after_.userUnitId); });
    });
}

// Both buttons share one position and take turns there: a scale of 0 hides OK until showOkButton
// swaps the two.
void EnhancementResult::addButtons(Vec2 position)
{
    skipButton_ = add(textButton(ButtonType::Normal, Util::LS("SKIP"), kButtonSize), Anchor::Middle, position);
    onTap(skipButton_, [this] {
        showOkButton();
        // The flag is read when the next step of the climb comes due, up to a second later. OK can
        // already be tapped in the meantime, so leave must cope with an unfinished climb.
        skipRequested_ = true;
    });
    okButton_ = add(textButton(ButtonType::Normal, Util::LS("OK"), kButtonSize), Anchor::Middle, position);
    okButton_->setScale(0);
    onTap(okButton_, [this] { leave(); });
}

void EnhancementResult::showOkButton()
{
    okButton_->setScale(1);
    skipButton_->setScale(0);
}

// Stops what is still running on the label, the panel and the screen before sliding back. The OK
// handler is emptied so that a second tap during the slide cannot pop another scene.
void EnhancementResult::leave()
{
    Util::log("end of enhancment resut screen");
    if (levelUpLabel_)
        levelUpLabel_->stopAllActions();
    targetPanel_->stopAllActions();
    stopAllActions();
    okButton_->setOnTouch({});
    slideBackAndPop();
}

// Shows one complete level per call and leaves the last, possibly partial one to showFinalState.
// Say the total goes from 100 to 350 and each level needs 100: the calls raise before_.exp to 200
// and 300, and the third stops because 400 would reach past 350.
void EnhancementResult::showTargetLevelUp()
{
    Util::log("Show enhancement target level up display - next taret level : " + std::to_string(nextLevel_));
    const UnitInfo info = unitManager().getUnitInfoByUnitId(after_.unitId);
    const int need = unitManager().getExpNeeded(info.rarity, nextLevel_);
    if (skipRequested_ || before_.exp + need >= after_.exp || nextLevel_ >= info.maxLevel) {
        Util::log(skipRequested_ ? "Skip enhancement target level up display"
                                 : "End enhancement target level up display");
        return showFinalState();
    }

    Util::log("Show current target info");
    // Progress equals need, so the meter runs from empty to full. The old loot is passed for both
    // values, which holds its change back for the final state.
    targetPanel_->setState(0, need, need, before_.level, nextLevel_, info.maxLevel, before_.loot, before_.loot);
    before_.exp += need;
    ++nextLevel_;
    after(kSecondsPerLevel, [this] { showTargetLevelUp(); });

    if (levelUpLabel_) {
        // Fading in and out takes 0.8 seconds, which fits into the second between two steps, so
        // the label is dark again before the next level.
        levelUpLabel_->runAction(act::sequence(act::fadeIn(kLevelUpFadeSeconds), act::fadeOut(kLevelUpFadeSeconds)));
        Util::log("Show levelup label");
        playSound(Sfx::UnitLevelUp);
    }
}

// Ends the climb, whether it was completed or skipped, with the real figures from after_.
// before_.level and before_.loot are untouched by the climb and still give the starting values.
void EnhancementResult::showFinalState()
{
    const UnitInfo info = unitManager().getUnitInfoByUnitId(after_.unitId);
    // There is no level above the maximum to ask for, so a unit at level 40 of 40 uses the need of
    // level 40 and is shown with a full meter.
    const int need = unitManager().getExpNeeded(info.rarity, std::min(after_.level + 1, info.maxLevel));
    targetPanel_->setState(0, need, after_.level == info.maxLevel ? need : after_.levelupExp, before_.level,
                           after_.level, info.maxLevel, before_.loot, after_.loot);
    showOkButton();
    if (inTutorial_)
        activateTutorial();
}

// Morph being next means the enhancement step is done, which is the state in which this screen
// guides the player. It is checked again on each entry, since the step may have moved on.
void EnhancementResult::checkTutorialStatus()
{
    inTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Morph);
}

void EnhancementResult::activateTutorial()
{
    showTouchBlocker(true, okButton_.get(), true, true);
    pointAt(okButton_, {0, -heightOf(okButton_) / 2}, Pointing::Up, GrowthTutorial::kPointerZ);
}
