/*
 * Creates the battle scene, either from fresh quest data or from a saved battle, and holds small
 * helpers for the rest of the class. Both ways fill the model in init() and only then call
 * setup(). The helpers answer whose turn it is, pass on the model's queued events, report the end
 * of a battle and lower or restore the music.
 */
#include "battle/Quest.h"

#include "battle/model/SavedBattle.h"
#include "battle/nodes/PartyUnit.h"
#include "battle/skills/SkillComponentAnim.h"
#include "coop/QuestSocketManager.h"
#include "data/tracking/TrackingManager.h"
#include "frame/SoundManager.h"

using namespace eng;

namespace {

constexpr float kLoweredMusicVolume = 0.2f;

} // namespace

Scene* Quest::createScene(int stageId, QuestBattleData data, std::vector<UserUnit> units, bool coop, int hostUid)
{
    Quest* quest = create(stageId, std::move(data), std::move(units));
    if (!quest)
        return nullptr;
    // Done before setup(), so that isMultiplayer() and the synchroniser are already right while
    // the scene is built.
    if (coop) {
        quest->coop_ = true;
        quest->synchroniser_->quest = quest;
        quest->synchroniser_->hostUID = hostUid;
        quest->synchroniser_->loadIDs(quest->model_.units);
    }
    quest->setup();
    return sceneOf(quest, Screen::Quest);
}

Scene* Quest::createScene(int stageId)
{
    Quest* quest = create(stageId);
    if (quest)
        quest->setup();
    return sceneOf(quest, Screen::Quest);
}

Quest* Quest::create(int stageId, QuestBattleData data, std::vector<UserUnit> units)
{
    return make<Quest>(stageId, std::move(data), std::move(units));
}

Quest* Quest::create(int stageId)
{
    return make<Quest>(stageId);
}

Quest::Quest() : synchroniser_(std::make_unique<QuestSocketManager>()) {}

Quest::~Quest() = default;

bool Quest::init(int stageId, QuestBattleData data, std::vector<UserUnit> units)
{
    stageId_ = stageId;
    model_ = QuestModel(std::move(data), std::move(units));
    return model_.isPlayable();
}

bool Quest::init(int stageId)
{
    auto saved = SavedBattle::load(stageId);
    if (!saved)
        return false;
    stageId_ = stageId;
    model_ = std::move(*saved);
    // Registered after the assignment above, which replaces the whole model.
    model_.addObserver(this);
    resumed_ = true;
    return true;
}

void Quest::onExit()
{
    // The sound manager is shared with the other screens, so a lowered volume would otherwise
    // outlast the battle.
    restoreMusic();
    BaseScene::onExit();
}

bool Quest::isTurn() const
{
    // A solo player owns every turn; in co-op the owner of the active unit must be this player.
    return !isMultiplayer() || model_.activeUnit().ownerUID == synchroniser_->myUID;
}

PartyUnit* Quest::activeNode() const
{
    return partyNodes_[model_.state.activeUnit];
}

void Quest::notifyFrame(const QuestState& state, int frame) const
{
    // Events are queued by replay frame, and a frame without an entry notifies nobody.
    if (const auto queued = state.eventQueue.find(frame); queued != state.eventQueue.end())
        for (const GameEvent& event : queued->second)
            model_.notify(event);
}

void Quest::trackEnd(TrackQuestStatus status) const
{
    TrackedQuest quest;
    quest.stageId = stageId_;
    quest.isMultiplayer = isMultiplayer();
    quest.currentBattle = model_.state.round;
    for (const UserUnit& unit : model_.units)
        quest.userUnitIds.push_back(unit.userUnitId);
    for (const BattleData& wave : model_.battleData.battles)
        quest.battleIds.push_back(wave.battleId);
    trackingManager().trackQuestEnd(quest, status);
}

void Quest::playMusic(Bgm track) const
{
    const bool bonusStage = model_.battleData.stage.stageAvailable == StageAvailable::Once;
    SoundManager::getInstance()->playBgm(bonusStage ? Bgm::MissionBonus : track);
}

void Quest::lowerMusic()
{
    SoundManager* sound = SoundManager::getInstance();
    // Also guards against a second call: from 0.8 the first saves 0.8 and sets 0.2, and the next
    // returns here instead of saving 0.2 over it.
    if (sound->getBgmVolume() <= kLoweredMusicVolume)
        return;
    savedMusicVolume_ = sound->getBgmVolume();
    sound->setBgmVolume(kLoweredMusicVolume);
}

void Quest::restoreMusic()
{
    // Any other volume is one that the player has chosen in the meantime.
    SoundManager* sound = SoundManager::getInstance();
    if (savedMusicVolume_ && sound->getBgmVolume() == kLoweredMusicVolume)
        sound->setBgmVolume(*savedMusicVolume_);
    // Cleared even when the volume was left alone, so a later call, such as the one in onExit(),
    // changes nothing.
    savedMusicVolume_.reset();
}
