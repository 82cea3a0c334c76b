#pragma once
// A burst of small pictures on a canvas: pieces spring from the object's middle in every direction, spin, fall a
// little and fade, then vanish. The shop's gem burst and the level-up confetti are bursts. Where the pieces go is
// drawn from a seed the template hands in, so a run plays the same burst every time.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"

class UiBurst : public engine::Component {
public:
    std::vector<std::string> sprites;  // taken in turn, piece by piece
    std::vector<glm::vec4> tints{glm::vec4(1.0f)};
    std::int32_t count = 16;
    float pieceSize = 36.0f;          // design pixels
    glm::vec2 reach{120.0f, 260.0f};  // how far a piece flies, least and most
    float fall = 60.0f;               // how far it drops over its flight
    float seconds = 0.9f;             // the flight of one piece
    float spread = 0.25f;             // pieces set off over this many seconds
    float turns = 1.0f;               // most whole turns a piece spins
    std::uint64_t seed = 0x5eedULL;

    // Throws a new burst; the pieces of an earlier one go on.
    void Play();
    // Takes every piece away at once.
    void Stop();
    // How long a burst lasts from Play to its last piece fading.
    float Duration() const { return spread + seconds; }
    std::int32_t PiecesAlive() const;

private:
    std::uint64_t Next();
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ULL << 24); }

    std::uint64_t state_ = 0;
    bool seeded_ = false;
};
