/*
 * Keeps a player in a co-op room from opening its socket until leaving it. Setup builds the player
 * window, status line, launch animation and buttons, and connects last; the connect callback then
 * announces the player. The squad picker and the unit detail cover this screen without ending the
 * membership: a flag set before each push tells onExit why the screen goes, and onEnter clears it.
 * An exit with no such flag leaves the room. left_ lets the leave message go out at most once, and
 * not at all after the battle has taken over the connection.
 */
#include "coop/QuestMultiRoom.h"

#include "coop/LaunchPopup.h"
#include "coop/QuestMultiSquad.h"
#include "data/quest/QuestManager.h"
#include "data/user/UserManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/input/Listener.h"
#include "engine/scene/Director.h"
#include "frame/AppEvents.h"
#include "frame/Util.h"
#include "frame/menu/Footer.h"
#include "frame/menu/Header.h"
#include "frame/popups/Dialog.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/IconButton.h"
#include "frame/widgets/Widgets.h"
#include "quest/QuestUtil.h"
#include "units/detail/UnitDetail.h"

#include <utility>

using namespace eng;

namespace {

constexpr float kForegroundDelay = 0.4f;
constexpr float kButtonHeight = 30;
constexpr float kBackButtonHeight = kButtonHeight + 4;
constexpr float kButtonGap = 15;
constexpr int kBarSlideTag = 2;
constexpr int kOpaque = 255;

const std::string& leaveTitle()
{
    return Util::LS("LEAVE MISSION?");
}

const std::string& leaveQuestion()
{
    return Util::LS("Are you sure you want to leave this Mission?");
}

Node* getStageHeader(int stageId, bool forHost)
{
    Node* panel = QuestUtil::createStageMenu(questManager().getQuestStageById(stageId), nullptr, forHost, !forHost);
    panel->setScale(0.8f);
    return panel;
}

/// Fades by cascade alone: the frame's own fades would leave the bars' translucent parts opaque.
void slideBar(Node* bar, float bottom, int opacity)
{
    // The fade runs on the bar alone, so the bar and each node below it must pass opacity on to
    // their children.
    std::vector<Node*> parts{bar};
    Util::getDescendantNode(bar, parts);
    for (Node* part : parts)
        part->setCascadeOpacity(true);
    // The distance is measured from where the bar is now, so an interrupted slide still ends in
    // the right place. A header 40 high on a screen 320 high slides out from 280 to 320; if it is
    // called back at 300, it moves by -20 and lands on 280 again.
    const Action slide = act::easeInOut(act::moveBy(MenuScene::kSlideTime, {0, bottom - bottomOf(bar)}), 2);
    // Two relative moves running together would add up and miss the target, so the tag lets a new
    // slide replace an unfinished one.
    bar->stopActionByTag(kBarSlideTag);
    bar->runAction(act::spawn(slide, act::fadeTo(MenuScene::kSlideTime, opacity)), kBarSlideTag);
}

} // namespace

QuestMultiRoom* QuestMultiRoom::create(const RoomData& room)
{
    return make<QuestMultiRoom>(room);
}

Scene* QuestMultiRoom::createScene(const RoomData& room)
{
    return sceneOf(create(room), Screen::QuestMultiRoom);
}

QuestMultiRoom::QuestMultiRoom() : ownUid_(userManager().getUserData().uid), socket_(this), endings_(*this) {}

QuestMultiRoom::~QuestMultiRoom()
{
    // Either listener is null if init failed before listening began. Both callbacks capture this,
    // so they must be removed before the room goes.
    for (Listener* listener : {backgroundListener_.get(), foregroundListener_.get()}) {
        if (listener)
            listener->remove();
    }
    // The stack can be reset under the room, or during its launch; the others must not wait for this player then.
    leaveRoom();
}

bool QuestMultiRoom::init(const RoomData& room)
{
    if (!MenuScene::init())
        return false;
    room_ = room;
    log(format("---------- room user_units: %zu", room_.userUnits.size()));
    log(format("---------- room backup_user_units: %zu", room_.backupUserUnits.size()));

    add(fluidLayer.get(), Anchor::Middle, centred);
    setupScene();
    listenToBackground();
    return true;
}

void QuestMultiRoom::listenToBackground()
{
    // This handler does not touch left_, so the foreground handler still sees a room that was not
    // left and reports the lost connection.
    backgroundListener_ = Events::listen(kEventComeToBackground, [this] {
        if (left_)
            return;
        log("disconnect socket ");
        socket_.disconnect();
    });
    foregroundListener_ = Events::listen(kEventComeToForeground, [this] {
        if (!left_)
            foregroundTimer_.once(kForegroundDelay, [this] { showDisconnect(); });
    });
}

bool QuestMultiRoom::isHost() const
{
    return room_.hostUid == ownUid_;
}

void QuestMultiRoom::setSquadScene(QuestMultiSquad* picker)
{
    squadPicker_ = picker;
}

void QuestMultiRoom::setupFrame(MenuScene* screen, int stageId, bool forHost)
{
    screen->addSubHeader("", /*withBackButton=*/true, /*withBacking=*/false);
    screen->getSubHeader()->add(getStageHeader(stageId, forHost), Anchor::TopRight, at(0.98f, 0.8f));
    screen->setupLeavePopupNode(leaveTitle(), leaveQuestion());
}

void QuestMultiRoom::setupScene()
{
    setupFrame(this, room_.stageId, isHost());
    // The window comes before the countdown label, the buttons and the passcode, because
    // statusPosition() places them all by its bottom edge. The action button does not exist yet,
    // which updateUserUnitWindow allows for.
    updateUserUnitWindow();
    setupCountDownLabel();
    setupLaunchAnimation();
    setupButtons();
    if (room_.roomType == RoomType::Private)
        showPasscode();
    // Connecting comes last so that events from the socket find the window, labels and buttons in
    // place.
    socket_.connect([this] { joinRoom(); });
}

void QuestMultiRoom::setupButtons()
{
    auto* leave = textButton(ButtonType::Confirm, Util::LS("LEAVE"), {80, kButtonHeight});
    onTap(leave, [this] { confirmLeaving(); });

    if (isHost()) {
        actionButton_ = createMissionButton();
    } else {
        actionButton_ = textButton(ButtonType::Confirm, Util::LS("CHANGE SQUAD"), {120, kButtonHeight});
        onTap(actionButton_, [this] { openSquadPicker(); });
    }
    // The first window was built before this button existed, so the button waits for the next
    // updateUserUnitWindow, which enables it when at least two players are present.
    actionButton_->setActive(false);

    auto* row = Node::create({widthOf(leave) + kButtonGap + widthOf(actionButton_), kButtonHeight});
    row->add(leave, Anchor::MiddleLeft, at(0, 0.5f));
    row->add(actionButton_.get(), Anchor::MiddleRight, at(1, 0.5f));
    fluidLayer->add(row, Anchor::TopMiddle, statusPosition() - Vec2(0, kButtonGap));
}

IconButton* QuestMultiRoom::createBackButton()
{
    IconButton* button = MenuScene::createBackButton();
    button->setContentSize({widthOf(button), kBackButtonHeight});
    button->setOnTouch([this] { confirmLeaving(); });
    return button;
}

void QuestMultiRoom::joinRoom()
{
    socket_.setHost(room_.hostUid);
    log(format("HOSTID: %i", room_.hostUid));
    socket_.sendConnected(room_.roomId);
}

void QuestMultiRoom::leaveRoom()
{
    // onExit, the destructor, a failed launch and the squad picker can all end up here, and only
    // the first call gets past this test. enterBattle sets the flag itself, so that the battle's
    // connection is not closed from here.
    if (std::exchange(left_, true))
        return;
    socket_.sendLeave();
    socket_.disconnect();
}

void QuestMultiRoom::confirmLeaving()
{
    showBacking(true);
    // Popping the scene is enough: onExit then finds none of its flags set and leaves the room.
    createLeavePopup(leaveTitle(), leaveQuestion(), [] { director().popScene(); })->open();
}

MenuScene::Callback QuestMultiRoom::getLeaveCleanupFunc()
{
    // The room is left when its screen is.
    return [] {};
}

void QuestMultiRoom::openSquadPicker()
{
    // Set before the slide begins, so that the onExit caused by the push takes the player for
    // absent and not for gone.
    squadPickerOpened_ = true;
    slideOutAndPush([this] { return QuestMultiSquad::createScene(room_, this); });
}

void QuestMultiRoom::openUnitDetail(const UserUnit& unit)
{
    unitDetailOpened_ = true;
    slideOutAndPush([unit] { return UnitDetail::createSceneWithUserUnit(unit); });
}

void QuestMultiRoom::onEnter()
{
    MenuScene::onEnter();
    // Reads and clears the flag in one step; it has to be known below whether the picker was what
    // covered the room.
    const bool backFromPicker = std::exchange(squadPickerOpened_, false);
    unitDetailOpened_ = launchStarted_ = false;
    if (left_) {
        showDisconnect();
    } else if (backFromPicker) {
        // onExit withdrew the ready flag when the picker opened. Coming back sends the units, sets
        // the flag again, and rebuilds the window last so that it shows both.
        socket_.sendOwnUnits();
        changeOwnReady(true);
        updateUserUnitWindow();
    }
}

void QuestMultiRoom::onExit()
{
    MenuScene::onExit();
    unschedule(LaunchPopup::kTick);
    log("----------------- on exit is called");
    // A room that was left has nothing more to send, a launch is replacing the screen on purpose,
    // and a look at a unit changes neither membership nor readiness.
    if (left_ || launchStarted_ || unitDetailOpened_)
        return;
    if (squadPickerOpened_) {
        changeOwnReady(false);
    } else {
        log("------- sending leave event");
        leaveRoom();
    }
}

void QuestMultiRoom::fadeOutElements()
{
    MenuScene::fadeOutElements();
    // A bottom edge at the screen's full height puts the header just above the top, and minus its
    // own height puts the footer just below the screen.
    slideBar(header, getContentSize().height, 0);
    slideBar(footer, -heightOf(footer), 0);
}

void QuestMultiRoom::fadeBackElements()
{
    MenuScene::fadeBackElements();
    slideBar(header, getContentSize().height - heightOf(header), kOpaque);
    slideBar(footer, 0, kOpaque);
    setupLaunchAnimation();
}
