// An enemy on the arena: its picture, health bar and attack countdowns. It holds the battle by turn locks while its
// health drains, while it dies or flees, and while a boss attacks.
#pragma once

#include "battle/nodes/HeldLock.h"
#include "data/quest/EnemyData.h"
#include "data/unit/Element.h"
#include "data/unit/UnitTypes.h"
#include "engine/scene/Sprite.h"
#include "frame/Sounds.h"
#include "frame/widgets/Bar.h"

#include <vector>

class GameLabel;
class Quest;

class EnemyUnit : public eng::Node {
public:
    static EnemyUnit* create(const EnemyData& data);
    explicit EnemyUnit(const EnemyData& data);

    void setScene(Quest* scene);
    /// Null for a boss until the scene hands it the boss meter's bar.
    Bar* getHealthBar() const { return healthBar_; }
    void setHealthBar(Bar* bar) { healthBar_ = bar; }

    /// Takes the catalogue's circle, which is in pixels of the picture from its top left.
    void setCollisionData(eng::Vec2 centre, int radius);
    /// In this node's own space.
    eng::Vec2 getCollisionCentre() const { return collisionCentre_; }
    float getCollisionRadius() const { return collisionRadius_; }

    void idleBounce();
    /// Shows the turns until each attack.
    void updateTurns(std::vector<int> turns);
    void updateTurnLabels(std::vector<int> turns);
    void endTurn() {}

    /// A boss stamps before it attacks. Returns the seconds for which the attack's skill has to wait.
    float attack();
    /// `hp` is what is left after the hit; `final` marks the enemy's last hit of the shot.
    void partyUnitCollision(int damage, int hp, bool final, bool critical, bool weakspot);
    void teleport(bool in, float delay);
    /// A second call does nothing.
    void die();
    Sfx getDeathSound() const;

private:
    void addShadow(int unitId);
    void addHealthBar(int hp, Element element);
    void addTurnLabel(const EnemyAttackData& attack);
    void showDetails(bool show);
    void playAttackMovie();
    void playTeleport(bool in);
    void loseHealth(int damage, int hp, bool final);
    void endDrain(int hp);
    void announceHit(const std::string& movieFile);
    void showDeathEffects();
    void leaveArena();

    eng::Weak<Quest> scene_;
    BossType bossType_;
    bool boss_;
    float scale_;
    Group group_ = Group::None;
    Gender gender_ = Gender::None;
    eng::Vec2 collisionCentre_;
    float collisionRadius_ = 0;

    HeldLock hpLock_;
    HeldLock deathLock_;
    bool dying_ = false;
    bool attacking_ = false;

    eng::Ref<eng::Sprite> avatar_;
    eng::Ref<eng::Sprite> shadow_;
    eng::Ref<eng::Node> frameParticles_;
    eng::Ref<Bar> healthBar_;
    std::vector<eng::Ref<GameLabel>> turnLabels_;
    std::vector<eng::Ref<eng::Node>> turnBackings_;
};
