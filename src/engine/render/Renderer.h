// Collects the quads that nodes draw and sends each run that shares a material to GL in one call.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Blend.h"

#include <array>
#include <functional>
#include <vector>

namespace eng {

class Node;
class ShaderProgram;
class Texture;

struct Material {
    /// Null is plain white.
    Texture* texture = nullptr;
    Blend blend;
    /// Null is the normal shader.
    ShaderProgram* shader = nullptr;

    bool operator==(const Material&) const = default;
};

/// Where drawing goes: an area of `size` points shown in the `viewport` pixels of a framebuffer.
struct RenderTarget {
    unsigned framebuffer = 0;
    Rect viewport;
    Size size;
};

class Renderer {
public:
    /// The whole texture, the right way up.
    static constexpr Rect kWholeTexture{0, 0, 1, 1};

    static Renderer& instance();

    /// Clears the target and draws the nodes with their subtrees.
    void render(const RenderTarget& target, Color4 background, const std::vector<Node*>& roots);

    /// `uv` is in fractions of the texture from its top left; a negative size mirrors. `color` is premultiplied.
    void drawQuad(const Material& material, const Transform& toWorld, const Rect& quad, const Rect& uv, Color4 color);
    void drawTriangle(const Material& material, const std::array<Vec2, 3>& world, Color4 color);

    /// Draws `content` only inside a rectangle of the screen, and inside the clips already in force.
    void withScissor(const Rect& world, const std::function<void()>& content);
    /// Draws `content` only where `stencil` draws geometry, and inside the clips already in force.
    void withStencil(const std::function<void()>& stencil, const std::function<void()>& content);
    /// Draws `content`, which consists of like parts that do not overlap and calls `beginPart` before each. The parts'
    /// first pictures are drawn together, then their second ones and so on, in a fraction of the calls.
    void withInterleavedParts(const std::function<void()>& content);
    void beginPart() { partDepth_ = 0; }
    /// False when a rectangle of the screen lies wholly outside the scissor, so that drawing it would be wasted.
    bool canShow(const Rect& world) const { return scissor_.intersects(world); }
    /// Has a node drawn after the whole tree.
    void drawLast(Node* node, const Transform& toWorld, float globalZ);

    /// Sends what has been collected; needed before changing a texture that it may use.
    void flush();
    float pixelsPerPoint() const { return target_.viewport.size.width / target_.size.width; }
    /// With rasterising off everything is submitted but no pixel is filled, for measuring the processor's share.
    void setRasterising(bool rasterising) { rasterising_ = rasterising; }

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color4 color;
    };
    struct PartQuad {
        /// How often the material has changed within its part.
        int depth;
        Material material;
        std::array<Vertex, 4> corners;
    };
    struct Lifted {
        Node* node;
        Transform toWorld;
        float globalZ;
    };

    Renderer();
    void addQuad(const Material& material, const std::array<Vertex, 4>& corners);
    void batch(const Material& material, const std::array<Vertex, 4>& corners);
    void sendBatch();
    void applyScissor();
    void changeStencil(const std::function<void()>& stencil, int by);

    RenderTarget target_;
    Material material_;
    std::vector<Vertex> vertices_;
    std::vector<Lifted> lifted_;
    std::vector<PartQuad> partQuads_;
    int partDepth_ = 0;
    bool interleaving_ = false;
    Rect scissor_;
    int stencilDepth_ = 0;
    bool drawingStencil_ = false;
    bool rasterising_ = true;
    Ref<Texture> white_;
    Ref<ShaderProgram> normalShader_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
};

} // namespace eng
