/*
 * Draws glyphs on demand into one shared texture and remembers where each lies. A request that
 * misses the cache is rasterised, padded, blurred if asked, and packed on shelves that fill from
 * left to right. When the shelves run out, the whole atlas is forgotten and filled again, which is
 * why an entry must be used before the next request.
 */
#include "engine/ui/GlyphAtlas.h"

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Font.h"

#include <algorithm>
#include <utility>

namespace eng {

namespace {

constexpr int kAtlasSize = 2048;

// Moves `left` and `top` out with the margin, so the ink keeps its place relative to the pen. A 10
// by 12 glyph with a margin of 3 becomes 16 by 18.
GlyphBitmap padded(const GlyphBitmap& source, int margin)
{
    GlyphBitmap result{source.width + 2 * margin, source.height + 2 * margin, source.left - margin,
                       source.top + margin};
    result.coverage.resize(static_cast<std::size_t>(result.width * result.height));
    for (int y = 0; y < source.height; ++y)
        std::copy_n(source.coverage.begin() + y * source.width, source.width,
                    result.coverage.begin() + (y + margin) * result.width + margin);
    return result;
}

/// Averages each pixel with its neighbours `step` apart. The bitmap's empty margin keeps rows from mixing.
void smear(GlyphBitmap& bitmap, int radius, int step)
{
    // Averages must read the values from before this pass, hence the copy.
    const auto source = bitmap.coverage;
    for (int i = 0; i < std::ssize(source); ++i) {
        int sum = 0;
        for (int j = i - radius * step; j <= i + radius * step; j += step)
            sum += j >= 0 && j < std::ssize(source) ? source[static_cast<std::size_t>(j)] : 0;
        bitmap.coverage[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
    }
}

GlyphBitmap bitmapFor(const GlyphLook& look, char32_t character)
{
    // The clear pixel around each glyph keeps filtering from picking up its neighbours.
    GlyphBitmap bitmap = padded(look.font->rasterise(character, look.size, look.stroke), 1 + 2 * look.blur);
    // Step 1 blurs along rows and step `width` along columns. Two passes each way spread the ink
    // by up to twice the radius, which the margin holds with one pixel left clear.
    if (look.blur > 0)
        for (const int step : {1, bitmap.width, 1, bitmap.width})
            smear(bitmap, look.blur, step);
    return bitmap;
}

} // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const
{
    // The blur is left out of the hash; looks that differ only in it share a bucket and are told
    // apart by equality.
    const auto& [look, character] = key;
    return std::hash<Font*>()(look.font) + character * 7919u +
           static_cast<std::size_t>(look.size * 613 + look.stroke * 97);
}

GlyphAtlas& GlyphAtlas::instance()
{
    static auto* atlas = new GlyphAtlas;
    return *atlas;
}

GlyphAtlas::GlyphAtlas() : texture_(make<Texture>(kAtlasSize, kAtlasSize, nullptr)) {}

const GlyphAtlas::Entry& GlyphAtlas::entry(const GlyphLook& look, char32_t character)
{
    const Key key(look, character);
    if (const auto known = entries_.find(key); known != entries_.end())
        return known->second;
    // Packing may clear the map, so the entry goes in afterwards.
    const Entry packed = pack(bitmapFor(look, character));
    return entries_.emplace(key, packed).first->second;
}

GlyphAtlas::Entry GlyphAtlas::pack(const GlyphBitmap& bitmap)
{
    // A glyph too large for the texture gets an empty entry, which is cached like any other.
    if (bitmap.width > kAtlasSize || bitmap.height > kAtlasSize)
        return {};
    // At x 2040 a glyph 20 wide would end at 2060, so it opens a new shelf, past the tallest glyph
    // of the current one.
    if (shelfX_ + bitmap.width > kAtlasSize) {
        shelfX_ = 0;
        shelfY_ += std::exchange(shelfHeight_, 0);
    }
    if (shelfY_ + bitmap.height > kAtlasSize) {
        // Quads already handed to the renderer may refer to the old glyphs, so they go out before
        // the space is reused.
        Renderer::instance().flush();
        entries_.clear();
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    std::vector<Color4> pixels;
    pixels.reserve(bitmap.coverage.size());
    // Coverage in all four channels is premultiplied white, which a premultiplied colour can tint.
    for (const std::uint8_t coverage : bitmap.coverage)
        pixels.emplace_back(coverage, coverage, coverage, coverage);
    texture_->upload(shelfX_, shelfY_, bitmap.width, bitmap.height, pixels.data());

    const Size size(bitmap.width, bitmap.height);
    // The quad starts at the bitmap's bottom: with top 9 and height 12 it reaches 3 pixels below
    // the baseline.
    const Entry entry{{Vec2(bitmap.left, bitmap.top - bitmap.height), size},
                      {Vec2(shelfX_, shelfY_) / kAtlasSize, size / kAtlasSize}};
    shelfX_ += bitmap.width;
    shelfHeight_ = std::max(shelfHeight_, bitmap.height);
    return entry;
}

} // namespace eng
