/*
 * Draws one stat as a name plate, a dark track and a coloured fill whose width is the value's
 * share of the maximum. Gains are added to a finished row: a number right of the track and a
 * blinking bar that continues the fill on the same scale. Both hang on the track that `init`
 * creates, so they need a row whose `init` succeeded. Bars shorter than their picture keep its
 * width and are shifted left instead.
 */
#include "units/widgets/StatRow.h"

#include "data/unit/UnitManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"

#include <algorithm>

using namespace eng;

namespace {

constexpr float kFontSize = 8;
constexpr Size kTrackPicture{17.5f, 10.5f};
/// A bar cannot be drawn narrower than its picture; a shorter one slides under what lies left of it instead.
constexpr Size kBarPicture{20.5f, 14};
// How far a bar of zero width is shifted left; narrower shortfalls get a proportional part.
constexpr float kFillSlide = 8;
constexpr float kGainSlide = kBarPicture.width / 2;
constexpr float kGainOverlap = 9;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kBlinkRate = 0.5f;
constexpr int kPlateZ = 5;
constexpr int kFillZ = 5;
constexpr int kTextZ = 10;

NineSlice* createBar(const std::string& picture, float width)
{
    auto* bar = NineSlice::create(picture, {{}, kBarPicture}, {9, 3, 3.5f, 9});
    if (bar)
        bar->setContentSize({std::max(width, kBarPicture.width), kBarPicture.height});
    return bar;
}

float shiftOf(float width, float slide)
{
    return width < kBarPicture.width ? -(1 - width / kBarPicture.width) * slide : 0;
}

// Types other than hit points, attack and speed get an empty text, so their rows show a bar
// without a number.
std::string valueText(StatType type, int value)
{
    if (type == StatType::Speed)
        return UnitManager::getStatDisplayStr(type, value) + Util::LS("SpeedUnit");
    return type == StatType::Hp || type == StatType::Attack ? UnitManager::getStatDisplayStr(type, value) : "";
}

} // namespace

StatRow* StatRow::create(const std::string& name, const std::string& barPicture, StatType type, int value, int maximum,
                         Size size, float overlap)
{
    return make<StatRow>(name, barPicture, type, value, maximum, size, overlap);
}

bool StatRow::init(const std::string& name, const std::string& barPicture, StatType type, int value, int maximum,
                   Size size, float overlap)
{
    barPicture_ = barPicture;
    type_ = type;
    // `widthFor` divides by this, so it has to be set before the first width is computed.
    maximum_ = maximum;
    setContentSize(size);

    const float width = widthFor(value);
    auto* plate = Sprite::create("stat_label_backing.png");
    track_ = NineSlice::create("stat_bar_black.png", {{}, kTrackPicture}, {7.5f, 1, 3, 9.5f});
    fill_ = createBar(barPicture, width);
    if (!plate || !track_ || !fill_)
        return false;

    add(plate, Anchor::MiddleLeft, at(0, 0.5f) + Vec2(5, 0), kPlateZ)->setScaleY(1.1f);
    plate->add(outlinedLabel(name, kFontSize), Anchor::MiddleLeft, at(0, 0.5f) + Vec2(10, 0));

    track_->setContentSize({kTrackWidth, kTrackPicture.height});
    add(track_.get(), Anchor::MiddleLeft, at(0, 0.5f) + Vec2(rightOf(plate) - overlap, 0));
    // The fill and the text are children of the track, so their positions count from its left
    // edge. The text's higher z keeps it readable over the fill.
    track_->add(fill_.get(), Anchor::MiddleLeft, at(0, 0.5f) + Vec2(shiftOf(width, kFillSlide), 0), kFillZ);
    track_->add(outlinedLabel(valueText(type, value), kFontSize), Anchor::MiddleLeft,
                at(0, 0.5f) + Vec2(widthOf(plate) / 2, 0), kTextZ);
    return true;
}

float StatRow::widthFor(int value) const
{
    // Of a maximum of 40000, a value of 20000 gives 42.5 points; 60000 is held at the full 85.
    return std::min(kTrackWidth, static_cast<float>(value) / static_cast<float>(maximum_) * kTrackWidth);
}

GameLabel* StatRow::addGainLabel(int gain, float offset)
{
    auto* label = outlinedLabel("+" + UnitManager::getStatDisplayStr(type_, gain), kFontSize);
    label->setColor(Util::COLOR_LIGHT_GREEN);
    return track_->add(label, Anchor::MiddleLeft, at(1, 0.5f) + Vec2(offset, 0), kTextZ);
}

void StatRow::addGainBar(int gain)
{
    const float width = widthFor(gain);
    const float shift = shiftOf(width, kGainSlide);
    Util::log(format("------- additive_width: %f, additive_pos: %f", std::max(width, kBarPicture.width), shift));

    NineSlice* bar = createBar(barPicture_, width);
    bar->setColor(Util::COLOR_GREY_OUT);
    // The bar starts 9 points inside the fill and, with no z given, lies under it, which hides the
    // joint. A gain of 4000 out of 40000 is 8.5 wide and shifts by -6, so it starts 15 points left
    // of the fill's end.
    track_->add(bar, Anchor::MiddleLeft, at(0, 0.5f) + Vec2(rightOf(fill_) - kGainOverlap + shift, 0));
    // The white copy fades in and out over the grey bar, one second per round, while the grey bar
    // itself stays visible.
    if (auto* shine = bar->add(createBar("stat_bar_white.png", width), Anchor::MiddleLeft, at(0, 0.5f)))
        shine->runAction(act::forever(act::sequence(act::easeOut(act::fadeIn(kBlinkSeconds), kBlinkRate),
                                                    act::easeIn(act::fadeOut(kBlinkSeconds), kBlinkRate))));
}
