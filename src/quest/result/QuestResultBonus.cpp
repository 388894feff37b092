// The bonus that is shown over the result screen when a stage is cleared for the first time.
#include "quest/result/QuestResult.h"

#include "data/item/GameManager.h"
#include "data/quest/QuestManager.h"
#include "engine/media/Movie.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"
#include "quest/result/Reveal.h"

using namespace eng;

namespace {

constexpr int kBonusMovieZ = 1200;
constexpr int kBonusIconZ = 1210;
constexpr float kResumeDelay = 0.3f;

} // namespace

void QuestResult::setupInitialCompleteRewardAnimation()
{
    // Takes the place of the skip button on screen, but in the popup layer. The skip button itself
    // stays inactive in the meantime, because setupScene switches it off when there is a bonus.
    bonusButton_ = add(textButton(ButtonType::Confirm, Util::LS("CONTINUE")), Anchor::TopMiddle,
                       skipButton_->getWorldPosition(), kPopupZ);
    bonusButton_->setVisible(false);
    bonusButton_->setActive(false);
    onTap(bonusButton_, [this] { dismissBonus(); });

    bonusMovie_ = Util::getNodeLWF("lwf/clear_bonus.lwf");
    addHiddenPicture(this, bonusMovie_.node, at(0.5f, 0.6f), kBonusMovieZ);
    bonusMovie_.on("start_prism", [] {});
    // When the opening part has ended, the movie goes on with its cycle while it waits for the
    // player.
    bonusMovie_.on("main_done", [this] { bonusMovie_.play("start_cycle"); });

    const int rewardId = questManager().getFirstRewardByStageId(stageId_, RewardTrigger::InitialComplete).gameRewardId;
    const GameRewardData reward = gameManager().getGameRewardById(rewardId);
    // A reward id of 0 or below counts as no reward, and no icon is looked up for it.
    Sprite* icon = reward.id > 0 ? gameManager().getGameRewardIconImgById(reward.id) : nullptr;
    bonusIcon_ = addHiddenPicture(this, icon, at(0.5f, 0.62f), kBonusIconZ);
    bonusIcon_->setScale(2);
}

void QuestResult::playInitialComleteRewardAnimation()
{
    bonusMovie_.node->setVisible(true);
    bonusMovie_.play();
    playInitialComleteRewardIconAnimation();
    showBacking(true);
    bonusButton_->setActive(true);
    bonusButton_->setVisible(true);
}

void QuestResult::playInitialComleteRewardIconAnimation()
{
    const Action slam = act::easeSineIn(act::spawn(act::fadeIn(0.17f), act::scaleBy(0.17f, 0.2f)));
    // The scales multiply, starting from the 2 set during setup: 2 * 3 = 6, then 6 * 0.2 = 1.2 and
    // finally 1.2 * 1.2 = 1.44. Fading out before the show step keeps the icon from flashing up
    // before the slam.
    bonusIcon_->runAction(act::sequence(act::fadeOut(kInstant), act::show(), act::scaleBy(kInstant, 3), slam,
                                        act::scaleBy(0.083f, 1.2f)));
}

void QuestResult::clearInitialComleteRewardIconAnimation()
{
    // Stopping comes first, because a sequence still running could reach its show step and bring
    // the icon back.
    bonusIcon_->stopAllActions();
    bonusIcon_->setVisible(false);
    for (Node* child : bonusMovie_.node->getChildren())
        child->setVisible(false);
}

void QuestResult::dismissBonus()
{
    bonusButton_->setVisible(false);
    bonusButton_->setActive(false);
    skipButton_->setActive(true);
    clearInitialComleteRewardIconAnimation();
    showBacking(false);
    // bonusPlayed_ is already set, so this call goes on to the crates.
    after(kResumeDelay, [this] { playAnimation(); });
}
