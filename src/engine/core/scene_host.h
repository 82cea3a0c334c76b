#pragma once
// The component of the scene itself. What is given to the scene (a routine or tween that must outlive the
// component that started it) belongs to this component and ends when the scene is unloaded.
#include "engine/core/component.h"

namespace engine {

class SceneHost : public Component {};

}  // namespace engine
