#pragma once
// Sits beside an item's body animator and ends the merge pop when the pop's clip says it is over.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

class SpawnHoverAnim : public engine::Component {
public:
    engine::Handle<engine::Animator> animCtrl;

    // Clears the animator's "merge", so the body goes back to rest.
    void StopSpawnAnim() {
        if (engine::Animator* anim = animCtrl.Get()) anim->SetBool("merge", false);
    }
};
