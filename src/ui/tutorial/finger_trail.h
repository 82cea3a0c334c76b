#pragma once
// A short comet tail behind the screen finger as it slides: a few soft dots on the finger's last places, each
// fainter and smaller than the one before. Stopped, the tail shrinks into the finger; cleared, it vanishes.
#include <deque>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/ui_image.h"

class FingerTrail : public engine::Component {
public:
    static constexpr int kKeepEvery = 2;  // frames between two remembered places

    // Set by the template: the dots, the first nearest the finger, and the point they trail.
    std::vector<engine::Handle<engine::UiImage>> dots;
    engine::Handle<engine::Transform> tip;

    void Play();
    void Stop();
    void Clear();
    bool IsPlaying() const { return playing_; }

protected:
    void LateUpdate() override;

private:
    void Show();
    std::deque<glm::vec3> places_;
    bool playing_ = false;
    int frame_ = 0;
};
