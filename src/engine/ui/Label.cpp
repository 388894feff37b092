/*
 * Lays out a text whenever its content or measures change, and draws it from the shared glyph
 * atlas. `layOut` stores the placed letters and sets the node's content size; colours and effects
 * need no new layout and are read when drawing. `draw` then paints the same letters in up to four
 * layers, from back to front: glow, shadow, outline and fill. Layout works in points, and the
 * painter converts to pixels for the atlas and back.
 */
#include "engine/ui/Label.h"

#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// In points; sets the blur radius of the glow.
constexpr float kGlowReach = 1.5f;

/// Glyphs come in a few sizes only, so that a label that grows or shrinks does not flood the atlas.
float rasterStep(const Transform& toWorld)
{
    // The longer of the two transformed axes counts, so an unevenly scaled label gets the detail
    // that its larger side needs. A scale of 0.6 gives step 0.7, and 1.5 gives 2.
    const float scale = std::max(Vec2(toWorld.a, toWorld.b).length(), Vec2(toWorld.c, toWorld.d).length());
    return scale < 0.55f ? 0.5f : scale < 0.8f ? 0.7f : scale < 1.3f ? 1 : 2;
}

/// Draws one layer of a label's glyphs: its glow, shadow, outline or letters.
class GlyphPainter {
public:
    // The painter keeps references to its arguments, so it must not outlive the draw call that
    // made it.
    GlyphPainter(Renderer& renderer, const Transform& toWorld, const TextLayout& layout)
        : renderer_(renderer), toWorld_(toWorld), layout_(layout),
          pixelsPerPoint_(renderer.pixelsPerPoint() * rasterStep(toWorld)),
          pixelExact_(toWorld.a == 1 && toWorld.d == 1 && toWorld.b == 0)
    {
    }

    float pixelsPerPoint() const { return pixelsPerPoint_; }

    template <class ColorOf>
    void paint(const GlyphLook& look, Vec2 offset, ColorOf colorOf) const
    {
        GlyphAtlas& atlas = GlyphAtlas::instance();
        for (const auto& letter : layout_.letters) {
            // The entry is used up within this pass of the loop, as the next lookup may empty the
            // atlas.
            const auto& [quad, uv] = atlas.entry(look, letter.character);
            // Atlas quads are in raster pixels: at 2 pixels per point, one 20 wide covers 10
            // points.
            const Rect inPoints(snapped(letter.pen) + offset + quad.origin / pixelsPerPoint_,
                                quad.size / pixelsPerPoint_);
            renderer_.drawQuad({atlas.texture()}, toWorld_, inPoints, uv, colorOf(letter.index).premultiplied());
        }
    }

private:
    /// Upright, unscaled text is sharpest on whole pixels.
    Vec2 snapped(Vec2 pen) const
    {
        if (!pixelExact_)
            return pen;
        // Rounds in world pixels and moves the pen by the difference. At 2 pixels per point, a
        // world x of 10.3 is pixel 20.6; it rounds to 21, so the pen moves by 0.2 points.
        const Vec2 pixels = toWorld_.apply(pen) * pixelsPerPoint_;
        return pen + (Vec2(std::round(pixels.x), std::round(pixels.y)) - pixels) / pixelsPerPoint_;
    }

    Renderer& renderer_;
    const Transform& toWorld_;
    const TextLayout& layout_;
    float pixelsPerPoint_;
    bool pixelExact_;
};

} // namespace

// Defined here because the layout header itself includes Label.h.
struct Label::Typeset {
    Font* font = nullptr;
    TextLayout layout;
};

Label* Label::create(const std::string& text, const TextStyle& style)
{
    return make<Label>(text, style);
}

Label::Label() : typeset_(std::make_unique<Typeset>())
{
    Node::setAnchorPoint(Anchor::Middle);
}

// The owning pointer needs the complete `Typeset` to destroy it, so this cannot move to the
// header.
Label::~Label() = default;

bool Label::init(const std::string& text, const TextStyle& style)
{
    text_ = text;
    style_ = style;
    typeset_->font = Font::load(style.fontFile);
    layOut();
    return typeset_->font != nullptr;
}

// Without a font the layout stays empty and the content size is left alone.
void Label::layOut()
{
    if (!typeset_->font)
        return;
    typeset_->layout = layOutText(decodeUtf8(text_), *typeset_->font, style_);
    setContentSize(typeset_->layout.size);
}

void Label::setString(const std::string& text)
{
    if (text == text_)
        return;
    text_ = text;
    // The colours are keyed by position in the old text and would land on the wrong letters.
    letterColors_.clear();
    layOut();
}

void Label::setFontSize(float size)
{
    style_.fontSize = size;
    layOut();
}

void Label::setDimensions(Size dimensions)
{
    style_.dimensions = dimensions;
    layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical)
{
    style_.hAlign = horizontal;
    style_.vAlign = vertical;
    layOut();
}

void Label::setLineHeight(float height)
{
    style_.lineHeight = height;
    layOut();
}

float Label::getLineHeight() const
{
    return typeset_->layout.lineHeight;
}

int Label::getLineCount() const
{
    return typeset_->layout.lineCount;
}

void Label::setLetterColor(std::size_t first, std::size_t count, Color3 color)
{
    const std::size_t length = characterCount(text_);
    // Positions past the end are dropped. Comparing `i - first` with `count` avoids the overflow
    // that `first + count` would risk with a huge count.
    for (std::size_t i = first; i < length && i - first < count; ++i)
        letterColors_[i] = color;
}

Color3 Label::getLetterColor(std::size_t index) const
{
    const auto own = letterColors_.find(index);
    return own != letterColors_.end() ? own->second : (textColor_ * getDisplayedColor()).rgb();
}

void Label::enableOutline(Color4 color, float width)
{
    outlineColor_ = color;
    outlineWidth_ = width;
}

void Label::enableShadow(Color4 color, Vec2 offset)
{
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Label::enableGlow(Color4 color)
{
    glowColor_ = color;
}

void Label::draw(Renderer& renderer, const Transform& toWorld)
{
    const Color4 displayed = getDisplayedColor();
    // The margin covers text that overflows fixed dimensions.
    const float margin = typeset_->layout.lineHeight * static_cast<float>(getLineCount());
    // The margin is the height of all lines together: five lines of 10 points extend the tested
    // area by 50 on each side.
    const Rect reach(Vec2(-margin, -margin), getContentSize() + Size(2 * margin, 2 * margin));
    if (displayed.a == 0 || !renderer.canShow(toWorld.apply(reach)))
        return;

    const GlyphPainter painter(renderer, toWorld, typeset_->layout);
    const float pixels = painter.pixelsPerPoint();
    const GlyphLook plain{typeset_->font, style_.fontSize * pixels};
    const GlyphLook outlined{plain.font, plain.size, outlineWidth_ * pixels};
    // Effects take only the opacity of the displayed colour, so they fade with the node but are
    // not tinted by it.
    const auto flat = [&](Color4 color) {
        return [faded = color * Color4(Colors::White, displayed.a)](std::size_t) { return faded; };
    };
    if (glowColor_.a > 0) {
        // At 2 pixels per point the blur is 3 and the glyph grows 1 pixel beyond its outline. The
        // lower bound keeps the glow blurred at small raster sizes.
        const int blur = std::max(1, static_cast<int>(kGlowReach * pixels));
        painter.paint({plain.font, plain.size, outlined.stroke + pixels / 2, blur}, {}, flat(glowColor_));
    }
    // Uses the outlined shape, so that the shadow is as wide as the letters with their outline.
    if (shadowColor_.a > 0)
        painter.paint(outlined, shadowOffset_, flat(shadowColor_));
    // This is the whole grown glyph, not a ring; the fill painted next covers its inside.
    if (outlineWidth_ > 0)
        painter.paint(outlined, {}, flat(outlineColor_));
    const Color4 fill = textColor_ * displayed;
    // Letters with a colour of their own skip the node's tint but keep the common opacity, so they
    // still fade with the label.
    painter.paint(plain, {},
                  [&](std::size_t i) { return letterColors_.empty() ? fill : Color4(getLetterColor(i), fill.a); });
}

} // namespace eng
