// Co-op missions played by several game processes at once.

#include "battle/dialogs/ContinueDialog.h"
#include "coop/QuestMultiRoom.h"
#include "coop/QuestSocketManager.h"
#include "data/quest/QuestManager.h"
#include "engine/core/KeyValueStore.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "frame/Navigation.h"
#include "frame/Util.h"
#include "frame/widgets/Carousel.h"
#include "server/rules/Squads.h"
#include "server/rules/Units.h"
#include "tests/support/game/BattleSteps.h"
#include "tests/support/game/CoopSteps.h"
#include "tests/support/game/QuestSteps.h"
#include "tests/support/game/ResultSteps.h"

#include <gmock/gmock.h>

using namespace eng;
using coop::battle;
using server::AccountSetup;
using server::Controls;
using testing::Each;
using testing::ElementsAre;

namespace {

constexpr int kEasyStage = quest::kFirstStage;
constexpr int kDeadlyStage = 1102;
constexpr int kEnergy = 15;
constexpr std::size_t kHost = 0;

/// Players with the starting squads of different leaders.
std::vector<AccountSetup> players(std::size_t count)
{
    // The position in this list is the seat, so reordering the entries would break the checks that
    // look for Ada or Cleo by name.
    std::vector<AccountSetup> accounts = {
        {.name = "Ada", .leaderUnitId = 110},
        {.name = "Bo", .leaderUnitId = 114},
        {.name = "Cleo", .leaderUnitId = 118},
        {.name = "Dmitri", .leaderUnitId = 122},
    };
    accounts.resize(count);
    for (AccountSetup& account : accounts) {
        account.energy = kEnergy;
        account.prism = 20;
    }
    return accounts;
}

std::vector<int> owners()
{
    std::vector<int> uids;
    for (const PartyUnitModel& unit : battle()->getModel().state.partyUnits)
        uids.push_back(unit.ownerUID);
    return uids;
}

void waitForState(Journey& game, TurnState state)
{
    BattleSteps(game).waitUntil("a turn state", [=] { return battle()->getTurnState() == state; });
}

// Takes two players from the lobby to a won mission and stops before the result screens, which a
// caller that wants to go on must pass first. The crew must be fresh, because stamina is compared
// with its starting value.
void playPublicMissionForTwo(Crew& crew)
{
    crew.all([](Player& player) { coop::openLobby(player, RoomType::Public); });
    crew.one(kHost, [](Player& host) {
        host.screenshot("coop-lobby-public");
        coop::hostRoom(host);
        EXPECT_EQ(host.findAll(Util::LS("SEEKING ALLIES...")).size(), 3u);
        EXPECT_EQ(host.findAll(Util::LS("LAUNCH MISSION")).size(), 1u) << "the button, and no countdown";
        host.screenshot("coop-room-alone");
    });
    crew.one(1, [](Player& guest) {
        coop::joinPublicRoom(guest);
        guest.waitFor("Ada");
        guest.screenshot("coop-room-guest");
    });
    crew.one(kHost, [](Player& host) {
        host.waitFor(Util::LS("HAS JOINED!"));
        host.screenshot("coop-room-host");
        quest::tapLaunch(host);
        host.wait(1.5f);
        host.screenshot("coop-countdown");
        host.wait(4.5f);
        host.screenshot("coop-launch");
    });
    crew.all([&](Player& player) {
        player.waitFor<Quest>();
        // Two players fill the four places in turn: the host owns the first and third unit, the
        // guest the second and fourth.
        EXPECT_THAT(owners(), ElementsAre(crew.uid(0), crew.uid(1), crew.uid(0), crew.uid(1)));
    });
    crew.onServer([&](Controls& server) {
        // Read once the battle has opened, when the mission has been paid for: the host drops from
        // 15 to 11 and the guest stays at 15.
        EXPECT_EQ(server.user(crew.uid(kHost))["stamina"].asInt(), kEnergy - 4);
        EXPECT_EQ(server.user(crew.uid(1))["stamina"].asInt(), kEnergy);
    });

    crew.one(kHost, [](Player& host) {
        BattleSteps steps(host);
        ASSERT_TRUE(steps.waitForTurn());
        // The aim is held and not released, so that the next step can compare 250 on both clients.
        // The wait gives the guest's client time to follow.
        steps.aim({.aim = 250});
        host.wait(2);
    });
    crew.all([](Player& player) {
        EXPECT_EQ(battle()->getAim(), 250);
        player.screenshot(player.seat() == kHost ? "coop-battle-aiming" : "coop-battle-watching");
    });
    crew.one(kHost, [](Player& host) { host.release(); });

    EXPECT_GE(coop::winTogether(crew), 3u);
}

TEST(CoopJourney, TwoPlayersWinInAPublicRoomAndOnlyTheHostPays)
{
    Crew crew(players(2));
    playPublicMissionForTwo(crew);

    // Both are still connected to the old room when they meet for another mission.
    crew.all([](Player& player) { results::passAll(player); });
    crew.one(kHost, [](Player& host) { coop::hostFromStageList(host); });
    crew.one(1, [](Player& guest) {
        coop::enterLobby(guest);
        coop::joinPublicRoom(guest);
    });
    coop::launch(crew);
    crew.all([](Player& player) { waitForState(player, TurnState::PlayerTurn); });
}

TEST(CoopJourney, TwoPlayersWinThroughTheReferenceRelay)
{
    Crew crew(players(2), Crew::RelayKind::Reference);
    playPublicMissionForTwo(crew);
}

Value hostAndReadPasscode(Player& host)
{
    host.screenshot("coop-lobby-private");
    coop::hostRoom(host);
    const std::string line = dynamic_cast<Label*>(host.waitFor(Util::LS("PASSCODE:") + "*"))->getString();
    // Takes what follows the last space, so a line ending in " AB1" gives "AB1". Without a space,
    // rfind returns npos, npos + 1 wraps to 0 and the whole line comes back.
    return line.substr(line.rfind(' ') + 1);
}

TEST(CoopJourney, FourPlayersMeetByPasscodeAndOneChangesSquad)
{
    constexpr int kOtherLead = 6;
    constexpr std::size_t kChanger = 2;
    auto accounts = players(4);
    accounts[kChanger].units = {{kOtherLead}, {17}, {28}};
    Crew crew(accounts);
    crew.onServer([&](Controls& server) {
        const server::Json units = server.playerData(crew.uid(kChanger))["unit"]["user_unit"];
        server.edit(crew.uid(kChanger), [&](const server::Context& player) {
            // The three extra units are expected at the end of the unit list. With six units the
            // indexes are 6 - 3 + 0 = 3, then 4 and 5, which puts unit 6 in slot 0. With fewer
            // than three entries the index would fall outside the list.
            for (int slot = 0; slot < 3; ++slot)
                placeInSquad(player, 1, slot, units.at(units.size() - 3 + slot)["id"].asInt());
        });
    });

    crew.all([](Player& player) { coop::openLobby(player, RoomType::Private); });
    const std::string passcode = crew.ask(kHost, hostAndReadPasscode).asString();

    crew.one(1, [&](Player& guest) {
        guest.tap(Util::LS("JOIN MISSION"));
        guest.wait(0.5f);
        EXPECT_TRUE(guest.first<EditBox>()->hasFocus());
        guest.screenshot("coop-passcode");
        coop::enterPasscode(guest, "no way!");
        guest.waitFor(Util::LS("INVALID PASSCODE"));
        guest.wait(0.5f);
        guest.screenshot("coop-passcode-invalid");
        guest.tap(Util::LS("CONTINUE"));
        // Of the seven characters typed, the field keeps the first five in capitals, the space
        // included. They also outlast the rejection, so the next passcode is entered into a filled
        // field.
        EXPECT_EQ(guest.first<EditBox>()->getText(), "NO WA");
    });
    // Guests enter one by one so that they join in seat order; the check after the launch expects
    // the units to belong to seats 0, 1, 2 and 3 in that order.
    for (std::size_t seat = 1; seat < crew.size(); ++seat) {
        crew.one(seat, [&](Player& guest) {
            // Seat 1 still has the passcode entry open from its failed attempt, while the later
            // guests have yet to open it.
            if (!guest.sees(Util::LS("ENTER PASSCODE")))
                guest.tap(Util::LS("JOIN MISSION"));
            coop::enterPasscode(guest, passcode);
            quest::arriveAt(guest, Screen::QuestMultiRoom);
        });
    }

    crew.one(1, [](Player& guest) { guest.tap("backing_green.png"); });
    crew.one(kChanger, [](Player& guest) {
        guest.tap(Util::LS("CHANGE SQUAD"));
        quest::arriveAt(guest, Screen::QuestRoomSquadSelect);
        guest.screenshot("coop-picker");
    });
    crew.one(kHost, [&](Player& host) {
        // Two are counted while seat 2 is in the picker. After its choice the same count must be
        // one on each client, which shows that the choice has reached the whole room.
        EXPECT_EQ(host.findAll("Not Ready").size(), 2u);
        host.waitFor("*" + passcode);
        host.screenshot("coop-room-full");
    });
    crew.one(kChanger, [](Player& guest) {
        // Two steps forward reach a squad that is rejected as invalid; one step back lands on the
        // squad filled on the server above. Cancelling the message leaves the picker open, so a
        // second choice is possible.
        quest::nextSquad(guest);
        quest::nextSquad(guest);
        guest.tap(Util::LS("SELECT SQUAD"));
        guest.waitFor(Util::LS("INVALID SQUAD"));
        guest.screenshot("coop-picker-invalid");
        guest.tap(Util::LS("CANCEL"));
        guest.tap(guest.first<Carousel>()->getLeftArrow());
        guest.wait(0.5f);
        guest.tap(Util::LS("SELECT SQUAD"));
        quest::arriveAt(guest, Screen::QuestMultiRoom);
        guest.screenshot("coop-room-after-picker");
    });
    crew.all([](Player& player) {
        EXPECT_EQ(player.findAll("Not Ready").size(), 1u);
        EXPECT_TRUE(player.sees("Cleo"));
    });

    coop::launch(crew);
    crew.all([&](Player&) {
        EXPECT_THAT(owners(), ElementsAre(crew.uid(0), crew.uid(1), crew.uid(2), crew.uid(3)));
        EXPECT_EQ(battle()->getModel().units[kChanger].unitId, kOtherLead);
    });
    coop::winTogether(crew);
}

// Seat 2 gets a squad of its own and is expected to take over ahead of seat 1, so the new host is
// not simply the next seat.
TEST(CoopJourney, TheOthersWinUnderANewHostWhenTheHostIsKilledInMidShot)
{
    constexpr std::size_t kStrongest = 2;
    auto accounts = players(3);
    accounts[kStrongest].squad = {{6, 5}};
    Crew crew(accounts);
    coop::gather(crew, kEasyStage);
    coop::launch(crew);
    crew.one(kHost, [](Player& host) {
        BattleSteps steps(host);
        ASSERT_TRUE(steps.waitForTurn());
        steps.shoot({.aim = 200});
        host.wait(0.5f);
        // Half a second after the shot the turn must be in PlayerActive, which proves that the
        // kill below falls during the shot and not between turns.
        EXPECT_EQ(battle()->getTurnState(), TurnState::PlayerActive);
    });
    crew.kill(kHost);

    crew.all([&](Player& player) {
        player.waitFor("Ada abandoned the Mission. Cleo is the new Host.", 20);
        player.wait(1.5f);
        player.screenshot("coop-new-host");
        const int newHost = crew.uid(kStrongest);
        EXPECT_EQ(battle()->getSynchroniser()->hostUID, newHost);
        // Seat 1 keeps the second unit and the new host holds the other three, so the killed
        // host's units have changed owner and stay in the party.
        EXPECT_THAT(owners(), ElementsAre(newHost, crew.uid(1), newHost, newHost));
    });
    coop::winTogether(crew);
}

/// Brings the crew into a battle that it loses.
void goDown(Crew& crew)
{
    // The clients play blind and each must report a defeat. The crew is left in the lost battle
    // with nobody having continued, which the callers rely on.
    coop::gather(crew, kDeadlyStage);
    coop::launch(crew);
    crew.all([](Player& player) {
        EXPECT_FALSE(BattleSteps(player).playToEnd(AutoPlayer(AutoPlayer::kBlind)));
        player.wait(1);
    });
}

void payForContinue(Player& host)
{
    host.waitFor<ContinueDialog>(2);
    host.tap(Util::LS("CONTINUE"));
}

void expectBattleGoesOn(Player& player)
{
    // The wait comes first because the continue may reach this client later than the payer's tap.
    // Health and the waiting dialog are checked once the loss has been withdrawn.
    player.waitUntil(
        "the continue", [] { return !battle()->isLost(); }, 2);
    EXPECT_EQ(battle()->getModel().state.hp, battle()->getModel().maxHp);
    EXPECT_EQ(battle()->getChildByTag(Quest::kWaitDialogTag), nullptr);
    waitForState(player, TurnState::PlayerTurn);
}

TEST(CoopJourney, AGuestPokesAndTheHostContinuesForTheFallenSquad)
{
    Crew crew(players(2));
    goDown(crew);
    crew.one(1, [](Player& guest) {
        // The guest gets no dialog to pay with and can only poke. The plea must then show on both
        // screens, the sender's included.
        EXPECT_EQ(guest.first<ContinueDialog>(), nullptr);
        guest.tap("POKE HOST");
    });
    crew.all([](Player& player) {
        EXPECT_EQ(player.findAll("help").size(), 2u);
        player.screenshot(player.seat() == kHost ? "coop-down-host" : "coop-down-guest");
    });
    crew.one(kHost, payForContinue);
    crew.all(expectBattleGoesOn);
    crew.onServer([&](Controls& server) {
        // One continue costs the host 20 - 15 = 5 prism, and the guest pays nothing.
        EXPECT_EQ(server.user(crew.uid(kHost))["wallet_point"].asInt(), 15);
        EXPECT_EQ(server.user(crew.uid(1))["wallet_point"].asInt(), 20);
    });
}

TEST(CoopJourney, TheNewHostIsOfferedTheContinueWhenTheHostLeavesAFallenSquad)
{
    Crew crew(players(2));
    goDown(crew);
    // The host goes after the defeat and before paying, so the offer has to move to seat 1.
    crew.kill(kHost);
    crew.one(1, payForContinue);
    crew.all(expectBattleGoesOn);
}

TEST(CoopJourney, IdleTurnsAreSkippedAndTheThirdRemovesThePlayer)
{
    // The enemies outlast the host's blind shots, and the squads outlast the enemies' attacks.
    Crew crew(players(2));
    coop::gather(crew, coop::kFirstStage);
    coop::launch(crew);

    // Both seats act inside one crew.all because each needs the other's turns to pass: the host
    // shoots while the guest sits idle.
    crew.all([&](Player& player) {
        BattleSteps steps(player);
        if (player.seat() == kHost) {
            const auto isAlone = [&] { return battle()->getSynchroniser()->isDroppedPlayer(crew.uid(1)); };
            // The turn is awaited before the guest's absence is checked, so once the guest is
            // dropped the loop ends on the host's own turn, ready to shoot, as asserted below. A
            // false from waitForTurn ends it too.
            for (; steps.waitForTurn() && !isAlone(); player.wait(1))
                steps.shoot({.aim = 0});
            EXPECT_THAT(owners(), Each(crew.uid(kHost)));
            EXPECT_TRUE(steps.isReadyToShoot());
            return;
        }
        for (int idleTurn = 1; idleTurn <= 3; ++idleTurn) {
            ASSERT_TRUE(steps.waitForTurn());
            // The turn is still open after 15 seconds and closed after 20, so the limit lies
            // between the two. The termination text must be absent after the first two idle turns
            // and present after the third.
            player.wait(15);
            EXPECT_TRUE(steps.isReadyToShoot());
            player.wait(5);
            EXPECT_FALSE(steps.isReadyToShoot());
            EXPECT_EQ(player.sees(coop::kTerminated), idleTurn == 3);
        }
        player.screenshot("coop-removed");
        player.tap("CONTINUE");
        player.waitUntil("the way back", [] { return !battle(); });
    });
}

TEST(CoopJourney, ABattleStaysInStepWithOneClientDelayed)
{
    Crew crew(players(3));
    // Set before the players gather, so that joining and launching run with the delay too, not
    // just the battle.
    crew.delay(1, 0.3f);
    coop::gather(crew, kEasyStage);
    coop::launch(crew);
    coop::winTogether(crew);
}

TEST(CoopJourney, GuestsOnOtherScreensAreTakenIntoTheBattle)
{
    Crew crew(players(3));
    coop::gather(crew, kEasyStage);
    crew.one(1, [](Player& guest) { guest.tap(Util::LS("CHANGE SQUAD")); });
    crew.one(2, coop::openUnitDetail);
    crew.one(kHost, [](Player& host) { quest::tapLaunch(host); });
    crew.one(1, [](Player& guest) {
        guest.wait(1);
        guest.screenshot("coop-picker-countdown");
    });
    crew.all([](Player& player) {
        player.waitFor<Quest>();
        // A depth of one shows that the battle replaced the picker or detail screen instead of
        // opening on top of it.
        EXPECT_EQ(director().getStackDepth(), 1);
        EXPECT_EQ(KeyValueStore::instance().getString(QuestManager::QUEST_CURRENT_MODE),
                  player.seat() == kHost ? QuestManager::QUEST_CURRENT_MODE_QUEST_MULTI_HOST
                                         : QuestManager::QUEST_CURRENT_MODE_QUEST_MULTI_NON_HOST);
    });
    coop::winTogether(crew);
}

class CoopLaunchFailure : public testing::TestWithParam<const char*> {};

TEST_P(CoopLaunchFailure, LeavesNobodyWaiting)
{
    Crew crew(players(3));
    coop::gather(crew, kEasyStage);
    crew.one(2, [](Player& guest) { guest.tap(Util::LS("CHANGE SQUAD")); });
    crew.one(kHost, [](Player& host) { quest::tapLaunch(host); });
    // The guest in the picker has no launch animation, and so has posted its attempt by now.
    crew.one(kHost, [](Player& host) { host.wait(5.2f); });
    // The refusal is set after the picker guest's attempt has gone out, so that it falls to a
    // later request. Set earlier, it could be spent on that guest, and the host would not see the
    // failure expected below.
    crew.onServer([](Controls& server) { server.refuseNext(GetParam(), "Not today."); });

    crew.all([](Player& player) {
        if (player.seat() != kHost)
            return coop::dismissEnding(player, Util::LS("HOST LEFT"), Util::LS("OK"), "coop-host-left");
        player.waitFor("QUEST ATTEMPT FAILED");
        player.wait(3);
        EXPECT_TRUE(player.sees("Not today."));
        player.screenshot("coop-attempt-failed");
        player.tap("OK");
        player.waitUntil("the title", [] { return isScreenRunning(Screen::Start); });
    });
}

// The generator drops the six characters of "quest/", giving stage_attempt and stage_battle,
// because GoogleTest allows no slash in a test name.
INSTANTIATE_TEST_SUITE_P(CoopJourney, CoopLaunchFailure, testing::Values("quest/stage_attempt", "quest/stage_battle"),
                         [](const auto& path) { return std::string(path.param).substr(6); });

TEST(CoopJourney, APlayerLostAtTheLaunchEndsItForAll)
{
    Crew crew(players(3));
    coop::gather(crew, kEasyStage);
    crew.one(kHost, [](Player& host) { quest::tapLaunch(host); });
    // Unlike a killed player, seat 2 keeps running without its connection, so it takes part in the
    // next step and must end on its own message.
    crew.cutOff(2);
    crew.all([](Player& player) {
        if (player.seat() == 2)
            return coop::dismissEnding(player, coop::kTerminated, "CONTINUE", "coop-terminated");
        player.waitFor("One of the players has left at Mission launch. Please restart the Mission.");
        coop::dismissEnding(player, Util::LS("CONNECTION ERROR"), Util::LS("CONTINUE"), "coop-hand-over-error");
    });

    // Nothing of the failed room stands in the way of the next.
    crew.one(kHost, [](Player& host) { coop::hostRoom(host, kEasyStage); });
    // The player cut off a moment ago must be able to join again, and the host must see it arrive.
    crew.one(2, coop::joinPublicRoom);
    crew.one(kHost, [](Player& host) { host.waitFor("Cleo"); });
}

} // namespace
