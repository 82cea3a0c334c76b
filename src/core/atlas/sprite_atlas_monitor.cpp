/*
 * Picks one atlas set from the screen width and serves the renderer's atlas requests from that
 * set's folder. OnEnable connects the requests, which may arrive before Initialise has chosen a
 * set. Tags that fail in that time are remembered, and Initialise unregisters them so that they
 * are requested again.
 */
#include "core/atlas/sprite_atlas_monitor.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "core/paths/resource_files.h"
#include "core/run_host.h"
#include "engine/render/atlas_set.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_atlas.h"

namespace {

constexpr std::string_view kDescriptionExtension = ".json";

// The renderer names its sets by the same widths.
static_assert(engine::kAtlasSetWidthFor4x == SpriteAtlasMonitor::kHdMinWidth);
static_assert(engine::kAtlasSetWidthFor2x == SpriteAtlasMonitor::kSdMinWidth);

}  // namespace

// The widest limit is tested first and both limits are inclusive: 1080 gives HD from "4x", 1079
// and 720 give SD from "2x", 719 gives LD from "1x".
SpriteAtlasMonitor::AssetChoice SpriteAtlasMonitor::ChooseForScreenWidth(int widthPixels) {
    if (widthPixels >= kHdMinWidth) return {AssetType::HD, "4x"};
    if (widthPixels >= kSdMinWidth) return {AssetType::SD, "2x"};
    return {AssetType::LD, "1x"};
}

void SpriteAtlasMonitor::OnEnable() {
    engine::AtlasRegistry& registry = Registry();
    // The game names its pictures by resource paths ("Sprites/Items/wheat_1"); the atlases hold them by sprite name.
    registry.SetPathTranslator(&Paths::Resources::AtlasSprite);
    HoldWhileEnabled(registry.AtlasRequested().Connect(
        [this](const std::string& tag, const engine::AtlasRegistry::Answer& answer) { RequestAtlas(tag, answer); }));
    HoldWhileEnabled(
        registry.AtlasRegistered().Connect([this](const engine::SpriteAtlas& atlas) { AtlasRegistered(atlas); }));
}

engine::AtlasRegistry& SpriteAtlasMonitor::Registry() const {
    return world().GetSystem<engine::RenderSystem>().Atlases();
}

void SpriteAtlasMonitor::Initialise() {
    const glm::ivec2 screen = run_host::Device().ScreenSize();
    spdlog::info("Current Screen Resolution {} x {}", screen.x, screen.y);
    const AssetChoice choice = ChooseForScreenWidth(screen.x);
    currentAssetType = choice.type;
    // Must be set before the loop below: a request made from then on looks in the chosen folder
    // and cannot add to the list being walked.
    assetsSrc = std::string(choice.folder);
    spdlog::info("Assets loaded for {} {}", assetsSrc, AssetTypeName(currentAssetType));

    // A sprite needed before the choice would otherwise stay blank for the whole run: the engine asks only once.
    engine::AtlasRegistry& registry = Registry();
    for (const std::string& tag : askedBeforeChoice_) {
        // A tag that has gained an atlas in the meantime keeps it.
        if (!registry.Find(tag)) registry.Unregister(tag);
    }
    askedBeforeChoice_.clear();
}

void SpriteAtlasMonitor::RequestAtlas(const std::string& tag, const engine::AtlasRegistry::Answer& callback) {
    spdlog::info("Sprite Atlas requested {}", tag);
    LoadFromResources(tag, callback);
}

void SpriteAtlasMonitor::LoadFromResources(const std::string& tag, const engine::AtlasRegistry::Answer& callback) {
    // With set "2x" and tag "portraits" this gives "SpriteAtlas/2x/portraits.json".
    const std::string path = fmt::format("{}{}/{}{}", kAtlasFolder, assetsSrc, tag, kDescriptionExtension);
    const std::filesystem::path file = run_host::Current().assetFolder / path;

    std::shared_ptr<engine::SpriteAtlas> atlas;
    std::error_code ec;
    // With the error code passed in, a file check that fails counts as a missing file instead of
    // throwing.
    if (std::filesystem::is_regular_file(file, ec)) {
        atlas = Registry().Load(file);  // reports what is wrong with one that does not load
    } else {
        spdlog::warn("Sprite atlas {} is missing", path);
    }
    // An empty assetsSrc means that no set is chosen yet; later failures are not remembered. The
    // search keeps a repeated tag from being listed twice.
    if (!atlas && assetsSrc.empty() &&
        std::find(askedBeforeChoice_.begin(), askedBeforeChoice_.end(), tag) == askedBeforeChoice_.end()) {
        askedBeforeChoice_.push_back(tag);
    }
    // The answer goes out on failure too, with a null atlas. The move empties `atlas`, so the test
    // above has to come first.
    if (callback) callback(std::move(atlas));
}

void SpriteAtlasMonitor::AtlasRegistered(const engine::SpriteAtlas& atlas) {
    spdlog::info("Registered {}.", atlas.Name());
}

void SpriteAtlasMonitor::UnloadAtlas(std::string_view tag) {
    Registry().Unregister(tag);
}
