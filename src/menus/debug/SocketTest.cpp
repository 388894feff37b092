/*
 * Tries out a multiplayer launch by hand, with a party made from the player's own squad. JOIN
 * connects and enters the room, which enables TEST. TEST then posts a quest attempt, fetches the
 * battle data and sends both the battle and the party over the socket. A failure in either request
 * ends in fail, which lifts the loading cover and shows the error.
 */
#include "menus/debug/SocketTest.h"

#include "data/quest/QuestManager.h"
#include "data/unit/UnitManager.h"
#include "engine/input/Listener.h"
#include "engine/scene/Director.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"

#include <array>

using namespace eng;

namespace {

constexpr const char* kRoom = "main";
constexpr int kStageId = 1100;
// One entry per party member: its length sets the party's size, and each value is that member's
// owner.
constexpr std::array kOwners{3, 3, 2, 2};
constexpr Size kButtonSize{75, 0};
constexpr float kReenterDelay = 0.5f;

/// The first squad with its leader once more, shared between two made-up owners. Empty unless the squad is full.
std::vector<UserUnit> testParty()
{
    const Squad squad = unitManager().getSquadByOrder(0);
    std::vector<UserUnit> party;
    for (std::size_t i = 0; i < kOwners.size(); ++i) {
        // The index wraps round for the extra member: with three slots, i = 3 takes slot 0, the
        // leader, again.
        const int userUnitId = squad.userUnitIds[i % Squad::kSlotCount];
        if (userUnitId < 1)
            return {};
        party.push_back(unitManager().getUserUnitById(userUnitId));
        // The owner is changed on the party's own copy, not on the unit manager's record.
        party.back().owner.uid = kOwners[i];
    }
    return party;
}

} // namespace

Scene* SocketTest::createScene()
{
    // It has no id, and so reports none.
    auto* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

SocketTest* SocketTest::create()
{
    return make<SocketTest>();
}

bool SocketTest::init()
{
    if (!BaseScene::init())
        return false;
    testButton_ = add(textButton(ButtonType::Normal, "TEST", kButtonSize), Anchor::Middle, {150, 150});
    // Stays off until the connection is up, as the launch is sent over it.
    testButton_->setActive(false);
    onTap(testButton_, [this] { test(); });
    onTap(add(textButton(ButtonType::Normal, "JOIN", kButtonSize), Anchor::Middle, {150, 250}), [this] { join(); });
    listenToKeys([this](Key key) {
        if (key == Key::Back)
            leave();
    });
    return true;
}

void SocketTest::join()
{
    // An earlier room may have closed the connection.
    roomSocket_.connect([this] {
        roomSocket_.sendConnected(kRoom);
        testButton_->setActive(true);
    });
}

void SocketTest::test()
{
    const std::vector<UserUnit> party = testParty();
    if (party.empty())
        return showPopup(Util::LS("Error"), Util::LS("socket test needs a full squad"));

    const auto onAttempt = [this, party](const ManagerRequest::Status& status) {
        if (status.ok())
            sendLaunch(party);
        else
            fail(status.message);
    };
    // One cover spans both requests, so sendLaunch does not raise its own.
    showLoading(true, /*big=*/true);
    questManager().postQuestAttempt(kStageId, QuestMode::Multi, whileAlive(this, onAttempt));
}

void SocketTest::sendLaunch(const std::vector<UserUnit>& party)
{
    const auto onBattle = [this, party](const ManagerRequest::Data<QuestBattleData>& battle) {
        if (battle.status.ok())
            return roomSocket_.sendTransition(kStageId, battle.value, party);
        // Only a failure to fetch the battle enters the screen again, half a second later; a
        // refused attempt just shows its error.
        after(kReenterDelay, [this] { onEnter(); });
        fail(battle.status.message);
    };
    questManager().getQuestBattleByStageId(kStageId, {}, whileAlive(this, onBattle));
}

void SocketTest::fail(const std::string& message)
{
    showLoading(false, false, true);
    showServerError(message);
}

// The farewell needs the open connection, so it is sent before disconnecting.
void SocketTest::leave()
{
    roomSocket_.sendLeave();
    roomSocket_.disconnect();
    director().popScene();
}
