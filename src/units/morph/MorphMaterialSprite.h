#pragma once

#include "engine/scene/Node.h"
#include "frame/widgets/Tap.h"

class GameLabel;
class TouchNode;

/// The framed icon of a morph material with an optional quantity, anchored at its bottom left.
class MorphMaterialSprite : public eng::Node {
public:
    static MorphMaterialSprite* create(int material);
    bool init(int material);

    void addQuantity(int quantity);
    // These do nothing before `addQuantity`.
    void updateQuantity(int quantity);
    void setQuantityColor(eng::Color3 color);
    /// The blinking tells that there is enough to combine.
    void animateQuantityColor();
    void stopAnimateQuantityColor();

    void setOnTouch(TapHandler handler);

private:
    eng::Ref<TouchNode> touchArea_;
    eng::Ref<GameLabel> quantityLabel_;
};
