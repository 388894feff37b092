/*
 * Splits a text into lines, then gives each visible letter a pen position. `Typesetter` measures
 * and breaks; `layOutText` takes its lines, settles the label's size and walks down from the top
 * line with y pointing up. Both steps use the same `advance`, so the letters land where the line
 * breaking measured them.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

#include <algorithm>

namespace eng {

namespace {

// Letters from `begin` up to but not including `end`.
struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
};

bool isIdeographic(char32_t character)
{
    // One threshold stands for all wide scripts, so Hangul and emoji also count and may be split
    // between any two characters.
    return character >= 0x2E80;
}

/// Lines break after a blank, and anywhere in Japanese except before closing punctuation and small kana.
bool mayBreakBetween(char32_t before, char32_t after)
{
    constexpr std::u32string_view neverFirst = U"、。，．・：！？）」』】ーぁぃぅぇぉっゃゅょァィゥェォッャュョ!?,.)";
    // A blank cannot start a wrapped line, so a run of blanks stays at the end of the line before.
    if (after == U' ' || neverFirst.find(after) != neverFirst.npos)
        return false;
    return before == U' ' || isIdeographic(before) || isIdeographic(after);
}

class Typesetter {
public:
    Typesetter(std::u32string_view text, Font& font, const TextStyle& style) : text_(text), font_(font), style_(style)
    {
    }

    /// The distance from letter `i` to the next.
    float advance(std::size_t i) const
    {
        // Control characters, line feeds among them, take no room and are not kerned against.
        if (text_[i] < U' ')
            return 0;
        const bool followed = i + 1 < text_.size() && text_[i + 1] >= U' ';
        return (font_.advance(text_[i]) + (followed ? font_.kerning(text_[i], text_[i + 1]) : 0)) * style_.fontSize;
    }

    std::vector<Line> lines() const
    {
        std::vector<Line> result;
        for (std::size_t begin = 0; begin < text_.size();) {
            const Line line = lineFrom(begin);
            result.push_back(line);
            // Skips the line feed that ended a line. "a\n\nb" gives three lines, the middle one
            // empty, while a final line feed adds none.
            begin = line.end < text_.size() && text_[line.end] == U'\n' ? line.end + 1 : line.end;
        }
        return result;
    }

private:
    Line lineFrom(std::size_t begin) const
    {
        // A label that is given its own measured width must not wrap over a rounding error.
        const float limit = style_.dimensions.width + 0.01f;
        const bool wraps = style_.dimensions.width > 0;
        // An end equal to `begin` means that no break has been found yet.
        Line atLastBreak{begin, begin, 0};
        float pen = 0, inkWidth = 0;
        std::size_t i = begin;
        for (; i < text_.size() && text_[i] != U'\n'; ++i) {
            if (i > begin && mayBreakBetween(text_[i - 1], text_[i]))
                atLastBreak = {begin, i, inkWidth};
            pen += advance(i);
            // Blanks move the pen but not the ink width, so trailing ones may pass the limit
            // without causing a wrap.
            if (text_[i] == U' ')
                continue;
            // Goes back to the last break, or splits a word that is too wide for a line. Requiring
            // `i > begin` keeps at least one letter per line; without it the caller's loop would
            // not advance.
            if (wraps && pen > limit && i > begin)
                return atLastBreak.end > begin ? atLastBreak : Line{begin, i, inkWidth};
            inkWidth = pen;
        }
        // Unwrapped text counts its trailing blanks in the width.
        return {begin, i, wraps ? inkWidth : pen};
    }

    std::u32string_view text_;
    Font& font_;
    const TextStyle& style_;
};

/// The share of the spare room that goes before the text; both enumerations run start, centre, end.
template <class Align>
float shareBefore(Align align)
{
    return static_cast<float>(align) / 2;
}

} // namespace

TextLayout layOutText(std::u32string_view text, Font& font, const TextStyle& style)
{
    const Typesetter typesetter(text, font, style);
    const std::vector<Line> lines = typesetter.lines();
    const float naturalHeight = font.lineHeight() * style.fontSize;

    TextLayout layout;
    layout.lineCount = static_cast<int>(lines.size());
    layout.lineHeight = style.lineHeight > 0 ? style.lineHeight : naturalHeight;
    const float textHeight = layout.lineHeight * static_cast<float>(lines.size());
    for (const Line& line : lines)
        layout.size.width = std::max(layout.size.width, line.width);
    if (style.dimensions.width > 0)
        layout.size.width = style.dimensions.width;
    layout.size.height = style.dimensions.height > 0 ? style.dimensions.height : textHeight;

    // Text 40 high centred in a height of 100 has its top at 70.
    const float top = layout.size.height - (layout.size.height - textHeight) * shareBefore(style.vAlign);
    // Extra line height is shared evenly above and below: with 30 for a natural 20, the text sits
    // 5 lower.
    float baseline = top - (layout.lineHeight - naturalHeight) / 2 - font.ascent() * style.fontSize;
    for (const Line& line : lines) {
        // Text wider than the label makes this negative unless it is left-aligned, so centred text
        // overflows on both sides.
        float x = (layout.size.width - line.width) * shareBefore(style.hAlign);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            // Blanks yield no letter but still move x, and the index counts them, so it matches
            // positions in the full text.
            if (text[i] > U' ')
                layout.letters.push_back({text[i], i, {x, baseline}});
            x += typesetter.advance(i);
        }
        baseline -= layout.lineHeight;
    }
    return layout;
}

} // namespace eng
