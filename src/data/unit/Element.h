#pragma once

/// The element of a unit, shield or stage. data/formulas/ElementRelations.h says which beats which.
enum class Element : int { None = 0, Fire = 1, Water = 2, Earth = 3, Light = 4, Shadow = 5 };

inline constexpr Element kEveryElement[] = {Element::Fire, Element::Water, Element::Earth, Element::Light,
                                            Element::Shadow};
