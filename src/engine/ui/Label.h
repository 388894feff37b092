// A node that shows UTF-8 text in a TrueType font, anchored at its middle. Its content size follows the text at
// once, and its glyphs are drawn at the window's own resolution.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct TextStyle {
    std::string fontFile;
    /// In points.
    float fontSize = 12;
    /// A width above 0 wraps the text; a width or height of 0 is taken from the text.
    Size dimensions;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    /// 0 is the font's own.
    float lineHeight = 0;
};

class Label : public Node {
public:
    static Label* create(const std::string& text, const TextStyle& style);
    Label();
    ~Label() override;
    /// False when the font is missing.
    bool init(const std::string& text, const TextStyle& style);

    const std::string& getString() const { return text_; }
    /// A different text forgets the letter colours.
    void setString(const std::string& text);

    const TextStyle& getStyle() const { return style_; }
    void setFontSize(float size);
    void setDimensions(Size dimensions);
    void setAlignment(HAlign horizontal, VAlign vertical);
    void setAlignment(HAlign horizontal) { setAlignment(horizontal, style_.vAlign); }
    void setLineHeight(float height);
    float getLineHeight() const;
    int getLineCount() const;

    /// The letters' colour, which the node's own colour then tints.
    void setTextColor(Color4 color) { textColor_ = color; }
    Color4 getTextColor() const { return textColor_; }
    /// Colours letters, counted in code points, in place of both the text colour and the node's colour.
    void setLetterColor(std::size_t first, std::size_t count, Color3 color);
    /// The colour that a letter is drawn in.
    Color3 getLetterColor(std::size_t index) const;

    // Widths and offsets are in points.
    void enableOutline(Color4 color, float width);
    void enableShadow(Color4 color, Vec2 offset);
    void enableGlow(Color4 color);
    /// Clear while the effect is off.
    Color4 getShadowColor() const { return shadowColor_; }
    Color4 getGlowColor() const { return glowColor_; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Typeset;

    void layOut();

    std::string text_;
    TextStyle style_;
    Color4 textColor_;
    Color4 outlineColor_ = Colors::Clear;
    Color4 shadowColor_ = Colors::Clear;
    Color4 glowColor_ = Colors::Clear;
    float outlineWidth_ = 0;
    Vec2 shadowOffset_;
    std::map<std::size_t, Color3> letterColors_;
    std::unique_ptr<Typeset> typeset_;
};

} // namespace eng
