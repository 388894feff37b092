/*
 * Rebuilds a strip of children for each boss, from left to right: element icon, health bar, then
 * pips, with the title placed from the right edge. The texture set in init() gives the strip its
 * size, from which showBoss() derives the bar's width and the height of the row.
 */
#include "battle/arena/BossMeter.h"

#include "frame/widgets/Bar.h"
#include "frame/widgets/Widgets.h"
#include "units/widgets/UnitUtil.h"

using namespace eng;

namespace {

constexpr int kElementTag = 2;
constexpr int kTitleTag = 8145;
constexpr int kPips = 4;
constexpr float kGap = 2;
constexpr Color3 kTitleColor{169, 0, 255};

} // namespace

BossMeter* BossMeter::create()
{
    return make<BossMeter>();
}

bool BossMeter::init()
{
    setTexture("meter_bosshp_backing.png");
    setVisible(false);
    return true;
}

Bar* BossMeter::showBoss(BossType type, Element element, int hp, int wavesToCome)
{
    // This also takes the bar returned by an earlier call out of the strip, so callers must switch
    // to the new one.
    removeAllChildren();
    const float width = getContentSize().width;
    const float middle = 1 + getContentSize().height / 2;

    float x = 0;
    if (Sprite* icon = add(UnitUtil::getElementSpriteById(element), Anchor::Middle, {15.5f, 18})) {
        icon->setTag(kElementTag);
        x = rightOf(icon);
    }
    Bar* bar = add(Bar::create(Bar::Color::Purple, 0.7f * width, static_cast<float>(hp), Bar::Color::Red),
                   Anchor::MiddleLeft, {x + kGap, middle});

    x = rightOf(bar) + kGap;
    // A mini-boss fails the first test and gets no pips. With two waves to come the first two of
    // the four are lit; four or more light them all.
    for (int i = 0; type == BossType::Boss && i < kPips; ++i) {
        const char* picture = i < wavesToCome ? "meter_bosshp_active.png" : "meter_bosshp_inactive.png";
        if (const Sprite* pip = add(Sprite::create(picture), Anchor::MiddleLeft, {x, middle}))
            x = rightOf(pip) + 1;
    }

    auto* title = plainLabel(type == BossType::Boss ? "BOSS" : "MINIBOSS", 10, kTitleColor, FontType::BoldItalic);
    title->enableOutline(Colors::White, 1);
    add(title, Anchor::MiddleRight, {width - 3, middle})->setTag(kTitleTag);
    return bar;
}
