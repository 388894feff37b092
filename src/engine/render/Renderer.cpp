/*
 * Draws node trees as quads, joining neighbours of equal material into one draw call. Quads pass
 * through addQuad, which drops those that cannot be seen, and then go to the batch directly or,
 * while parts are interleaved, wait in a list that flush sorts first. Waiting quads are drawn with
 * whatever GL state holds when they are sent, so the clipping code flushes before each change of
 * scissor or stencil.
 */
#include "engine/render/Renderer.h"

#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace eng {

namespace {

// Four corners each make 16384 vertices, which 16-bit indices can address.
constexpr std::size_t kMaxQuads = 4096;

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
})";

GLenum toGl(BlendFactor factor)
{
    // Indexed by the enumerator's value, so the order has to match BlendFactor.
    constexpr GLenum factors[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA, GL_DST_COLOR};
    return factors[static_cast<int>(factor)];
}

GLint whole(float pixels)
{
    return static_cast<GLint>(std::lround(pixels));
}

/// A software GL driver allocates and frees large buffers for every draw call. Left to itself, the C library hands
/// them back to the system each time, and the page faults then cost more than the drawing.
void keepFreedMemoryAtHand()
{
    // Blocks below 4 MiB then come from the heap, whose free top goes back to the system only
    // beyond 32 MiB. Setting these also stops glibc from adjusting the thresholds itself.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
}

void setAttribute(GLuint location, GLint count, GLenum type, GLsizei stride, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so a colour value of 255 reaches the shader as 1, while floats pass
    // unchanged.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, stride, reinterpret_cast<void*>(offset));
}

} // namespace

Renderer& Renderer::instance()
{
    // Created on first use, which needs a current GL context, and never destroyed, so it makes no
    // GL calls at exit.
    static auto* renderer = new Renderer;
    return *renderer;
}

Renderer::Renderer()
{
    keepFreedMemoryAtHand();
    const Color4 white;
    // Used when a material has no texture, so that the same shader yields the plain vertex colour.
    white_ = make<Texture>(1, 1, &white);
    normalShader_ = make<ShaderProgram>(kVertexShader, kFragmentShader);

    std::vector<GLushort> indices;
    // Each quad is two triangles that share a diagonal: quad 1 gets 4, 5, 6 and 4, 6, 7.
    for (std::size_t quad = 0; quad < kMaxQuads; ++quad)
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(GLushort)}, indices.data(),
                 GL_STATIC_DRAW);
}

void Renderer::render(const RenderTarget& target, Color4 background, const std::vector<Node*>& roots)
{
    target_ = target;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(whole(target.viewport.minX()), whole(target.viewport.minY()), whole(target.viewport.size.width),
               whole(target.viewport.size.height));
    // Clearing obeys the scissor, so a rectangle left from an earlier render would limit it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(background.r / 255.f, background.g / 255.f, background.b / 255.f, background.a / 255.f);
    if (rasterising_)
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    scissor_ = {{}, target.size};
    applyScissor();

    glEnable(GL_BLEND);
    // The attribute pointers record the buffer bound at the time, so binding has to come first.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    setAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    setAttribute(1, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    setAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));

    for (Node* root : roots)
        root->visit(*this, {});
    // Lifted nodes are drawn over the whole tree by rising globalZ, and equal values keep the
    // order of the visit.
    std::ranges::stable_sort(lifted_, {}, &Lifted::globalZ);
    // The list is emptied before drawing, so a node lifted meanwhile waits for the next render
    // instead of disturbing this loop.
    for (const Lifted& lifted : std::exchange(lifted_, {}))
        lifted.node->draw(*this, lifted.toWorld);
    flush();
}

void Renderer::drawQuad(const Material& material, const Transform& toWorld, const Rect& quad, const Rect& uv,
                        Color4 color)
{
    const float left = quad.minX(), right = quad.maxX(), bottom = quad.minY(), top = quad.maxY();
    // World y points up but texture rows run downwards, so the bottom corners take the larger v.
    addQuad(material, {{{toWorld.apply(Vec2(left, bottom)), {uv.minX(), uv.maxY()}, color},
                        {toWorld.apply(Vec2(right, bottom)), {uv.maxX(), uv.maxY()}, color},
                        {toWorld.apply(Vec2(right, top)), {uv.maxX(), uv.minY()}, color},
                        {toWorld.apply(Vec2(left, top)), {uv.minX(), uv.minY()}, color}}});
}

void Renderer::drawTriangle(const Material& material, const std::array<Vec2, 3>& world, Color4 color)
{
    // The last corner is repeated, which leaves the quad's second triangle without area.
    addQuad(material, {{{world[0], {}, color}, {world[1], {}, color}, {world[2], {}, color}, {world[2], {}, color}}});
}

void Renderer::addQuad(const Material& material, const std::array<Vertex, 4>& corners)
{
    // Under both blends a clear colour adds nothing and keeps the destination whole. While a
    // stencil is drawn the shape counts, not the colour, so such quads must stay.
    const bool leavesNoMark =
        corners[0].color == Colors::Clear && (material.blend == Blend() || material.blend == kAdditiveBlend);
    if (leavesNoMark && !drawingStencil_)
        return;
    // Long lists keep most of their rows outside the clip; dropping those here saves their draw calls.
    const auto& [a, b, c, d] = corners;
    const auto [left, right] = std::minmax({a.position.x, b.position.x, c.position.x, d.position.x});
    const auto [bottom, top] = std::minmax({a.position.y, b.position.y, c.position.y, d.position.y});
    if (!canShow({left, bottom, right - left, top - bottom}))
        return;
    if (!interleaving_)
        return batch(material, corners);
    // A run of equal materials shares one depth: starting from 0, materials A, A, B get 1, 1, 2.
    if (partDepth_ == 0 || partQuads_.empty() || material != partQuads_.back().material)
        ++partDepth_;
    partQuads_.push_back({partDepth_, material, corners});
}

void Renderer::batch(const Material& material, const std::array<Vertex, 4>& corners)
{
    // Quads wait only while their material stays the same and the index buffer can cover them.
    if (material != material_ || vertices_.size() == kMaxQuads * 4)
        sendBatch();
    material_ = material;
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void Renderer::withInterleavedParts(const std::function<void()>& content)
{
    // Saving the old value lets calls nest. The flush comes before it is restored, so the
    // collected quads are out before later ones are batched directly.
    const bool outer = std::exchange(interleaving_, true);
    content();
    flush();
    interleaving_ = outer;
}

void Renderer::flush()
{
    // Sorting by depth and then texture brings equal materials of different parts together: if
    // rows each have a background at depth 1 and an icon at depth 2, all backgrounds go first,
    // then all icons. This can change the order between parts, so overlapping ones may look
    // different.
    std::ranges::stable_sort(partQuads_, {}, [](const PartQuad& quad) {
        return std::pair(quad.depth, quad.material.texture ? quad.material.texture->id() : 0);
    });
    for (const PartQuad& quad : partQuads_)
        batch(quad.material, quad.corners);
    partQuads_.clear();
    sendBatch();
}

void Renderer::sendBatch()
{
    if (vertices_.empty())
        return;
    // Maps x from 0 to the width, and y from 0 to the height, onto GL's range of -1 to 1; the
    // matrix is listed column by column.
    const float projection[16] = {
        2 / target_.size.width, 0, 0, 0, 0, 2 / target_.size.height, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    (material_.shader ? material_.shader : normalShader_.get())->use(projection);
    glBindTexture(GL_TEXTURE_2D, (material_.texture ? material_.texture : white_.get())->id());
    glBlendFunc(toGl(material_.blend.source), toGl(material_.blend.destination));
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * GLsizeiptr{sizeof(Vertex)}, vertices_.data(), GL_STREAM_DRAW);
    // Every 4 vertices use 6 indices, so two quads send 12.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    vertices_.clear();
}

void Renderer::applyScissor()
{
    const float scaleX = pixelsPerPoint(), scaleY = target_.viewport.size.height / target_.size.height;
    // Edges are rounded, not sizes, so clips that touch still meet. At a scale of 1.5, spans 1 to
    // 3 and 3 to 5 become pixels 2 to 5 and 5 to 8.
    const GLint left = whole(scissor_.minX() * scaleX), bottom = whole(scissor_.minY() * scaleY);
    // When not rasterising, the width of 0 discards all pixels while the rest of the drawing code
    // runs as usual.
    glScissor(whole(target_.viewport.minX()) + left, whole(target_.viewport.minY()) + bottom,
              rasterising_ ? whole(scissor_.maxX() * scaleX) - left : 0, whole(scissor_.maxY() * scaleY) - bottom);
}

void Renderer::withScissor(const Rect& world, const std::function<void()>& content)
{
    // The intersection keeps a nested clip inside its outer one. If nothing is left, the content
    // is not run at all.
    const Rect outer = scissor_, inner = outer.intersection(world);
    if (!(inner.size.width > 0 && inner.size.height > 0))
        return;
    flush();
    scissor_ = inner;
    applyScissor();
    content();
    flush();
    scissor_ = outer;
    applyScissor();
}

// The stencil buffer counts how many of the open clips cover each pixel; content shows where all of them do.
void Renderer::withStencil(const std::function<void()>& stencil, const std::function<void()>& content)
{
    // The shape is drawn twice, once to raise the counts and once to lower them, so the callback
    // has to draw the same thing both times.
    changeStencil(stencil, +1);
    content();
    changeStencil(stencil, -1);
}

void Renderer::changeStencil(const std::function<void()>& stencil, int by)
{
    flush();
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Only pixels at the present depth change. This confines a nested clip to its outer ones, and
    // overlapping quads count once, since a pixel that has been changed no longer matches.
    glStencilFunc(GL_EQUAL, stencilDepth_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, by > 0 ? GL_INCR : GL_DECR);
    drawingStencil_ = true;
    stencil();
    flush();
    drawingStencil_ = false;
    stencilDepth_ += by;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Content now passes only where the count equals the new depth, and it leaves the counts
    // alone.
    glStencilFunc(GL_EQUAL, stencilDepth_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (stencilDepth_ == 0)
        glDisable(GL_STENCIL_TEST);
}

// The node is drawn after the tree, so clips that are open now no longer apply to it.
void Renderer::drawLast(Node* node, const Transform& toWorld, float globalZ)
{
    lifted_.push_back({node, toWorld, globalZ});
}

} // namespace eng
