// Computes a whole shot, frame by frame: where every unit and projectile goes, and all that they hit on the way.
#pragma once

#include "battle/model/QuestModel.h"

#include <array>

class ShotSimulation {
public:
    /// The state after the active unit's shot, with the paths and events that lead to it. Only the random generator
    /// is changed by this.
    static QuestState run(const QuestModel& model, int aim, bool superPower);

private:
    /// The objects that a unit is touching. It does not hit one of them again until the two have parted.
    struct Contacts {
        static constexpr int NONE = -1;

        int ally = NONE;
        int enemy = NONE;
        int shield = NONE;
    };

    // The frames (ShotSimulation.cpp)

    explicit ShotSimulation(const QuestModel& model);
    void launch(int aim, bool superPower);
    /// False once everything has come to rest.
    bool stepFrame();
    void stopUnits();
    void finish(bool superPower);
    void markFinalHits();

    // The party's units (ShotUnits.cpp)

    void stepUnit(int index);
    void bounceOffWalls(int index);
    void collideWithEnemies(int index);
    void collideWithAllies();
    void bumpCombo(int allyIndex);
    void collideWithWeakSpot();
    void collectPowerUps();
    void collideWithShields();
    void rideGyropads();
    void catchInGyropad(int padIndex);

    // Damage by the active unit and by projectiles (ShotDamage.cpp)

    void strikeEnemy(int enemyIndex);
    void strikeWeakSpot();
    void strikeShield(int shieldIndex);
    void stepProjectile(int index);
    void shootEnemy(int projectileIndex, int enemyIndex);
    /// False when the hit did no damage.
    bool shootWeakSpot(int projectileIndex);
    void shootShield(int projectileIndex, int shieldIndex);

    bool isWeakSpotOpen() const;
    /// The factor of this hit on the weak spot; only the first of a shot is critical.
    int takeWeakSpotFactor();
    int withEventBonus(int attack, const PartyUnitModel& attacker, const EnemyUnitModel& enemy) const;
    /// Takes the damage off, and returns the damage to show: no more than `hpBefore`.
    int hurtEnemy(EnemyUnitModel& enemy, int damage, int hpBefore);
    void enemyDied(const EnemyUnitModel& enemy);
    /// Hits on one target in one frame are shown as one.
    void queueMerged(const EnemyDamaged& hit);
    void queueMerged(const ShieldDamaged& hit);

    PartyUnitModel& active() { return work_.partyUnits[work_.activeUnit]; }

    const QuestModel& model_;
    QuestState work_;
    std::array<Contacts, QuestModel::kPartySize> contacts_;
    int bossIndex_;
    int frame_ = 0;
    int frameLimit_; ///< Friction sets in after this frame.
    float launchSpeed_ = 0;
    bool criticalWeakSpot_ = true;
};
