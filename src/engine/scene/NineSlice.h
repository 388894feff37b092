// A picture that stretches to its content size while its corners keep theirs. The slices are not children.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

class ShaderProgram;
class Texture;

class NineSlice : public Node {
public:
    /// Null when the file is missing. It starts at the size of `rect`, anchored at its middle.
    /// `rect` is the part of the picture to use (empty: all) and `centre` the part of that which stretches (empty:
    /// the middle third), both in points from the top left.
    static NineSlice* create(const std::string& file, Rect rect = {}, Rect centre = {});
    /// The whole picture, stretched to a size.
    static NineSlice* create(const std::string& file, Size size);

    /// The size of the picture before any stretching.
    Size getOriginalSize() const { return rect_.size; }
    Texture* getTexture() const { return texture_; }
    /// Null is the normal shader.
    void setShader(ShaderProgram* shader);
    ShaderProgram* getShader() const { return shader_; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<Texture> texture_;
    Ref<ShaderProgram> shader_;
    Rect rect_;
    Rect centre_;
};

} // namespace eng
