/*
 * Moves a fixed set of sprites and draws them as textured quads in one indexed draw call. The
 * constructor builds what stays the same, namely the program, the vertex layout and the indices,
 * and looks up each drift's sprite. Frame then steps the drifts, rebuilds the vertices, uploads
 * them and draws. drifts_ and sprites_ share their indices and keep their length after
 * construction, so the index buffer always fits the quads.
 */
#include "bare_quads.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/quad.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/texture.h"

namespace bench {
namespace {

// GLSL ES wants #version on the first line, so the raw string opens with it. Locations 0, 1 and 2
// must match the attributes set up in the constructor.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() { vUv = aUv; vColor = aColor; gl_Position = uProjection * vec4(aPosition, 0.0, 1.0); }
)";
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor; }
)";

GLuint Shader(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    return s;
}

}  // namespace

BareQuads::BareQuads(std::shared_ptr<engine::SpriteAtlas> atlas, std::vector<Drift> drifts, glm::ivec2 screen,
                     float cameraSize)
    : atlas_(std::move(atlas)), drifts_(std::move(drifts)), screen_(screen) {
    halfView_ = {cameraSize * static_cast<float>(screen.x) / static_cast<float>(screen.y), cameraSize};
    // Drift tests a sprite's centre against this box, so a sprite slides about half out of view
    // before it turns. A cameraSize of 8 on a 1600 x 800 screen gives 16 x 8.
    halfBox_ = halfView_;
    program_ = glCreateProgram();
    GLuint vs = Shader(GL_VERTEX_SHADER, kVertex);
    GLuint fs = Shader(GL_FRAGMENT_SHADER, kFragment);
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    glDeleteShader(vs);
    glDeleteShader(fs);
    projection_ = glGetUniformLocation(program_, "uProjection");
    texture_ = atlas_->Pages().front()->Prepare();
    // Sprites are named by their number, so drift.sprite 5 looks up "5". Frame reads these
    // pointers unchecked and draws with the first page's texture, so each number must name a
    // sprite on that page.
    for (const Drift& d : drifts_) sprites_.push_back(atlas_->Find(std::to_string(d.sprite)));

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(engine::Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(engine::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(engine::Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(engine::Vertex, color)));
    std::vector<std::uint16_t> indices;
    for (size_t q = 0; q < drifts_.size(); ++q) {
        // Quad 2 starts at vertex 8 and gets 8, 9, 10 and 8, 10, 11. Sixteen-bit indices reach
        // 16384 quads.
        auto b = static_cast<std::uint16_t>(q * 4);
        indices.insert(indices.end(), {b, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(b + 2), b,
                                       static_cast<std::uint16_t>(b + 2), static_cast<std::uint16_t>(b + 3)});
    }
    // The vertex array records this binding, so it must be bound here, and Frame gets the indices
    // back with vao_ alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

BareQuads::~BareQuads() {
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
}

void BareQuads::Frame(float dt) {
    std::vector<engine::Quad>& quads = quads_;
    quads.clear();
    const std::uint32_t white = 0xffffffffu;
    for (size_t i = 0; i < drifts_.size(); ++i) {
        Drift& d = drifts_[i];
        d.Step(dt, halfBox_);
        const engine::Sprite& s = *sprites_[i];
        glm::vec2 half = s.WorldSize() * 0.5f;
        glm::vec2 lo = d.position - half;
        glm::vec2 hi = d.position + half;
        quads.push_back({{engine::Vertex{lo, {s.uv.left, s.uv.bottom}, white},
                          engine::Vertex{{hi.x, lo.y}, {s.uv.right, s.uv.bottom}, white},
                          engine::Vertex{hi, {s.uv.right, s.uv.top}, white},
                          engine::Vertex{{lo.x, hi.y}, {s.uv.left, s.uv.top}, white}}});
    }
    // The late game bench draws the game in the same context between these frames, so the target,
    // viewport and tests are set anew each time; a leftover scissor would clip the clear too.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen_.x, screen_.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glClearColor(0.56f, 0.81f, 0.35f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_BLEND);
    // The atlas pixels already carry their alpha multiplied in, hence GL_ONE for the source.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glm::mat4 projection = glm::ortho(-halfView_.x, halfView_.x, -halfView_.y, halfView_.y, -1.0f, 1.0f);
    glUniformMatrix4fv(projection_, 1, GL_FALSE, glm::value_ptr(projection));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    // The array buffer binding is not part of the vertex array's state, so the upload needs its
    // own bind.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(engine::Quad)), quads.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    // Waits for the GPU, so that a caller's timer covers the drawing as well as the submission.
    glFinish();
}

}  // namespace bench
