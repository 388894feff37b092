// Presents units that are new to the collection: the pod bursts open, the unit appears under its rarity banner, and a
// tap moves on. Push it; it pops itself.
#pragma once

#include "data/shop/GachaItemData.h"
#include "frame/menu/MenuScene.h"

#include <vector>

namespace eng {
class Sprite;
}

class UnitAcquireAnimation : public MenuScene {
public:
    static eng::Scene* createScene(int unitId);
    /// Shows the first result, and then each following one for as long as they are new. Null for an empty list.
    static eng::Scene* createScene(std::vector<ResultUnit> results);
    static UnitAcquireAnimation* create(int unitId);
    static UnitAcquireAnimation* create(std::vector<ResultUnit> results);
    bool init(std::vector<ResultUnit> results);

    bool needHeader() const override { return false; }
    bool needFooter() const override { return false; }
    void fadeInElements() override {}
    void fadeOutElements() override {}
    void fadeBackElements() override {}
    void fadePopElements() override {}

private:
    void setupScene();
    void reveal(int rarity);
    void setupUnitAnimation();
    void setupContinueAnimation();
    void setupRarityAnimation();
    void setupRaritySound(int rarity);
    static eng::Sprite* getRarityText(int rarity);
    void moveOn();

    std::vector<ResultUnit> results_;
    std::size_t index_ = 0;
    eng::Ref<eng::Node> pod_;
    eng::Ref<eng::Node> avatar_;
    eng::Ref<eng::Node> backlight_;
    eng::Ref<eng::Node> continueLabel_;
    eng::Ref<eng::Node> rarityBanner_;
};
