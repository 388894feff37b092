#include "battle/Quest.h"

#include "battle/dialogs/ContinueDialog.h"
#include "battle/dialogs/QuitDialog.h"
#include "battle/dialogs/WaitDialog.h"
#include "battle/hud/QuestHudLayer.h"
#include "battle/model/SavedBattle.h"
#include "coop/QuestSocketManager.h"
#include "data/shop/ShopManager.h"
#include "data/tracking/TrackingManager.h"
#include "data/user/UserManager.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"

using namespace eng;

namespace {

// Seconds after a solo loss.
constexpr float kOfferDelay = 1.5f;
constexpr float kQuietTime = 7;

} // namespace

void Quest::lose()
{
    if (lost_)
        return;
    // The host may have left during the fatal turn, and only the host is offered the continue.
    if (isMultiplayer())
        synchroniser_->checkStoredLeaves();
    lost_ = true;
    SavedBattle::clear();
    if (!locks_.holds(TurnLock::Lose))
        incTurnLock(TurnLock::Lose);
    if (isMultiplayer())
        return offerContinue();

    lowerMusic();
    playSound(Sfx::MissionFailed);
    playTextLWF(TextLWF::SquadDown);
    after(kOfferDelay, [this] { offerContinue(); });
    after(kQuietTime, [this] { restoreMusic(); });
}

void Quest::offerContinue()
{
    if (isMultiplayer() && synchroniser_->myUID != synchroniser_->hostUID) {
        if (!getChildByTag(kWaitDialogTag))
            showWaitDialog();
        return;
    }
    removeChildByTag(kWaitDialogTag);
    showContinueDialog();
}

void Quest::showContinueDialog()
{
    // The dialog shows the power-ups that the continue will bring, so they are drawn before it is paid.
    model_.usedContinue();
    auto* dialog = ContinueDialog::create(model_.state.powerUps, userManager().getUserData().walletPoint);
    dialog->onContinue = [this, dialog] { payForContinue(dialog); };
    dialog->onQuit = [this, dialog] {
        dismiss(dialog);
        askToQuit(
            this, isMultiplayer() ? QuitWarning::Coop : QuitWarning::Defeat, [this] { quitAs(TrackQuestStatus::Lost); },
            [this] { showContinueDialog(); });
    };
    if (isMultiplayer())
        dialog->countDown([this] { quitAs(TrackQuestStatus::Lost); });
    addChild(dialog, kPopupZ);
    dialog->open();
}

void Quest::payForContinue(ContinueDialog* dialog)
{
    restoreMusic();
    if (const ManagerRequest::Status status = shopManager().postContinue(); !status.ok()) {
        showPopup(Util::LS("Error"), status.message);
        dialog->allowChoice();
        return;
    }

    dismiss(dialog);
    // In co-op the host too continues only when its own message comes back.
    if (!isMultiplayer())
        continued();
    else if (synchroniser_->myUID == synchroniser_->hostUID)
        synchroniser_->sendContinue(model_.state);
    trackingManager().trackQuestContinue();
}

void Quest::showWaitDialog()
{
    auto* dialog = WaitDialog::create();
    dialog->onPoke = [this] { synchroniser_->sendPoke(); };
    dialog->onQuit = [this, dialog] {
        dismiss(dialog);
        // It takes over the tag, so that the host's continue removes it.
        askToQuit(
            this, QuitWarning::Coop, [this] { quitAs(TrackQuestStatus::Lost); }, [this] { showWaitDialog(); })
            ->setTag(kWaitDialogTag);
    };
    addChild(dialog, kPopupZ, kWaitDialogTag);
    dialog->open();
}

void Quest::continued()
{
    removePowerUps();
    lost_ = false;
    hud_->updateHP(static_cast<float>(model_.maxHp), true);
    notifyFrame(model_.state, 0);
    locks_.releaseAll(TurnLock::Lose);
}
