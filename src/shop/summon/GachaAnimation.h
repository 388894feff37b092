#pragma once

#include "data/shop/GachaItemData.h"
#include "frame/NodeLWF.h"
#include "frame/SoundManager.h"
#include "frame/menu/MenuScene.h"

#include <string>
#include <vector>

namespace eng {
struct Touch;
}

/// The summon machine. The player drags the key or the Prism up into it, it charges, and a pod flies out for each unit
/// gained; a tap meanwhile skips to the result.
class GachaAnimation : public MenuScene {
public:
    static GachaAnimation* create(std::vector<ResultUnit> results, int gachaItemId);
    static eng::Scene* createScene(std::vector<ResultUnit> results, int gachaItemId);
    bool init(std::vector<ResultUnit> results, int gachaItemId);

    // The files of the premium look for Prism, and of the basic look for anything else.
    static std::string getAnimationLwf(PriceType type);
    static std::string getAnimationBg(PriceType type);
    static std::string getAnimationGachaItem(PriceType type);
    static std::string getAnimationPodCover(PriceType type);
    static std::string getAnimationClamp(PriceType type);
    static std::string getAnimationParticle(PriceType type);

    void onExit() override;
    bool needHeader() const override { return false; }
    bool needFooter() const override { return false; }
    void fadeInElements() override {}
    void fadeBackElements() override {}
    void fadePopElements() override {}
    void fadeOutElements() override;

private:
    // GachaMachine.cpp
    void setupScene();
    void setupMachineMovie();
    void loadPods();
    void setupTapAndSwipe();
    void startTapAndSwipe();
    void stopTapAndSwipe();

    void setupListener();
    bool grabItem(const eng::Touch& touch);
    void dragItem(const eng::Touch& touch);
    void releaseItem();
    void startOpening();
    void playPodAnimation(const Callback& onAllLaunched);
    void setupPodAnimation();
    void leaveAfterPods();
    void sortGachaResults();
    void gotoNextScene();

    std::vector<ResultUnit> results_;
    PriceType priceType_ = PriceType::None;
    eng::Ref<eng::Node> container_;
    NodeLWF machine_;
    NodeLWF hint_;
    /// The key or the Prism.
    eng::Ref<eng::Node> item_;
    eng::Ref<eng::Node> clamp_;
    eng::Ref<eng::Node> particles_;
    std::vector<eng::Ref<eng::Node>> pods_;
    std::size_t nextPod_ = 0;
    /// Where the screen ends below, in the container.
    float itemRestY_ = 0;
    SoundManager::EffectId slideSound_ = 0;
    bool dragging_ = false;
    bool itemTouched_ = false;
    bool opening_ = false;
    bool left_ = false;
};
