// A picture on the graphics card, and the cache of those loaded from files.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class Texture : public Object {
public:
    /// From premultiplied RGBA rows, top first; null pixels leave it undefined.
    Texture(int width, int height, const void* pixels, std::string name = {});
    ~Texture() override;

    /// Replaces a rectangle of pixels.
    void upload(int x, int y, int width, int height, const void* pixels);

    Size pixelSize() const { return {width_, height_}; }
    /// In points.
    Size size() const;
    /// A rectangle in points from the top left, as texture coordinates.
    Rect fractionOf(const Rect& points) const;
    /// The name that the file was asked for by; empty for other textures.
    const std::string& name() const { return name_; }
    unsigned id() const { return id_; }

private:
    unsigned id_ = 0;
    int width_;
    int height_;
    std::string name_;
};

namespace TextureCache {

/// Null, and reported as missing, when the file is not there or not a picture. An empty name is just null.
Texture* load(const std::string& file);
/// Loads many files much faster than one by one. A missing one is reported only when it is asked for.
void preload(std::vector<std::string> files);
/// Sprites keep the textures that they show.
void clear();

} // namespace TextureCache

} // namespace eng
