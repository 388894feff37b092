#pragma once

#include "battle/nodes/Obstacle.h"
#include "data/obstacle/ObstacleData.h"

/// A breakable obstacle, which cracks in two stages before it bursts.
class Shield : public Obstacle {
public:
    static Shield* create(const ShieldData& data);
    explicit Shield(const ShieldData& data);

    /// The picture of the present damage.
    std::string getSpritePath() const;
    void updateHP(int hp);
    void partyUnitCollision(int damage, int hp);
    /// A second call does nothing.
    void die();

private:
    /// The numbers are those in the pictures' names.
    enum class Stage { BadlyDamaged = 0, Damaged = 1, Intact = 2 };

    void showStage(Stage stage);
    void flash();

    std::string pictureName_;
    int maxHp_;
    Stage stage_ = Stage::Intact;
    bool broken_ = false;
};
