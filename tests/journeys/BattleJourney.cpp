// Whole battles, played by real drags.
#include "battle/arena/LootGame.h"
#include "battle/hud/QuestHudLayer.h"
#include "battle/model/SavedBattle.h"
#include "battle/nodes/EnemyUnit.h"
#include "battle/nodes/PartyUnit.h"
#include "battle/nodes/PowerUp.h"
#include "data/tutorial/TutorialManager.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/popups/IconDialogPopup.h"
#include "frame/widgets/Bar.h"
#include "frame/widgets/Button.h"
#include "tests/support/game/BattleSteps.h"
#include "tests/support/game/Installation.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

using namespace eng;
using testing::Contains;

namespace {

constexpr int kFirstStage = 101;
/// Its later waves have shields, gyropads, a mini-boss and a boss.
constexpr int kBriarStage = 105;
constexpr int kLancer = 114;
constexpr const char* kCompletion = "quest/stage_complete";

/// Notes the events that the battle shows.
struct Witness : Observer {
    // The type is tested before the damage data is read, since that data belongs to this one
    // event. Once set, the weak spot flag stays set.
    void onNotify(GameEvent event) override
    {
        seen.insert(event.eventType);
        weakSpotHit |= event.eventType == GameEventType::EnemyDamaged && event.data.enemyDamaged.weakspot;
    }

    std::set<GameEventType> seen;
    bool weakSpotHit = false;
};

// Looks into a computed outcome, which is known before the shot is fired, whereas Witness holds
// what has already been shown.
bool has(const QuestState& outcome, GameEventType type)
{
    return !eventsOf(outcome, type).empty();
}

bool hitsWeakSpot(const QuestState& outcome)
{
    return std::ranges::any_of(eventsOf(outcome, GameEventType::EnemyDamaged),
                               [](const auto& event) { return event.second.enemyDamaged.weakspot; });
}

void setAttack(QuestBattleData& stage, int attack)
{
    for (BattleData& wave : stage.battles)
        for (EnemyData& enemy : wave.enemies)
            enemy.attack = attack;
}

// Needs a stage with at least three waves. The low attack lets the party last through the many
// shots that the test takes.
void lastThreeWavesOfGentleEnemies(QuestBattleData& stage)
{
    stage.battles.erase(stage.battles.begin(), stage.battles.end() - 3);
    setAttack(stage, 40);
}

// The four cleared stages come before the one to be played. With `lessonsSeen` false the tutorial
// pages still open and have to be closed.
void startOnBriar(Journey& game, bool lessonsSeen = true)
{
    game.signUp({.lessonsSeen = lessonsSeen, .squad = {{kLancer, 5}}, .clearedStages = {101, 102, 103, 104}});
    game.startAt();
}

/// Takes a picture of each tutorial page before closing it, and notes its picture.
void readPagesUntil(Journey& game, BattleSteps& battle, std::set<std::string>& pages, const std::function<bool()>& done)
{
    // Turns off the automatic closing of pages and leaves it off, so the caller must come back
    // here for later ones.
    battle.closesPages = false;
    // Both signs are needed, because the menu can be open over a paused battle too.
    const auto pageIsUp = [&] { return battle.quest()->getTurnState() == TurnState::Paused && game.sees("CLOSE"); };
    for (;;) {
        battle.waitUntil("a page or the next step", [&] { return pageIsUp() || done(); });
        // A page that is up is dealt with first, even if the next step has also been reached.
        if (!pageIsUp())
            return;
        game.wait(0.6f);
        for (const char* page : {"attack", "weakspot", "lootexplosion", "bumpcombo", "pickups", "lancer", "superpower"})
            if (game.sees(format("tutorial/tutorial_%s.png", page)) && pages.insert(page).second)
                game.screenshot(std::string("battle-page-") + page);
        battle.closeTutorialPage();
    }
}

/// What a player sees of the field.
std::string fieldOf(Journey& game)
{
    // The field is put into text because it is compared between separate runs of the game.
    // Rounding keeps tiny differences in positions from counting.
    std::string field;
    for (const PartyUnit* unit : game.first<Quest>()->getPartyNodes())
        field += format("unit %.2f %.2f\n", unit->getPositionX(), unit->getPositionY());
    for (const EnemyUnit* enemy : game.all<EnemyUnit>())
        field += format("enemy %.0f %.0f\n", enemy->getPositionX(), std::max(0.f, enemy->getHealthBar()->getValue()));
    const QuestState& state = game.first<Quest>()->getModel().state;
    for (const PowerUpModel& powerUp : state.powerUps)
        field += format("power-up level %d turn %d\n", powerUp.level, powerUp.turn);
    for (const EnemyUnitModel& enemy : state.enemyUnits)
        field += format("attack in %d\n", enemy.powerTurns.front());
    const Vec2 weakSpot = game.waitFor("weakSpot")->getPosition();
    return field + format("weak spot %.2f %.2f, %zu power-ups, health %d, turn %d of unit %d, par %d", weakSpot.x,
                          weakSpot.y, game.all<PowerUp>().size(), state.hp, state.turns, state.activeUnit,
                          state.parTurns);
}

/// Fires a shot that harms nobody much, so that the battle goes on.
void dawdle(BattleSteps& battle)
{
    const auto spares = [](const QuestState& outcome) {
        return !has(outcome, GameEventType::EnemyDamaged) && !has(outcome, GameEventType::PowerUpCollected);
    };
    // If no harmless shot is found, a default one is fired, so the turn passes in any case.
    battle.shoot(AutoPlayer::find(battle.model(), spares).value_or(Shot{}));
}

} // namespace

TEST(BattleJourney, ThreeWavesWithEverythingInThemEndInTheCompletionRequest)
{
    Journey game;
    startOnBriar(game, false);
    BattleSteps battle(game);
    battle.start(kBriarStage, lastThreeWavesOfGentleEnemies);
    Witness witness;
    battle.quest()->getModel().addObserver(&witness);
    game.wait(4.8f);
    game.screenshot("battle-start");

    std::set<std::string> pages;
    const auto lootIsOut = [&] { return battle.quest()->getTurnLocks().holds(TurnLock::MiniGame); };
    // Closes pages until something else happens and returns true just when a shot can be fired.
    // The loop below therefore ends when the loot comes out or the battle is over.
    const auto nextStep = [&] {
        readPagesUntil(game, battle, pages, [&] { return battle.isReadyToShoot() || lootIsOut() || battle.isOver(); });
        return battle.isReadyToShoot();
    };
    // Hitting the weak spot is not among these because it is a detail of a damage event and is
    // tracked by its own flag. std::ranges::includes needs sorted ranges, which both sets are.
    const std::set wanted{GameEventType::ShieldDamaged, GameEventType::GyropadUnitLaunched,
                          GameEventType::PartySkillActivated, GameEventType::PowerUpCollected};
    bool superPowerUsed = false;
    AutoPlayer player;
    for (int shots = 0; nextStep(); ++shots) {
        ASSERT_LT(shots, 100);
        // True for a shot whose outcome would bring something that the battle has not shown yet.
        const auto isNews = [&](const QuestState& outcome) {
            return (!witness.weakSpotHit && hitsWeakSpot(outcome)) || std::ranges::any_of(wanted, [&](auto type) {
                       return !witness.seen.contains(type) && has(outcome, type);
                   });
        };
        const bool complete = superPowerUsed && witness.weakSpotHit && std::ranges::includes(witness.seen, wanted);
        // The first ready super power is fired by hand, in separate steps, so that the aim and the
        // cut-in can each be photographed. The music is turned down to 0.2 during the cut-in.
        if (!superPowerUsed && battle.model().activeUnit().superPowerTurns == 0) {
            battle.aim(player.choose(battle.model()));
            game.screenshot("battle-aiming");
            game.release();
            game.wait(1.3f);
            game.screenshot("battle-super-power");
            EXPECT_FLOAT_EQ(SoundManager::getInstance()->getBgmVolume(), 0.2f);
            superPowerUsed = true;
        } else if (const auto shot = complete ? std::nullopt : AutoPlayer::find(battle.model(), isNews)) {
            battle.shoot(*shot);
        } else if (!complete && battle.quest()->isFinalRound()) {
            dawdle(battle);
        } else {
            battle.shoot(player.choose(battle.model()));
        }
    }
    EXPECT_THAT(witness.seen, testing::IsSupersetOf(wanted));
    EXPECT_THAT(witness.seen, Contains(GameEventType::PartyDamaged));
    EXPECT_TRUE(witness.weakSpotHit && superPowerUsed);
    // The pages on attack, weak spot and loot are absent here: they belong to the first battle,
    // tested below.
    EXPECT_THAT(pages, testing::UnorderedElementsAre("bumpcombo", "pickups", "lancer", "superpower"));
    EXPECT_TRUE(tutorialManager().isTriggeredTutorialCompleted(TriggeredTutorialId::Lancers));
    EXPECT_GT(SoundManager::getInstance()->getBgmVolume(), 0.2f);

    // Of the boss's loot, only what is picked up is claimed, and each piece once.
    ASSERT_TRUE(lootIsOut());
    game.wait(3.6f);
    game.screenshot("battle-loot");
    const auto items = game.first<LootGame>()->getItemsInReach();
    const Vec2 spot = items.front()->getWorldPosition();
    // A drag 1 wide picks up what lies at one spot. Some pieces must be taken and some left, or
    // the sum below could not tell claimed loot from loot that was merely dropped.
    game.drag(spot, spot + Vec2(1, 0), 0.1f);
    const std::size_t taken = items.size() - game.first<LootGame>()->getItemsInReach().size();
    ASSERT_GT(taken, 0u);
    ASSERT_LT(taken, items.size());
    // The amounts are read from the labels directly under the loot game, as the player sees them,
    // and must equal the total in the request.
    int gained = 0;
    for (const Node* child : game.first<LootGame>()->getChildren())
        if (const auto* gain = dynamic_cast<const Label*>(child))
            gained += std::stoi(gain->getString());

    // Set before the victory, because the request goes out without a further tap. The saved battle
    // is cleared even though the server has not accepted the result yet.
    game.server().refuseNext(kCompletion, "Busy");
    game.waitUntil("the victory", [&] { return battle.isOver(); });
    EXPECT_EQ(SavedBattle::stageId(), SavedBattle::NONE);
    game.wait(0.9f);
    game.screenshot("battle-victory");
    game.waitFor("Busy");
    const server::Params refused = game.server().lastParams(kCompletion);
    const std::vector<int> quantities = refused.integers("mini_game_quantities");
    EXPECT_EQ(std::reduce(quantities.begin(), quantities.end()), gained);
    EXPECT_EQ(refused.text("quest_mode"), "soloplay");
    EXPECT_EQ(refused.integer("speed_clear"), battle.model().state.parTurns);

    // A weak reference does not keep the battle alive, so it can show that the battle is gone once
    // the result is up.
    const Weak<Quest> quest = battle.quest();
    game.tap("OK");
    game.waitUntil("the result",
                   [] { return director().getRunningScene()->getChildByTag(toTag(Screen::QuestResult)); });
    // The repeated request must carry exactly the parameters of the refused one, so the loot is
    // neither lost nor counted again.
    EXPECT_EQ(game.server().lastParams(kCompletion).encode(), refused.encode());
    EXPECT_FALSE(quest) << "The battle and its listeners outlive it";
}

TEST(BattleJourney, TheFirstBattlesPagesHoldItWithoutLosingTheMenuOrTheLoot)
{
    Journey game;
    game.signUp({.tutorialStep = server::TutorialStep::Registered});
    game.startAt(Scene::create);
    BattleSteps battle(game);
    // Keeps just the last wave, so the boss and its loot come at once.
    battle.start(TutorialManager::tutorialQuestStageId,
                 [](QuestBattleData& stage) { stage.battles = {stage.battles.back()}; });

    // The weak spot's page opens under the menu.
    game.wait(0.5f);
    game.tap(game.first<QuestHudLayer>()->getMenuButton());
    game.waitFor<IconDialogPopup>();
    // In this first battle QUIT leads to no question, so there is no NO to tap.
    game.tap("QUIT");
    EXPECT_FALSE(game.sees("NO"));
    game.tap("RESUME");
    // Closing the menu must not start the battle, because the page beneath still holds it.
    EXPECT_EQ(battle.quest()->getTurnState(), TurnState::Paused);

    std::set<std::string> pages;
    const auto lootIsOut = [&] { return game.first<LootGame>() != nullptr; };
    readPagesUntil(game, battle, pages, [&] { return battle.isReadyToShoot(); });
    game.screenshot("battle-aim-hint");
    AutoPlayer player;
    while (!game.sees("Loot Crates")) {
        battle.shoot(player.choose(battle.model()));
        // Waits for either outcome, since the shot that brings up the loot page is not followed by
        // another turn.
        battle.waitUntil("the shot's end", [&] { return battle.isReadyToShoot() || game.sees("Loot Crates"); });
    }

    // A slow reader: the boss has long gone when the page closes.
    game.wait(10);
    // A battle that ends without its loot also stops the wait, so the check below fails at once
    // instead of running into a timeout.
    readPagesUntil(game, battle, pages, [&] { return lootIsOut() || battle.isOver(); });
    EXPECT_TRUE(lootIsOut());
    EXPECT_THAT(pages, testing::UnorderedElementsAre("attack", "weakspot", "lootexplosion"));
}

TEST(BattleJourney, AKilledGameResumesOnTheSameField)
{
    Installation installation;
    // Each run is a separate start of the game on the same installation. What a later run has to
    // know goes through remember() and recall().
    ASSERT_TRUE(installation.run([&](Journey& game) {
        startOnBriar(game);
        BattleSteps battle(game);
        battle.start(kBriarStage, [](QuestBattleData& stage) {
            stage.battles = {stage.battles.back()};
            setAttack(stage, 10);
        });
        ASSERT_TRUE(battle.waitForTurn());
        battle.shoot(AutoPlayer().choose(battle.model()));
        // The turn that brings a power-up is the one whose start a resume must not show again.
        while (battle.waitForTurn() && !has(battle.model().state, GameEventType::PowerUpSpawned))
            dawdle(battle);
        installation.remember("field", fieldOf(game));
        // The run ends half a second into this shot. The resumed game must show the field as it
        // was before the shot, which is why the field was noted first.
        battle.shoot(AutoPlayer().choose(battle.model()));
        game.wait(0.5f);
    }));

    // Resuming saves again, so the second resume shows whether the first has changed anything.
    for (int resume = 0; resume < 2; ++resume) {
        ASSERT_TRUE(installation.run([&](Journey& game) {
            game.startAt([] { return Quest::createScene(SavedBattle::stageId()); });
            game.wait(0.3f);
            game.screenshot("battle-boss-warning");
            BattleSteps battle(game);
            ASSERT_TRUE(battle.waitForTurn());
            game.wait(2);
            game.screenshot("battle-resumed");
            EXPECT_EQ(fieldOf(game), installation.recall("field"));
            // The first resume must leave the battle unfinished for the second. The second plays
            // it to the end, and one completion request must arrive.
            if (resume == 1) {
                EXPECT_TRUE(battle.playToEnd());
                game.waitUntil("the completion", [&] { return game.server().requestCount(kCompletion) == 1; });
            }
        }));
    }
}

TEST(BattleJourney, ALossAPaidContinueASecondLossAndAQuit)
{
    Journey game;
    game.signUp({.prism = 9});
    game.startAt();
    BattleSteps battle(game);
    // Enemies that cannot be beaten and strike on the first turn with a million attack make the
    // loss certain.
    battle.start(kFirstStage, [](QuestBattleData& stage) {
        setAttack(stage, 1'000'000);
        for (EnemyData& enemy : stage.battles.front().enemies) {
            enemy.hp = 1'000'000;
            enemy.attacks.front().turn = 1;
        }
    });
    const float volume = SoundManager::getInstance()->getBgmVolume();
    // Plays until the squad falls and waits for the offer to continue. The saved battle must be
    // gone by then. A failed ASSERT leaves this lambda and not the test.
    const auto fall = [&] {
        ASSERT_FALSE(battle.playToEnd(AutoPlayer(AutoPlayer::kBlind)));
        EXPECT_EQ(SavedBattle::stageId(), SavedBattle::NONE);
        game.wait(0.6f);
        game.screenshot("battle-squad-down");
        game.waitFor("HEAL SQUAD AND CONTINUE?");
        game.wait(0.5f);
    };

    fall();
    game.screenshot("battle-continue");
    // The first payment is refused and must cost nothing: the button still reads 5/9 when it is
    // tapped again.
    game.server().refuseNext("quest/continue", "Try again");
    game.tap("5/9");
    game.waitFor("Try again");
    game.tap("OK");
    game.tapUntil("5/9", [&] { return !battle.quest()->isLost(); });
    ASSERT_TRUE(battle.waitForTurn());
    game.screenshot("battle-continued");
    EXPECT_EQ(game.first<QuestHudLayer>()->getHP(), battle.model().maxHp);
    EXPECT_GE(game.all<PowerUp>().size(), 3u);
    // The loss had cleared the saved battle, so continuing has to write it again.
    EXPECT_EQ(SavedBattle::stageId(), kFirstStage);
    EXPECT_EQ(SoundManager::getInstance()->getBgmVolume(), volume);

    // Four Prism are too few.
    fall();
    game.tap("5/4");
    // Of 9 Prism 5 are spent. The two requests are the refused one and the accepted one, so
    // tapping 5/4 has sent nothing.
    EXPECT_EQ(game.server().requestCount("quest/continue"), 2);
    game.tap("QUIT");
    game.waitFor("ARE YOU SURE?");
    game.wait(0.2f);
    game.screenshot("battle-give-up");
    game.tap("NO");
    game.waitUntilGone("ARE YOU SURE?");
    game.tap("QUIT");
    // QUIT stands on the offer as well as on the question, so the offer has to be gone before the
    // last tap can mean the answer.
    game.waitUntilGone("HEAL SQUAD AND CONTINUE?");
    game.tap("QUIT");
    game.waitUntil("the battle to end", [&] { return !battle.quest(); });
    EXPECT_EQ(game.server().lastParams("tracking/quest_stage").text("win_or_lose"), "lose");
    // The refused attempt does not count as a continue.
    EXPECT_EQ(game.server().lastParams("tracking/quest_stage").integer("continues"), 1);
    EXPECT_EQ(SoundManager::getInstance()->getBgmVolume(), volume);
}

TEST(BattleJourney, APauseInMidShotFreezesItAndQuittingInACutInRestoresTheMusic)
{
    Journey game;
    game.startAt();
    BattleSteps battle(game);
    battle.start(kFirstStage);
    ASSERT_TRUE(battle.waitForTurn());
    // Kept as a point, so the menu can be tapped in mid-shot and again during the cut-in.
    const Vec2 menu = game.first<QuestHudLayer>()->getMenuButton()->getWorldBoundingBox().centre();
    const PartyUnit* unit = battle.quest()->getPartyNodes().front();

    battle.shoot({.aim = 200});
    game.wait(0.3f);
    game.tap(menu);
    game.screenshot("battle-paused");
    const std::vector<Vec2> path = battle.model().state.partyUnits.front().path;
    // The unit stands on exact points of its computed path, so its position can be looked up
    // there. The next point must exist too, for the step checked below.
    const auto frozenAt = std::ranges::find(path, unit->getPosition());
    ASSERT_LT(frozenAt + 1, path.end());
    game.tap("AUDIO");
    game.wait(0.3f);
    game.screenshot("battle-audio");
    game.tapUntil(Util::LS("CLOSE"), [&] { return game.sees("RESUME"); });
    game.tap("QUIT");
    game.wait(0.3f);
    game.screenshot("battle-quit");
    game.tap("NO");
    // Pressing and releasing separately shows that the battle stays frozen while the finger is
    // down. The release then moves the unit on by one point, so no part of the path was skipped
    // during the pause.
    game.press(game.waitFor("RESUME")->getWorldBoundingBox().centre());
    EXPECT_EQ(unit->getPosition(), *frozenAt);
    game.release();
    EXPECT_EQ(unit->getPosition(), frozenAt[1]);

    // The next turn belongs to the second member, whose super power is made ready here.
    battle.quest()->getModel().state.partyUnits[1].superPowerTurns = 0;
    ASSERT_TRUE(battle.waitForTurn());
    const float volume = SoundManager::getInstance()->getBgmVolume();
    battle.shoot({.aim = 270, .superPower = true});
    game.tap(menu);
    game.tap("QUIT");
    game.waitFor("NO");
    // Proves that the cut-in has turned the music down, so the equality after quitting means that
    // it was restored.
    ASSERT_LT(SoundManager::getInstance()->getBgmVolume(), volume);
    game.tap("QUIT");
    game.waitUntil("the battle to end", [&] { return !battle.quest(); });
    EXPECT_EQ(SoundManager::getInstance()->getBgmVolume(), volume);
    EXPECT_EQ(SavedBattle::stageId(), SavedBattle::NONE);
    // Leaving in mid-battle is reported as "quit", unlike giving up after a defeat, which is
    // reported as "lose".
    EXPECT_EQ(game.server().lastParams("tracking/quest_stage").text("win_or_lose"), "quit");
}

TEST(BattleJourney, OnlyAReleasedAimFiresAndItIsTheShotThatWasArmed)
{
    Journey game;
    game.startAt();
    BattleSteps battle(game);
    battle.start(kFirstStage);
    PartyUnitModel& leader = battle.quest()->getModel().state.partyUnits.front();
    // Prepared before the turn begins: the super power is ready, and the guide is shown so that
    // its arrow can be looked for.
    leader.superPowerTurns = 0;
    leader.showAim = true;
    ASSERT_TRUE(battle.waitForTurn());
    const Vec2 from = battle.quest()->getArena()->getWorldBoundingBox().centre();
    // The place to which a finger has to be pulled, 110 from the start, for an aim of 250 degrees.
    const Vec2 pulled = from + Shot{250}.drag(110);
    // Waits long enough for a shot to get under way, then checks that the turn is still open and
    // the guide is hidden.
    const auto expectNoShot = [&](const char* after) {
        game.wait(1.6f);
        EXPECT_TRUE(battle.isReadyToShoot()) << after;
        EXPECT_FALSE(game.sees("launch_arrow_bouncer.png")) << after;
    };

    game.tap(from);
    expectNoShot("a tap");
    game.press(from);
    // Ends the touch directly at the pulled position, without the move that would normally lead
    // there.
    Input::touchEnded(pulled);
    expectNoShot("a release that no move came before");
    battle.aim({250});
    Input::touchCancelled();
    expectNoShot("a cancelled touch");

    battle.aim({250});
    // Going back to the start hides the guide and pulling out again brings it back, so a player
    // can change their mind until the release.
    game.moveTo(from, 0);
    EXPECT_FALSE(game.sees("launch_arrow_bouncer.png"));
    game.moveTo(pulled, 0);
    EXPECT_TRUE(game.sees("launch_arrow_bouncer.png"));
    game.screenshot("battle-aim-guide");
    game.moveTo(from, 0);
    game.release();
    expectNoShot("a return to the start");

    // The same aim as before, but armed, and let go at once.
    game.tap(game.first<QuestHudLayer>()->getSuperButton());
    game.drag(from, pulled, 0);
    // The shot is on its way during the cut-in, so SUPER no longer disarms it.
    game.tap(game.first<QuestHudLayer>()->getSuperButton());
    EXPECT_TRUE(battle.quest()->getSuperPowerActive());
    game.waitUntil("the shot", [&] { return battle.quest()->getTurnState() == TurnState::PlayerActive; });
    const PartyUnitModel& fired = battle.model().activeUnit();
    // The count has been set back to one more than its full length, which shows that the armed
    // super power was spent.
    EXPECT_EQ(fired.superPowerTurns, fired.maxTurns + 1);
    // The shot leaves opposite to the aim: 250 - 180 = 70 degrees.
    EXPECT_NEAR(toDegrees((fired.path[1] - fired.path[0]).angle()), 70, 0.1f);
}

TEST(BattleJourney, NoBattleOpensWithoutAFullPartyAWaveOrAGoodFile)
{
    Journey game;
    game.startAt();
    BattleSteps battle(game);
    battle.start(kFirstStage);
    ASSERT_TRUE(battle.waitForTurn());
    const QuestModel& model = battle.model();

    // Two members are fewer than a full party, and the next call has a full party but no waves.
    EXPECT_FALSE(Quest::createScene(kFirstStage, model.battleData, {model.units[0], model.units[1]}, false, -1));
    EXPECT_FALSE(Quest::createScene(kFirstStage, {model.battleData.stage, {}}, model.units, false, -1));
    // The running battle has saved itself, so this form opens from the file. It must be tried
    // before the file is overwritten.
    EXPECT_TRUE(Quest::createScene(kFirstStage));
    writeFileAtomically(Files::writablePath() + "quest.sav", "\1damaged");
    EXPECT_FALSE(Quest::createScene(kFirstStage));
    // The damaged file no longer counts as a saved battle, so the game has nothing to offer for
    // resuming.
    EXPECT_EQ(SavedBattle::stageId(), SavedBattle::NONE);
}
