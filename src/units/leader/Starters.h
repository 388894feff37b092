// The five units from which a new player picks a leader. They are needed before any master data has been loaded.
#pragma once

#include "data/unit/Element.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <array>

struct Starter {
    Element element;
    int unitId;
    const char* name;
    /// On the selection screen, the shine behind it, and on the name screen.
    const char* picture;
    const char* shine;
    const char* portrait;
    /// Where it stands, in fractions of the selection screen.
    eng::Vec2 place;
    Element beats;
    /// The key of the element's name, and the colour that this is written in.
    const char* elementName;
    eng::Color3 color;
};

/// Back to front.
extern const std::array<Starter, 5> kStarters;

/// Fire's for anything that is no element.
const Starter& starterOf(Element element);
