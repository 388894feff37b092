// The room's window of players, their ready flags, and the status line below it.

#include "coop/QuestMultiRoom.h"

#include "coop/RoomCell.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "frame/Util.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"

#include <algorithm>
#include <array>

using namespace eng;

namespace {

constexpr float kWindowHeight = 244;
constexpr float kFirstCellTop = 226;
constexpr float kCellGap = 4;
constexpr float kStatusSize = 14;
constexpr float kStatusGap = 5;
constexpr float kAnnouncementSeconds = 3;
constexpr const char* kPasscodeTimer = "passcode";

// Indexed by seat. The length follows kSeats, so a larger kSeats needs more titles here; entries
// without one would be null pointers.
constexpr std::array<const char*, QuestMultiRoom::kSeats> kSeatTitles = {"Player One", "Player Two", "Player Three",
                                                                         "Player Four"};

} // namespace

void QuestMultiRoom::updateUserUnitWindow()
{
    // The content has faded out for the launch, and a new window would not have.
    if (launchStarted_)
        return;
    // The window is rebuilt whole, so that changes to units, seats and ready flags show without
    // each cell being updated.
    if (unitWindow_)
        unitWindow_->removeFromParent();
    unitWindow_ = fluidLayer->add(createUserUnitWindow(), Anchor::TopMiddle, at(0.5f, 0.9f));

    // The status line is placed by the window's bottom edge, so the new window has to be in place
    // before either announcement.
    if (room_.lastAction == RoomAction::Joined)
        showJoinStatus(room_.lastActorName);
    else if (room_.lastAction == RoomAction::Left)
        showQuitStatus(room_.lastActorName);
    // Null during the first call from setupScene. One test serves both roles: neither starting nor
    // changing squads is offered to a player who is alone.
    if (actionButton_)
        actionButton_->setActive(room_.userUnits.size() > 1);
}

Node* QuestMultiRoom::createUserUnitWindow()
{
    const std::size_t players = room_.userUnits.size();
    // Gives an empty unit when the player is alone or the backups run out. With 2 players, seats 2
    // and 3 show backups 0 and 1, the same two that addBackupUserUnits takes at the launch.
    const auto backup = [&](std::size_t index) {
        return players > 1 && index < room_.backupUserUnits.size() ? room_.backupUserUnits[index] : UserUnit();
    };

    auto* window = Node::create({fluidLayer->getContentSize().width, kWindowHeight});
    float top = kFirstCellTop;
    for (std::size_t seat = 0; seat < kSeats; ++seat) {
        Node* cell = seat < players ? createUserUnit(room_.userUnits[seat], Util::LS(kSeatTitles[seat]))
                                    : createUserUnitEmpty(backup(seat - players));
        // A unit's level hangs out of its cell, and the next icon must not cover it.
        window->add(cell, Anchor::TopMiddle, at(0.5f, 0) + Vec2(0, top), static_cast<int>(kSeats - seat));
        // The first cell's top is at 226, and each one after it lies a cell's height plus 4 lower.
        top -= RoomCell::kSize.height + kCellGap;
    }
    return window;
}

Node* QuestMultiRoom::createUserUnit(const UserUnit& unit, const std::string& title)
{
    // The callback holds its own copy of the unit, because room_ can be replaced while the cell is
    // on the screen.
    auto* cell = RoomCell::create(unit, [this, unit] { openUnitDetail(unit); });
    if (!cell)
        return nullptr;
    cell->addCaptions(title, unit.owner.name);
    // The host gets a mark in place of a ready flag and has no switch.
    if (unit.uid == room_.hostUid) {
        cell->addHostMark();
        return cell;
    }
    cell->addReadyMark(isReady(unit.uid));
    // Only the player's own cell has a switch. It is given the flag as it stands after the change,
    // which need not be the one asked for.
    if (unit.uid == ownUid_)
        cell->addReadySwitch(isReady(ownUid_), [this] { return changeOwnReady(!isReady(ownUid_)); });
    return cell;
}

Node* QuestMultiRoom::createUserUnitEmpty(const UserUnit& unit)
{
    auto* cell = RoomCell::create(unit, [this, unit] { openUnitDetail(unit); });
    if (cell)
        cell->showSeeking();
    return cell;
}

bool QuestMultiRoom::isReady(int uid) const
{
    // A player without an entry counts as not ready.
    const auto flag = room_.readyMap.find(uid);
    return flag != room_.readyMap.end() && flag->second;
}

void QuestMultiRoom::setReady(int uid, bool ready)
{
    if (const auto flag = room_.readyMap.find(uid); flag != room_.readyMap.end())
        flag->second = ready;
    else
        log("------- room's ready map is empty");
}

bool QuestMultiRoom::changeOwnReady(bool ready)
{
    setReady(ownUid_, ready);
    log(format("------ ready info: %d", isReady(ownUid_)));
    // Sends the stored flag and not the argument. If the host has not entered this player yet,
    // setReady changes nothing, so asking for true still sends and returns false.
    socket_.sendReady(isReady(ownUid_));
    return isReady(ownUid_);
}

// The status line

Vec2 QuestMultiRoom::statusPosition() const
{
    // Needs unitWindow_, so updateUserUnitWindow must have run once before this is called.
    return {fluidLayer->getContentSize().width / 2, bottomOf(unitWindow_)};
}

void QuestMultiRoom::updateStatusText(const std::string& text)
{
    if (statusLabel_)
        statusLabel_->removeFromParent();
    statusLabel_ = fluidLayer->add(plainLabel(text, kStatusSize), Anchor::Middle, statusPosition());
}

void QuestMultiRoom::clearStatusText()
{
    // These three share one spot, so whoever wants to show one of them hides them all first.
    // During setup some are still null.
    for (Node* line : std::initializer_list<Node*>{playerStatus_, countDownNode_, statusLabel_}) {
        if (line)
            line->setVisible(false);
    }
}

void QuestMultiRoom::showPasscode()
{
    clearStatusText();
    updateStatusText(Util::LS("PASSCODE:") + " " + room_.password);
}

void QuestMultiRoom::updatePlayerRoomStatus(const std::string& name, const std::string& text)
{
    clearStatusText();
    if (playerStatus_)
        playerStatus_->removeFromParent();

    auto* who = plainLabel(name, kStatusSize, Util::COLOR_LIGHT_BLUE);
    auto* what = plainLabel(text, kStatusSize);
    playerStatus_ = Node::create({widthOf(who) + widthOf(what) + kStatusGap, heightOf(what)});
    playerStatus_->add(who, Anchor::MiddleLeft, at(0, 0.5f) + Vec2(kStatusGap, 0));
    // The name must be added first, since the text starts from its right edge. A name 60 wide
    // spans 5 to 65, and the text begins at 70.
    playerStatus_->add(what, Anchor::MiddleLeft, at(0, 0.5f) + Vec2(rightOf(who) + kStatusGap, 0));
    fluidLayer->add(playerStatus_.get(), Anchor::Middle, statusPosition());

    // In a private room the announcement gives way to the passcode after 3 seconds; elsewhere it
    // stays until the status line is next changed.
    if (room_.roomType == RoomType::Private)
        scheduleOnce(kPasscodeTimer, kAnnouncementSeconds, [this] {
            // The countdown can start within those seconds, and showPasscode would hide its label.
            if (!countDownStarted_)
                showPasscode();
        });
}

void QuestMultiRoom::showJoinStatus(const std::string& name)
{
    updatePlayerRoomStatus(name, Util::LS("HAS JOINED!"));
}

void QuestMultiRoom::showQuitStatus(const std::string& name)
{
    updatePlayerRoomStatus(name, Util::LS("LEFT..."));
}
