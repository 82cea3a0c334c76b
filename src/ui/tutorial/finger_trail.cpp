/*
 * Keeps a queue of the finger's last places, newest first, and lays the dots over it. While
 * playing, LateUpdate adds a place on every second counted frame; afterwards it drops the oldest
 * one per frame until the tail is gone.
 */
#include "ui/tutorial/finger_trail.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"

void FingerTrail::Play() {
    playing_ = true;
    places_.clear();
    Show();
}

void FingerTrail::Stop() {
    playing_ = false;
}

void FingerTrail::Clear() {
    playing_ = false;
    places_.clear();
    Show();
}

void FingerTrail::LateUpdate() {
    if (playing_) {
        if (const engine::Transform* t = tip.Get(); t && ++frame_ % kKeepEvery == 0) {
            places_.push_front(t->Position());
            if (places_.size() > dots.size()) places_.pop_back();
        }
    } else if (!places_.empty()) {
        places_.pop_back();
    }
    Show();
}

void FingerTrail::Show() {
    for (size_t i = 0; i < dots.size(); ++i) {
        engine::UiImage* dot = dots[i].Get();
        if (!dot) continue;
        const bool shown = i < places_.size();
        dot->object().SetActive(shown);
        if (!shown) continue;
        // With five dots the first gets fade 1, so scale 1 and alpha 0.8, and the last gets 0.2,
        // so scale 0.52 and alpha 0.16.
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(dots.size());
        dot->transform().SetPosition(places_[i]);
        dot->transform().SetLocalScale(glm::vec3(0.4f + 0.6f * fade));
        glm::vec4 c = dot->Color();
        c.a = 0.8f * fade;
        dot->SetColor(c);
    }
}
