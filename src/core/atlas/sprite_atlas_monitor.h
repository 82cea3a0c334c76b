#pragma once
// Answers the engine's late-bound atlas requests. When a sprite of an atlas is first needed, the engine asks for the
// atlas by its tag; the service loads "SpriteAtlas/<set>/<tag>" from the assets, the set ("1x", "2x" or "4x") chosen
// once from the screen width by Initialise, when the loading screen starts. A loaded atlas stays registered for the
// run, unless it is let go with UnloadAtlas. While the service lives, the engine finds a sprite named by the game's
// resource path ("Sprites/Items/wheat_1") in its atlas (Paths::Resources::AtlasSprite).
#include <string>
#include <string_view>
#include <vector>

#include "core/atlas/asset_type.h"
#include "core/services/singleton.h"
#include "engine/render/atlas_registry.h"

class SpriteAtlasMonitor : public Singleton<SpriteAtlasMonitor> {
public:
    static constexpr int kHdMinWidth = 1080;  // screen pixels
    static constexpr int kSdMinWidth = 720;   // screen pixels; narrower screens take LD
    static constexpr std::string_view kAtlasFolder = "SpriteAtlas/";

    struct AssetChoice {
        AssetType type;
        std::string_view folder;
    };
    static AssetChoice ChooseForScreenWidth(int widthPixels);

    // HD and "" until Initialise has chosen.
    AssetType currentAssetType = AssetType::HD;
    std::string assetsSrc;

    // Chooses the set from the device's screen width.
    void Initialise();

    // Loads the atlas of the tag from the chosen set and hands it to the callback at once, or none when the set has
    // no such atlas.
    void RequestAtlas(const std::string& tag, const engine::AtlasRegistry::Answer& callback);
    void LoadFromResources(const std::string& tag, const engine::AtlasRegistry::Answer& callback);
    void AtlasRegistered(const engine::SpriteAtlas& atlas);

    // Lets an atlas that is shown only for a while go once it is no longer shown: the engine drops it, its pages go
    // when nothing draws them any more, and the next sprite of it needed loads it again. Through AtlasWhileShown the
    // cut-scene lets its slides ("story") go when it closes, and the captions their portraits ("portraits").
    void UnloadAtlas(std::string_view tag);

protected:
    void OnEnable() override;

private:
    engine::AtlasRegistry& Registry() const;

    // Tags answered with none before a set was chosen: asked again once it is.
    std::vector<std::string> askedBeforeChoice_;
};
