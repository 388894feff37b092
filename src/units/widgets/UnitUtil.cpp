/*
 * Builds the sprites, file names and small nodes that unit screens share, and keeps no state of
 * its own. The element helpers turn an element into a part of a file name through `nameOf` and
 * differ in how they take a null from it: the sprite and the frame log a message and fall back to
 * Fire, the filter icon reads it as all elements. The loot icon and the window are decorated only
 * once their picture exists, so a null from `create` is passed on to the caller.
 */
#include "units/widgets/UnitUtil.h"

#include "data/unit/UnitManager.h"
#include "engine/core/Text.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/EventCallout.h"
#include "frame/widgets/Widgets.h"

#include <array>

using namespace eng;

namespace {

/// As it stands in file names; null for anything but the five elements.
const char* nameOf(Element element)
{
    switch (element) {
    case Element::Fire:
        return "fire";
    case Element::Water:
        return "water";
    case Element::Earth:
        return "earth";
    case Element::Light:
        return "light";
    case Element::Shadow:
        return "shadow";
    default:
        return nullptr;
    }
}

} // namespace

Sprite* UnitUtil::getElementSpriteById(Element element)
{
    if (const char* name = nameOf(element))
        return Sprite::create(format("common/unit/element_%s.png", name));
    Util::log("Passing invallid parameter when getting element sprite!!", false);
    return Sprite::create("element_fire_s.png");
}

Sprite* UnitUtil::getElementFrameById(Element element)
{
    if (const char* name = nameOf(element))
        return Sprite::create(format("common/unit/frame_%s.png", name));
    Util::log("Passing invallid parameter when getting element frame!!", false);
    return Sprite::create("common/unit/frame_fire.png");
}

std::string UnitUtil::getElementFilterIconNameById(Element element, bool active)
{
    const char* name = nameOf(element);
    return format("common/unit/filter_%s_%s.png", name ? name : "all", active ? "active" : "inactive");
}

Sprite* UnitUtil::getElementFilterIconById(Element element, bool active)
{
    return Sprite::create(getElementFilterIconNameById(element, active));
}

std::string UnitUtil::getElementFilterPropertyString(UnitSortKey key)
{
    // The sort key serves as the index, so the labels must keep the order of the `UnitSortKey`
    // values, and a new key needs its label at the same place.
    static constexpr std::array kLabels{"ELEMENT", "HP",     "ATTACK", "SPEED", "LOOT",      "PASSIVE",
                                        "GROUP",   "NEWEST", "RARITY", "BUMP",  "ULT. MORPH"};
    // A negative key turns into a huge unsigned number here, so the one comparison below catches
    // both ends.
    const auto index = static_cast<std::size_t>(key);
    return index < kLabels.size() ? Util::LS(kLabels[index]) : "";
}

Sprite* UnitUtil::getLaunchTypeSprite(int unitId)
{
    const bool bounces = unitManager().getUnitInfoByUnitId(unitId).launchType == LaunchType::Bouncer;
    return Sprite::create(bounces ? "common/unit/icon_bouncer.png" : "common/unit/icon_lancer.png");
}

Sprite* UnitUtil::getLuckImg()
{
    return Sprite::create("icon_loot.png");
}

Sprite* UnitUtil::createLootIcon(int loot, float labelY)
{
    Sprite* icon = getLuckImg();
    if (icon)
        icon->add(outlinedLabel(std::to_string(loot), 14), Anchor::Middle, at(0.5f, 0) + Vec2(0, labelY));
    return icon;
}

NineSlice* UnitUtil::createWindow(Size size)
{
    // The stretching middle is 1 x 1 at 31.5, which leaves 31.5 and 30.5 of the 63 on its two
    // sides for the corners.
    auto* window = NineSlice::create("window_frame.png", {0, 0, 63, 63}, {31.5f, 31.5f, 1, 1});
    if (window)
        window->setContentSize(size);
    return window;
}

EventCallout* UnitUtil::createOverloadCallout()
{
    const EnhancementOverload event = unitManager().getActiveEnhancementOverload();
    // The manager hands back a record even when no event runs, and an id below 1 marks that case.
    if (event.id < 1)
        return nullptr;
    return EventCallout::create(std::to_string(event.possibility) + "% " + Util::LS("OVERLOAD"), event.secondsLeft);
}
