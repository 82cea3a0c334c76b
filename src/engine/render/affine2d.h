#pragma once
// A 2D placement: where a local point lands in the world (or on the screen). Made from an object's world matrix;
// depth is dropped, since everything is drawn in one plane.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace engine {

struct Affine2D {
    glm::vec2 xAxis{1.0f, 0.0f};  // where local (1, 0) goes, less the origin
    glm::vec2 yAxis{0.0f, 1.0f};
    glm::vec2 origin{0.0f, 0.0f};

    static Affine2D FromMatrix(const glm::mat4& m) {
        return {glm::vec2(m[0][0], m[0][1]), glm::vec2(m[1][0], m[1][1]), glm::vec2(m[3][0], m[3][1])};
    }
    static Affine2D Translation(glm::vec2 t) { return {{1.0f, 0.0f}, {0.0f, 1.0f}, t}; }

    glm::vec2 Apply(glm::vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    glm::vec2 ApplyVector(glm::vec2 d) const { return xAxis * d.x + yAxis * d.y; }
    // This placement after another one: (a * b).Apply(p) == a.Apply(b.Apply(p)).
    friend Affine2D operator*(const Affine2D& a, const Affine2D& b) {
        return {a.ApplyVector(b.xAxis), a.ApplyVector(b.yAxis), a.Apply(b.origin)};
    }
};

}  // namespace engine
