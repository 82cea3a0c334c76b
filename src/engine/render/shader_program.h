#pragma once
// A linked pair of GLSL ES 3.00 shaders. Compile and link errors are logged and leave the program invalid.
#include <string_view>

namespace engine {

class ShaderProgram {
public:
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    bool Valid() const { return program_ != 0; }
    void Use() const;
    // -1 when the program has no such uniform.
    int Uniform(const char* name) const;

private:
    unsigned program_ = 0;
};

}  // namespace engine
