/*
 * Builds a slider from three sprites and keeps its value, progress bar and thumb in step. Touches
 * are converted to the node's own space and divided by the track's width, and end in `setValue`,
 * as do calls from code; it clamps, redraws and notifies.
 */
#include "engine/ui/Slider.h"

#include "engine/input/Listener.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace eng {

Slider* Slider::create(const std::string& trackFile, const std::string& progressFile, const std::string& thumbFile)
{
    return make<Slider>(trackFile, progressFile, thumbFile);
}

bool Slider::init(const std::string& trackFile, const std::string& progressFile, const std::string& thumbFile)
{
    auto* track = Sprite::create(trackFile);
    if (!track)
        return false;
    setContentSize(track->getContentSize());
    setAnchorPoint(Anchor::Middle);
    add(track, Anchor::Middle, centred);
    progress_ = add(Sprite::create(progressFile), Anchor::MiddleLeft, at(0, 0.5f));
    thumb_ = add(Sprite::create(thumbFile), Anchor::Middle, at(0, 0.5f));
    if (!progress_ || !thumb_)
        return false;
    followTouches();
    // Must follow the null check, since it uses both sprites.
    setValue(0);
    return true;
}

void Slider::followTouches()
{
    auto* touches = listenToTouches(true);
    touches->onMoved = [this](const Touch& touch) {
        setValue(convertToNodeSpace(touch.location).x / getContentSize().width);
    };
    // The press runs the move handler too, so the thumb jumps to the finger at once. Returning
    // false declines the touch.
    touches->onBegan = [this, slideTo = touches->onMoved](const Touch& touch) {
        // The thumb is taller than the track and overhangs its ends.
        const Size thumb = thumb_->getContentSize();
        // With a 200 by 10 track and a 40 by 40 thumb, this runs from -20 to 220 across and from
        // -20 to 30 upwards.
        const Rect reach(-thumb.centre(), getContentSize() + thumb);
        if (!isVisibleInTree() || !reach.contains(convertToNodeSpace(touch.location)))
            return false;
        slideTo(touch);
        return true;
    };
}

void Slider::setValue(float value)
{
    value_ = std::clamp(value, 0.f, 1.f);
    thumb_->setPositionX(getContentSize().width * value_);
    const Size full = progress_->getTexture()->size();
    // Crops the picture instead of squeezing it: at 0.25 a 200 wide bar shows its left 50.
    progress_->setTextureRect({0, 0, full.width * value_, full.height});
    // Calls a copy, so the handler may replace `onValueChanged` while it runs.
    if (const auto handler = onValueChanged)
        handler(value_);
}

} // namespace eng
