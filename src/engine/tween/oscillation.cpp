/*
 * Computes the offset of a punch or shake from its arguments alone, so any progress can be asked
 * for in any order. A punch is a sine wave under a falling envelope; a shake walks in straight
 * lines between points drawn by hashing the seed with the point's number. The swing and segment
 * counts come from a duration first and are then passed in.
 */
#include "engine/tween/oscillation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A well-spread 64-bit mix, so that point i of a seed needs no generator state.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// A number in [0, 1) for draw `n` of point `i`.
float Draw(std::uint64_t seed, int i, int n) {
    const std::uint64_t bits = Mix(seed ^ Mix(static_cast<std::uint64_t>(i) * 2 + static_cast<std::uint64_t>(n)));
    // 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(bits >> 40) / static_cast<float>(1ull << 24);
}

glm::vec3 ShakePoint(int i, glm::vec3 strength, int segments, float randomness, bool fadeOut, std::uint64_t seed) {
    if (i <= 0 || i >= segments) return glm::vec3(0.0f);
    const float first = Draw(seed, 0, 0) * 2.0f * kPi;
    const float spread = std::clamp(randomness, 0.0f, 180.0f) * kPi / 180.0f;
    // Each step adds half a turn, and the draw turns the point by at most half the spread either
    // way: 90 degrees of randomness gives up to 45.
    const float angle = first + static_cast<float>(i) * kPi + (Draw(seed, i, 1) - 0.5f) * spread;
    const float amplitude = fadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments) : 1.0f;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return amplitude * glm::vec3(strength.x * c, strength.y * s, strength.z * s);
}

}  // namespace

int PunchHalfSwings(int vibrato, float seconds) {
    // At least 1, because PunchWave divides by the count.
    return std::max(1, static_cast<int>(std::lround(2.0f * static_cast<float>(vibrato) * seconds)));
}

float PunchWave(float progress, int halfSwings, float elasticity) {
    if (progress <= 0.0f || progress >= 1.0f) return 0.0f;
    const float phase = progress * static_cast<float>(halfSwings);
    float wave = std::sin(kPi * phase);
    if (wave < 0.0f) wave *= std::clamp(elasticity, 0.0f, 1.0f);
    // Full strength at the first peak, then a straight fade to rest at the end.
    const float peak = 0.5f / static_cast<float>(halfSwings);
    const float envelope = progress <= peak ? 1.0f : (1.0f - progress) / (1.0f - peak);
    return wave * envelope;
}

int ShakeSegments(int vibrato, float seconds) {
    // At least 2: the first and last points are at rest, so a single segment would show no
    // movement.
    return std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * seconds)));
}

glm::vec3 ShakeOffset(float progress, glm::vec3 strength, int segments, float randomness, bool fadeOut,
                      std::uint64_t seed) {
    if (progress <= 0.0f || progress >= 1.0f || segments < 1) return glm::vec3(0.0f);
    const float at = progress * static_cast<float>(segments);
    // A progress just below 1 may round up to `segments` in the product; the limit keeps it in the
    // last segment.
    const int i = std::min(static_cast<int>(at), segments - 1);
    const float f = at - static_cast<float>(i);
    const glm::vec3 a = ShakePoint(i, strength, segments, randomness, fadeOut, seed);
    const glm::vec3 b = ShakePoint(i + 1, strength, segments, randomness, fadeOut, seed);
    return a + (b - a) * f;
}

}  // namespace engine
