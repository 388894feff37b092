/*
 * Builds the launch backdrop and runs its transition. `setupAnimation` must come before
 * `playAnimation`, which uses the ship and the movie without checking them. Playing swaps the
 * still ship for the movie; the movie's "start_planet" event then starts the planet's growth, and
 * a timer as long as that growth makes the callback stored at the start.
 */
#include "quest/launch/QuestLaunchAnimation.h"

#include "data/quest/QuestManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "quest/QuestUtil.h"

using namespace eng;

QuestLaunchAnimation* QuestLaunchAnimation::create(int stageId, QuestMode mode)
{
    return make<QuestLaunchAnimation>(stageId, mode);
}

bool QuestLaunchAnimation::init(int stageId, QuestMode mode)
{
    stageId_ = stageId;
    mode_ = mode;
    return true;
}

void QuestLaunchAnimation::setupAnimation()
{
    background_ = add(Sprite::create("bg.png"), Anchor::BottomMiddle, at(0.5f, 0));
    planet_ = QuestUtil::addStageBackground(this, questManager().getQuestStageById(stageId_));
    ship_ = QuestUtil::addLaunchSpaceShipBackground(this);

    movie_ = Util::getNodeLWF(mode_ == QuestMode::Solo ? "lwf/mission_launch_transition_planet.lwf"
                                                       : "lwf/cooperative_mission_launch_transition.lwf");
    add(movie_.node.get(), Anchor::Middle, centred)->setVisible(false);
    movie_.on("start_planet", [this] { playPlanetAnimation(); });
}

void QuestLaunchAnimation::playAnimation(std::function<void()> onDone)
{
    onDone_ = std::move(onDone);
    ship_->setVisible(false);
    movie_.node->setVisible(true);
    movie_.play();
    playSound(Sfx::LaunchMission);
}

// The approach takes 0.0625 + 0.0875 + 0.0375 = 0.1875 s, the rush 0.1125 s and the fade to black
// 1 s, so the callback comes after 1.3 s. The backdrop waits for the approach and then grows in
// step with the planet's rush.
void QuestLaunchAnimation::playPlanetAnimation()
{
    constexpr float kRushSeconds = 0.1125f;
    constexpr float kRushScale = 2.29f;
    const Action approach =
        act::sequence(act::tintTo(0.0625f, Colors::White), act::scaleTo(0.0875f, 1.65f), act::scaleTo(0.0375f, 1.94f));
    const Action zoom = act::sequence(approach, act::scaleTo(kRushSeconds, kRushScale),
                                      act::spawn(act::scaleTo(1, 3), act::tintTo(1, Colors::Black)));
    if (planet_)
        planet_->runAction(zoom);
    background_->runAction(
        act::sequence(act::delay(static_cast<float>(approach.duration())), act::scaleBy(kRushSeconds, kRushScale)));

    // Timed here and not by the planet, so that a map without a picture launches too.
    after(static_cast<float>(zoom.duration()), [this] {
        // The local copy keeps the function alive while it runs, even if the call replaces
        // `onDone_` or destroys this node.
        if (const auto onDone = onDone_)
            onDone();
    });
}
