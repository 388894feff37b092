// The rules of a battle, with nothing drawn. The model computes each shot and each enemy turn whole into its next
// state; the scene makes that state current and replays its paths and events. All chance comes from lrand48.
#pragma once

#include "battle/model/GameObject.h"
#include "battle/model/QuestControls.h"
#include "data/battle/QuestState.h"
#include "data/quest/QuestBattleData.h"
#include "data/quest/QuestEventData.h"
#include "data/unit/UserUnit.h"

#include <vector>

class QuestModel : public GameObject {
public:
    static constexpr int kPartySize = 4;
    /// Points a frame.
    static constexpr int kMaxSpeed = 40;
    /// A shot that nothing slows down is stopped after this many frames.
    static constexpr int kMaxShotFrames = 10'000;
    /// The top and bottom walls stand this far below the arena's edges.
    static constexpr float kWallDrop = 10.0f;
    static constexpr eng::Vec2 kNoWall{1, 1};

    enum class CollisionObjectType { Enemy = 0, Boss = 1, Party = 2, Shield = 3, Wall = 4 };

    QuestBattleData battleData;
    std::vector<UserUnit> units;
    eng::Size size;   ///< The arena.
    int maxHp = 0;    ///< The party's full health.
    QuestState state; ///< What the scene shows.
    QuestState nextState;
    std::vector<EventUnitData> eventUnits;

    // Setting up, and questions about the battle (QuestModel.cpp)

    QuestModel() = default;
    /// A new battle. Seeds the random generator.
    QuestModel(QuestBattleData data, std::vector<UserUnit> squad);

    static int generateObjectID();
    void setupEventUnitMap();
    float getAttackBonusForEventUnit(int partyUnitId, int enemyUnitId) const;

    /// False without a party of four or without a wave, as after a failed `loadSaveFile`.
    bool isPlayable() const;
    bool isFinalRound() const;
    /// Whether a living enemy's countdown has run out, so that the enemies move before the player does.
    bool isEnemyAttackDue() const;
    const PartyUnitModel& activeUnit() const;
    const BattleData& currentWave() const;
    std::vector<BattleShieldData> getCurrentShieldData() const { return currentWave().shields; }
    std::vector<BattleGyropadData> getCurrentGyropadData() const { return currentWave().gyropads; }

    // Where things stand (QuestModelField.cpp). From `roundStart(true)` to the turn start after it these change
    // nothing, so that a resumed battle keeps its saved positions and weak spot.

    void loadCollisionData(const std::vector<eng::Vec2>& posns, const std::vector<float>& radii, eng::Size arena);
    void loadEnemyCollisionData(const std::vector<eng::Vec2>& posns, const std::vector<float>& radii);
    void loadShieldCollisionData(const std::vector<eng::Vec2>& posns, const std::vector<float>& radii);
    void loadGyropadCollisionData(const std::vector<eng::Vec2>& posns, const std::vector<float>& radii);
    void generateWeakSpot();
    /// Moves the unit out of any enemy or shield, and returns where it stands.
    eng::Vec2 setClearPosn(int partyIndex);

    // Rounds and turns, in the order of their calls (QuestModelRounds.cpp, QuestModelTurns.cpp)

    /// Builds the current wave; a resumed battle has it already.
    void roundStart(bool resumed);
    void updateGyropadTurn();
    /// The first one after `roundStart(true)` only clears `newRound`: the saved turn had started already.
    void turnStart();
    void playerTurn();
    /// Computes the shot for the scene's aim into the next state.
    void loadPath(QuestControls* scene);
    void loadNext() { state = nextState; }
    void playerTurnEnd();
    /// Computes the attacks that are due into the next state.
    void enemyTurn();
    void roundEnd() { ++state.round; }

    // Power-ups (QuestModelPowerUps.cpp). Spawning does not add the power-up to the state.

    /// Of type `None` when chance decides against one.
    PowerUpModel spawnPowerUp(bool forced) const;
    PowerUpModel spawnPowerUp(PowerUpType type, bool forced) const;
    eng::Vec2 getNewPowerUpPosition() const;
    void powerUpEffect(QuestState& work, int partyIndex, int powerUpIndex) const;
    void usedContinue();

    // Skills (QuestModelSkills.cpp)

    void activateSkill(QuestState& work, const std::vector<SkillComponent>& components, int frame, int index,
                       bool enemy) const;
    void activateSkillParty(QuestState& work, int frame, int index) const;
    void activateSkillAbility(QuestState& work, int frame, int index) const;
    void activateSkillSuperPower(QuestState& work, int frame, int index) const;
    void activateSkillEnemy(QuestState& work, int frame, int enemyIndex, int attackIndex) const;

    // What effects and collisions do to a unit (QuestModelEffects.cpp)

    static float getAttackForPartyUnit(const PartyUnitModel& unit, Group group, Element element,
                                       ObstacleCategory category);
    static float getSpeedForPartyUnit(const PartyUnitModel& unit, float speed);
    static void adjustUnitRemainingSpeed(PartyUnitModel& unit, CollisionObjectType kind);
    static void processEffectsEnemyCollision(std::vector<Effect>& effects, EnemyUnitModel& enemy);
    static void processEffectsAllyCollision(std::vector<Effect>& effects, PartyUnitModel& ally);
    static void processEffectsWallCollision(std::vector<Effect>& effects);
    static void processEffectsObstacleCollision(std::vector<Effect>& effects, ObstacleCategory category);
    static void cleanEffects(std::vector<Effect>& effects);

    // Geometry (QuestModelGeometry.cpp; the two tests of the innermost loops are inline)

    static Wall checkWallCollisionDirection(eng::Vec2 posn, float radius, eng::Size arena);
    /// The factors that reflect a velocity off the walls that the circle touches; `kNoWall` when it touches none.
    static eng::Vec2 checkWallCollision(eng::Vec2 posn, float radius, eng::Size arena)
    {
        const bool side = posn.x - radius <= 0 || posn.x + radius >= arena.width;
        const bool end = posn.y - radius <= -kWallDrop || posn.y + radius >= arena.height - kWallDrop;
        return {side ? -1 : 1, end ? -1 : 1};
    }
    static bool areIntesectingCircles(eng::Vec2 a, float radiusA, eng::Vec2 b, float radiusB)
    {
        return (a - b).lengthSquared() <= (radiusA + radiusB) * (radiusA + radiusB);
    }
    static eng::Vec2 getNoramlVectorOnRectForAngle(float degrees);
    /// Deflects a bouncer as if the obstacle, which lies in the given direction from it, were a square.
    static eng::Vec2 reflectionForRectangle(float degrees, eng::Vec2 velocity);

    // The resume file (QuestModelSaving.cpp). SavedBattle.h keeps the stored key in step with it.

    /// False when the file could not be written; the earlier one is then untouched.
    static bool save(const QuestModel& model);
    /// An empty model when the file is missing or damaged.
    static QuestModel loadSaveFile();

private:
    bool resuming_ = false;
};
