#pragma once
// The sprite atlases of a run, bound late by tag. A sprite is named "atlas/sprite" (the sprite part may hold
// more slashes). The first time a sprite of an atlas that is not registered is needed, the registry asks for the
// atlas by its tag; whoever loads atlases answers, and an atlas answered or registered directly is then found.
// A sprite that cannot be found is reported once by its path and draws nothing. The game may name sprites by paths
// of its own; a path translator set on the registry turns them into "atlas/sprite" names before the lookup.
// Atlases whose pictures are drawn together may lie on pages they share; loaded through the registry, such a page
// is read once and is one texture for all of them, so their pictures can be drawn in one call.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/signal.h"
#include "engine/render/sprite_atlas.h"

namespace engine {

class AtlasRegistry {
public:
    // Hands the requested atlas over, or null when there is none. May be called at once or later.
    using Answer = std::function<void(std::shared_ptr<SpriteAtlas>)>;
    // The "atlas/sprite" name of a path the game gives.
    using PathTranslator = std::function<std::string(std::string_view)>;

    // The request of an atlas by tag, and the registration of a loaded one.
    Signal<const std::string&, const Answer&>& AtlasRequested() { return requested_; }
    Signal<const SpriteAtlas&>& AtlasRegistered() { return registered_; }

    // Reads an atlas description and its pages, as SpriteAtlas::Load does, but takes a page that an atlas loaded
    // through this registry still holds rather than reading it again. Does not register the atlas.
    std::shared_ptr<SpriteAtlas> Load(const std::filesystem::path& json);

    // Under the atlas's own name; replaces one of the same name.
    void Register(std::shared_ptr<SpriteAtlas> atlas);
    // Drops an atlas and forgets that it was asked for, so the next need asks again.
    void Unregister(std::string_view tag);
    void Clear();

    // A registered atlas; asks nobody.
    const SpriteAtlas* Find(std::string_view tag) const;
    // A registered atlas, asking for it first when it has not been asked for yet.
    const SpriteAtlas* Request(std::string_view tag);
    // The sprite of an "atlas/sprite" path, or of a path the translator turns into one, or null (reported once per
    // path).
    const Sprite* Resolve(std::string_view path);
    // Set by the game at start; none (the default) takes every path as it stands.
    void SetPathTranslator(PathTranslator translate);

    // Bumped whenever an atlas comes or goes, so a resolved sprite can be kept until then.
    unsigned Version() const { return version_; }
    // GPU memory of the registered atlases' pages, mipmaps included.
    size_t TextureBytes() const;

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    const Sprite* Lookup(std::string_view name, std::string_view path);
    void ReportMissing(std::string_view path, std::string_view name, std::string_view why);

    std::unordered_map<std::string, std::shared_ptr<SpriteAtlas>, NameHash, std::equal_to<>> atlases_;
    std::unordered_set<std::string, NameHash, std::equal_to<>> asked_;
    std::unordered_set<std::string, NameHash, std::equal_to<>> reported_;
    // Pages by file, while any atlas holds them.
    std::unordered_map<std::string, std::weak_ptr<Texture>> pages_;
    Signal<const std::string&, const Answer&> requested_;
    Signal<const SpriteAtlas&> registered_;
    PathTranslator translate_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // answers that come after the registry are dropped
    unsigned version_ = 0;
};

}  // namespace engine
