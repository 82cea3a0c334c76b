/*
 * Translates resource paths into the names used by the built assets, by text alone: nothing here
 * looks at the disk. Sprite paths go through a prefix table, and character paths are composed by
 * two functions and taken apart by two others that rely on the same layout. A sprite or skeleton
 * path that does not fit its pattern is handed back unchanged instead of raising an error.
 */
#include "core/paths/resource_files.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Paths::Resources {

namespace {

struct SpriteFolder {
    std::string_view path;   // a folder of sprite paths, or one whole path
    std::string_view atlas;  // where the sprites below it are
};

// The picture of the truck shown in the interface is the working truck, drawn in the town's frame.
constexpr std::array<SpriteFolder, 8> kSpriteFolders{{
    {"Sprites/Items/", "items/basic/"},
    {"Sprites/Consumables/", "items/consumables/"},
    {"Sprites/Chests/", "items/chests/"},
    {"Sprites/ProducerSpawners/", "items/producers/"},
    {"Sprites/Buildings/", "buildings/"},
    {"Sprites/Characters/", "portraits/"},
    {"Sprites/Truck/truck", "truck/repaired"},
    {"Sprites/Truck/", "truck/"},
}};

constexpr std::string_view kCharacterFolder = "CharacterAnimations/";
constexpr std::string_view kSkeletonSuffix = "_SkeletonData";
constexpr std::string_view kAnimationFolder = "/ReferenceAssets/";
constexpr std::string_view kSkeletonFolder = "Skeletons/";
constexpr std::string_view kSkeletonExtension = ".json";

}  // namespace

std::string AtlasSprite(std::string_view spritePath) {
    // The first matching row wins, so the whole truck path has to stand before its folder: with
    // the two swapped, "Sprites/Truck/truck" would give "truck/truck" instead of "truck/repaired".
    for (const SpriteFolder& folder : kSpriteFolders) {
        if (!spritePath.starts_with(folder.path)) continue;
        std::string name(spritePath.substr(folder.path.size()));
        // Blanks change only in a path that matched a folder; an unmatched one keeps them.
        std::replace(name.begin(), name.end(), ' ', '_');
        return std::string(folder.atlas) + name;
    }
    return std::string(spritePath);
}

std::string CharacterSkeletonPath(std::string_view character) {
    return std::string(kCharacterFolder).append(character).append("/").append(character).append(kSkeletonSuffix);
}

std::string CharacterAnimationPath(std::string_view character, std::string_view animation) {
    return std::string(kCharacterFolder).append(character).append(kAnimationFolder).append(animation);
}

std::string SkeletonFile(std::string_view skeletonDataPath) {
    // "CharacterAnimations/<name>/<name>_SkeletonData", the name free of slashes and the same both times.
    if (!skeletonDataPath.starts_with(kCharacterFolder) || !skeletonDataPath.ends_with(kSkeletonSuffix)) {
        return std::string(skeletonDataPath);
    }
    // The subtraction cannot go below zero: the suffix starts with an underscore and the prefix
    // holds none, so the two cannot overlap. For "Old_Lady" this leaves "Old_Lady/Old_Lady".
    const std::string_view inner = skeletonDataPath.substr(
        kCharacterFolder.size(), skeletonDataPath.size() - kCharacterFolder.size() - kSkeletonSuffix.size());
    const std::size_t slash = inner.find('/');
    if (slash == std::string_view::npos || slash == 0) return std::string(skeletonDataPath);
    const std::string_view name = inner.substr(0, slash);
    // The name ends at the first slash, so comparing the rest with it also turns away paths with
    // further slashes.
    if (inner.substr(slash + 1) != name || name == "." || name == "..") return std::string(skeletonDataPath);
    return std::string(kSkeletonFolder).append(name).append(kSkeletonExtension);
}

std::string AnimationName(std::string_view animationPath) {
    const std::size_t slash = animationPath.rfind('/');
    // A path without a slash is already the name; one that ends in a slash gives the empty text.
    return std::string(slash == std::string_view::npos ? animationPath : animationPath.substr(slash + 1));
}

}  // namespace Paths::Resources
