// A node that shows a picture, or a rectangle of one, anchored at its middle.
#pragma once

#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

namespace eng {

class ShaderProgram;
class Texture;

class Sprite : public Node {
public:
    /// An empty sprite.
    static Sprite* create();
    /// Null when the file is missing or the name is empty. Rectangles are in points from the picture's top left.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, Rect rect);
    static Sprite* createWithTexture(Texture* texture);
    /// As `create`, where the picture may rightly be absent and the caller has a fall-back: nothing is reported.
    static Sprite* createIfPresent(const std::string& file);
    Sprite();

    /// Shows the whole texture and takes its size.
    void setTexture(Texture* texture);
    /// A missing file changes nothing.
    void setTexture(const std::string& file);
    Texture* getTexture() const { return texture_; }
    /// Also sets the content size. Setting the content size alone does not stretch the picture.
    void setTextureRect(Rect rect);
    Rect getTextureRect() const { return rect_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setBlend(Blend blend) { blend_ = blend; }
    /// Null is the normal shader.
    void setShader(ShaderProgram* shader);
    ShaderProgram* getShader() const { return shader_; }

    /// Without a texture, the texture rectangle is filled with the node's colour.
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<Texture> texture_;
    Ref<ShaderProgram> shader_;
    Rect rect_;
    Blend blend_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

} // namespace eng
