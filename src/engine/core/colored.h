#pragma once
// Anything drawn with a colour: sprites, interface images, texts, skeletons. Fades, animations and grey looks
// reach them through this one face.
#include <glm/glm.hpp>

namespace engine {

class Colored {
public:
    virtual ~Colored() = default;
    virtual glm::vec4 Color() const = 0;
    virtual void SetColor(glm::vec4 rgba) = 0;

    float Alpha() const { return Color().a; }
    void SetAlpha(float a) {
        glm::vec4 c = Color();
        c.a = a;
        SetColor(c);
    }
};

}  // namespace engine
