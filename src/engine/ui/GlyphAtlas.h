// The one texture that all text is drawn from. Glyphs are added as they are needed; when it is full it starts afresh.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

#include <unordered_map>

namespace eng {

class Font;
struct GlyphBitmap;

/// One way of drawing a font's glyphs; lengths are in pixels.
struct GlyphLook {
    Font* font = nullptr;
    float size = 0;
    float stroke = 0;
    int blur = 0;

    bool operator==(const GlyphLook&) const = default;
};

class GlyphAtlas {
public:
    struct Entry {
        /// In pixels from the pen, y up.
        Rect quad;
        Rect uv;
    };

    static GlyphAtlas& instance();

    Texture* texture() const { return texture_; }
    /// Good until the next call.
    const Entry& entry(const GlyphLook& look, char32_t character);

private:
    using Key = std::pair<GlyphLook, char32_t>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    GlyphAtlas();
    Entry pack(const GlyphBitmap& bitmap);

    Ref<Texture> texture_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

} // namespace eng
