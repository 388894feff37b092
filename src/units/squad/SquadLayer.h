#pragma once

#include "data/unit/Element.h"
#include "engine/scene/Layer.h"

#include <map>
#include <vector>

class Bar;
class GameLabel;
class UnitSprite;
struct UnitInfo;
struct UserUnit;

/// One page of the squad carousel: a panel for each of a squad's three slots, and one for their summed stats.
class SquadLayer : public eng::Layer {
public:
    static SquadLayer* createWithOrder(int order);

    explicit SquadLayer(int order = 0) { setSquadOrder(order); }
    /// Runs `renderSquad`.
    bool init();

    void setSquadOrder(int order) { squadOrder_ = order; }
    virtual void renderSquad();

    /// True when no empty slot was drawn.
    bool isSlotFull() const { return !notFull_; }
    /// Null for a slot that was not drawn.
    UnitSprite* getSlot(int slot) const;

    /// Tells new players that units can be swapped.
    void showTip();
    eng::Node* getBubble() const;

protected:
    void addUnitPanel(int slot);
    void addUnitInfoToPanel(eng::Node* panel, int slot, const UserUnit& unit, const UnitInfo& info);
    void addSumPanel();
    /// Fills a panel with the squad's hit points and its attack in each element; the `marked` elements blink.
    void addStatsToSumPanel(eng::Node* panel, const std::map<Element, int>& totals, const std::vector<Element>& marked);
    void addElementAttackToPanel(eng::Node* panel, float top, int index, Element element, int value, bool highlighted);

    int squadOrder_ = 0;
    eng::Ref<Bar> totalHpBar_;
    eng::Ref<GameLabel> totalHpLabel_;
    eng::Ref<UnitSprite> tipAnchor_;
    std::map<int, eng::Ref<UnitSprite>> slots_;
    /// Above the summed-stats panel.
    float gap_ = 10;
    float panelHeight_ = 66;
    bool notFull_ = false;

private:
    void offerEmptySlot(eng::Node* panel, UnitSprite* icon, int slot);
    void offerFilledSlot(UnitSprite* icon, int slot, int userUnitId);
};
