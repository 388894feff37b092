/*
 * Builds the battle scene and places the party in it, either at freshly drawn positions or as a
 * saved battle left it. setup() runs the steps in an order they depend on: the HUD carries the
 * arena, the arena carries the units, and the HUD's figures and the first active unit need the
 * party in place. Both ways of placing go through addPartyNode(), so partyNodes_ keeps the order
 * of model_.units and one index serves for both. Touches are connected only after that.
 */
#include "battle/Quest.h"

#include "battle/QuestLayers.h"
#include "battle/arena/AimArrow.h"
#include "battle/arena/ArenaScenery.h"
#include "battle/arena/BossMeter.h"
#include "battle/arena/HitCounter.h"
#include "battle/arena/Preload.h"
#include "battle/arena/StageBanner.h"
#include "battle/hud/QuestHudLayer.h"
#include "battle/model/Arena.h"
#include "battle/nodes/PartyUnit.h"
#include "battle/nodes/PowerUp.h"
#include "coop/QuestSocketManager.h"
#include "data/tutorial/TutorialManager.h"
#include "engine/input/Listener.h"
#include "frame/AppEvents.h"
#include "frame/Util.h"

#include <cstdlib>

using namespace eng;

void Quest::setup()
{
    Util::log(std::string("MULTIPLAYER:") + (isMultiplayer() ? "true" : "false") + "\n");
    // Set before the party and the pause menu are made, as both depend on it.
    tutorialBattle_ = tutorialManager().isNextStep(ForcedTutorialId::Battle);

    preload(model_.battleData.stage);
    playMusic(Bgm::MissionNormal);

    hud_ = QuestHudLayer::create();
    addChild(hud_, SceneZ::Hud);
    // Needs hud_, because the arena's bottom edge rests on the top of the HUD.
    layoutArena();
    // Twice, for a deeper shade over the strip that a tall screen has above the arena.
    for (int layer = 0; Util::isWideScreen() && layer < 2; ++layer)
        add(Sprite::create("gradient_black.png"), Anchor::TopMiddle, at(0.5f, 1), SceneZ::Overlay);
    bossMeter_ = arena_->add(BossMeter::create(), {0.5f, 0.83f}, at(0.5f, 1), ArenaZ::BossMeter);
    hitCounter_ = HitCounter::create();
    addChild(hitCounter_, SceneZ::Hud);
    createStageInfoView();

    if (resumed_)
        placeSavedParty();
    else
        placeNewParty();
    showWaveNumber();
    // activeNode() needs the party nodes, so this cannot move above the placing.
    activeNode()->becameActive(isTurn());

    listenToPlayer();
    scheduleUpdate();
    loadPauseMenu();
    model_.setupEventUnitMap();
}

void Quest::layoutArena()
{
    arena_ = add(Node::create(kArenaSize), Anchor::BottomLeft, {0, topOf(hud_)});
    scenery_ = ArenaScenery::create(model_.battleData.stage, arena_);
    addChild(scenery_, SceneZ::Scenery);
    arrow_ = AimArrow::create(arena_);
}

void Quest::createStageInfoView()
{
    showStageBanner(this, model_.battleData.stage);
}

PartyUnit* Quest::addPartyNode(const UserUnit& unit, Vec2 position)
{
    auto* node = arena_->add(PartyUnit::create(unit), Anchor::Middle, position, ArenaZ::Party);
    // In co-op the units belong to different players, and the tag is found through the unit's uid.
    if (isMultiplayer())
        node->setPlayerTag(synchroniser_->getIndexForUID(unit.uid));
    partyNodes_.emplace_back(node);
    return node;
}

void Quest::placeNewParty()
{
    // With the same seed every client draws the same places.
    if (isMultiplayer())
        srand48(synchroniser_->hostUID);
    // Follows the seeding directly: a random draw in between on one client alone would shift its
    // places against the others'. The tutorial's arrangement is kept out of co-op.
    const std::vector<Vec2> positions = drawPartyPositions(kArenaSize, tutorialBattle_ && !isMultiplayer());

    std::vector<float> radii;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        PartyUnit* node = addPartyNode(model_.units[i], positions[i]);
        radii.push_back(node->getRadius());
        addCollisionDrawNode(node, positions[i], radii.back(), false);
    }
    // The radii are known only once the nodes exist, so the model gets its circles here and not
    // when the positions are drawn.
    model_.loadCollisionData(positions, radii, kArenaSize);
    hud_->setup(this);
}

void Quest::placeSavedParty()
{
    const QuestState& state = model_.state;
    // Takes the saved places by index, so the saved units must be in the same order as
    // model_.units.
    for (std::size_t i = 0; i < model_.units.size(); ++i)
        addPartyNode(model_.units[i], state.partyUnits[i].posn);
    for (const PowerUpModel& powerUp : state.powerUps) {
        // A collected one keeps its place in the list, by which events address the others.
        if (powerUp.collected)
            powerUpNodes_.emplace_back(PowerUp::create(powerUp.type, powerUp.level));
        else
            spawnPowerUp(powerUp.type, powerUp.level, powerUp.posn);
    }

    // Comes before the saved figures below, which are written into the HUD it prepares.
    hud_->setup(this);
    hud_->setActiveIndex(state.activeUnit);
    // No rotation, because the active index has just been set directly and no turn has passed.
    showCountdowns(false);
    if (state.parTurns > 0)
        showPar();
    hud_->updateHP(static_cast<float>(state.hp), false);
    hud_->drainHP();
}

void Quest::listenToPlayer()
{
    TouchListener* touches = listenToTouches(true);
    touches->onBegan = [this](const Touch& touch) { return touchBegan(touch); };
    touches->onMoved = [this](const Touch& touch) { touchMoved(touch); };
    touches->onEnded = [this](const Touch& touch) { touchEnded(touch); };
    // A touch taken away by the system drops the aim instead of firing as a lifted finger may.
    touches->onCancelled = [this](const Touch&) { cancelAim(); };
    listenTo(kEventComeToBackground, [this] { didEnterBackground(); });
    listenTo(kEventComeToForeground, [this] { willEnterForeground(); });
}
