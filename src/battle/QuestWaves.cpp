/*
 * Creates a wave's enemies, shields and gyropads and gives their collision circles to the model.
 * The three loaders share one order: add the nodes to the arena, measure them, pass on the
 * circles, then lay the saved state over them if the battle is resumed. One index stands for the
 * same object in the node list, the circles and the model's state, so the lists must be empty at
 * the start, as roundEnd() leaves them, and no entry may be left out.
 */
#include "battle/Quest.h"

#include "battle/QuestLayers.h"
#include "battle/arena/BossMeter.h"
#include "battle/nodes/EnemyUnit.h"
#include "battle/nodes/Gyropad.h"
#include "battle/nodes/Shield.h"
#include "frame/Util.h"

using namespace eng;

namespace {

/// The first wave's enemies wait for the party and the walls to arrive.
constexpr float kFirstEnemiesDelay = 3;

/// The collision circles of a wave's nodes, in the arena's space.
struct Circles {
    // Both lists grow together in add(), so one index gives a circle's centre and its radius.
    std::vector<Vec2> centres;
    std::vector<float> radii;

    template <class T>
    void add(const T* node)
    {
        // The transform leads from the node's own space to its parent's, so the node must already
        // be placed in the arena.
        centres.push_back(node->getTransform().apply(node->getCollisionCentre()));
        radii.push_back(node->getCollisionRadius());
    }
};

} // namespace

void Quest::loadEnemies(int round)
{
    const std::vector<EnemyData>& enemies = model_.battleData.battles[round].enemies;
    bossIndex_.reset();
    Circles circles;
    for (const EnemyData& enemy : enemies) {
        // Read before the node is appended, so it is the node's own index: 2 for the third enemy.
        // With several bosses the last one counts.
        if (enemy.bossType != BossType::None)
            bossIndex_ = enemyNodes_.size();
        auto* node =
            arena_->add(EnemyUnit::create(enemy), Anchor::Middle, at(enemy.posX, enemy.posY), ArenaZ::Obstacle);
        node->setScene(this);
        node->teleport(true, firstTurn_ ? kFirstEnemiesDelay : 0);
        enemyNodes_.emplace_back(node);
        circles.add(node);
        addCollisionDrawNode(node, circles.centres.back(), circles.radii.back(), false);
    }
    bossMeter_->setVisible(bossIndex_.has_value());
    model_.loadEnemyCollisionData(circles.centres, circles.radii);
    // Waits until the loop is done, because the index must already lead to a finished node.
    if (bossIndex_)
        setBoss(enemies[*bossIndex_].bossType);

    for (std::size_t i = 0; resumed_ && i < enemyNodes_.size(); ++i) {
        const int hp = model_.state.enemyUnits[i].hp;
        // setBoss() has already given the boss the large meter as its bar, so the saved HP reaches
        // that too. An enemy without a bar is passed over.
        if (Bar* bar = enemyNodes_[i]->getHealthBar()) {
            bar->setValue(static_cast<float>(hp));
            bar->setValue(static_cast<float>(hp), 0, true);
        }
        // A defeated enemy leaves the arena but keeps its place in enemyNodes_, or the indices
        // after it would no longer fit the model's.
        if (hp < 1)
            enemyNodes_[i]->removeFromParent();
    }
}

void Quest::loadShields(int /*round*/)
{
    Circles circles;
    for (const auto& [shield, place] : model_.getCurrentShieldData()) {
        Util::log("Shield name:" + shield.name + "\n");
        auto* node = arena_->add(Shield::create(shield), Anchor::Middle, at(place.posX, place.posY), ArenaZ::Obstacle);
        shieldNodes_.emplace_back(node);
        circles.add(node);
        addCollisionDrawNode(node, circles.centres.back(), circles.radii.back(), false);
    }
    model_.loadShieldCollisionData(circles.centres, circles.radii);

    // Saved HP is applied by index, in the order in which the nodes were just added.
    for (std::size_t i = 0; resumed_ && i < shieldNodes_.size(); ++i)
        shieldNodes_[i]->updateHP(model_.state.shields[i].hp);
}

void Quest::loadGyropads(int /*round*/)
{
    Circles circles;
    for (const auto& [pad, place] : model_.getCurrentGyropadData()) {
        auto* node = arena_->add(Gyropad::create(pad), Anchor::Middle, at(place.posX, place.posY), ArenaZ::Obstacle);
        gyropadNodes_.emplace_back(node);
        circles.add(node);
        addCollisionDrawNode(node, circles.centres.back(), circles.radii.back(), false);
    }
    model_.loadGyropadCollisionData(circles.centres, circles.radii);

    for (std::size_t i = 0; resumed_ && i < gyropadNodes_.size(); ++i) {
        const GyropadModel& saved = model_.state.gyropads[i];
        gyropadNodes_[i]->setAngle(static_cast<float>(saved.angle));
        // Follows from the saved limit, matching updateGyropadTurn(), where a pad at 0 goes
        // inactive.
        gyropadNodes_[i]->setActive(saved.limit > 0);
    }
}

void Quest::setBoss(BossType type)
{
    // The round counts from 0: in round 2 of 5 waves, 5 - 2 - 1 leaves 2 to come.
    const int wavesToCome = static_cast<int>(model_.battleData.battles.size()) - model_.state.round - 1;
    const Element element = model_.state.enemyUnits[*bossIndex_].element;
    // Taken from the wave's data, since the HP in the state may already be reduced in a resumed
    // battle.
    const int fullHp = model_.currentWave().enemies[*bossIndex_].hp;
    enemyNodes_[*bossIndex_]->setHealthBar(bossMeter_->showBoss(type, element, fullHp, wavesToCome));

    setWeakSpot(model_.state.weakSpot);
    if (tutorialBattle_)
        showTutorial(QuestTutorialStep::WeakSpot);
}
