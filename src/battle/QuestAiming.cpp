/*
 * Turns a drag on the arena into a shot. An accepted touch lays down an invisible cancel icon;
 * dragging off it shows the arrow and sets the aim, and a changed aim restarts a short delay after
 * which the shot is computed. Letting go outside the icon fires by giving up the Input lock, while
 * a calculation still pending holds the turn back through the Calc lock. In co-op the arrow and
 * the computed state also go out through the synchroniser.
 */
#include "battle/Quest.h"

#include "battle/QuestLayers.h"
#include "battle/arena/AimArrow.h"
#include "battle/arena/SuperPowerCutIn.h"
#include "battle/nodes/PartyUnit.h"
#include "coop/QuestSocketManager.h"
#include "engine/input/Listener.h"
#include "frame/SoundManager.h"

#include <cmath>

using namespace eng;

namespace {

// Seconds.
constexpr float kTouchCoolDown = 1.5f;
constexpr float kSuperPowerCoolDown = 5;
/// The shot is computed once the aim has rested this long.
constexpr float kAimDelay = 0.05f;

int aimOf(Vec2 drag)
{
    // Whole degrees from 0 to 359, fit to index the guides. A drag of (0, -10) gives -90 and so
    // 270; a drag of no length gives 0.
    const auto degrees = static_cast<int>(std::round(std::atan2(drag.y, drag.x) * 57.29578f));
    return degrees < 0 ? degrees + 360 : degrees;
}

} // namespace

void Quest::preloadPaths()
{
    incTurnLock(TurnLock::Preload);
    aimingGuides_ = computeAimGuides(model_.state, arena_->getContentSize());
    decTurnLock(TurnLock::Preload);
}

bool Quest::canAim() const
{
    return state_ == TurnState::PlayerTurn && touchCoolDown_ <= 0 && !fired_ && isTurn();
}

bool Quest::touchBegan(const Touch& touch)
{
    if (!canAim() || !arena_->hitTest(touch.location))
        return false;
    // Counted from the press, not the release, so a second press within 1.5 seconds is refused
    // even if the first was cancelled.
    touchCoolDown_ = kTouchCoolDown;
    arrowShown_ = false;

    // Never shown: its box is the area in which letting go fires nothing.
    removeChildByTag(QuestTag::CancelIcon);
    if (auto* icon = add(Sprite::create("cancel_icon.png"), Anchor::Middle, convertToNodeSpace(touch.location))) {
        icon->setTag(QuestTag::CancelIcon);
        icon->setVisible(false);
    }
    arena_->removeChildByTag(QuestTag::AimHint);
    return true;
}

bool Quest::isOutsideCancelArea(const Touch& touch) const
{
    // A missing icon counts as inside, so a drag that outlives its icon can no longer aim or fire.
    const Node* icon = getChildByTag(QuestTag::CancelIcon);
    return icon && !icon->hitTest(touch.location);
}

void Quest::touchMoved(const Touch& touch)
{
    // The turn can pass on while the finger is still down.
    if (!isTurn())
        return stopArrow();
    if (!isOutsideCancelArea(touch)) {
        // Only a drag that has shown the arrow has anything to hide.
        if (isMultiplayer() && arrowShown_)
            synchroniser_->sendShowArrow(false);
        return stopArrow();
    }

    // Coming back out of the cancel area counts as a new start, because stopArrow cleared the
    // flag. The arrow is then turned and the shot requested even if the angle equals the old one.
    const bool starting = !arrowShown_;
    if (starting) {
        arrowShown_ = true;
        if (isMultiplayer())
            synchroniser_->sendShowArrow(true);
        startArrow();
    }
    const Vec2 drag = touch.location - touch.start;
    if (const int aim = aimOf(drag); starting || aim != aim_) {
        aim_ = aim;
        rotateArrow();
        requestCalculation();
    }
    scaleArrow(drag);
    if (isMultiplayer())
        synchroniser_->sendArrowMessage(drag, aim_);
}

void Quest::touchEnded(const Touch& touch)
{
    if (!isTurn())
        return stopArrow();
    if (!isOutsideCancelArea(touch) || aim_ == kNoAim)
        return cancelAim();

    arrowShown_ = false;
    // The next state is not computed yet, so sending it is left to calculateShot. Firing itself
    // need not wait, as the Calc lock still holds the turn.
    if (isMultiplayer() && calculationPending_)
        firePending_ = true;
    else if (isMultiplayer())
        synchroniser_->sendQuestState(model_.nextState);
    inputFire();
}

void Quest::cancelAim()
{
    if (isMultiplayer() && arrowShown_)
        synchroniser_->sendShowArrow(false);
    removeChildByTag(QuestTag::CancelIcon);
    stopArrow();
}

void Quest::requestCalculation()
{
    // One lock covers the whole wait, matching the single release in calculateShot. Further
    // requests just restart the delay.
    if (!calculationPending_)
        incTurnLock(TurnLock::Calc);
    calculationPending_ = true;
    aimDelay_ = kAimDelay;
}

void Quest::calculateShot(float dt)
{
    if (!calculationPending_)
        return;
    // With updates of 0.02 seconds the delay runs 0.03, 0.01, -0.01, so the third update computes
    // the shot.
    aimDelay_ -= dt;
    if (aimDelay_ >= 0)
        return;

    model_.loadPath(this);
    // Clears the flag as it reads it, so a shot released early is sent once. This must follow
    // loadPath, which prepares the state being sent.
    if (std::exchange(firePending_, false))
        synchroniser_->sendQuestState(model_.nextState);
    decTurnLock(TurnLock::Calc);
    calculationPending_ = false;
}

void Quest::showCombos(bool show)
{
    for (PartyUnit* node : partyNodes_)
        if (node != activeNode())
            node->showCombo(show);
}

void Quest::startArrow()
{
    playSound(Sfx::Aiming);
    arrow_->start(model_.activeUnit().launchType, activeNode()->getPosition());
    showCombos(true);
    activeNode()->selected();
}

void Quest::stopArrow()
{
    arrowShown_ = false;
    showCombos(false);
    arrow_->hide();
    activeNode()->unselected();
}

void Quest::scaleArrow(Vec2 drag)
{
    arrow_->stretch(drag.length(), !isTurn());
}

void Quest::rotateArrow()
{
    arrow_->turn(aim_, !isTurn());
    // The range check covers an aim that is not set as well as guides that have not been computed.
    if (model_.activeUnit().showAim && isTurn() && aim_ >= 0 && aim_ < std::ssize(aimingGuides_))
        arrow_->drawGuide(aimingGuides_[aim_]);
}

void Quest::setSuperPowerActive(bool armed)
{
    activeNode()->setSuperPowerActive(armed);
    // Setting the same value again must not cost another calculation.
    const bool changed = std::exchange(superPowerArmed_, armed) != armed;
    // The shot computed for the present aim was the other kind.
    if (changed && state_ == TurnState::PlayerTurn && isTurn() && !fired_ && aim_ != kNoAim)
        requestCalculation();
}

void Quest::inputFire()
{
    // Closes canAim to further touches and stops the co-op turn timer.
    fired_ = true;
    removeChildByTag(QuestTag::CancelIcon);
    showCombos(false);
    arrow_->hide();
    if (superPowerArmed_)
        performSuperPower(activeNode());
    else
        decTurnLock(TurnLock::Input);
}

void Quest::performSuperPower(PartyUnit* node)
{
    // Replaces the shorter delay set by the touch. The Input lock stays held until the cut-in is
    // over, so the shot starts after it.
    touchCoolDown_ = kSuperPowerCoolDown;
    add(SuperPowerCutIn::create(*node, arena_->getContentSize()), Anchor::Middle, arena_->getBoundingBox().centre(),
        SceneZ::Overlay);
    lowerMusic();
    after(SuperPowerCutIn::kSeconds, [this, node] {
        node->prepareFire();
        decTurnLock(TurnLock::Input);
        restoreMusic();
    });
}
