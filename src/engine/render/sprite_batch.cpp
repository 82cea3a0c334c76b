/*
 * Collects quads in a CPU vector and sends them to GL in one indexed call for as long as texture,
 * material and mask state stay the same. Draw and DrawMask reduce their arguments to a State, and
 * Append flushes when it differs from the pending one. Changes of projection, clip or stencil
 * flush first too, so that quads already added are drawn under the settings they were added with.
 * Begin must come before any drawing and End after it.
 */
#include "engine/render/sprite_batch.h"

#include <algorithm>

#include <SDL2/SDL.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Shared by all batches; null turns timing off.
SpriteBatch::DriverClock driverClock = nullptr;

// GLSL ES wants #version on the very first line, so nothing may stand between the opening
// parenthesis and it.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Texture and vertex colour are both premultiplied.
constexpr const char* kNormalShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = texture(uTexture, vUv) * vColor; }
)";

// The weighted sum of premultiplied channels is itself premultiplied, so grey quads blend like
// normal ones with their alpha unchanged.
constexpr const char* kGreyShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    float luma = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    outColor = vec4(vec3(luma), c.a);
}
)";

// Only the discard matters here: fragments that survive it reach the stencil operation, while
// ApplyStencil has colour writes turned off. An alpha equal to the cut-off is not marked.
constexpr const char* kMaskShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
uniform float uCutoff;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() {
    if (texture(uTexture, vUv).a * vColor.a <= uCutoff) discard;
    outColor = vec4(0.0);
}
)";

constexpr std::size_t kVerticesPerQuad = 4;
constexpr std::size_t kIndicesPerQuad = 6;

}  // namespace

// Clear, for example, raises timing_ from 0 to 1 and starts the clock; the Flush inside it goes to
// 2 and back without reading the clock; the drop to 0 at the end adds the whole span once.
class SpriteBatch::DriverTime {
public:
    explicit DriverTime(SpriteBatch& batch) : batch_(batch) {
        if (driverClock && batch_.timing_++ == 0) start_ = driverClock();
    }
    ~DriverTime() {
        if (driverClock && --batch_.timing_ == 0) batch_.stats_.driverSeconds += driverClock() - start_;
    }
    DriverTime(const DriverTime&) = delete;
    DriverTime& operator=(const DriverTime&) = delete;

private:
    SpriteBatch& batch_;
    double start_ = 0.0;
};

// Change the clock only while no batch call is running, because timing_ is counted up and down
// only when a clock is set.
void SpriteBatch::SetDriverClock(DriverClock clock) {
    driverClock = clock;
}

SpriteBatch::SpriteBatch()
    : normal_(std::make_unique<ShaderProgram>(kVertexShader, kNormalShader)),
      grey_(std::make_unique<ShaderProgram>(kVertexShader, kGreyShader)),
      mask_(std::make_unique<ShaderProgram>(kVertexShader, kMaskShader)) {
    Image white(1, 1);
    white.pixels = {255, 255, 255, 255};
    white_ = Texture::FromImage(std::move(white), {.mipmaps = false, .smooth = false});

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, kMaxQuadsPerCall * kVerticesPerQuad * sizeof(Vertex), nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE normalises the colour bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    // Each quad is two triangles sharing a diagonal; quad 1 gets 4, 5, 6 and 4, 6, 7, so its
    // corners must be stored going round. 8192 quads use indices up to 32767; more than 16384
    // quads per call would overflow 16 bits.
    std::vector<std::uint16_t> indices(kMaxQuadsPerCall * kIndicesPerQuad);
    for (std::size_t q = 0; q < kMaxQuadsPerCall; ++q) {
        auto base = static_cast<std::uint16_t>(q * kVerticesPerQuad);
        std::uint16_t* i = &indices[q * kIndicesPerQuad];
        i[0] = base;
        i[1] = static_cast<std::uint16_t>(base + 1);
        i[2] = static_cast<std::uint16_t>(base + 2);
        i[3] = base;
        i[4] = static_cast<std::uint16_t>(base + 2);
        i[5] = static_cast<std::uint16_t>(base + 3);
    }
    // The vertex array object records this binding, so it must be made before the object is
    // unbound. Flush then finds the indices by binding vao_ alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    vertices_.reserve(kMaxQuadsPerCall * kVerticesPerQuad);
    // Uniform values belong to their program, so each one is pointed at texture unit 0, which
    // Begin makes active.
    for (const auto* program : {normal_.get(), grey_.get(), mask_.get()}) {
        program->Use();
        glUniform1i(program->Uniform("uTexture"), 0);
    }
    glUseProgram(0);
}

SpriteBatch::~SpriteBatch() {
    if (SDL_GL_GetCurrentContext() == nullptr) return;  // the buffers went with their context
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

glm::mat4 SpriteBatch::PixelProjection(glm::ivec2 targetSize) {
    // The depth range of -1 to 1 contains the z of 0 that the vertex shader supplies. For an 800 x
    // 600 target, (400, 300) lands in the centre.
    return glm::ortho(0.0f, static_cast<float>(targetSize.x), 0.0f, static_cast<float>(targetSize.y), -1.0f, 1.0f);
}

void SpriteBatch::Begin(glm::ivec2 targetSize, const glm::mat4& projection) {
    target_ = glm::max(targetSize, glm::ivec2(1));
    projection_ = projection;
    stats_ = {};
    DriverTime driver(*this);
    // Quads left over from a frame that was not ended are dropped, not drawn.
    vertices_.clear();
    pending_ = {};
    clips_.clear();
    test_ = MaskTest::None;
    writingMask_ = false;
    glViewport(0, 0, target_.x, target_.y);
    // Other drawing may have left any of this state behind, so it is set afresh. The blend
    // function is chosen per call in Flush.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
}

void SpriteBatch::SetProjection(const glm::mat4& projection) {
    Flush();
    projection_ = projection;
}

void SpriteBatch::Clear(glm::vec4 color) {
    DriverTime driver(*this);
    Flush();
    float a = std::clamp(color.a, 0.0f, 1.0f);
    // glClear obeys the scissor and the stencil write mask, so both are opened to reach the whole
    // target; ApplyClip then brings the current clip back.
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xff);
    glClearColor(color.r * a, color.g * a, color.b * a, a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    ApplyClip();
}

unsigned SpriteBatch::TextureName(const Texture* texture) {
    // The timer is opened only when an upload may be due, so that drawing with ready textures does
    // not read the clock each time.
    if ((texture && !texture->Ready()) || !white_->Ready()) {
        DriverTime driver(*this);  // an upload
        unsigned name = texture ? texture->Prepare() : 0;
        return name != 0 ? name : white_->Prepare();
    }
    unsigned name = texture ? texture->Prepare() : 0;
    return name != 0 ? name : white_->Prepare();
}

void SpriteBatch::Draw(std::span<const Quad> quads, const Texture* texture, Material material) {
    if (quads.empty()) return;
    // The cut-off is fixed at 0 for ordinary quads so that it cannot make two equal states differ.
    Append(quads, State{TextureName(texture), material, false, 0.0f});
}

void SpriteBatch::DrawMask(std::span<const Quad> quads, const Texture* texture, float alphaCutoff) {
    // Outside mask writing the stencil is not set up for marking, so the call is ignored.
    if (quads.empty() || !writingMask_) return;
    Append(quads, State{TextureName(texture), Material::Normal, true, alphaCutoff});
}

void SpriteBatch::Append(std::span<const Quad> quads, const State& state) {
    if (!(state == pending_) && !vertices_.empty()) Flush();
    pending_ = state;
    while (!quads.empty()) {
        // With 10000 quads and an empty buffer, 8192 are taken, the next round finds no room and
        // flushes, and the remaining 1808 stay pending.
        std::size_t room = kMaxQuadsPerCall - vertices_.size() / kVerticesPerQuad;
        if (room == 0) {
            Flush();
            pending_ = state;
            continue;
        }
        std::size_t take = std::min(room, quads.size());
        for (std::size_t q = 0; q < take; ++q) vertices_.insert(vertices_.end(), quads[q].v.begin(), quads[q].v.end());
        quads = quads.subspan(take);
    }
}

void SpriteBatch::Flush() {
    DriverTime driver(*this);
    if (vertices_.empty()) return;
    // Mask state takes precedence over the material.
    const ShaderProgram& program = pending_.mask ? *mask_ : (pending_.material == Material::Grey ? *grey_ : *normal_);
    program.Use();
    glUniformMatrix4fv(program.Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection_));
    if (pending_.mask) glUniform1f(program.Uniform("uCutoff"), pending_.cutoff);
    // Additive adds the premultiplied source in full and leaves the target's alpha as it is. The
    // other mode lets the target through by what the source leaves: 0.3 at alpha 0.5 over 0.8
    // gives 0.3 + 0.8 * 0.5 = 0.7.
    if (pending_.material == Material::Additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, pending_.texture);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Fresh storage on each call lets the driver keep the old contents for draws still under way
    // instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    std::size_t quads = vertices_.size() / kVerticesPerQuad;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * kIndicesPerQuad), GL_UNSIGNED_SHORT, nullptr);
    ++stats_.drawCalls;
    stats_.quads += quads;
    vertices_.clear();
}

void SpriteBatch::PushClip(PixelRect rect) {
    Flush();
    if (!clips_.empty()) {
        const PixelRect& outer = clips_.back();
        int x0 = std::max(rect.x, outer.x);
        int y0 = std::max(rect.y, outer.y);
        int x1 = std::min(rect.x + rect.width, outer.x + outer.width);
        int y1 = std::min(rect.y + rect.height, outer.y + outer.height);
        // The outer {0, 0, 100, 100} cuts {80, 50, 40, 80} to {80, 50, 20, 50}; rectangles that do
        // not meet get size 0 and hide everything. As the stored rectangle is already cut, PopClip
        // has nothing to recompute.
        rect = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    clips_.push_back(rect);
    ApplyClip();
}

void SpriteBatch::PopClip() {
    Flush();
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void SpriteBatch::ApplyClip() {
    DriverTime driver(*this);
    if (clips_.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const PixelRect& r = clips_.back();
    glEnable(GL_SCISSOR_TEST);
    // glScissor rejects negative sizes, and an outermost rectangle is stored just as the caller
    // gave it.
    glScissor(r.x, r.y, std::max(0, r.width), std::max(0, r.height));
}

// Cleared stencil holds 0, so a ref must be at least 1 to stand out, and at most 255 for eight
// stencil bits.
void SpriteBatch::BeginMaskWrite(int ref) {
    Flush();
    writingMask_ = true;
    writeRef_ = ref;
    ApplyStencil();
}

void SpriteBatch::EndMaskWrite() {
    Flush();
    writingMask_ = false;
    // Returns to the test last given to SetMaskTest, which is remembered even if it was set during
    // the mask write.
    ApplyStencil();
}

void SpriteBatch::SetMaskTest(MaskTest test, int ref) {
    // The ref has no meaning for None, so a different one there does not break up the batch.
    if (test == test_ && (test == MaskTest::None || ref == testRef_)) return;
    Flush();
    test_ = test;
    testRef_ = ref;
    ApplyStencil();
}

void SpriteBatch::ClearMasks() {
    DriverTime driver(*this);
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xff);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    ApplyClip();
}

void SpriteBatch::ApplyStencil() {
    DriverTime driver(*this);
    if (writingMask_) {
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xff);
        glStencilFunc(GL_ALWAYS, writeRef_, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        return;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // Ordinary drawing must not alter the marks, so stencil writes are shut off.
    glStencilMask(0x00);
    switch (test_) {
        case MaskTest::None: glDisable(GL_STENCIL_TEST); break;
        case MaskTest::Inside:
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_EQUAL, testRef_, 0xff);
            break;
        case MaskTest::Outside:
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_NOTEQUAL, testRef_, 0xff);
            break;
    }
}

void SpriteBatch::End() {
    DriverTime driver(*this);
    // The last quads still need their clip and mask test, so they are drawn before these are
    // turned off.
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glStencilMask(0xff);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
    clips_.clear();
}

}  // namespace engine
