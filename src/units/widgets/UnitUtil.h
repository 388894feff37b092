#pragma once

#include "data/unit/Element.h"
#include "engine/core/Geometry.h"
#include "units/list/UnitSortKey.h"

#include <string>

namespace eng {
class NineSlice;
class Sprite;
} // namespace eng

class Button;
class EventCallout;
enum class ButtonType;

/// The pictures, texts and small panels that the screens showing units have in common.
class UnitUtil {
public:
    /// An unknown element gets the pictures of Fire.
    static eng::Sprite* getElementSpriteById(Element element);
    static eng::Sprite* getElementFrameById(Element element);
    /// `Element::None` stands for all elements.
    static std::string getElementFilterIconNameById(Element element, bool active);
    static eng::Sprite* getElementFilterIconById(Element element, bool active);
    static std::string getElementFilterPropertyString(UnitSortKey key);

    static eng::Sprite* getLaunchTypeSprite(int unitId);
    static eng::Sprite* getLuckImg();
    /// The loot picture with an amount, which is centred `labelY` above its bottom edge.
    static eng::Sprite* createLootIcon(int loot, float labelY = -2);

    /// The framed window that unit panels stand on.
    static eng::NineSlice* createWindow(eng::Size size);
    /// The announcement of a running overload event; null when there is none.
    static EventCallout* createOverloadCallout();

    /// The row of another player, a `QuestAllyData` or a `FriendInfo`: name, level, unit and, when above 0, the
    /// summoning points that they earn. It is 300 x 87, anchored at its middle, and lets touches pass on.
    template <class Player>
    static Button* getUnitInfoPanel(const Player& player, int gachaPoint, ButtonType look);
};
