// A TrueType font with the fall-back font behind it: its measures in ems, and its glyphs as coverage bitmaps.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace eng {

struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen to the bitmap's top left corner, y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

class Font {
public:
    /// Fonts stay loaded. Null, and reported as missing, when the file cannot be read.
    static Font* load(const std::string& file);

    float ascent() const;
    float lineHeight() const;
    float advance(char32_t character);
    float kerning(char32_t left, char32_t right);

    /// The glyph at a size in pixels, grown on all sides by `stroke` pixels.
    GlyphBitmap rasterise(char32_t character, float pixelSize, float stroke);

private:
    struct Glyph {
        FT_FaceRec_* face;
        unsigned index;
        float advance;
    };

    explicit Font(FT_FaceRec_* face) : face_(face) {}
    const Glyph& glyph(char32_t character);

    FT_FaceRec_* face_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace eng
