#pragma once

#include "data/item/ItemData.h"
#include "frame/popups/Popup.h"

#include <functional>

class Button;

/// Offers to combine a number of one morph material into one of the next and, in its taller form, to open the event
/// that yields it. Either choice closes the popup and is then handed on.
class MaterialUpgradePopup : public Popup {
public:
    using CombineHandler = std::function<void(int material)>;

    /// Without `onUnlock` the event is not offered.
    static MaterialUpgradePopup* create(CombineHandler onCombine, Callback onUnlock = {});
    bool init(CombineHandler onCombine, Callback onUnlock);

    /// Lays the popup out anew. A material that cannot be combined leaves only CANCEL.
    void showMaterial(int material);

private:
    // Each stands on `bottom` and gives its top.
    float addCombineButton(const MorphUpgradePath& path, const ItemData& base, int owned);
    float addQuestion(const MorphUpgradePath& path, const ItemData& base, const ItemData& next, float bottom);
    float addExchange(const MorphUpgradePath& path, const ItemData& base, const ItemData& next, int owned,
                      float bottom);

    void addEventOffer(float bottom);
    Button* createEventButton();
    /// Has a tap close the popup and call back, once.
    void bindChoice(Button* button, Callback choice);
    /// Centres a node on the content with its bottom edge at `y`.
    template <class T>
    T* stand(T* node, float y)
    {
        return content_->add(node, eng::Anchor::BottomMiddle, eng::at(0.5f, 0) + eng::Vec2(0, y));
    }

    CombineHandler onCombine_;
    Callback onUnlock_;
    eng::Ref<eng::Node> content_;
};
