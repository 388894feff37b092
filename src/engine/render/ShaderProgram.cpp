/*
 * Builds a GL program from two source texts and keeps those texts, so that a program dropped by
 * reset() is rebuilt by the next use(). projection_ mirrors the matrix inside the GL program, and
 * use() uploads a new one only when the two differ. Building, using and deleting all need the GL
 * context to be current.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

namespace eng {

namespace {

void attach(GLuint program, GLenum kind, const std::string& source)
{
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[1024] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        // Logging is enough here: with a shader that did not compile the link fails too, and
        // build() returns false.
        log(std::string("A shader does not compile: ") + message);
    }
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion and frees it together with the program.
    glDeleteShader(shader);
}

std::string sourceOf(const std::string& file)
{
    const auto source = Files::read(file);
    if (!source)
        MissingAssets::report(file);
    return source.value_or("");
}

} // namespace

ShaderProgram* ShaderProgram::createFromFiles(const std::string& vertexFile, const std::string& fragmentFile)
{
    return make<ShaderProgram>(sourceOf(vertexFile), sourceOf(fragmentFile));
}

bool ShaderProgram::init(std::string vertexSource, std::string fragmentSource)
{
    vertexSource_ = std::move(vertexSource);
    fragmentSource_ = std::move(fragmentSource);
    return !vertexSource_.empty() && !fragmentSource_.empty() && build();
}

ShaderProgram::~ShaderProgram()
{
    reset();
}

bool ShaderProgram::build()
{
    id_ = glCreateProgram();
    // Linking sets uniforms to zero, so the mirror starts at zero too. With the old matrix left in
    // it, use() would skip the upload after a rebuild.
    projection_ = {};
    attach(id_, GL_VERTEX_SHADER, vertexSource_);
    attach(id_, GL_FRAGMENT_SHADER, fragmentSource_);
    // Attribute locations take effect at the next link, so they are bound before it.
    glBindAttribLocation(id_, 0, "a_position");
    glBindAttribLocation(id_, 1, "a_color");
    glBindAttribLocation(id_, 2, "a_texCoord");
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked)
        projectionLocation_ = glGetUniformLocation(id_, "u_projection");
    return linked;
}

void ShaderProgram::reset()
{
    if (id_)
        glDeleteProgram(std::exchange(id_, 0));
}

void ShaderProgram::use(const float* projection)
{
    if (!id_)
        build();
    glUseProgram(id_);
    if (std::equal(projection_.begin(), projection_.end(), projection))
        return;
    std::copy_n(projection, projection_.size(), projection_.begin());
    glUniformMatrix4fv(projectionLocation_, 1, GL_FALSE, projection);
}

} // namespace eng
