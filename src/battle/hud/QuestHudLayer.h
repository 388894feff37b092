// The strip below the arena: the party's health, its icons with their super-power countdowns, the par chest, the
// buttons and the reward tray. It holds the battle by turn locks while the health bar moves or a reward flies.
#pragma once

#include "data/quest/EnemyData.h"
#include "engine/scene/Layer.h"

class Bar;
class Button;
class GameLabel;
class ParChest;
class PartyIcons;
class Quest;
class RewardTray;

class QuestHudLayer : public eng::Layer {
public:
    static QuestHudLayer* create();
    QuestHudLayer();
    ~QuestHudLayer() override;
    virtual bool init();
    /// Adds what depends on the battle. Call it once, when the party exists.
    void setup(Quest* scene);

    Button* getMenuButton() const { return menuButton_; }
    Button* getSuperButton() const { return superButton_; }
    void updateBattleNum(int wave, int waves);
    void setPar(int par);

    /// Without `animate` the fill jumps and leaves a red gap, which `drainHP` closes.
    void updateHP(float hp, bool animate);
    void drainHP();
    int getHP() const;

    /// `turns` are the four super-power countdowns in squad order; `rotate` slides the next unit to the front.
    void updatePartyUnits(int activeIndex, bool rotate, const int* turns);
    void nextIcon();
    /// Brings that unit's icon to the front at once.
    void setActiveIndex(int index);
    void setSuperButtonActive(bool active);
    /// Arms the active unit's super power if it is ready, or disarms it.
    void touchedSuperButton();

    /// The tray is out while more requests have opened it than closed it. Returns the seconds that a slide takes.
    float showTray(bool open);
    /// A `dropped` reward, one from a dying enemy, hops and flashes before it flies.
    void gotReward(const EnemyRewardData& reward, eng::Vec2 worldPosition, bool dropped);

    /// Co-op: a call for help over a unit's icon.
    void showHelp(int index);
    /// Co-op: the unit now belongs to another player.
    void handleRemovedPlayer(int index, int ownerUid);

private:
    void addButtons();
    void layoutTopInfo();
    void addHealthBar();
    void addPartyIcons();
    void showOwner(int index, int ownerUid);
    void listenToIconTouches();
    void showDescription(int index);
    float secondsForHealth(float change) const;
    void stopWiggle();

    eng::Weak<Quest> scene_;
    eng::Ref<PartyIcons> icons_;
    eng::Ref<RewardTray> tray_;
    eng::Ref<ParChest> parChest_;
    eng::Ref<Bar> healthBar_;
    eng::Ref<GameLabel> stageLabel_;
    eng::Ref<Button> superButton_;
    eng::Ref<Button> menuButton_;
};
