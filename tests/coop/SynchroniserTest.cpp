/*
 * Runs one real game in a co-op battle and plays its partners by handing it messages under their
 * uids, then checks turn states, unit owners, the host and the turn locks. SharedBattle joins a
 * room and opens the first stage for a given party and host; play() wraps that around a test body.
 * Helpers and tests reach the same battle through battle(), so a change to its model is seen by
 * both. A partner's turn is made by copying that model and computing ahead, and arrives as a turn
 * start followed by a shot.
 */
#include "battle/dialogs/ContinueDialog.h"
#include "coop/QuestSocketManager.h"
#include "data/coop/LobbyManager.h"
#include "data/quest/QuestManager.h"
#include "engine/core/Clock.h"
#include "tests/coop/Peers.h"
#include "tests/net/SocketPeers.h"
#include "tests/support/game/BattleSteps.h"

using namespace eng;
using coop::battle;
using testing::ElementsAre;

namespace {

/// Stands for the real game's player in a list of uids.
constexpr int kMe = 0;
constexpr Shot kShot{.aim = 250};

template <class Message>
void receiveState(int sender, const QuestState& state)
{
    // Tests check the battle straight after such a call, with no frame in between: a message takes
    // effect before receive returns, unless the game holds it back for later.
    receive<Message>(sender, [&](Message& message) { message.questState = state; });
}

/// The messages of one class that this game sent, as the relay brought them back.
template <class Message>
std::vector<std::shared_ptr<Message>> ownOf(const RecordingObserver& heard, int me)
{
    std::vector<std::shared_ptr<Message>> own;
    for (const auto& message : heard.messages)
        if (auto mine = std::dynamic_pointer_cast<Message>(message); mine && mine->senderID == me)
            own.push_back(mine);
    return own;
}

void receiveArrow(int sender, int angle)
{
    receive<ArrowMessage>(sender, [=](ArrowMessage& message) {
        message.delta = {30, 30};
        message.angle = angle;
    });
}

/// A co-op battle whose first wave stands, a few seconds before its first turn start.
struct SharedBattle {
    SharedBattle(Player& player, std::vector<int> party, int host) : game(player), steps(player)
    {
        game.startAt();
        joinRoom();
        // With an own uid of 7, {kMe, kBo, kCleo, kMe} becomes {7, kBo, kCleo, 7}. This has to
        // happen before units are made from the list; a host given as kMe is translated below.
        std::ranges::replace(party, kMe, me);
        std::vector<UserUnit> units;
        std::ranges::transform(party, std::back_inserter(units), unitOf);
        questManager().postQuestAttempt(coop::kFirstStage, QuestMode::Multi, [](const auto&) {});
        game.step();
        const auto data = questManager().getQuestBattleByStageId(coop::kFirstStage, {me});
        director().pushScene(Quest::createScene(coop::kFirstStage, data.value, units, true, host == kMe ? me : host));
        game.wait(3);
    }

    void joinRoom()
    {
        // A join goes out over the socket, so the connection must be up first, and the room id is
        // known only inside the lobby's answer.
        game.waitUntil("the connection", [] { return SocketManager::getInstance()->getIsConnected(); });
        LobbyManager::getInstance()->postLobby(coop::kFirstStage, RoomType::Private, [](const auto& answer) {
            SocketManager::getInstance()->sendJoin(answer.value.roomId);
        });
        game.wait(0.2f);
    }

    static QuestSocketManager& sync() { return *battle()->getSynchroniser(); }
    static bool holds(const char* lock) { return battle()->getTurnLocks().holds(lock); }

    /// The model as it is once another player has computed the turn start.
    static QuestModel afterTurnStart()
    {
        // Works on a copy, so the battle on screen does not move on; the result is what a partner
        // would send.
        QuestModel peer = battle()->getModel();
        peer.turnStart();
        return peer;
    }

    std::vector<int> owners() const
    {
        std::vector<int> uids;
        for (const PartyUnitModel& unit : battle()->getModel().state.partyUnits)
            uids.push_back(unit.ownerUID == me ? kMe : unit.ownerUID);
        return uids;
    }

    void waitFor(TurnState state)
    {
        steps.waitUntil(
            "a turn state", [=] { return battle()->getTurnState() == state; }, 15);
    }

    void startTurnOf(int uid)
    {
        waitFor(TurnState::TurnStart);
        // The state is computed after the wait, because a partner's turn start must build on the
        // model as it stands at TurnStart.
        receiveState<TurnStartMessage>(uid, afterTurnStart().state);
        waitFor(TurnState::PlayerTurn);
    }

    void shootAndWaitForOthers()
    {
        steps.waitForTurn();
        steps.shoot(kShot);
        waitFor(TurnState::PlayerActive);
        // One lock is left when the shot itself is over: the wait for the partners' confirmations,
        // TurnLock::Received.
        steps.waitUntil("the shot's end", [] { return battle()->getTurnLocks().names().size() == 1; });
        game.wait(0.2f);
    }

    /// The turn must outlast the cut-in, and go straight on to the shot.
    void expectSuperPowerIsPlayed()
    {
        // A failed ASSERT leaves just this helper, so callers use it as their last step.
        ASSERT_TRUE(battle()->getSuperPowerActive());
        steps.waitUntil("the turn's end", [] { return battle()->getTurnState() != TurnState::PlayerTurn; });
        EXPECT_EQ(battle()->getTurnState(), TurnState::PlayerActive);
    }

    Player& game;
    BattleSteps steps;
    // Members are initialised in the order written here, so game has to stay above me, which reads
    // it.
    int me = game.account().uid;
};

void play(const std::vector<int>& party, int host, const std::function<void(SharedBattle&)>& test)
{
    playAlone([&](Player& player) {
        SharedBattle shared(player, party, host);
        test(shared);
    });
}

TEST(Synchroniser, SlotsStayWhileMarkersFollowThePlayersWhoAreLeft)
{
    play({kBo, kCleo, kMe, kBo}, kBo, [](SharedBattle& shared) {
        const QuestSocketManager& sync = shared.sync();
        // Players are numbered by their first unit: Bo 0, Cleo 1, this player 2. Bo's second unit
        // adds no number, and the host is answered with a marker instead.
        EXPECT_EQ(sync.getIndexForUID(kBo), QuestSocketManager::kHostMarker);
        EXPECT_EQ(sync.getIndexForUID(shared.me), 2);
        EXPECT_EQ(sync.getFixedPlayerIndexForUID(kStranger), -1);
        EXPECT_EQ(sync.getNextUp(), 2);

        receive<LeaveMessage>(kCleo);
        // Cleo's leave closes the gap in one count, 2 to 1, while the fixed index stays 2, so a
        // slot tied to it does not move to another player.
        EXPECT_EQ(sync.getIndexForUID(shared.me), 1);
        EXPECT_EQ(sync.getFixedPlayerIndexForUID(shared.me), 2);
    });
}

TEST(Synchroniser, ALaggingClientPlaysEarlyMessagesInTheirOrder)
{
    play({kBo, kMe, kBo, kMe}, kBo, [](SharedBattle& shared) {
        const QuestModel peer = shared.afterTurnStart();
        const QuestState shot = AutoPlayer::preview(peer, kShot);
        receiveState<ContinueMessage>(kBo, peer.state);
        receiveState<TurnStartMessage>(kBo, peer.state);
        receiveArrow(kBo, kShot.aim);
        receiveState<QuestStateMessage>(kBo, shot);
        receive<LeaveMessage>(kBo);
        // The leave is queued behind the shot. Handled at once, it would take Bo's units away
        // before that shot was played.
        EXPECT_FALSE(shared.sync().isDroppedPlayer(kBo));

        shared.waitFor(TurnState::PlayerActive);
        EXPECT_EQ(battle()->getAim(), kShot.aim);
        EXPECT_EQ(shared.steps.model().state.eventQueue, shot.eventQueue);
        EXPECT_THAT(shared.owners(), ElementsAre(kMe, kMe, kMe, kMe));
        EXPECT_EQ(shared.sync().hostUID, shared.me);
        shared.waitFor(TurnState::PlayerTurn);
    });
}

TEST(Synchroniser, OnlyEachPlayersOwnConfirmationOrLeaveEndsTheWait)
{
    play({kMe, kBo, kCleo, kMe}, kMe, [](SharedBattle& shared) {
        shared.shootAndWaitForOthers();
        // Three confirmations come in while two are awaited, but Bo's second one and the
        // stranger's count for nothing, so Cleo is still missing.
        for (const int sender : {kBo, kBo, kStranger})
            receive<ReceivedMessage>(sender);
        receive<LeaveMessage>(kStranger);
        EXPECT_TRUE(shared.holds(TurnLock::Received));

        receive<LeaveMessage>(kCleo);
        EXPECT_FALSE(shared.holds(TurnLock::Received));
        // Runs past the thirty-second limit to show that Bo, who confirmed, is not removed later;
        // Cleo's slot 2 went to the host, this player.
        shared.game.wait(31);
        EXPECT_THAT(shared.owners(), ElementsAre(kMe, kBo, kMe, kMe));
        EXPECT_FALSE(shared.game.sees(coop::kTerminated));
    });
}

TEST(Synchroniser, AllWhoStaySilentForThirtySecondsAreRemoved)
{
    play({kMe, kBo, kCleo, kMe}, kBo, [](SharedBattle& shared) {
        shared.shootAndWaitForOthers();
        // Nobody confirms. Half the limit must leave the wait in place; after it, Bo and Cleo go,
        // and the host role passes on because Bo held it.
        shared.game.wait(15);
        EXPECT_TRUE(shared.holds(TurnLock::Received));
        shared.waitFor(TurnState::PlayerTurn);
        EXPECT_THAT(shared.owners(), ElementsAre(kMe, kMe, kMe, kMe));
        EXPECT_EQ(shared.sync().hostUID, shared.me);
    });
}

TEST(Synchroniser, ADepartureDoesNotStandInForTheTurnStart)
{
    play({kBo, kCleo, kMe, kBo}, kBo, [](SharedBattle& shared) {
        shared.waitFor(TurnState::TurnStart);
        // Taken before the leave, this state still names Cleo as owner of slot 1. Applying it
        // below must not bring Cleo back: the slot stays with the host, Bo.
        const QuestState sentBeforeTheLeave = shared.afterTurnStart().state;
        receive<LeaveMessage>(kCleo);
        shared.game.wait(1);
        EXPECT_TRUE(shared.holds(TurnLock::Turn));

        receiveState<TurnStartMessage>(kBo, sentBeforeTheLeave);
        EXPECT_FALSE(shared.holds(TurnLock::Turn));
        EXPECT_THAT(shared.owners(), ElementsAre(kBo, kBo, kMe, kBo));
    });
}

TEST(Synchroniser, TheHostStartsTheTurnOfAPlayerWhoLeftBeforeStartingIt)
{
    play({kBo, kMe, kCleo, kMe}, kMe, [](SharedBattle& shared) {
        shared.waitFor(TurnState::TurnStart);
        receive<LeaveMessage>(kBo);
        ASSERT_TRUE(shared.steps.waitForTurn());
        // The active unit is still 0: Bo's slot has passed to this host, who plays the turn
        // instead of skipping to slot 1.
        EXPECT_EQ(shared.steps.model().state.activeUnit, 0);
    });
}

TEST(Synchroniser, ALeaveEndsTheLeaversTurnAtOnce)
{
    play({kBo, kMe, kBo, kMe}, kMe, [](SharedBattle& shared) {
        shared.startTurnOf(kBo);
        receive<LeaveMessage>(kBo);
        // Unlike a leave before the turn start, one during the turn gives the turn up: it wraps up
        // within the same call, and slot 1 is next.
        EXPECT_EQ(battle()->getTurnState(), TurnState::PlayerWrapUp);
        shared.game.waitFor("P1 abandoned the Mission.", 1);
        ASSERT_TRUE(shared.steps.waitForTurn());
        EXPECT_EQ(shared.steps.model().state.activeUnit, 1);
    });
}

TEST(Synchroniser, ALeaveThatOvertakesTheOwnTurnStartLeavesTheTurnToBePlayed)
{
    play({kMe, kBo, kCleo, kMe}, kMe, [](SharedBattle& shared) {
        shared.shootAndWaitForOthers();
        receive<ReceivedMessage>(kBo);
        receive<ReceivedMessage>(kCleo);
        shared.waitFor(TurnState::TurnStart);
        // The other players hear of this before the turn start that has just been sent, and will expect a shot.
        receive<LeaveMessage>(kBo);
        ASSERT_TRUE(shared.steps.waitForTurn());
        EXPECT_EQ(shared.steps.model().state.activeUnit, 1);
    });
}

TEST(Synchroniser, ADepartureKeepsTheShotThatIsBeingAimed)
{
    play({kMe, kBo, kMe, kBo}, kMe, [](SharedBattle& shared) {
        shared.steps.waitForTurn();
        shared.steps.aim(kShot);
        // This path was planned while the drag is held. The leave changes owners in the model, and
        // the plan must survive that, so the same path is expected after the release.
        const std::vector<Vec2> path = shared.steps.model().nextState.partyUnits[0].path;
        receive<LeaveMessage>(kBo);
        shared.game.release();
        shared.waitFor(TurnState::PlayerActive);
        EXPECT_EQ(shared.steps.model().state.partyUnits[0].path, path);
        EXPECT_THAT(shared.owners(), ElementsAre(kMe, kMe, kMe, kMe));
    });
}

TEST(Synchroniser, AHostWhoLeavesDuringTheFatalEnemyTurnPassesOnTheContinue)
{
    play({kBo, kMe, kBo, kMe}, kBo, [](SharedBattle& shared) {
        shared.waitFor(TurnState::TurnStart);
        QuestState doomed = shared.afterTurnStart().state;
        // One hit point, and a first enemy whose first power is due at once and replaced by an
        // explosion, make the enemy turn fatal. at() throws if the enemy has no power.
        doomed.hp = 1;
        doomed.enemyUnits[0].powerTurns.at(0) = 0;
        doomed.enemyUnits[0].powers.at(0) = {{ComponentType::Explosion, 3, 1}};
        receiveState<TurnStartMessage>(kBo, doomed);
        shared.waitFor(TurnState::EnemyActive);
        receive<LeaveMessage>(kBo);
        // During the enemy turn the leave is held back, so Bo is still host. It is handled by the
        // time the party falls: this player gets one continue dialog and no waiting dialog.
        EXPECT_EQ(shared.sync().hostUID, kBo);

        shared.game.waitFor<ContinueDialog>(15);
        EXPECT_EQ(shared.game.all<ContinueDialog>().size(), 1u);
        EXPECT_EQ(battle()->getChildByTag(Quest::kWaitDialogTag), nullptr);
        EXPECT_THAT(shared.owners(), ElementsAre(kMe, kMe, kMe, kMe));
    });
}

TEST(Synchroniser, AnOwnSuperPowerFiredAtTheLastMomentIsNotSkipped)
{
    play({kMe, kBo, kMe, kBo}, kMe, [](SharedBattle& shared) {
        battle()->getModel().state.partyUnits[0].superPowerTurns = 0;
        shared.waitFor(TurnState::PlayerTurn);
        // Measured from the start of PlayerTurn, before waitForTurn and the aiming spend time of
        // their own.
        const double lastMoment = Clock::monotonic() + 20.3;
        shared.steps.waitForTurn();
        shared.steps.aim({.aim = kShot.aim, .superPower = true});
        shared.game.waitUntil("the last moment", [=] { return Clock::monotonic() >= lastMoment; });
        shared.game.release();
        shared.expectSuperPowerIsPlayed();
    });
}

TEST(Synchroniser, ASuperPowerReceivedAtTheLastMomentIsNotSkipped)
{
    play({kBo, kMe, kBo, kMe}, kBo, [](SharedBattle& shared) {
        battle()->getModel().state.partyUnits[0].superPowerTurns = 0;
        shared.startTurnOf(kBo);
        // A received turn is tried at 25.8 s, later than the 20.3 s of an own one. The super power
        // message comes before the shot, which is previewed from the model as it then is.
        shared.game.wait(25.8f);
        receive<ShowSuperPower>(kBo);
        receiveState<QuestStateMessage>(kBo, AutoPlayer::preview(shared.steps.model(), kShot));
        shared.expectSuperPowerIsPlayed();
    });
}

TEST(Synchroniser, OnlyAnAbsenceOfMoreThanTenSecondsEndsTheMission)
{
    play({kMe, kBo, kMe, kBo}, kMe, [](SharedBattle& shared) {
        // The shorter absence goes first because the second one ends the mission: 9.9 expects no
        // notice, 10.1 expects it.
        for (const double seconds : {9.9, 10.1}) {
            shared.game.goToBackground();
            shared.game.skipTime(seconds);
            shared.game.comeToForeground();
            shared.game.wait(1);
            EXPECT_EQ(shared.game.sees(coop::kTerminated), seconds > 10);
        }
    });
}

TEST(Synchroniser, MessagesOfTheWrongSenderOrShapeChangeNothing)
{
    play({kBo, kCleo, kMe, kBo}, kBo, [](SharedBattle& shared) {
        shared.waitFor(TurnState::TurnStart);
        const QuestState turnStart = shared.afterTurnStart().state;
        QuestState withoutParty = turnStart;
        withoutParty.partyUnits.clear();
        receiveState<TurnStartMessage>(kCleo, turnStart);
        receiveState<TurnStartMessage>(kBo, withoutParty);
        EXPECT_TRUE(shared.holds(TurnLock::Turn));

        shared.startTurnOf(kBo);
        // Makes Bo's super power ready, so Cleo's request can fail only for its sender; the same
        // request from Bo is accepted at the end.
        battle()->getModel().state.partyUnits[0].superPowerTurns = 0;
        const QuestState shot = AutoPlayer::preview(shared.steps.model(), kShot);
        QuestState cutShort = shot;
        cutShort.partyUnits[1].path.pop_back();
        // 90 is refused for its sender, as it is Bo's turn. 360 and -5 come from Bo but lie
        // outside the range, which ends before 360.
        receiveArrow(kCleo, 90);
        receiveArrow(kBo, 360);
        receiveArrow(kBo, -5);
        receive<ShowSuperPower>(kCleo);
        receiveState<QuestStateMessage>(kCleo, shot);
        receiveState<QuestStateMessage>(kBo, cutShort);
        receive<Fired>(kBo);
        EXPECT_EQ(battle()->getAim(), Quest::kNoAim);
        EXPECT_FALSE(battle()->getSuperPowerActive());
        EXPECT_FALSE(battle()->hasFired());

        receive<ShowSuperPower>(kBo);
        EXPECT_TRUE(battle()->getSuperPowerActive());
    });
}

TEST(Synchroniser, TheArrowIsHiddenOnlyWhenTheDragComesBackIntoTheCancelIcon)
{
    play({kMe, kBo, kMe, kBo}, kMe, [](SharedBattle& shared) {
        const RecordingObserver heard;
        ASSERT_TRUE(shared.steps.waitForTurn());
        const Vec2 from = battle()->getArena()->getWorldBoundingBox().centre();
        const Vec2 out = from + Vec2(0, -80);
        shared.game.press(from);
        // The first move stays inside the icon and reports nothing, since no arrow has been shown.
        // Leaving gives true, coming back false, (2, 2) is still inside and adds nothing, leaving
        // again gives true, and the return to the start gives false.
        for (const Vec2 point : {from + Vec2(2, 0), out, from + Vec2(1, 1), from + Vec2(2, 2), out, from})
            shared.game.moveTo(point, 0);
        shared.game.release();
        shared.game.wait(0.5f);

        std::vector<bool> shown;
        for (const auto& message : ownOf<ShowArrow>(heard, shared.me))
            shown.push_back(message->show);
        EXPECT_THAT(shown, ElementsAre(true, false, true, false));
        EXPECT_FALSE(battle()->hasFired());
    });
}

TEST(Synchroniser, AimUpdatesWaitForMoreThan100999999Nanoseconds)
{
    play({kMe, kBo, kMe, kBo}, kMe, [](SharedBattle& shared) {
        const RecordingObserver heard;
        QuestSocketManager& sync = shared.sync();
        sync.sendArrowMessage({30, 30}, 45);
        // 46 comes 100,999,999 ns after 45 and is dropped. One nanosecond later 47 passes, so the
        // pause is counted from 45, the last one sent, and not from the dropped 46, which is not
        // sent later either.
        Clock::advance(100'999'999e-9);
        sync.sendArrowMessage({30, 30}, 46);
        Clock::advance(1e-9);
        sync.sendArrowMessage({30, 30}, 47);
        shared.game.wait(0.5f);

        std::vector<int> angles;
        for (const auto& message : ownOf<ArrowMessage>(heard, shared.me))
            angles.push_back(message->angle);
        EXPECT_THAT(angles, ElementsAre(45, 47));
    });
}

TEST(Synchroniser, AShotThatLeavesThisPlayerNoUnitEndsItsMission)
{
    play({kBo, kMe, kBo, kMe}, kBo, [](SharedBattle& shared) {
        shared.startTurnOf(kBo);
        QuestState shot = AutoPlayer::preview(shared.steps.model(), kShot);
        for (PartyUnitModel& unit : shot.partyUnits)
            unit.ownerUID = kBo;
        receiveState<QuestStateMessage>(kBo, shot);
        shared.game.waitFor(coop::kTerminated, 1);
    });
}

TEST(Synchroniser, ALostConnectionEndsTheMission)
{
    Crew crew({{.name = "Ada"}});
    // A temporary is enough: the pushed battle scene outlives it, and the steps below use the
    // player directly.
    crew.all([](Player& player) { SharedBattle(player, {kMe, kBo, kMe, kBo}, kMe); });
    crew.cutOff(0);
    crew.all([](Player& player) {
        player.waitFor(coop::kTerminated, 1);
        // The connection comes back on its own 20 s later, but the player is not brought back, nor told again.
        player.wait(30);
        EXPECT_TRUE(SocketManager::getInstance()->getIsConnected());
        EXPECT_EQ(player.findAll(coop::kTerminated).size(), 1u);
        player.tap("CONTINUE");
        player.waitUntil(
            "the way back", [] { return !battle(); }, 2);
    });
}

TEST(Synchroniser, AHostWhoLeavesDuringAnothersTurnLeavesItToBePlayed)
{
    constexpr int kDara = kCleo + 1;
    play({kCleo, kBo, kMe, kDara}, kBo, [](SharedBattle& shared) {
        // Makes this player's unit, slot 2, the strongest, which decides who becomes host when Bo
        // goes.
        battle()->getModel().units[2].level += 100;
        shared.startTurnOf(kCleo);
        receive<LeaveMessage>(kDara);
        EXPECT_THAT(shared.owners(), ElementsAre(kCleo, kBo, kMe, kBo));

        // The strongest unit's owner takes over the host's own units and those that the host held.
        receive<LeaveMessage>(kBo);
        // The repeated leave must change nothing: slots 1 and 3 pass to this player once, while
        // Cleo keeps slot 0 and the running turn.
        receive<LeaveMessage>(kBo);
        EXPECT_EQ(shared.sync().hostUID, shared.me);
        EXPECT_THAT(shared.owners(), ElementsAre(kCleo, kMe, kMe, kMe));
        shared.game.waitFor("P1 abandoned the Mission. P" + std::to_string(shared.me) + " is the new Host.", 1);

        EXPECT_EQ(battle()->getTurnState(), TurnState::PlayerTurn);
        receiveState<QuestStateMessage>(kCleo, AutoPlayer::preview(shared.steps.model(), kShot));
        shared.waitFor(TurnState::PlayerActive);
    });
}

} // namespace
