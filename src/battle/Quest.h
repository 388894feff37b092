// The battle screen. Its model computes every shot and enemy turn ahead of time; the screen replays the result at a
// fixed step, and between replays a turn machine (TurnState.h) walks through rounds and turns whenever no turn lock is
// held. Each group of operations below lives in the file that it names.
#pragma once

#include "battle/ReplayClock.h"
#include "battle/TurnLocks.h"
#include "battle/TurnState.h"
#include "battle/model/AimGuides.h"
#include "battle/model/QuestModel.h"
#include "data/tracking/TrackedQuest.h"
#include "frame/BaseScene.h"
#include "frame/Sounds.h"

#include <deque>
#include <memory>
#include <optional>

namespace eng {
class Sprite;
struct Touch;
} // namespace eng

class AimArrow;
class ArenaScenery;
class BossMeter;
class ContinueDialog;
class EnemyUnit;
class Gyropad;
class HitCounter;
class PartyUnit;
class PauseMenu;
class PowerUp;
class QuestHudLayer;
class QuestSocketManager;
class Shield;
class SkillComponentAnim;
struct NodeLWF;
struct QuestCompleteRewardData;

class Quest : public BaseScene, public Observer, public QuestControls {
public:
    enum class TextLWF {
        BossIsFleeing = 0,
        EnemyTurn = 1,
        SquadDown = 3,
        MissionStart = 4,
        Victory = 5,
        YourTurn = 7,
        Perfect = 8,
        AllyTurn = 10,
    };
    enum class TextSprite {
        BossEscaped = 0,
        EnemyTurn = 1,
        Hits = 2,
        MissionFailed = 3,
        MissionStart = 4,
        Victory = 5,
        YouLose = 6,
        YourTurn = 7,
        Perfect = 8,
        SuperPower = 9,
    };
    enum class QuestTutorialStep {
        Attack = 1,
        WeakSpot = 2,
        LootCrates = 3,
        BumpCombos = 4,
        PickUps = 5,
        Lancers = 6,
        SuperPowers = 7,
    };

    static constexpr int kNoAim = -1;
    /// The dialog in which a co-op guest waits for the host to continue.
    static constexpr int kWaitDialogTag = 9;

    // Creation and questions (Quest.cpp)

    /// A new battle. Null unless the party is of four and the stage has a wave.
    static eng::Scene* createScene(int stageId, QuestBattleData data, std::vector<UserUnit> units, bool coop,
                                   int hostUid);
    /// The saved solo battle. Null when it cannot be loaded; nothing is then left to resume.
    static eng::Scene* createScene(int stageId);
    static Quest* create(int stageId, QuestBattleData data, std::vector<UserUnit> units);
    static Quest* create(int stageId);
    Quest();
    ~Quest() override;
    virtual bool init(int stageId, QuestBattleData data, std::vector<UserUnit> units);
    virtual bool init(int stageId);

    void onExit() override;

    int getStageId() const { return stageId_; }
    QuestModel& getModel() { return model_; }
    const QuestModel& getModel() const { return model_; }
    bool isMultiplayer() const { return coop_; }
    /// In a solo battle it has no scene to serve, and does nothing.
    QuestSocketManager* getSynchroniser() const { return synchroniser_.get(); }
    QuestHudLayer* getHud() const { return hud_; }
    /// The node in which every unit and obstacle stands; the model's positions are in its space.
    eng::Node* getArena() const { return arena_; }
    /// In squad order.
    const std::vector<eng::Ref<PartyUnit>>& getPartyNodes() const { return partyNodes_; }
    /// Whether this player moves the active unit.
    bool isTurn() const;
    bool isFinalRound() const { return model_.isFinalRound(); }
    /// Whether the squad is down and no continue has followed.
    bool isLost() const { return lost_; }

    // The turn machine (QuestMachine.cpp)

    void update(float dt) override;
    TurnState getTurnState() const { return state_; }
    void incTurnLock(const std::string& name) override { locks_.take(name); }
    void decTurnLock(const std::string& name) override { locks_.release(name); }
    const TurnLocks& getTurnLocks() const { return locks_; }
    /// Co-op: ends the player turn without a shot.
    void skipPlayerTurn();

    // Rounds and turns (QuestRounds.cpp, QuestTurns.cpp)

    /// Shows the turn start that `state` holds, and lets the machine go on.
    void updateTurn(QuestState state);
    /// Computes the turn start if the active unit is this player's. In co-op that can become so during the wait.
    void startTurnIfOwn();

    // Aiming and firing (QuestAiming.cpp)

    int getAim() const override { return aim_; }
    /// Co-op: another player's aim, for `rotateArrow` to show.
    void setAim(int degrees) { aim_ = degrees; }
    /// Whether a touch in the arena would start an aim now.
    bool canAim() const;
    /// Whether the shot of this turn has been released, here or by another player.
    bool hasFired() const { return fired_; }
    void startArrow();
    void stopArrow();
    void scaleArrow(eng::Vec2 drag);
    void rotateArrow();
    /// Fires the active unit with the model's next state.
    void inputFire();
    void setSuperPowerActive(bool armed);
    bool getSuperPowerActive() const override { return superPowerArmed_; }

    // Showing what happens (QuestEvents.cpp, QuestMarks.cpp, QuestTexts.cpp, QuestLoot.cpp)

    void onNotify(GameEvent event) override;
    /// An enemy node calls this once its health has drained.
    void enemyDied(EnemyUnit* enemy);
    /// Marks, or unmarks, what the unit's powers are strong against.
    void showWeaknesses(const PartyUnitModel& unit, bool show);
    static eng::Sprite* getTextSprite(TextSprite kind);
    void scrollText(TextSprite kind);
    void growText(TextSprite kind);
    void showDropMessage(const std::string& text);

    // Pausing (QuestPausing.cpp) and the ways a battle ends (QuestEnding.cpp, QuestLosing.cpp)

    /// Opens the pause menu, or closes it.
    void showMenu();
    void lose();
    /// Offers the paid continue, or has a co-op guest wait for the host to pay it.
    void offerContinue();
    /// Shows the continue that the current state holds.
    void continued();
    void quit();
    void showDisconnect();

private:
    // Quest.cpp
    PartyUnit* activeNode() const;
    void notifyFrame(const QuestState& state, int frame) const;
    void trackEnd(TrackQuestStatus status) const;
    /// A bonus stage keeps to its own music instead.
    void playMusic(Bgm track) const;
    void lowerMusic();
    void restoreMusic();

    // QuestSetup.cpp
    void setup();
    void layoutArena();
    void createStageInfoView();
    PartyUnit* addPartyNode(const UserUnit& unit, eng::Vec2 position);
    void placeNewParty();
    void placeSavedParty();
    void listenToPlayer();

    // QuestMachine.cpp
    void runTurnTimer(float dt);
    void startReplay();
    void replay(float dt);
    void showFrames(int steps);
    void transition();
    TurnState followingState() const;
    bool isWaveCleared() const;
    void runStep();
    void didEnterBackground();
    void willEnterForeground();
    void leaveRoom();

    // QuestRounds.cpp, QuestWaves.cpp
    void stageStart();
    void roundStart();
    void showWaveNumber();
    void roundTransition(bool firstRound);
    void startWave(bool hadBoss);
    void playBossIntro();
    void loadWave();
    void loadEnemies(int round);
    void loadShields(int round);
    void loadGyropads(int round);
    void setBoss(BossType type);
    void removePowerUps();
    /// A hook for drawing collision circles while debugging.
    void addCollisionDrawNode(eng::Node* /*node*/, eng::Vec2 /*centre*/, float /*radius*/, bool /*filled*/) {}
    void roundEnd();
    void stageEnd();

    // QuestTurns.cpp
    void turnStart();
    void updateGyropadTurn();
    void playerTurn();
    void showAimHint();
    void introduceTurn();
    void offerSuperPower();
    void showCountdowns(bool rotate);
    void showPar();
    void playerActive();
    void playerWrapUp();
    void playerTurnEnd();
    void enemyTurn();
    void enemyActive();
    void enemyWrapUp();
    void enemyTurnEnd();
    void turnEnd();
    void paused() {}

    // QuestAiming.cpp
    void preloadPaths();
    bool touchBegan(const eng::Touch& touch);
    void touchMoved(const eng::Touch& touch);
    void touchEnded(const eng::Touch& touch);
    void cancelAim();
    bool isOutsideCancelArea(const eng::Touch& touch) const;
    void showCombos(bool show);
    void requestCalculation();
    void calculateShot(float dt);
    void performSuperPower(PartyUnit* node);

    // QuestEvents.cpp, QuestMarks.cpp
    void showEnemyHit(const EnemyDamaged& hit);
    void showShieldHit(const ShieldDamaged& hit);
    void showPartyHit(const PartyDamaged& hit);
    void showCollection(const PowerUpCollected& collection);
    void showComponent(const ComponentActivated& component);
    void startSkillAnimation(const ComponentActivated& component);
    void damaged(int partyIndex, int damage);
    void heal(int amount);
    void incrementHits(int hits, int damage, bool highlight);
    void hideHits();
    static void criticalHit(int enemyIndex);
    static void playHitSfx(Element element);
    void spawnPowerUp(PowerUpType type, int level, eng::Vec2 position);
    void projectileAbsorbed(int componentTag, int projectileIndex, Element element, eng::Vec2 position);
    void setWeakSpot(const WeakSpotModel& weakSpot);

    // QuestTexts.cpp
    static NodeLWF getTextLWF(TextLWF kind);
    void playTextLWF(TextLWF kind);

    // QuestLoot.cpp
    void minigame(eng::Vec2 worldPosition, std::vector<EnemyRewardData> rewards);
    void endMinigame();

    // QuestPausing.cpp
    void loadPauseMenu();
    void interrupt();
    void endInterruption();
    bool showTutorial(QuestTutorialStep step);

    // QuestEnding.cpp, QuestLosing.cpp
    void win();
    void sendComplete();
    void showResult(const QuestCompleteRewardData& rewards);
    void quitAs(TrackQuestStatus status);
    void showContinueDialog();
    void payForContinue(ContinueDialog* dialog);
    void showWaitDialog();

    int stageId_ = 0;
    QuestModel model_;
    std::unique_ptr<QuestSocketManager> synchroniser_;
    bool coop_ = false;
    bool tutorialBattle_ = false;
    /// Until the saved wave has been rebuilt.
    bool resumed_ = false;
    bool firstTurn_ = true;
    bool roundJustStarted_ = true;
    bool lost_ = false;
    bool finalBossDown_ = false;

    TurnState state_ = TurnState::None;
    /// The last state whose handler has run.
    TurnState enteredState_ = TurnState::None;
    TurnState stateBeforePause_ = TurnState::None;
    TurnLocks locks_;
    float coopTurnTimer_ = 0;
    std::optional<double> backgroundTime_;

    ReplayClock replayClock_;
    int replayFrame_ = 0;
    std::vector<std::unique_ptr<SkillComponentAnim>> skillAnimations_;
    /// The elements of the enemy projectiles that are still to strike the party in this replay.
    std::deque<Element> comingHits_;

    int aim_ = kNoAim;
    float aimDelay_ = 0;
    float touchCoolDown_ = 0;
    bool calculationPending_ = false;
    /// Co-op: the player let go before the shot was computed, so it is still to be sent.
    bool firePending_ = false;
    bool fired_ = false;
    bool arrowShown_ = false;
    bool superPowerArmed_ = false;
    std::vector<AimGuide> aimingGuides_;

    bool minigameRunning_ = false;
    std::vector<EnemyRewardData> minigameRewards_;
    std::vector<QuestTutorialStep> shownTutorialSteps_;
    /// Set only while the music is lowered.
    std::optional<float> savedMusicVolume_;

    eng::Ref<QuestHudLayer> hud_;
    eng::Ref<eng::Node> arena_;
    eng::Ref<ArenaScenery> scenery_;
    eng::Ref<AimArrow> arrow_;
    eng::Ref<BossMeter> bossMeter_;
    eng::Ref<HitCounter> hitCounter_;
    eng::Ref<PauseMenu> pauseMenu_;
    eng::Ref<eng::Node> weakSpotTarget_;
    std::vector<eng::Ref<PartyUnit>> partyNodes_;
    std::vector<eng::Ref<EnemyUnit>> enemyNodes_;
    std::vector<eng::Ref<Shield>> shieldNodes_;
    std::vector<eng::Ref<Gyropad>> gyropadNodes_;
    std::vector<eng::Ref<PowerUp>> powerUpNodes_;
    /// Index of the wave's boss or mini-boss.
    std::optional<std::size_t> bossIndex_;
};
