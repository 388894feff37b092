// A new player's first screen: the choice of a leader from the five starters, which SELECT takes on to the name screen.
#pragma once

#include "data/unit/Element.h"
#include "frame/menu/MenuScene.h"

#include <map>

class LeaderUnit;

class LeaderSelect : public MenuScene {
public:
    static eng::Scene* createScene();
    static LeaderSelect* create();
    bool init();

    bool needHeader() const override { return false; }
    bool needFooter() const override { return false; }

private:
    void setupScene();
    void setupUnits();
    void setOnTouch(LeaderUnit* unit);
    void select(LeaderUnit* unit);
    eng::Node* createAdvantageText();
    void updateAdvantageText(Element element);
    static void updateAdvantageLabel(GameLabel* label, Element element);
    void updateAdvantageLabelPosition();

    eng::Ref<eng::Node> container_;
    std::map<Element, eng::Ref<LeaderUnit>> units_;
    eng::Ref<LeaderUnit> selected_;
    eng::Ref<eng::Node> advantageLine_;
    eng::Ref<GameLabel> ownElementLabel_;
    eng::Ref<GameLabel> beatenElementLabel_;
};
