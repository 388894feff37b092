/*
 * Draws one texture as a grid of up to nine quads, so that the borders keep their size while the
 * centre stretches. Creation settles which rectangle of the picture is used and which part of it
 * stretches. On each draw, both axes are cut into three slices, once in the picture and once in
 * the content size, and the two sets of cuts are paired slice by slice. Nothing is cached, so a
 * new content size shows at the next draw.
 */
#include "engine/scene/NineSlice.h"

#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>

namespace eng {

namespace {

/// The four edges of the three slices along one axis.
using Cuts = std::array<float, 4>;

Cuts sourceCuts(float length, float centreStart, float centreEnd)
{
    // Clamping keeps the four cuts in rising order within the picture, so no slice gets a negative
    // size even if the centre reaches outside.
    const float start = std::clamp(centreStart, 0.f, length);
    return {0, start, std::clamp(centreEnd, start, length), length};
}

/// The caps keep their size, and share the room when there is too little for both.
Cuts stretched(const Cuts& source, float length)
{
    const float first = source[1], last = source[3] - source[2];
    // Caps of 10 and 30 in a length of 20 are halved to 5 and 15. Both inner cuts then fall on 5,
    // and the middle slice is empty.
    const float squeeze = first + last > length ? length / (first + last) : 1;
    return {0, first * squeeze, length - last * squeeze, length};
}

} // namespace

NineSlice* NineSlice::create(const std::string& file, Rect rect, Rect centre)
{
    Texture* texture = TextureCache::load(file);
    if (!texture)
        return nullptr;
    auto* node = make<NineSlice>();
    node->texture_ = texture;
    node->rect_ = rect == Rect() ? Rect({}, texture->size()) : rect;
    const Size third = node->rect_.size / 3;
    node->centre_ = centre == Rect() ? Rect(third.at(1, 1), third) : centre;
    node->setAnchorPoint(Anchor::Middle);
    node->setContentSize(node->rect_.size);
    return node;
}

NineSlice* NineSlice::create(const std::string& file, Size size)
{
    NineSlice* node = create(file);
    if (node)
        node->setContentSize(size);
    return node;
}

void NineSlice::setShader(ShaderProgram* shader)
{
    shader_ = shader;
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld)
{
    const Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0)
        return;
    const Cuts sourceX = sourceCuts(rect_.size.width, centre_.minX(), centre_.maxX());
    const Cuts sourceY = sourceCuts(rect_.size.height, centre_.minY(), centre_.maxY());
    const Cuts x = stretched(sourceX, size.width), y = stretched(sourceY, size.height);
    const Color4 color = getDisplayedColor().premultiplied();
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Picture rows count from the top but node space runs upwards, so y is flipped: at
            // height 100, a top row 10 high starts at y = 90.
            const Rect quad(x[column], size.height - y[row + 1], x[column + 1] - x[column], y[row + 1] - y[row]);
            const Rect source(rect_.minX() + sourceX[column], rect_.minY() + sourceY[row],
                              sourceX[column + 1] - sourceX[column], sourceY[row + 1] - sourceY[row]);
            // Squeezed caps or a centre at the picture's edge leave empty slices, which need no
            // quad.
            if (quad.size.width > 0 && quad.size.height > 0)
                renderer.drawQuad({texture_, {}, shader_}, toWorld, quad, texture_->fractionOf(source), color);
        }
    }
}

} // namespace eng
