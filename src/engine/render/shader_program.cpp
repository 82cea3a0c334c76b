/*
 * Compiles two shader sources and links them into a program that the object owns. program_ is set
 * only after a successful link, so Uniform and the destructor can take 0 to mean there is no
 * program.
 */
#include "engine/render/shader_program.h"

#include <string>

#include <SDL2/SDL.h>

#include <spdlog/spdlog.h>

#include "engine/render/gl.h"

namespace engine {
namespace {

// Gives 0 on failure, having deleted the shader, so the caller frees only non-zero names.
GLuint Compile(GLenum kind, std::string_view source) {
    GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    // The length is passed because a string_view need not end in a null.
    GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint logLength = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
    // At least one character, even when the driver reports an empty log.
    std::string log(static_cast<size_t>(std::max(logLength, 1)), '\0');
    glGetShaderInfoLog(shader, logLength, nullptr, log.data());
    spdlog::error("A {} shader does not compile: {}", kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    // Both are compiled before either result is tested, so one run reports the errors of both.
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (vs != 0 && fs != 0) {
        GLuint program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok == GL_TRUE) {
            program_ = program;
        } else {
            char log[1024] = {};
            glGetProgramInfoLog(program, sizeof log, nullptr, log);
            spdlog::error("A shader program does not link: {}", log);
            glDeleteProgram(program);
        }
    }
    // A shader still attached is only marked for deletion and goes with its program, so the linked
    // program keeps working.
    if (vs != 0) glDeleteShader(vs);
    if (fs != 0) glDeleteShader(fs);
}

ShaderProgram::~ShaderProgram() {
    if (program_ != 0 && SDL_GL_GetCurrentContext() != nullptr) glDeleteProgram(program_);
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

int ShaderProgram::Uniform(const char* name) const {
    // Querying program 0 is a GL error; glUniform calls ignore a location of -1.
    return program_ != 0 ? glGetUniformLocation(program_, name) : -1;
}

}  // namespace engine
