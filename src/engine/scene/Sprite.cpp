/*
 * Draws a rectangle of a texture as a single quad, tinted with the displayed colour. Setting a
 * texture selects all of it, and setting a rectangle also sets the content size. The texture
 * therefore has to come first and a part of it second, as the rectangle would otherwise be
 * overwritten.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

namespace eng {

Sprite* Sprite::create()
{
    return make<Sprite>();
}

Sprite* Sprite::create(const std::string& file)
{
    return createWithTexture(TextureCache::load(file));
}

Sprite* Sprite::create(const std::string& file, Rect rect)
{
    Sprite* sprite = create(file);
    if (sprite)
        sprite->setTextureRect(rect);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    if (!texture)
        return nullptr;
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createIfPresent(const std::string& file)
{
    return Files::exists(file) ? create(file) : nullptr;
}

Sprite::Sprite()
{
    Node::setAnchorPoint(Anchor::Middle);
}

void Sprite::setTexture(Texture* texture)
{
    texture_ = texture;
    // A null texture leaves an empty rectangle, so nothing is drawn until setTextureRect gives it
    // a size.
    setTextureRect({{}, texture ? texture->size() : Size()});
}

void Sprite::setTexture(const std::string& file)
{
    if (Texture* texture = TextureCache::load(file))
        setTexture(texture);
}

void Sprite::setTextureRect(Rect rect)
{
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setShader(ShaderProgram* shader)
{
    shader_ = shader;
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld)
{
    if (rect_.size.width <= 0 || rect_.size.height <= 0)
        return;
    Rect uv = texture_ ? texture_->fractionOf(rect_) : Renderer::kWholeTexture;
    // Starts at the far edge and runs backwards: x 0.25 with width 0.5 becomes x 0.75 with width
    // -0.5. The quad itself stays in place.
    if (flippedX_)
        uv = {uv.maxX(), uv.minY(), -uv.size.width, uv.size.height};
    if (flippedY_)
        uv = {uv.minX(), uv.maxY(), uv.size.width, -uv.size.height};
    renderer.drawQuad({texture_, blend_, shader_}, toWorld, {{}, rect_.size}, uv, getDisplayedColor().premultiplied());
}

} // namespace eng
