#include "core/atlas/atlas_while_shown.h"

#include "core/atlas/sprite_atlas_monitor.h"

void AtlasWhileShown::OnDisable() {
    // At the end of the run the service may be gone already, and then so is every atlas.
    if (SpriteAtlasMonitor* atlases = SpriteAtlasMonitor::Instance(); atlases && !tag.empty()) {
        atlases->UnloadAtlas(tag);
    }
}
