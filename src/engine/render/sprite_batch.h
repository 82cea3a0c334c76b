#pragma once
// The one sprite batch: quads go into one dynamic vertex buffer and are drawn with a shared index buffer, in as
// few draw calls as the changes of texture, material, mask state and clipping allow.
//
// World passes set a camera's projection; interface passes use PixelProjection and target pixels. Clip rectangles
// and every other position the batch takes in pixels count from the bottom-left corner of the target.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/material.h"
#include "engine/render/quad.h"

namespace engine {

class ShaderProgram;
class Texture;

enum class MaskTest : std::uint8_t { None, Inside, Outside };

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// What one frame (from Begin to End) cost.
struct BatchStats {
    int drawCalls = 0;
    std::size_t quads = 0;
    double driverSeconds = 0.0;  // CPU time spent in GL calls, uploads included; 0 without a driver clock
};

class SpriteBatch {
public:
    static constexpr std::size_t kMaxQuadsPerCall = 8192;

    // Needs a current GL context, which must outlive the batch.
    SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;
    ~SpriteBatch();

    // x and y in pixels from the bottom-left corner, for interface drawing.
    static glm::mat4 PixelProjection(glm::ivec2 targetSize);

    // Starts a frame on the bound target (the screen or a RenderTarget) and resets the stats.
    void Begin(glm::ivec2 targetSize, const glm::mat4& projection);
    void SetProjection(const glm::mat4& projection);
    // Clears the colour (straight alpha, premultiplied on the way) and the masks of the whole target.
    void Clear(glm::vec4 color);

    // Texture none: plain white, so the vertex colour alone shows.
    void Draw(std::span<const Quad> quads, const Texture* texture, Material material = Material::Normal);
    void Draw(const Quad& quad, const Texture* texture, Material material = Material::Normal) {
        Draw(std::span(&quad, 1), texture, material);
    }

    // Nested clipping: each rectangle is cut to the one around it.
    void PushClip(PixelRect rect);
    void PopClip();

    // Masks live in the stencil. Between BeginMaskWrite and EndMaskWrite, DrawMask marks with `ref` where the
    // mask picture's alpha exceeds the cut-off; colours are left alone.
    void BeginMaskWrite(int ref);
    void DrawMask(std::span<const Quad> quads, const Texture* texture, float alphaCutoff);
    void EndMaskWrite();
    // What follows draws only inside (equal to ref) or outside (not equal) the marked area.
    void SetMaskTest(MaskTest test, int ref);
    void ClearMasks();

    // Draws what is pending; End also restores the GL state the batch changed.
    void Flush();
    void End();

    const BatchStats& Stats() const { return stats_; }

    // Times the batch's GL calls with this clock (seconds of the calling thread's CPU), so that a benchmark can tell
    // the driver's work from the game's. None, the default, times nothing.
    using DriverClock = double (*)();
    static void SetDriverClock(DriverClock clock);

private:
    struct State {
        unsigned texture = 0;
        Material material = Material::Normal;
        bool mask = false;
        float cutoff = 0.0f;
        friend bool operator==(const State&, const State&) = default;
    };
    // Adds the time from its making to its end to the stats, unless an outer one is timing already.
    class DriverTime;
    void Append(std::span<const Quad> quads, const State& state);
    void ApplyClip();
    void ApplyStencil();
    unsigned TextureName(const Texture* texture);

    std::unique_ptr<ShaderProgram> normal_;
    std::unique_ptr<ShaderProgram> grey_;
    std::unique_ptr<ShaderProgram> mask_;
    std::shared_ptr<Texture> white_;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    std::vector<Vertex> vertices_;
    State pending_;
    glm::mat4 projection_{1.0f};
    glm::ivec2 target_{1, 1};
    std::vector<PixelRect> clips_;
    MaskTest test_ = MaskTest::None;
    int testRef_ = 0;
    bool writingMask_ = false;
    int writeRef_ = 0;
    BatchStats stats_;
    int timing_ = 0;  // DriverTime nesting
};

}  // namespace engine
