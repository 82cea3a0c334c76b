#pragma once
// Keeps an atlas that is shown only for a while out of texture memory the rest of the time. Put it on the object
// that shows the atlas's sprites (the captions' portraits, the cut-scene's slides): when that object is hidden or
// goes, the atlas is let go, and the next sprite of it drawn loads it again.
//
//     captions.Add<AtlasWhileShown>().tag = "portraits";
#include <string>

#include "engine/core/component.h"

class AtlasWhileShown : public engine::Component {
public:
    std::string tag;

protected:
    void OnDisable() override;
};
