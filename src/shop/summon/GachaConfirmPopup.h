#pragma once

#include "data/shop/GachaItemData.h"
#include "frame/popups/Popup.h"
#include "net/ManagerRequest.h"

#include <string>
#include <vector>

class BaseScene;
class Button;
class Sprite3DCarousel;

/// Shows what a summon may give and what it costs, and sends it. Success pushes the summon machine.
class GachaConfirmPopup : public Popup {
public:
    /// Null when the item's group has nothing to show.
    static GachaConfirmPopup* create(const GachaItemData& item, bool isTutorial);
    bool init(const GachaItemData& item, bool isTutorial);

    void onEnter() override;
    /// Lays the carousel out again.
    void refreshPopup() override;

private:
    void setupPopup();
    std::string getGachaSubHeader() const;
    std::string getGachaMessage() const;
    eng::Node* createButtons();

    BaseScene* screen() const;
    void submit();
    void onSummoned(const ManagerRequest::Data<std::vector<ResultUnit>>& summon);
    void guideToSummonButton();
    void recoverTutorial();
    void catchUpWithSummon();

    // GachaConfirmCarousel.cpp
    eng::Node* setupCarouselNode(float top);
    void setupCarousel(eng::Node* window, float top, float bottom);
    eng::Node* createCarouselTitleNode(const std::string& lowest, const std::string& highest) const;
    eng::Node* createCarouselInfoNode(const std::string& name, int rarity) const;
    void updateCarouselInfo();
    void fadeOutCarouselInfo();

    GachaItemData item_;
    bool inTutorial_ = false;
    std::vector<GachaCarouselData> entries_;
    eng::Ref<Sprite3DCarousel> carousel_;
    eng::Ref<eng::Node> infoNode_;
    eng::Ref<Button> summonButton_;
};
