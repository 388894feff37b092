// A horizontal progress bar, 12 points high and anchored at its bottom left: a fill, and behind it an optional
// trailing fill that shows what has just been lost.
#pragma once

#include "engine/scene/NineSlice.h"

class Bar : public eng::Node {
public:
    enum class Color { Red = 0, Green = 1, Blue = 2, Orange = 3, Purple = 4, Yellow = 5, Grey = 6, None = 7 };

    /// The bar starts full.
    static Bar* create(Color fill, float width, float maximum, Color trailing = Color::None);
    virtual bool init(Color fill, float width, float maximum, Color trailing);

    /// Moves the fill, or the trailing fill, at once or over a duration. Any value above 0 shows at least a sliver.
    void setValue(float value, float duration = 0, bool trailing = false);
    float getValue() const { return value_; }
    float getTrailingValue() const { return trailingValue_; }
    /// Shows at the next `setValue`.
    void setMaxValue(float maximum) { maximum_ = maximum; }
    float getMaxValue() const { return maximum_; }
    /// Whether the fill and the trailing fill differ in width.
    bool getDirty() const;

    void setWidth(float width);
    void adjustElementsPos();

    eng::NineSlice* getFill() const { return fill_; }

private:
    float ratioOf(float value) const { return maximum_ == 0 ? 0 : value / maximum_; }

    eng::Ref<eng::NineSlice> fill_;
    eng::Ref<eng::NineSlice> trailingFill_;
    eng::Ref<eng::NineSlice> back_;
    eng::Ref<eng::NineSlice> frame_;
    float value_ = 0;
    float trailingValue_ = 0;
    float maximum_ = 0;
    /// How much of a fill lies hidden left of the frame.
    float endMargin_ = 0;
    float fillRange_ = 0;
};
