/*
 * Draws nodes into a texture by giving the shared renderer a framebuffer that has the texture
 * attached as its colour.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

int pixelsFor(float points)
{
    // Rounds up so that no part is cut off: 10.2 points at a scale of 2 need 21 pixels. An empty
    // size still gets one pixel.
    return std::max(1, static_cast<int>(std::ceil(points * director().getContentScaleFactor())));
}

} // namespace

RenderTexture* RenderTexture::create(Size size)
{
    return make<RenderTexture>(size);
}

RenderTexture::RenderTexture(Size size)
    : texture_(make<Texture>(pixelsFor(size.width), pixelsFor(size.height), nullptr))
{
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->id(), 0);
    // Rendering no nodes clears the texture, which was created without pixels.
    render({});
}

RenderTexture::~RenderTexture()
{
    glDeleteFramebuffers(1, &framebuffer_);
}

void RenderTexture::render(const std::vector<Node*>& nodes)
{
    Renderer::instance().render({framebuffer_, {{}, texture_->pixelSize()}, texture_->size()}, Colors::Clear, nodes);
}

} // namespace eng
