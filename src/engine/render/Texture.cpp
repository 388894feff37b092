/*
 * Makes GL textures from premultiplied pixels and shares those that come from files through one
 * cache. load() and preload() both pass a file through decode(), which touches no GL, and then
 * store(), which creates the texture and so belongs on the GL thread. The cache holds a reference
 * to each texture until clear() empties it.
 */
#include "engine/render/Texture.h"

#include "engine/core/Color.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Parallel.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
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
    // The default minifying filter wants mipmaps, and none are made here, so without this the
    // texture would be incomplete. ES 2 also requires clamped edges for sides that are not powers
    // of two.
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
    // At a content scale of 2, a texture of 200 x 100 pixels is 100 x 50 points, so the rectangle
    // at (25, 10) of size 50 x 20 gives (0.25, 0.2, 0.5, 0.4).
    return {points.minX() / width, points.minY() / height, points.size.width / width, points.size.height / height};
}

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Keyed by full path, so that a downloaded picture takes over from the packaged one of its name.
std::unordered_map<std::string, Ref<Texture>>& cache()
{
    // Never destroyed, so no texture destructor calls GL while the process is shutting down.
    static auto* instance = new std::unordered_map<std::string, Ref<Texture>>;
    return *instance;
}

/// Premultiplied RGBA, or null. Safe on any thread.
Surface decode(const std::string& path)
{
    // Left to `IMG_Load`, the decoders would be set up by several threads at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    Surface image(path.empty() ? nullptr : IMG_Load(path.c_str()));
    // The upload reads bytes in the order R, G, B, A. A failed conversion leaves null, which the
    // next check catches along with a failed load.
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32)
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!image)
        return nullptr;
    // Four-byte pixels leave no padding between rows, so the picture can be walked as one run.
    for (Color4& pixel : std::span(static_cast<Color4*>(image->pixels), static_cast<std::size_t>(image->w * image->h)))
        if (pixel.a != 255)
            pixel = pixel.premultiplied();
    return image;
}

Texture* store(const SDL_Surface& image, const std::string& path, const std::string& name)
{
    // An entry already there wins: two names in one preload that lead to the same path are both
    // decoded, but end up sharing the first texture.
    return cache().try_emplace(path, make<Texture>(image.w, image.h, image.pixels, name)).first->second;
}

} // namespace

Texture* TextureCache::load(const std::string& file)
{
    if (file.empty())
        return nullptr;
    const std::string path = Files::find(file);
    if (const auto cached = cache().find(path); cached != cache().end())
        return cached->second;
    if (const Surface image = decode(path))
        return store(*image, path, file);
    // Reached when no file was found and also when the file could not be decoded.
    MissingAssets::report(file);
    return nullptr;
}

void TextureCache::preload(std::vector<std::string> files)
{
    // std::unique drops only neighbouring duplicates, hence the sort.
    std::ranges::sort(files);
    files.erase(std::unique(files.begin(), files.end()), files.end());

    // Only this thread may talk to GL, so the others just find and decode.
    std::vector<Surface> images(files.size());
    // The workers only read the cache, and each writes just its own element of images, so no lock
    // is needed as long as nothing is stored until they are done.
    forEachInParallel(files.size(), [&](std::size_t i) {
        if (const std::string path = Files::find(files[i]); !cache().contains(path))
            images[i] = decode(path);
    });
    for (std::size_t i = 0; i < files.size(); ++i)
        if (const Surface image = std::move(images[i]))
            store(*image, Files::find(files[i]), files[i]);
    // The allocator would otherwise keep the room of all those pixels for good.
    malloc_trim(0);
}

void TextureCache::clear()
{
    // The cache is already empty when the loop starts; the old map, and its references with it,
    // lives until the loop ends.
    for (const auto& [path, texture] : std::exchange(cache(), {}))
        texture->keepForFrame();
}

} // namespace eng
