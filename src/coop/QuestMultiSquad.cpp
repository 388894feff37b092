/*
 * Lets a guest choose another squad while the room waits, still connected, under this screen. It
 * reports itself to the room on entering and exiting, and in between the room passes the
 * countdown's start and stop on to it. A choice goes to the server first; on success the room's
 * record is updated and this screen popped, and the room then sends the new units and sets the
 * player ready. If the countdown runs out here, the attempt is posted through the room, which sees
 * to it that only one is made.
 */
#include "coop/QuestMultiSquad.h"

#include "coop/LaunchPopup.h"
#include "coop/QuestMultiRoom.h"
#include "data/coop/LobbyManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "engine/scene/Director.h"
#include "frame/Util.h"
#include "frame/popups/Dialog.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "quest/launch/QuestSquadCarousel.h"

#include <algorithm>

using namespace eng;
using ManagerRequest::Status;

QuestMultiSquad* QuestMultiSquad::create(const RoomData& room, QuestMultiRoom* roomScene)
{
    return make<QuestMultiSquad>(room, roomScene);
}

Scene* QuestMultiSquad::createScene(const RoomData& room, QuestMultiRoom* roomScene)
{
    return sceneOf(create(room, roomScene), Screen::QuestRoomSquadSelect);
}

bool QuestMultiSquad::init(const RoomData& room, QuestMultiRoom* roomScene)
{
    if (!MenuScene::init())
        return false;
    room_ = room;
    roomScene_ = roomScene;
    addBackgroundImage("bg.png");
    add(fluidLayer.get(), Anchor::Middle, centred);
    setupScene();
    return true;
}

void QuestMultiSquad::setupScene()
{
    // Passes false because only guests are offered the picker; the host's button in the room
    // starts the mission.
    QuestMultiRoom::setupFrame(this, room_.stageId, false);

    // The page size is taken before the layer is resized, as the carousel and its dots keep to the
    // old measure while the button is placed by the new one.
    const Size page = fluidLayer->getContentSize();
    fluidLayer->setContentSize(getContentSize() - Size(30, 0));
    carousel_ = QuestSquadCarousel::create(room_.stageId, QuestAllyData(), QuestMode::Multi);
    carousel_->setContentSize(page);
    fluidLayer->add(carousel_.get(), Anchor::Middle, centred);
    carousel_->addDots(page.at(0.5f, 0.1f));
    carousel_->loadIndex(userManager().getUserData().squadInUse);

    selectButton_ = fluidLayer->add(textButton(ButtonType::Confirm, Util::LS("SELECT SQUAD"), {120, 0}),
                                    Anchor::BottomMiddle, at(0.5f, 0.13f));
    onTap(selectButton_, [this] { selectSquad(); });
    carousel_->setOnIndexChanged([this] { updateQuestMultiSquadInUse(); });
    // The index was loaded before the callback was set, so the first state of the button has to be
    // worked out by hand.
    updateQuestMultiSquadInUse();
}

void QuestMultiSquad::onEnter()
{
    if (entered)
        carousel_->loadIndex(carousel_->getIndex());
    MenuScene::onEnter();
    // From here until onExit the room can reach this screen with the countdown.
    if (roomScene_)
        roomScene_->setSquadScene(this);
}

void QuestMultiSquad::onExit()
{
    MenuScene::onExit();
    // Ends the tick and the popup with the screen, before the room forgets the picker.
    stopCountDown();
    if (roomScene_)
        roomScene_->setSquadScene(nullptr);
}

void QuestMultiSquad::refreshScene()
{
    MenuScene::refreshScene();
    carousel_->loadIndex(carousel_->getIndex());
}

MenuScene::Callback QuestMultiSquad::getLeaveCleanupFunc()
{
    // The room's own onExit does not run while it lies covered, so leaving from here has to tell
    // it. The callback holds the room and not this picker, and so does not need the picker to
    // exist when it runs.
    return [room = roomScene_] {
        if (room)
            room->leaveRoom();
    };
}

// Choosing a squad

void QuestMultiSquad::updateQuestMultiSquadInUse()
{
    shownSquad_ = carousel_->getIndex();
    // Selecting the squad that is already in use would change nothing, so the button works only
    // for another one.
    selectButton_->setActive(shownSquad_ != userManager().getUserData().squadInUse);
}

bool QuestMultiSquad::validateSelectedSquad() const
{
    // An id of 0 or less marks an empty place, and one is enough to refuse the squad: 12, 0, 7
    // fails.
    return std::ranges::all_of(unitManager().getSquadByOrder(shownSquad_).userUnitIds, [](int id) { return id > 0; });
}

void QuestMultiSquad::showInvalidSquadPopup()
{
    // Built on first need and then reused. The cancel button reads the member when tapped, so it
    // may be wired before the dialog exists.
    if (!invalidSquadDialog_) {
        auto* cancel = textButton(ButtonType::Cancel, Util::LS("CANCEL"));
        onTap(cancel, [this] { invalidSquadDialog_->close(); });
        invalidSquadDialog_ = Dialog::create();
        invalidSquadDialog_->setButtons({cancel});
        invalidSquadDialog_->setMessage(Util::LS("INVALID SQUAD"),
                                        Util::LS("Your active Squad is empty or has less than 3 Units. Please select a "
                                                 "full Squad as your active Squad before entering Missions."));
        invalidSquadDialog_->setDialogSize({Popup::kDefaultSize.width, 170});
    }
    openPopup(invalidSquadDialog_);
}

void QuestMultiSquad::selectSquad()
{
    if (!validateSelectedSquad())
        return showInvalidSquadPopup();
    showLoading(true, false, false);
    const auto onAnswer = [this](const Status& status) {
        showLoading(false, false, !status.ok());
        if (status.ok())
            returnToRoom();
        else
            showPopup("SQUAD EDIT ERROR", status.message);
    };
    // The screen stays on the squad until the server answers, and the room's record is changed
    // only after a good answer.
    userManager().postSquadOrderInUse(shownSquad_, whileAlive(this, onAnswer));
}

void QuestMultiSquad::returnToRoom()
{
    slideOutThen([this] {
        // Starts from the room's present record, because the copy taken when the picker opened may
        // be out of date. It must come before the pop, which brings on the room's onEnter and the
        // sending of the units.
        if (roomScene_)
            roomScene_->setRoom(LobbyManager::getInstance()->updateSelectedSquad(roomScene_->getRoom()));
        director().popScene();
    });
}

// The host starts while the picker is open

void QuestMultiSquad::startMissionCountDown()
{
    // Either can be null or open; both make way for the countdown.
    for (Popup* other : std::initializer_list<Popup*>{leavePopup, invalidSquadDialog_}) {
        if (other)
            other->close();
    }
    loadingPopup_ = LaunchPopup::create();
    openPopup(loadingPopup_);
    schedule(LaunchPopup::kTick, 1, [this](float) {
        if (loadingPopup_->countDown() == 0)
            launch();
    });
}

void QuestMultiSquad::stopCountDown()
{
    unschedule(LaunchPopup::kTick);
    if (loadingPopup_)
        loadingPopup_->close();
}

void QuestMultiSquad::launch()
{
    // Stops the tick first, so that a later one cannot launch again.
    stopCountDown();
    if (!roomScene_)
        return;
    showLoading(true, true, false);
    // After a good answer the loading cover stays up until the battle replaces the screen. If the
    // attempt was posted before, this callback is not called at all.
    roomScene_->postAttempt(whileAlive(this, [this](const Status& status) {
        if (status.ok())
            return;
        showLoading(false, false, true);
        showPopup("Quest Attempt", status.message);
    }));
}
