// A squad unit on the arena: its ball, backlight and icons, and the short animations of a shot. It holds no rules and
// takes no turn lock. Its position is the unit's centre, and it stays hidden until it has teleported in.
#pragma once

#include "data/battle/Effect.h"
#include "data/unit/Element.h"
#include "data/unit/UserUnit.h"
#include "engine/scene/Sprite.h"
#include "frame/NodeLWF.h"

#include <map>
#include <string>
#include <vector>

class GameLabel;

class PartyUnit : public eng::Node {
public:
    static PartyUnit* create(const UserUnit& unit);
    explicit PartyUnit(const UserUnit& unit);

    int getUnitId() const { return unitId_; }
    Element getElement() const { return element_; }
    LaunchType getLaunchType() const { return launchType_; }
    const std::string& getSuperPowerName() const { return superPowerName_; }
    float getRadius() const { return radius_; }

    void teleport();
    void idleBounce();
    void startTurn();
    void endTurn();
    /// Backlights change when the one that shows reaches the end of its loop.
    void becameActive(bool own);
    void setIdleBacklight();

    /// The ball trembles while the player aims.
    void selected();
    void unselected();
    void showCombo(bool show);
    void setSuperPowerActive(bool armed);

    void prepareFire();
    /// `angle` is the aim, so the unit flies the opposite way.
    void fire(int angle, bool superPower);
    void doPower();
    void wallBounce();
    void enemyCollision();
    void partyCollide();
    void damaged();
    void attacked();

    /// Co-op: shows the seconds that are left of the turn.
    void setCountDown(int elapsedSeconds);
    /// Co-op: 0 to 3 are the players' markers, 4 is the host's.
    void setPlayerTag(int playerIndex);

    void addEffectIcon(const Effect& effect);
    /// Keeps only the icons of the given effects.
    void cleanEffectIcon(const std::vector<Effect>& effects);
    /// Null for an effect that has no icon.
    static eng::Sprite* getEffectIcon(EffectType type);
    void repositionEffectIcon();

private:
    void addShadow();
    void addBacklights();
    NodeLWF addBacklight(const std::string& file);
    void addLaunchTrail();

    int unitId_;
    Element element_ = Element::None;
    LaunchType launchType_ = LaunchType::None;
    std::string superPowerName_;
    eng::Vec2 centre_;
    float radius_ = 0;
    eng::Ref<eng::Sprite> ball_;
    eng::Ref<eng::Sprite> comboIcon_;
    NodeLWF idleBacklight_;
    NodeLWF selectedBacklight_;
    NodeLWF allyBacklight_;
    NodeLWF launchTrail_;
    eng::Ref<GameLabel> countDown_;
    std::map<EffectType, eng::Ref<eng::Node>> effectIcons_;
};
