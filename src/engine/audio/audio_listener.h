#pragma once
// A component that hears for the world: positioned clips are panned and attenuated from where its object stands.
// Put one on the camera. With several, the last one to update in a frame wins.
#include "engine/core/component.h"

namespace engine {

class AudioListener : public Component {
protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Hear();
};

}  // namespace engine
