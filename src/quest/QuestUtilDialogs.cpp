// The two dialogs that stand between the player and a mission that cannot be played as things are.
#include "data/unit/UnitManager.h"
#include "engine/scene/Director.h"
#include "frame/Util.h"
#include "frame/popups/Dialog.h"
#include "frame/widgets/Widgets.h"
#include "quest/QuestUtil.h"
#include "quest/select/QuestEventSelect.h"
#include "units/squad/EditSquad.h"

using namespace eng;

namespace {

// showOffer finds a dialog again by its tag among the scene's children, so each dialog needs a
// number that no other child of the scene uses.
constexpr int kInvalidSquadTag = 500;
constexpr int kMultiplayerOnlyTag = 501;
constexpr float kDialogHeight = 170;
constexpr float kHostDelay = 0.5f;

/// A dialog with CANCEL and a button that leads on.
struct Offer {
    int tag;
    std::string title;
    std::string message;
    ButtonType acceptLook;
    std::string acceptText;
    // Stays with the dialog after the Offer is gone, so it may capture only what lives as long as
    // the dialog, such as the scene that holds it.
    TapHandler onAccept;
};

Dialog* createDialog(const Offer& offer)
{
    auto* dialog = Dialog::create();
    dialog->setTag(offer.tag);
    auto* cancel = textButton(ButtonType::Cancel, Util::LS("CANCEL"));
    onTap(cancel, [dialog] { dialog->close(); });
    auto* accept = textButton(offer.acceptLook, offer.acceptText);
    // onAccept is copied into the handler because the Offer is a temporary that is gone before the
    // player taps.
    onTap(accept, [dialog, onAccept = offer.onAccept] {
        // Closing comes first, so that the action is free to open another dialog, as the host
        // action does when the squad is not valid.
        dialog->close();
        onAccept();
    });
    dialog->setMessage(offer.title, offer.message);
    dialog->setDialogSize({dialog->getContentSize().width, kDialogHeight});
    dialog->setButtons({cancel, accept});
    return dialog;
}

void showOffer(MenuScene* scene, const Offer& offer)
{
    // A dialog found by its tag is opened as it was first built. Its texts and action are those of
    // the first Offer, and a later Offer with the same tag but other contents has no effect.
    auto* dialog = scene->getChildByTag<Dialog>(offer.tag);
    scene->openPopup(dialog ? dialog : createDialog(offer));
}

} // namespace

void QuestUtil::showMultiplayerOnlyPopup(MenuScene* scene)
{
    const auto host = [scene] {
        // The squad is validated at the tap, not when the dialog opens, so a change made in
        // between counts. If it fails, this dialog gives way to the other one and the screen
        // stays.
        if (!unitManager().validateMissoinSquad())
            return showInvalidSquadPopup(scene);
        scene->cleanUpEventListeners();
        scene->slideOutThen(
            [] { director().pushScene(QuestEventSelect::createScene(QuestMode::Multi, RoomType::Public)); },
            kHostDelay);
    };
    showOffer(scene, {kMultiplayerOnlyTag, Util::LS("COOPERATIVE ONLY"),
                      Util::LS("This Rift Boss can only be challenged in a Cooperative Mission. Try hosting a "
                               "Cooperative Mission to challenge this Rift Boss."),
                      ButtonType::Normal, Util::LS("HOST MISSION"), host});
}

void QuestUtil::showInvalidSquadPopup(MenuScene* scene)
{
    const auto editSquads = [scene] {
        scene->cleanUpEventListeners();
        // The function itself is handed over, not its result, so the squad scene is not built
        // until slideOutAndPush calls it.
        scene->slideOutAndPush(&EditSquad::createScene);
    };
    showOffer(scene, {kInvalidSquadTag, Util::LS("INVALID SQUAD"),
                      Util::LS("Your active Squad is empty or has less than 3 Units. Please select a full Squad as "
                               "your active Squad before entering Missions."),
                      ButtonType::Confirm, Util::LS("SQUADS"), editSquads});
}
