#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "frame/widgets/Tap.h"

#include <functional>
#include <vector>

class GameLabel;
class TouchNode;

/// The icon of a unit, 60 points square and anchored at its bottom left: avatar, element and rarity, with optional
/// badges and level. It lets touches pass on, and a long press opens the unit's detail unless that is replaced.
class UnitSprite : public eng::Node {
public:
    enum Badge { COUNTERS = 0, IN_USE = 1, NEW = 2, SELECTED = 3, LOCKED = 4, FAVORITE = 5 };
    enum LevelPosition { LEVEL_BELOW = 0, LEVEL_INSIDE = 1 };

    /// An id below 1 gives the empty slot.
    static UnitSprite* create(int unitId);
    bool init(int unitId);

    int getUnitId() const { return unitId_; }

    eng::Sprite* addBadge(Badge badge);
    void addLevel(int level, LevelPosition position);

    /// An empty function switches a handler off.
    void setOnTouch(TapHandler handler);
    TapHandler getOnTouch() const;
    void setOnLongPressed(std::function<void()> handler);
    /// For an icon inside something that takes the touches itself.
    void clearHandlers();

    /// These three act on the pictures, and leave the badges and the level alone.
    void setOpacity(int opacity) override;
    void fadeIn(float seconds);
    void fadeOut(float seconds);
    /// Colours the direct children.
    void setColor(eng::Color3 color) override;
    /// A dark icon tells that the unit cannot be chosen.
    void darken(bool dark);
    bool isDark() const { return dark_; }
    void setGreyScale(bool /*grey*/) {}

    void animateBackground();
    void stopBackgroundAnimation();

    static eng::Sprite* getRarityImg(int rarity);

private:
    void setup();
    void addUnitPictures();
    /// Those of the six that exist.
    std::vector<eng::Sprite*> pictures() const;

    int unitId_ = 0;
    bool dark_ = false;
    eng::Ref<eng::Sprite> background_;
    eng::Ref<eng::Sprite> avatar_;
    eng::Ref<eng::Sprite> elementFrame_;
    eng::Ref<eng::Sprite> highlight_;
    eng::Ref<eng::Sprite> elementIcon_;
    eng::Ref<eng::Sprite> rarity_;
    eng::Ref<TouchNode> touchArea_;
    eng::Ref<GameLabel> levelLabel_;
};
