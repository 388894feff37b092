/*
 * Lays out two animated ship buttons with captions and a mode button, and turns taps on them into
 * scene changes or join requests. The room type given to init decides the texts, the kind of room
 * hosted, and whether a join is sent at once or first asks for a passcode. Hosting and joining
 * both need a valid squad, and joining is also stopped by a full inventory. The answer to a join
 * comes back later through a callback, which opens the room or says why it cannot.
 */
#include "coop/QuestMultiplayer.h"

#include "coop/PasscodePopup.h"
#include "coop/QuestMultiRoom.h"
#include "data/coop/LobbyManager.h"
#include "data/quest/QuestManager.h"
#include "data/unit/UnitManager.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "frame/Util.h"
#include "frame/menu/Header.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "quest/QuestUtil.h"
#include "units/widgets/InventoryMaxPopup.h"

#include <span>

using namespace eng;

namespace {

constexpr int kContentZ = 10;
constexpr Size kFleetSize{171.5f, 171.5f};
constexpr Size kCaptionSize{145, 36.5f};
constexpr Size kJoinCaptionSize{147.5f, 36.5f};

/// One ship of an animated button; its place is in fractions of the button.
struct Ship {
    const char* picture;
    float scale;
    // On a button of 171.5 by 171.5, {0.5, 0.2} comes to x 85.75, y 34.3.
    Vec2 place;
    float hover;
    // Seconds before the ship starts to hover. The delays within a fleet differ, so its ships move
    // out of step.
    float delay;
};

constexpr Ship kHostFleet[] = {
    {"space_ship_large.png", 1, {0.5f, 0.2f}, 10, 0},
    {"space_ship_small.png", 0.6f, {0.35f, 0.65f}, -3, 0.4f},
    {"space_ship_small.png", 1, {0.45f, 0.8f}, -5, 0.2f},
    {"space_ship_small.png", 0.8f, {0.73f, 0.7f}, 3, 0.8f},
};
constexpr Ship kJoinFleet[] = {
    {"space_ship_back.png", 1, {0.6f, 0.3f}, -10, 0},
    {"space_ship_front.png", 0.5f, {0.3f, 0.55f}, -3, 0.2f},
    {"space_ship_front.png", 0.35f, {0.35f, 0.7f}, 3, 0.8f},
    {"space_ship_front.png", 0.4f, {0.5f, 0.63f}, -3, 0.4f},
};

Button* fleetButton(std::span<const Ship> fleet)
{
    auto* button = Button::create(ButtonType::Room);
    button->setContentSize(kFleetSize);
    for (const Ship& ship : fleet) {
        auto* sprite = button->add(Sprite::create(ship.picture), Anchor::Middle, at(ship.place.x, ship.place.y));
        if (!sprite)
            continue;
        sprite->setScale(ship.scale);
        sprite->after(ship.delay, [sprite, hover = ship.hover] { QuestUtil::playHoverAnimation(sprite, hover); });
    }
    return button;
}

// Gives the point at which a TopMiddle anchor hangs the next node under this one, in the
// coordinates of their common parent. A lower edge at y 100 and a gap of 10 give y 90.
Vec2 below(const Node* node, float gap)
{
    return {node->getPositionX(), bottomOf(node) - gap};
}

} // namespace

QuestMultiplayer* QuestMultiplayer::create(RoomType type)
{
    return make<QuestMultiplayer>(type);
}

Scene* QuestMultiplayer::createScene(RoomType type)
{
    return sceneOf(create(type), Screen::QuestMultiPlayer);
}

// The type has to be stored before setupScene, whose header and mode button depend on isPublic(),
// and fluidLayer has to be in the scene before the panel's place is converted to its coordinates.
bool QuestMultiplayer::init(RoomType type)
{
    if (!MenuScene::init())
        return false;
    type_ = type;
    addBackgroundImage("bg.png");
    add(fluidLayer.get(), Anchor::Middle, centred, kContentZ);
    setupScene();
    setupInventoryMaxPopup();
    return true;
}

void QuestMultiplayer::onEnter()
{
    MenuScene::onEnter();
    // The way back from a mission reads this to know which kind of room to host next.
    KeyValueStore::instance().setString(QuestManager::QUEST_CURRENT_ROOM,
                                        isPublic() ? QuestManager::QUEST_CURRENT_ROOM_PUBLUC
                                                   : QuestManager::QUEST_CURRENT_ROOM_PRIVATE);
}

void QuestMultiplayer::setupScene()
{
    addSubHeader(Util::LS(isPublic() ? "COOPERATIVE – PUBLIC" : "COOPERATIVE – PRIVATE"), /*withBackButton=*/true,
                 /*withBacking=*/false);
    const Vec2 top{getContentSize().width / 2, bottomOf(header) + 15};
    // The panel has the art's size and place but lies in fluidLayer, so the fractions in
    // addButtons are fractions of the art. Without the art there are no buttons either.
    if (const Node* art = add(Sprite::create("bg_multiplayer.png"), Anchor::TopMiddle, top))
        addButtons(fluidLayer->add(Node::create(art->getContentSize()), Anchor::TopMiddle,
                                   fluidLayer->convertToNodeSpace(top)));
}

void QuestMultiplayer::addButtons(Node* panel)
{
    auto* hostFleet = panel->add(createHostAnimationButton(), Anchor::TopMiddle, at(0.25f, 0.8f));
    auto* hostCaption = panel->add(textButton(ButtonType::TransparentBlue, Util::LS("HOST MISSION"), kCaptionSize),
                                   Anchor::TopMiddle, below(hostFleet, 10));
    for (Button* button : {hostFleet, hostCaption})
        onTap(button, [this] { host(); });

    auto* joinFleet = panel->add(createJoinAnimationButton(), Anchor::TopMiddle, at(0.75f, 0.8f));
    auto* joinCaption = panel->add(textButton(ButtonType::TransparentBlue, Util::LS("JOIN MISSION"), kJoinCaptionSize),
                                   Anchor::TopMiddle, below(joinFleet, 10));
    // Mirrors the pictures alone, not the whole button, so the caption stays readable.
    for (Node* picture : {joinCaption->getNormalPicture(), joinCaption->getPressedPicture()})
        picture->setScaleX(-1);
    for (Button* button : {joinFleet, joinCaption})
        onTap(button, [this] { join(); });

    // The button names the mode that it leads to, not the present one.
    auto* mode = isPublic() ? textButton(ButtonType::TransparentGreen, Util::LS("PRIVATE MODE"), kCaptionSize)
                            : textButton(ButtonType::TransparentPurple, Util::LS("PUBLIC MODE"), kCaptionSize);
    mode->getLabel()->setAnchorPoint({0.5f, 0.45f});
    panel->add(mode, Anchor::TopMiddle, at(0.5f, 0) + Vec2(0, bottomOf(joinCaption) - 8));
    onTap(mode, [this] { switchMode(); });
}

Button* QuestMultiplayer::createHostAnimationButton()
{
    return fleetButton(kHostFleet);
}

Button* QuestMultiplayer::createJoinAnimationButton()
{
    return fleetButton(kJoinFleet);
}

// Made with the scene, because join() uses the popup without testing for null.
void QuestMultiplayer::setupInventoryMaxPopup()
{
    inventoryMaxPopup_ = add(InventoryMaxPopup::create(), Anchor::Middle, centred, kPopupZ);
}

bool QuestMultiplayer::checkSquad()
{
    if (unitManager().validateMissoinSquad())
        return true;
    QuestUtil::showInvalidSquadPopup(this);
    return false;
}

void QuestMultiplayer::host()
{
    if (checkSquad())
        slideOutAndPush([type = type_] { return QuestUtil::getQuestMapScene(QuestMode::Multi, type); });
}

// The squad is checked before the inventory, so at most one of the two popups appears. In public
// the backing stays up from the request until onPublicAnswer takes it down; in private the
// passcode popup sends the request.
void QuestMultiplayer::join()
{
    if (!checkSquad() || inventoryMaxPopup_->openIfFull(this))
        return;
    if (!isPublic())
        return showPasswordPopup();
    showBacking(true);
    LobbyManager::getInstance()->postJoinPublic(
        whileAlive(this, [this](const RoomAnswer& answer) { onPublicAnswer(answer); }));
}

// The private lobby is pushed on top of the public one, so the way back is a pop. Switching there
// and back leaves the scene stack as deep as before.
void QuestMultiplayer::switchMode()
{
    if (isPublic())
        slideOutAndPush([] { return createScene(RoomType::Private); });
    else
        slideOutThen([] { director().popScene(); });
}

void QuestMultiplayer::onPublicAnswer(const RoomAnswer& answer)
{
    showBacking(false);
    if (answer.status.ok()) {
        // The room is copied into the callback, since the answer is only a reference and may be
        // gone when the next scene is built.
        slideOutAndPush([room = answer.value] {
            log(format("joining room: %s, stage_id: %d, host_id: %d, room_type: %d", room.roomId.c_str(), room.stageId,
                       room.hostUid, static_cast<int>(room.roomType)));
            return QuestMultiRoom::createScene(room);
        });
    } else if (answer.status.action == LobbyManager::JOIN_STATUS_NO_OPEN_ROOM) {
        showPopup(Util::LS("ALL MISSIONS FULL"),
                  Util::LS("All Public Cooperative Missions are currently full. Try Hosting a Mission."), {},
                  Util::LS("CONTINUE"));
    } else {
        showPopup("JOIN PUBLIC FAILED", answer.status.message);
    }
}

// The popup is built on first use and kept, so later calls only open it again and give it the
// focus.
void QuestMultiplayer::showPasswordPopup()
{
    if (!passcodePopup_) {
        const auto submit = [this](const std::string& passcode) {
            LobbyManager::getInstance()->postJoinPrivate(
                passcode, whileAlive(this, [this](const RoomAnswer& answer) { onPrivateAnswer(answer); }));
        };
        passcodePopup_ = PasscodePopup::create(submit, [this] { showBacking(false); });
        addChild(passcodePopup_, kPopupZ);
    }
    openPasswordPopup();
    passcodePopup_->focusSoon();
}

// Needs passcodePopup_ to exist. That holds for onPrivateAnswer too, as its answers come only from
// requests that the popup submitted.
void QuestMultiplayer::openPasswordPopup()
{
    showBacking(true);
    passcodePopup_->open();
}

// A full room ends the attempt, since the passcode was not at fault. After a wrong passcode or
// another failure, closing the message opens the passcode popup again.
void QuestMultiplayer::onPrivateAnswer(const RoomAnswer& answer)
{
    const Callback askAgain = [this] { openPasswordPopup(); };
    if (answer.status.ok())
        director().pushScene(QuestMultiRoom::createScene(answer.value));
    else if (answer.status.action == LobbyManager::JOIN_STATUS_ROOM_FULL)
        showPopup(Util::LS("MISSION IS FULL"), Util::LS("The Private Mission you are trying to join is full."), {},
                  Util::LS("CONTINUE"));
    else if (answer.status.action == LobbyManager::JOIN_STATUS_INVALID_PASSWORD)
        showPopup(Util::LS("INVALID PASSCODE"), Util::LS("The Passcode entered is invalid. Please try again."),
                  askAgain, Util::LS("CONTINUE"));
    else
        showPopup(Util::LS("CANNOT JOIN"), answer.status.message, askAgain, Util::LS("OK"));
}
