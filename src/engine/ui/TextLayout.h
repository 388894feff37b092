// Breaks a text into lines and places its letters.
#pragma once

#include "engine/ui/Label.h"

namespace eng {

class Font;

struct TextLayout {
    struct Letter {
        char32_t character;
        /// In the text, counted in code points.
        std::size_t index;
        /// On the baseline, from the bottom left of the label.
        Vec2 pen;
    };

    std::vector<Letter> letters;
    Size size;
    float lineHeight = 0;
    int lineCount = 0;
};

TextLayout layOutText(std::u32string_view text, Font& font, const TextStyle& style);

} // namespace eng
