#pragma once
// The pulse that draws the eye to a badge or an item: down to 0.85, up to 1.1, down to 0.9 and back to rest, then
// a pause, without end. Built paused; the caller plays it.
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"

engine::Sequence MakePulse(engine::Component& owner, engine::Transform& target, glm::vec3 rest);
