#pragma once

// Which element beats which: Water beats Fire, Fire beats Earth, Earth beats Water, and Light and Shadow beat
// each other without either being at a disadvantage.

#include "data/unit/Element.h"

namespace formulas {

/// The element that is strong against the given one.
constexpr Element advantageElement(Element element)
{
    switch (element) {
    case Element::Fire:
        return Element::Water;
    case Element::Water:
        return Element::Earth;
    case Element::Earth:
        return Element::Fire;
    case Element::Light:
        return Element::Shadow;
    case Element::Shadow:
        return Element::Light;
    default:
        return Element::None;
    }
}

/// The element that is weak against the given one.
constexpr Element disadvantageElement(Element element)
{
    switch (element) {
    case Element::Fire:
        return Element::Earth;
    case Element::Water:
        return Element::Fire;
    case Element::Earth:
        return Element::Water;
    default:
        return Element::None;
    }
}

} // namespace formulas
