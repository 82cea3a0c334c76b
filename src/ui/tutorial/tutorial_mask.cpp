/*
 * Starts the veil at zero alpha and fades it linearly to kAlpha, if it has a background.
 */
#include "ui/tutorial/tutorial_mask.h"

#include "engine/tween/tweens.h"

void TutorialMask::Activate() {
    engine::UiImage* bg = darkBg.Get();
    if (!bg) return;
    glm::vec4 c = bg->Color();
    c.a = 0.0f;
    bg->SetColor(c);
    engine::Tweens(*this).Fade(*bg, kAlpha, kFadeSeconds).SetEase(engine::Ease::Linear);
}
