// What the scene graph and the renderer cost on top of GL: a frame of 300 sprites over two backgrounds, against one
// bare draw of the same quads.
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Stage.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace eng;

namespace {

constexpr int kSprites = 300;
constexpr int kRounds = 60;

// Draws the scene's quads with nothing but GL calls, as the measure against which the engine's
// frame is set.
class BareDraw {
public:
    // Needs a current GL context. Each child is cast to Sprite unchecked, so the scene may hold
    // nothing but textured sprites.
    explicit BareDraw(const Node& scene)
    {
        program_ = make<ShaderProgram>(
            "attribute vec2 a_position; attribute vec4 a_color; attribute vec2 a_texCoord; uniform mat4 u_projection;"
            "varying vec4 c; varying vec2 t;"
            "void main() { gl_Position = u_projection * vec4(a_position, 0., 1.); c = a_color; t = a_texCoord; }",
            "precision highp float; uniform sampler2D u_texture; varying vec4 c; varying vec2 t;"
            "void main() { gl_FragColor = c * texture2D(u_texture, t); }");
        std::vector<float> vertices;
        for (const auto& child : scene.getChildren()) {
            const auto& sprite = static_cast<const Sprite&>(*child);
            const Rect box = sprite.getBoundingBox(), uv = sprite.getTexture()->fractionOf(sprite.getTextureRect());
            // Two triangles share the diagonal from (0, 0) to (1, 1), so a quad takes six
            // vertices.
            for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
                const Vec2 position = box.origin + box.size.at(corner.x, corner.y);
                // Positions grow upwards and texture rows downwards, so y is flipped: the bottom
                // left corner (0, 0) takes the texel at (0, 1) of the rectangle.
                const Vec2 texel = uv.origin + uv.size.at(corner.x, 1 - corner.y);
                vertices.insert(vertices.end(), {position.x, position.y, 1, 1, 1, 1, texel.x, texel.y});
            }
        }
        // A vertex is eight floats: two of position, four of colour, two of texture. 302 sprites
        // give 1812 vertices.
        count_ = static_cast<GLsizei>(vertices.size() / 8);
        glGenBuffers(1, &buffer_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * 4, vertices.data(), GL_STATIC_DRAW);
    }

    /// Relies on the texture and blending that the engine's frame has just left in place.
    void draw() const
    {
        // Column by column, as GL reads it. It maps 320 by 568 points to -1 to 1: x = 160 gives 0,
        // and x = 320 gives 1.
        const float projection[16] = {2.f / 320, 0, 0, 0, 0, 2.f / 568, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
        program_->use(projection);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        // The stride is eight floats of 4 bytes. Colour starts after two floats, at byte 8, and
        // texture coordinates after six, at byte 24.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 32, nullptr);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(8));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(24));
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, count_);
    }

private:
    Ref<ShaderProgram> program_;
    GLuint buffer_ = 0;
    GLsizei count_ = 0;
};

double secondsFor(const std::function<void()>& frame)
{
    const auto start = std::chrono::steady_clock::now();
    frame();
    // GL may return before the drawing is done. Without this wait, the rest of the work would fall
    // into the next measurement.
    glFinish();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main()
{
    Stage stage;
    const std::vector<Color4> pixels(640 * 1136, {60, 90, 120, 200});
    auto* texture = make<Texture>(640, 1136, pixels.data());
    auto* scene = Scene::create();
    for (int i = 0; i < 2; ++i)
        scene->add(Sprite::createWithTexture(texture), Anchor::Middle, centred);
    // The steps of 37 and 53 scatter the sprites within x 20 to 299 and y 20 to 547. Sprite 10
    // lands at (110, 22).
    for (int i = 0; i < kSprites; ++i)
        scene->add(Sprite::createWithTexture(texture), Anchor::Middle, {20 + i * 37 % 280, 20 + i * 53 % 528})
            ->setTextureRect({0, 0, 32, 32});
    stage.show(scene);

    // Copies the boxes once, so a sprite moved later would not move in the bare draw.
    const BareDraw bare(*scene);
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        const double engine = secondsFor([] {
            director().step(Stage::kFrame);
            director().draw();
        });
        // Both times are taken back to back, so a spell when the machine is slow weighs on both
        // sides of the ratio.
        ratios.push_back(engine / secondsFor([&] { bare.draw(); }));
    }
    std::ranges::sort(ratios);
    std::printf("draw_vs_bare_gl %.3f\n", ratios[ratios.size() / 2]);
}
