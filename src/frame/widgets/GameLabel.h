// A label in one of the game's five fonts. frame/widgets/Widgets.h has one-call makers for the usual kinds.
#pragma once

#include "engine/ui/Label.h"

#include <array>

enum class FontType { Plain = 0, Mono = 1, Regular = 2, Bold = 3, BoldItalic = 4 };

class GameLabel : public eng::Label {
public:
    /// By `FontType`.
    static constexpr std::array<const char*, 5> fonts = {
        "fonts/Roboto-Regular.ttf", "fonts/luximr.ttf", "fonts/TitilliumWeb-Regular.ttf", "fonts/TitilliumWeb-Bold.ttf",
        "fonts/TitilliumWeb-BoldItalic.ttf"};

    /// White, with a black shadow if asked. A width in `dimensions` wraps the text. Null when the font is missing.
    static GameLabel* create(const std::string& text, float size, FontType font = FontType::Bold, bool shadow = false,
                             eng::Size dimensions = {}, eng::HAlign hAlign = eng::HAlign::Left,
                             eng::VAlign vAlign = eng::VAlign::Top);
    /// In a text colour, with its lines centred.
    static GameLabel* create(const std::string& text, float size, FontType font, eng::Color3 color, bool shadow = false,
                             eng::Color4 shadowColor = eng::Colors::Black);
};
