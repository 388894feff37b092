/*
 * Runs a battle from wave to wave: scrolling the arena, starting the model's round, creating the
 * nodes and clearing them away again. roundStart() puts the steps on a timeline, where startWave()
 * goes to loadWave() directly or by way of the boss intro. Locks with separate names cover the
 * timeline, the scenery and the intro, because these end at different times. firstTurn_ and
 * resumed_ pick the variants, and loadWave() clears resumed_ once it has built the wave.
 */
#include "battle/Quest.h"

#include "battle/QuestLayers.h"
#include "battle/arena/ArenaScenery.h"
#include "battle/arena/BossMeter.h"
#include "battle/hud/QuestHudLayer.h"
#include "battle/model/SavedBattle.h"
#include "battle/nodes/EnemyUnit.h"
#include "battle/nodes/Flourishes.h"
#include "battle/nodes/Gyropad.h"
#include "battle/nodes/PartyUnit.h"
#include "battle/nodes/PowerUp.h"
#include "battle/nodes/Shield.h"
#include "data/tracking/TrackingManager.h"
#include "engine/action/Actions.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"

#include <algorithm>

using namespace eng;

namespace {

// Seconds. A later wave waits for the floor to scroll; the first one is held while everyone teleports in.
constexpr float kLaterWaveDelay = 2;
// Counted from startWave(), and longer than the three seconds the first enemies wait before they
// teleport in.
constexpr float kFirstWaveHold = 5;
constexpr float kPartyArrivalDelay = 1;
constexpr float kStepAsideTime = 0.5f;

template <class T>
void removeAll(std::vector<Ref<T>>& nodes)
{
    for (T* node : nodes)
        node->removeFromParent();
    nodes.clear();
}

} // namespace

void Quest::stageStart()
{
    Util::log("---STAGE START---\n");
    trackingManager().trackQuestStart(!resumed_);
}

void Quest::roundStart()
{
    Util::log("---ROUND START---");
    showWaveNumber();
    incTurnLock(TurnLock::Round);

    // Both are read now, since the sequence runs on later: hadBoss must tell of the time before
    // startWave() lets the model begin the round.
    const bool first = firstTurn_;
    const bool hadBoss = model_.state.parTurns >= 0;
    // In the first round, transition and wave come at 0 s and the lock goes at 5 s. In later
    // rounds the wave comes at 2 s and the lock goes directly after it.
    runAction(act::sequence(act::call([this, first] { roundTransition(first); }),
                            act::delay(first ? 0 : kLaterWaveDelay), act::call([this, hadBoss] { startWave(hadBoss); }),
                            act::delay(first ? kFirstWaveHold : 0), act::call([this, first] {
                                if (first && !resumed_)
                                    playTextLWF(TextLWF::MissionStart);
                                decTurnLock(TurnLock::Round);
                            })));

    if (Node* curtain = getChildByTag(QuestTag::Curtain); curtain && first)
        curtain->runAction(act::sequence(act::delay(0.75f), act::fadeOut(0.25f), act::removeSelf()));
    // For a resumed battle placeSavedParty() has already filled this list, so it must survive
    // here.
    if (!resumed_)
        powerUpNodes_.clear();
    roundJustStarted_ = true;
}

void Quest::showWaveNumber()
{
    hud_->updateBattleNum(model_.state.round + 1, static_cast<int>(model_.battleData.battles.size()));
}

void Quest::roundTransition(bool firstRound)
{
    incTurnLock(TurnLock::RoundTransition);
    playSound(Sfx::MissionTransition);
    scenery_->teleport(firstRound, [this] { decTurnLock(TurnLock::RoundTransition); });
}

void Quest::startWave(bool hadBoss)
{
    model_.roundStart(resumed_);
    notifyFrame(model_.state, QuestState::kRoundStartFrame);

    const bool bossWave = std::ranges::any_of(model_.currentWave().enemies,
                                              [](const EnemyData& enemy) { return enemy.bossType == BossType::Boss; });
    // Two boss waves in a row get one intro. A resumed battle plays it in either case, since its
    // saved par can make hadBoss true while setup() has started the normal music.
    if (bossWave && (!hadBoss || resumed_))
        playBossIntro();
    else
        loadWave();
}

void Quest::playBossIntro()
{
    SoundManager::getInstance()->stopBgm();
    // Needed beside the Round lock, which the timeline releases without waiting for the movie.
    incTurnLock(TurnLock::BossAppear);
    playSound(Sfx::BossAppears);

    const NodeLWF intro = playMovieOnce("boss_intro/boss_intro.lwf", this, at(0.5f, 1), SceneZ::BossIntro, [this] {
        decTurnLock(TurnLock::BossAppear);
        playMusic(Bgm::MissionBoss);
        loadWave();
    });
    intro.node->setAnchorPoint(Anchor::TopMiddle);
    intro.node->setScale(intro.node->getScale() * 1.01f);
}

void Quest::loadWave()
{
    loadEnemies(model_.state.round);
    loadShields(model_.state.round);
    loadGyropads(model_.state.round);
    if (firstTurn_ && !resumed_)
        model_.addObserver(this);

    for (int i = 0; i < QuestModel::kPartySize; ++i) {
        PartyUnit* node = partyNodes_[i];
        // Comes after the loaders, so the model already has the new obstacles' circles when it
        // picks a clear place.
        node->runAction(act::moveTo(kStepAsideTime, model_.setClearPosn(i)));
        if (firstTurn_)
            node->after(kPartyArrivalDelay, [node] { node->teleport(); });
    }
    preloadPaths();
    resumed_ = false;
}

void Quest::removePowerUps()
{
    removeAll(powerUpNodes_);
}

void Quest::roundEnd()
{
    Util::log("---ROUND END---\n");
    bossMeter_->setVisible(false);
    removePowerUps();
    for (Shield* shield : shieldNodes_)
        shield->die();
    shieldNodes_.clear();
    removeAll(gyropadNodes_);
    // Emptying the lists also lets the next wave's nodes start at index 0, in step with the
    // model's lists.
    removeAll(enemyNodes_);
    model_.roundEnd();
}

void Quest::stageEnd()
{
    Util::log("---STAGE END---\n");
    // Goes before win(), so that a finished stage leaves no battle to resume.
    SavedBattle::clear();
    win();
}
