/*
 * Adds up hits and damage and shows them as two labels beside a caption movie. The first count()
 * after a reset() starts the movie, whose events make the labels visible and hold the captions at
 * a resting frame. Later calls change only the totals, the texts and the damage color, until
 * reset() hides the labels and lets the movie start again.
 */
#include "battle/arena/HitCounter.h"

#include "frame/Util.h"
#include "frame/widgets/Widgets.h"

#include <algorithm>
#include <limits>

using namespace eng;

namespace {

/// The frame at which the captions stand still.
constexpr int kRestingFrame = 45;
constexpr int kDimmedOpacity = 84;
constexpr float kHighlightTime = 0.5f;

} // namespace

HitCounter* HitCounter::create()
{
    return make<HitCounter>();
}

bool HitCounter::init()
{
    captions_ = Util::getNodeLWF("text/text_hits/text_hits.lwf");
    add(captions_.node.get(), Anchor::Middle, at(0.825f, 1) - Vec2(0, 264))->setScale(0.2963f);
    hitsLabel_ = addNumber(35, {255, 242, 3}, 84);
    damageLabel_ = addNumber(20, Colors::White, 58);

    captions_.on("damage_done", [this] { damageLabel_->setVisible(true); });
    captions_.on("hits_done", [this] {
        hitsLabel_->setVisible(true);
        captions_.movie->stopAt(kRestingFrame);
    });
    // reset() writes to both labels, so it has to come after they are made.
    reset();
    return true;
}

GameLabel* HitCounter::addNumber(float size, Color3 color, float belowTop)
{
    return add(outlinedLabel("0", size, color, 1, FontType::BoldItalic), Anchor::MiddleRight,
               at(0.65f, 1) - Vec2(0, belowTop));
}

void HitCounter::count(int hits, int damage, bool highlight)
{
    hits_ += hits;
    damage_ += damage;
    hitsLabel_->setString(std::to_string(hits_));
    if (damage > 0) {
        // The total is a long long but the formatter is handed an int, so the display stops at
        // 2147483647 while the sum goes on.
        const long long shown = std::clamp<long long>(damage_, 0, std::numeric_limits<int>::max());
        damageLabel_->setString(Util::getStringWithComma(static_cast<int>(shown)));
    }
    Util::log("total damage " + std::to_string(damage_));

    // Drops an earlier highlight's pending return to white. With highlights at 0 and 0.3 seconds,
    // the red would otherwise end at 0.5 instead of 0.8.
    damageLabel_->stopAllActions();
    damageLabel_->setColor(highlight ? Colors::Red : Colors::White);
    if (highlight)
        damageLabel_->after(kHighlightTime, [this] { damageLabel_->setColor(Colors::White); });

    if (!std::exchange(showing_, true))
        captions_.play();
}

void HitCounter::reset()
{
    hits_ = 0;
    damage_ = 0;
    showing_ = false;
    for (GameLabel* label : {hitsLabel_, damageLabel_}) {
        label->setString("0");
        label->setVisible(false);
    }
    if (captions_.movie)
        captions_.movie->stopAt("main_done");
}

void HitCounter::setDimmed(bool dimmed)
{
    Util::setOpacity(this, dimmed ? kDimmedOpacity : 255);
}
