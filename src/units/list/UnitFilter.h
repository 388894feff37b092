#pragma once

#include "data/unit/Element.h"
#include "data/unit/UserUnit.h"
#include "units/list/UnitSortKey.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The order of a unit list and the elements that it shows, with the form in which they are stored.
struct UnitFilter {
    /// The entry that stands for all elements.
    static constexpr Element kAllElements = Element::None;

    UnitSortKey sortKey = UnitSortKey::ELEMENT;
    std::map<Element, bool> elementStatus{{kAllElements, true},    {Element::Fire, false},  {Element::Water, false},
                                          {Element::Earth, false}, {Element::Light, false}, {Element::Shadow, false}};

    /// Nothing when the bytes are short or hold a value out of range.
    static std::optional<UnitFilter> decode(std::string_view bytes);
    std::string encode() const;

    /// What a tap on an element's icon does.
    void toggle(Element element);
    /// Turns a choice of all five elements into the entry for all.
    void simplify();
    bool showsAllElements() const;
    bool showsNoElement() const;

    /// Drops the units of other elements and sorts the rest.
    void applyTo(std::vector<UserUnit>& units) const;

    bool operator==(const UnitFilter&) const = default;
};
