/*
 * Carries a room from its ending to the removal of its scene. announce and show both pass through
 * begin, which admits an ending or refuses it, and then reach open, at once or after a pause. From
 * then on the dialog is checked every frame and moved to whichever screen is running, until its
 * button starts closeRoom and, after a delay, popRoom. kind_ only ever rises and closing_ is never
 * reset, so an ending cannot be taken back.
 */
#include "coop/RoomEndings.h"

#include "coop/QuestMultiRoom.h"
#include "engine/scene/Director.h"
#include "frame/Navigation.h"
#include "frame/popups/Dialog.h"
#include "frame/widgets/Widgets.h"

#include <algorithm>
#include <utility>

using namespace eng;

namespace {

constexpr float kPauseSeconds = 0.4f;
constexpr float kEveryFrame = 0;

struct Look {
    ButtonType button;
    float height;
    int z;
    float popDelay;
};

Look lookOf(RoomEndings::Kind kind)
{
    constexpr int kAboveEverything = 9999999;
    switch (kind) {
    case RoomEndings::Kind::ConnectionError:
        return {ButtonType::Normal, 170, kAboveEverything, MenuScene::kSlideTime};
    case RoomEndings::Kind::Disconnected:
        return {ButtonType::Normal, Popup::kDefaultSize.height, BaseScene::kPopupZ, MenuScene::kPopDelay};
    // LobbyClosed and HostLeft share this look.
    default:
        return {ButtonType::Confirm, Dialog::kMessageSize.height, BaseScene::kPopupZ, MenuScene::kPopDelay};
    }
}

} // namespace

RoomEndings::~RoomEndings()
{
    // A screen that outlives the room must not keep a button that acts on it.
    if (dialog_)
        dialog_->removeFromParent();
}

void RoomEndings::announce(Kind kind, const std::string& title, const std::string& message,
                           const std::string& buttonText)
{
    if (!begin(kind))
        return;
    blockedScreen_ = runningScreen();
    if (blockedScreen_)
        blockedScreen_->blockEvent(true, true);
    // The strings are captured by value, because the caller's references may be gone when the
    // pause ends.
    timer_.once(kPauseSeconds, [=, this] { open(title, message, buttonText); });
}

void RoomEndings::show(Kind kind, const std::string& title, const std::string& message, const std::string& buttonText)
{
    if (begin(kind))
        open(title, message, buttonText);
}

bool RoomEndings::begin(Kind kind)
{
    // An empty kind_ compares as less than every kind, so the first ending passes. After
    // Disconnected, HostLeft and a second Disconnected are refused, while ConnectionError goes on.
    // Once the button has been pressed, nothing passes.
    if (closing_ || kind <= kind_)
        return false;
    kind_ = kind;
    unblock();
    if (dialog_)
        dialog_->close();
    room_.stopCountDown();
    return true;
}

void RoomEndings::unblock()
{
    // The pointer is cleared as it is read, so the calls from both begin and open unblock a screen
    // once. It is weak, and a screen that has gone reads as null.
    if (BaseScene* screen = std::exchange(blockedScreen_, nullptr))
        screen->blockEvent(false, true);
}

void RoomEndings::open(const std::string& title, const std::string& message, const std::string& buttonText)
{
    unblock();
    // kind_ must be set by now, which begin sees to.
    const Look look = lookOf(*kind_);
    auto* button = textButton(look.button, buttonText);
    onTap(button, [this] { closeRoom(); });

    // begin has only asked a replaced dialog to close, so it may still hang on a screen when its
    // reference is overwritten here.
    if (dialog_)
        dialog_->removeFromParent();
    dialog_ = Dialog::create();
    dialog_->setMessage(title, message);
    dialog_->setButtons({button});
    dialog_->setDialogSize({Popup::kDefaultSize.width, look.height});
    dialog_->setZOrder(look.z);
    dialog_->open();
    // The new dialog has no parent until this call.
    moveToRunningScreen();
    // The screen may have been about to change when the room ended.
    timer_.repeat(kEveryFrame, [this](float) { moveToRunningScreen(); });
}

void RoomEndings::moveToRunningScreen()
{
    BaseScene* screen = runningScreen();
    if (!screen || dialog_->getParent() == screen)
        return;
    if (auto* leaveConfirmation = screen->getChildByTag<Popup>(MenuScene::kLeavePopupTag))
        leaveConfirmation->close();
    screen->showLoading(false, false, true);
    screen->showBacking(true);
    // dialog_ holds a reference, which keeps the dialog alive between its two parents.
    dialog_->removeFromParent(false);
    screen->addChild(dialog_);
}

void RoomEndings::closeRoom()
{
    // A second tap ends here, so the room is left and popped once.
    if (std::exchange(closing_, true))
        return;
    room_.leaveRoom();
    dialog_->close();
    if (auto* screen = dynamic_cast<MenuScene*>(dialog_->getParent())) {
        screen->showBacking(false);
        screen->blockEvent(true, true);
        screen->cleanUpScene();
    }
    timer_.once(lookOf(*kind_).popDelay, [this] { popRoom(); });
}

void RoomEndings::popRoom() const
{
    // The index of the room's scene is the number of scenes below it. With a home scene, the room
    // and a picker on the stack it is 1, and the home scene alone remains. If the room's scene is
    // not on the stack, nothing is popped.
    const auto& stack = director().getSceneStack();
    const auto own = std::ranges::find(stack, room_.getParent(), &Ref<Scene>::get);
    if (own != stack.end())
        director().popToLevel(static_cast<int>(own - stack.begin()));
}
