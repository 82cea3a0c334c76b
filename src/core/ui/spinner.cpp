/*
 * Lowers the z angle by speed times the frame's length, so the turning rate does not depend on the
 * frame rate.
 */
#include "core/ui/spinner.h"

#include "engine/core/world.h"

void Spinner::Update() {
    glm::vec3 euler = transform().LocalEuler();
    euler.z -= static_cast<float>(speed * world().time().deltaTime);
    transform().SetLocalEuler(euler);
}
