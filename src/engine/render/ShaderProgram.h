// A GL ES 2 program for sprites. It reads the attributes a_position, a_color and a_texCoord (at 0, 1 and 2) and the
// uniforms u_projection and u_texture.
#pragma once

#include "engine/core/Object.h"

#include <array>
#include <string>

namespace eng {

class ShaderProgram : public Object {
public:
    /// Null when a file is missing or the program does not build.
    static ShaderProgram* createFromFiles(const std::string& vertexFile, const std::string& fragmentFile);
    bool init(std::string vertexSource, std::string fragmentSource);
    ~ShaderProgram() override;

    /// Drops the GL objects. Sprites that still hold the program have it built again when they are next drawn.
    void reset();
    /// Makes it the current program, with a column-major 4 x 4 projection.
    void use(const float* projection);

private:
    bool build();

    std::string vertexSource_;
    std::string fragmentSource_;
    unsigned id_ = 0;
    int projectionLocation_ = -1;
    /// What the GL program holds. Setting it anew for each batch would make the driver copy its constants each time.
    std::array<float, 16> projection_{};
};

} // namespace eng
