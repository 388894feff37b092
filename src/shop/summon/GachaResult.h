#pragma once

#include "data/shop/GachaItemData.h"
#include "frame/menu/MenuScrollScene.h"

#include <vector>

class Button;
class PodUnit;

/// The units of a summon as a grid of pods that open one after another; taps hurry them along. New units, which have
/// had a presentation of their own, must come first and are shown from the start.
class GachaResult : public MenuScrollScene {
public:
    static GachaResult* create(std::vector<ResultUnit> results);
    static eng::Scene* createScene(std::vector<ResultUnit> results);
    bool init(std::vector<ResultUnit> results);

    void onEnter() override;
    void addScrollView(eng::Layer* content) override;
    void fadeBackElements() override {}

private:
    void setupScene();
    void setupUnitList();
    PodUnit* createPod(const ResultUnit& result);
    bool haveNewUnits() const;
    /// Runs step after step until every pod is open.
    void playAnimation();
    /// Shows the next pod or, when all are shown, opens the next.
    void playAnimation(const Callback& onStepDone);

    std::vector<ResultUnit> results_;
    eng::Ref<Button> okButton_;
    /// The pods of the units that are not new.
    std::vector<eng::Ref<PodUnit>> closedPods_;
    std::size_t nextToShow_ = 0;
    std::size_t nextToOpen_ = 0;
};
