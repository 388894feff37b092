/*
 * Drives co-op play at two levels. The steps for one game tap from the lobby into a room and end
 * by waiting for the screen they lead to, so that they can be chained. The steps for a crew hand
 * such steps out as acts: `gather` must come before `launch`, and `launch` before `winTogether`.
 * That last one has each game log a summary of the shared state at its turn ends, and then
 * compares the logs across the processes.
 */
#include "tests/support/game/CoopSteps.h"

#include "coop/QuestMultiRoom.h"
#include "data/coop/BattleMessages.h"
#include "data/coop/LobbyManager.h"
#include "data/coop/MessageArchive.h"
#include "data/quest/QuestManager.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/ui/EditBox.h"
#include "frame/Navigation.h"
#include "frame/Util.h"
#include "tests/support/game/BattleSteps.h"
#include "tests/support/game/QuestSteps.h"
#include "units/widgets/UnitSprite.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace eng;

namespace coop {
namespace {

/// Every byte of the state but its owners, whose change each game applies at a moment of its own.
std::string summaryOf(QuestState state)
{
    // The state came by value, so clearing the owners leaves the battle's own model alone.
    for (PartyUnitModel& unit : state.partyUnits)
        unit.ownerUID = 0;
    const auto message = makeMessage<QuestStateMessage>(0);
    message->questState = state;
    // The readable numbers show where two games parted; the hash of the whole archived message
    // catches differences in the remaining fields.
    return format("round %d turn %d unit %d hp %d: %zx", state.round, state.turns, state.activeUnit, state.hp,
                  std::hash<std::string>()(archiveMessage(message)));
}

} // namespace

void enterLobby(Journey& game)
{
    game.tapUntil(Util::LS("COOPERATIVE"), [] { return isScreenRunning(Screen::QuestMultiPlayer); });
    quest::arriveAt(game, Screen::QuestMultiPlayer);
}

void openLobby(Journey& game, RoomType type)
{
    game.startAt();
    enterLobby(game);
    if (type == RoomType::Public)
        return;
    game.tap(Util::LS("PRIVATE MODE"));
    // The button names the mode it would switch to, so this label shows that the lobby is now
    // private.
    game.waitFor(Util::LS("PUBLIC MODE"));
    quest::arriveAt(game, Screen::QuestMultiPlayer);
}

void hostRoom(Journey& game)
{
    game.tap(Util::LS("HOST MISSION"));
    game.tapUntil(Util::LS("LAUNCH"), [] { return isScreenRunning(Screen::QuestStageSelect); });
    hostFromStageList(game);
}

void hostFromStageList(Journey& game)
{
    quest::arriveAt(game, Screen::QuestStageSelect);
    game.tapUntil(questManager().getQuestStageById(kFirstStage).name,
                  [] { return isScreenRunning(Screen::QuestMultiRoom); });
    quest::arriveAt(game, Screen::QuestMultiRoom);
}

void hostRoom(Journey& game, int stageId)
{
    LobbyManager::getInstance()->postLobby(stageId, RoomType::Public, [](const auto& answer) {
        // A failed assertion leaves only this callback, so after a refusal no room is pushed.
        ASSERT_TRUE(answer.status.ok()) << answer.status.message;
        director().pushScene(QuestMultiRoom::createScene(answer.value));
    });
    quest::arriveAt(game, Screen::QuestMultiRoom);
}

void joinPublicRoom(Journey& game)
{
    game.tap(Util::LS("JOIN MISSION"));
    quest::arriveAt(game, Screen::QuestMultiRoom);
}

void enterPasscode(Journey& game, const std::string& passcode)
{
    game.waitFor(Util::LS("ENTER PASSCODE"));
    auto* box = game.first<EditBox>();
    game.tap(box);
    // Backspace is repeated until the box is empty, as typing alone would not replace an earlier
    // passcode.
    while (!box->getText().empty())
        Input::key(Key::Backspace);
    game.type(passcode);
    game.tap(game.find(Util::LS("CONTINUE")));
}

void openUnitDetail(Journey& game)
{
    auto units = game.all<UnitSprite>();
    // Sprites with unit id -1 stand for no unit. With ids -1, 7 and 9 the one held is 7; if none
    // is left, `at` throws.
    std::erase_if(units, [](const UnitSprite* seat) { return seat->getUnitId() == -1; });
    game.hold(units.at(0));
    quest::arriveAt(game, Screen::UnitDetail);
}

void dismissEnding(Journey& game, const std::string& title, const std::string& button, const std::string& shot)
{
    game.waitFor(title);
    game.wait(0.6f);
    if (!shot.empty())
        game.screenshot(shot);
    game.tap(button);
    quest::arriveAt(game, Screen::QuestMultiPlayer);
}

Quest* battle()
{
    return dynamic_cast<Quest*>(runningScreen());
}

void gather(Crew& crew, int stageId)
{
    crew.all([](Player& player) { openLobby(player, RoomType::Public); });
    crew.one(0, [=](Player& host) { hostRoom(host, stageId); });
    // One act per guest: a seat has come to rest in the room before the next one taps to join.
    for (std::size_t seat = 1; seat < crew.size(); ++seat)
        crew.one(seat, joinPublicRoom);
}

void launch(Crew& crew)
{
    // The host's act ends before the others begin to wait, so they may find the battle already
    // open.
    crew.one(0, [](Player& host) { quest::tapLaunch(host); });
    crew.all([](Player& player) { player.waitFor<Quest>(); });
}

std::size_t winTogether(Crew& crew)
{
    ValueList logs = crew.askAll([](Player& player) {
        ValueList states;
        player.everyFrame = [&states, noted = false]() mutable {
            const bool atTurnEnd = battle() && battle()->getTurnState() == TurnState::TurnEnd;
            // Logs the frame in which the turn end is reached, not those that follow. Frames at
            // end, end, aiming, end give two entries.
            if (!std::exchange(noted, atTurnEnd) && atTurnEnd)
                states.push_back(summaryOf(battle()->getModel().state));
        };
        // Read now, because the battle is gone once the result screen runs.
        const int stageId = battle()->getStageId();
        EXPECT_TRUE(BattleSteps(player).playToEnd());
        player.waitUntil("the result", [] { return isScreenRunning(Screen::QuestResult); });
        EXPECT_TRUE(questManager().isStageCleared(stageId));
        // The hook refers to `states`, which dies with this lambda, so it must be taken off before
        // returning.
        player.everyFrame = nullptr;
        return Value(states);
    });
    // A killed game answers null, which would differ from the survivors' logs.
    std::erase(logs, Value());
    for (const Value& log : logs)
        EXPECT_EQ(toJson(log), toJson(logs.front()));
    return logs.front().asList().size();
}

} // namespace coop
