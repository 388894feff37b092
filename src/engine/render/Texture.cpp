#include "engine/render/Texture.h"

#include "engine/core/Color.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>

#include <memory>
#include <span>
#include <unordered_map>
#include <utility>

namespace eng {

Texture::Texture(int width, int height, const void* pixels, std::string name)
    : width_(width), height_(height), name_(std::move(name))
{
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Texture::~Texture()
{
    glDeleteTextures(1, &id_);
}

void Texture::upload(int x, int y, int width, int height, const void* pixels)
{
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

Size Texture::size() const
{
    return pixelSize() / director().getContentScaleFactor();
}

Rect Texture::fractionOf(const Rect& points) const
{
    const auto [width, height] = size();
    return {points.minX() / width, points.minY() / height, points.size.width / width, points.size.height / height};
}

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Keyed by full path, so that a downloaded picture takes over from the packaged one of its name.
std::unordered_map<std::string, Ref<Texture>>& cache()
{
    static auto* instance = new std::unordered_map<std::string, Ref<Texture>>;
    return *instance;
}

Texture* decode(const std::string& path, const std::string& name)
{
    Surface image(path.empty() ? nullptr : IMG_Load(path.c_str()), SDL_FreeSurface);
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32)
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!image)
        return nullptr;
    for (Color4& pixel : std::span(static_cast<Color4*>(image->pixels), static_cast<std::size_t>(image->w * image->h)))
        if (pixel.a != 255)
            pixel = pixel.premultiplied();
    return make<Texture>(image->w, image->h, image->pixels, name);
}

} // namespace

Texture* TextureCache::load(const std::string& file)
{
    if (file.empty())
        return nullptr;
    const std::string path = Files::find(file);
    if (const auto cached = cache().find(path); cached != cache().end())
        return cached->second;
    Texture* texture = decode(path, file);
    if (texture)
        cache().emplace(path, texture);
    else
        MissingAssets::report(file);
    return texture;
}

void TextureCache::clear()
{
    for (const auto& [path, texture] : std::exchange(cache(), {}))
        texture->keepForFrame();
}

} // namespace eng
