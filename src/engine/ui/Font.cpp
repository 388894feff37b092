/*
 * Loads font faces through FreeType and turns characters into em-based measures and coverage
 * bitmaps. `glyph` settles which face draws a character and caches the answer; advances, kerning
 * and rasterising all build on it. Measures come from unscaled font units and so hold at any size,
 * while rasterising sets a pixel size on the shared face just before it loads the outline.
 */
#include "engine/ui/Font.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>
#include <map>

namespace eng {

namespace {

constexpr const char* kFallbackFont = "fonts/fallback.ttf";

FT_Library library()
{
    static const FT_Library instance = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return instance;
}

float inEms(FT_Face face, long units)
{
    return static_cast<float>(units) / face->units_per_EM;
}

FT_F26Dot6 fixedPoint(float pixels)
{
    // FreeType's 26.6 format counts in 64ths of a pixel: 1.5 becomes 96.
    return std::lround(pixels * 64);
}

void grow(FT_Glyph& glyph, float pixels)
{
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library(), &stroker);
    FT_Stroker_Set(stroker, fixedPoint(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph with its outer border, a filled shape that is larger by the radius; the
    // last argument frees the glyph it replaces.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph)
{
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top};
    for (int y = 0; y < bitmap.height; ++y) {
        // The pitch is the distance in bytes between rows and can differ from the width, so rows
        // are copied singly into a tightly packed bitmap.
        const unsigned char* row = source.buffer + std::ptrdiff_t{y} * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

} // namespace

Font* Font::load(const std::string& file)
{
    // Map nodes do not move, so pointers handed out stay good as further fonts are added.
    static auto* fonts = new std::map<std::string, Font>;
    if (const auto known = fonts->find(file); known != fonts->end())
        return &known->second;
    FT_Face face = nullptr;
    // A failure is not remembered: the next request for the file tries again.
    if (FT_New_Face(library(), Files::find(file).c_str(), 0, &face) != 0) {
        MissingAssets::report(file);
        return nullptr;
    }
    return &fonts->emplace(file, Font(face)).first->second;
}

float Font::ascent() const
{
    return inEms(face_, face_->ascender);
}

float Font::lineHeight() const
{
    return inEms(face_, face_->height);
}

const Font::Glyph& Font::glyph(char32_t character)
{
    if (const auto known = glyphs_.find(character); known != glyphs_.end())
        return known->second;
    FT_Face face = face_;
    // If the fall-back lacks the character too, index 0 draws its "missing glyph" shape.
    if (FT_Get_Char_Index(face, character) == 0)
        if (const Font* fallback = load(kFallbackFont))
            face = fallback->face_;
    const FT_UInt index = FT_Get_Char_Index(face, character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return glyphs_.emplace(character, Glyph{face, index, inEms(face, advance)}).first->second;
}

float Font::advance(char32_t character)
{
    return glyph(character).advance;
}

float Font::kerning(char32_t left, char32_t right)
{
    const Glyph first = glyph(left), second = glyph(right);
    FT_Vector kerning{};
    // Kerning pairs exist only within one face, so a letter beside one from the fall-back font
    // gets 0.
    if (first.face == second.face && FT_HAS_KERNING(first.face))
        FT_Get_Kerning(first.face, first.index, second.index, FT_KERNING_UNSCALED, &kerning);
    return inEms(first.face, kerning.x);
}

GlyphBitmap Font::rasterise(char32_t character, float pixelSize, float stroke)
{
    const Glyph source = glyph(character);
    FT_Glyph image = nullptr;
    // The size is set each time because all sizes share the face. At 72 dpi a point is a pixel,
    // and the width of 0 means "same as the height".
    if (FT_Set_Char_Size(source.face, 0, fixedPoint(pixelSize), 72, 72) != 0 ||
        FT_Load_Glyph(source.face, source.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(source.face->glyph, &image) != 0)
        return {};
    if (stroke > 0)
        grow(image, stroke);
    GlyphBitmap bitmap;
    // On success the outline is freed and `image` points to the new bitmap glyph; on failure it is
    // still the outline. Either way one release below is right.
    if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        bitmap = copyOf(*reinterpret_cast<FT_BitmapGlyph>(image));
    FT_Done_Glyph(image);
    return bitmap;
}

} // namespace eng
