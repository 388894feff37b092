/*
 * Checks that a battle survives being saved and resumed, and that states, shots and events which
 * do not fit the battle are refused. The fixture plays into the second turn of a boss wave,
 * leaving the turn in state and its computed shot in next; both go into the save. The tests then
 * reload the save, cut or block its file, or apply one of the shared edits in damage and expect a
 * refusal. The file is shared as well, so the order of storing, loading and spoiling matters
 * within a test.
 */
#include "battle/model/SavedBattle.h"
#include "battle/model/StateChecks.h"
#include "engine/core/Files.h"
#include "tests/battle/model/ModelTest.h"

#include <climits>
#include <cmath>
#include <filesystem>

using namespace testing;

namespace {

class ResumeTest : public ModelTest {
protected:
    using Damage = std::function<void(QuestState&)>;
    static constexpr int kStage = 101;

    /// The second player turn of a boss wave, with a power-up just announced and a shot aimed.
    ResumeTest()
    {
        // The save functions that take no stage rely on this id, so it has to be set before
        // anything is saved.
        model.battleData.stage.stageId = kStage;
        planWave({BossType::Boss});
        model.roundStart(false);
        model.loadEnemyCollisionData({{160, 200}}, {30});
        model.turnStart();
        // A roll of 0 makes a power-up appear, and 0 of 60 makes it a Time. The state therefore
        // holds exactly one, at index 0.
        loadDice({{100, 0}, {60, 0}});
        model.turnStart();
        shoot(UP, true);
    }

    static std::string path() { return eng::Files::writablePath() + "quest.sav"; }

    // Each edit breaks one rule on its own: an index one past the end or below 0, a list whose
    // length no longer matches the wave or its partner list, a coordinate that is not a number, or
    // a counter at its limit. With turns at INT_MAX the next turn start would overflow.
    const std::vector<Damage> damage{
        [](QuestState& s) { s.partyUnits.pop_back(); },
        [](QuestState& s) { s.activeUnit = 4; },
        [](QuestState& s) { s.activeUnit = -1; },
        [](QuestState& s) { s.round = 2; },
        [](QuestState& s) { s.round = -1; },
        [](QuestState& s) { s.enemyUnits.clear(); },
        [](QuestState& s) { s.enemyUnits[0].powerTurns.push_back(0); },
        [](QuestState& s) { s.enemyUnits[0].powers.clear(); },
        [](QuestState& s) { s.shields.emplace_back(); },
        [](QuestState& s) { s.gyropads.emplace_back(); },
        [](QuestState& s) { s.partyUnits[2].posn.x = NAN; },
        [](QuestState& s) { s.turns = INT_MAX; },
        [](QuestState& s) { s.enemyUnits[0].powerTurns[0] = INT_MIN; },
    };
};

TEST_F(ResumeTest, ABattleComesBackAsItWasSaved)
{
    EXPECT_EQ(SavedBattle::stageId(), -1);
    SavedBattle::store(model, kStage);
    EXPECT_EQ(SavedBattle::stageId(), kStage);

    const QuestModel loaded = SavedBattle::load(kStage).value();
    EXPECT_EQ(loaded.battleData.battles, model.battleData.battles);
    EXPECT_EQ(std::tie(loaded.units, loaded.size, loaded.maxHp), std::tie(model.units, model.size, model.maxHp));
    // The news of the turn's start is kept under negative frames, ahead of the shot's own, which
    // count from 0.
    EXPECT_THAT(loaded.state.eventQueue, ElementsAre(Key(-2), Key(-1)));
    EXPECT_EQ(loaded.state, state);
    EXPECT_EQ(loaded.nextState, next);
}

TEST_F(ResumeTest, AResumeReachesTheSameTurnWithoutRepeatingItsStart)
{
    unit().posn = {160, 160};
    QuestState expected = state;
    // The start of the turn has already been announced, so a resumed battle must come back without
    // those events.
    expected.eventQueue.clear();

    model.roundStart(true);
    model.loadEnemyCollisionData({{100, 100}}, {10});
    EXPECT_THAT(model.setClearPosn(0), IsAt(160, 160));
    // After a resume the first turnStart only re-enters the saved turn; the second one counts on.
    model.turnStart();
    EXPECT_EQ(state, expected);

    model.turnStart();
    EXPECT_EQ(state.turns, expected.turns + 1);
}

TEST_F(ResumeTest, AMissingShortOrForeignFileIsAFailedLoad)
{
    EXPECT_FALSE(SavedBattle::load(kStage));
    SavedBattle::store(model, kStage);
    EXPECT_FALSE(SavedBattle::load(kStage + 1));
    // The failed load for another stage also gives up the save, so no battle is offered
    // afterwards.
    EXPECT_EQ(SavedBattle::stageId(), -1);

    const std::string bytes = eng::Files::read(path()).value();
    for (const size_t length : {size_t{0}, size_t{1}, bytes.size() / 2, bytes.size() - 1}) {
        eng::writeFileAtomically(path(), bytes.substr(0, length));
        // This loader returns a model in any case, so a model without units is the sign of
        // failure.
        EXPECT_THAT(QuestModel::loadSaveFile().units, IsEmpty());
    }
}

TEST_F(ResumeTest, AFailedWriteLeavesNothingToResume)
{
    SavedBattle::store(model, kStage);
    // The file has to go first, as a directory cannot be created over it. The directory then
    // blocks the second store, and the success of the first must not linger.
    std::filesystem::remove(path());
    std::filesystem::create_directory(path());
    SavedBattle::store(model, kStage);
    EXPECT_EQ(SavedBattle::stageId(), -1);
}

TEST_F(ResumeTest, OnlyTheCurrentStateOfAFileMustFitTheBattle)
{
    for (const Damage& spoil : damage) {
        SCOPED_TRACE(&spoil - damage.data());
        QuestModel copy = model;
        spoil(copy.nextState);
        QuestModel::save(copy);
        // The next state may be wrong, since only the current one decides whether the load
        // succeeds.
        EXPECT_TRUE(SavedBattle::load(kStage));
        spoil(copy.state);
        QuestModel::save(copy);
        EXPECT_FALSE(SavedBattle::load(kStage));
    }
}

TEST_F(ResumeTest, AnotherPlayersShotMustFitTheWaveAndCoverItsFrames)
{
    // The untouched state and shot must pass first, or the refusals below would prove nothing.
    EXPECT_TRUE(canAdoptState(model, state));
    EXPECT_TRUE(canAdoptShot(model, next));

    // With two equal waves, a shot for round 1 fits by its content and can be refused only for its
    // round.
    model.battleData.battles[1] = model.battleData.battles[0];
    std::vector<Damage> spoilers = damage;
    spoilers.insert(spoilers.end(),
                    {[](QuestState& s) { s.round = 1; }, [](QuestState& s) { ++s.frames; },
                     [](QuestState& s) { s.frames = 0; }, [](QuestState& s) { s.partyUnits[3].path.pop_back(); },
                     [](QuestState& s) { s.projectiles.at(0).path.clear(); }});
    for (const Damage& spoil : spoilers) {
        QuestState shot = next;
        spoil(shot);
        EXPECT_FALSE(canAdoptShot(model, shot)) << &spoil - spoilers.data();
    }
}

TEST_F(ResumeTest, EventsThatPointNowhereAreOutOfRange)
{
    // The state has four units, one enemy, one power-up and no shields or gyropads. Index 4 is
    // thus past the units, 1 past the enemies and power-ups, and for shields and gyropads 0 is
    // already too high.
    const GameEvent strays[] = {
        GameEvent(EnemyDamaged{1, 0, 0, 0, false, false, false, false, 1}),
        GameEvent(EnemyDamaged{0, 4, 0, 0, false, false, false, false, 1}),
        GameEvent(WallCollided{-1}),
        GameEvent(PartySkillActivated{4}),
        GameEvent(PartyDamaged{4, 0}),
        GameEvent(EffectAdded{4, {}}),
        GameEvent(PowerUpLevelUp{1, 0}),
        GameEvent(PowerUpCollected{0, 0, 4}),
        GameEvent(ComponentActivated{ComponentType::Laser, 1, 0, 1, true}),
        GameEvent(ShieldDamaged{0, 0, 0, 0, 1, false}),
        GameEvent(GyropadUnitCollided{0, 0}),
        GameEvent(GyropadUnitLaunched{0, 0}),
        GameEvent(GameEventType{15}),
    };
    for (const GameEvent& event : strays)
        EXPECT_FALSE(isEventInRange(event, state)) << &event - strays;
}

} // namespace
