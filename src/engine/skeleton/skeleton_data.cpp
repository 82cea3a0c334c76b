/*
 * Turns skeleton JSON into SkeletonData and keeps the result for each file. ParseSkeleton reads
 * bones, then slots, then animations, because each part names things from the earlier ones and
 * stores them as indices. A missing required key, a wrong type or a broken rule throws inside it
 * and comes out as no value plus a message. LoadSkeleton adds the file reading and remembers both
 * successes and failures, so repeated requests for a path do not read it again.
 */
#include "engine/skeleton/skeleton_data.h"

#include <fstream>
#include <set>
#include <sstream>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

// The first match wins if a name occurs twice; -1 means there is none, and callers must test for
// it before indexing.
int SkeletonData::BoneIndex(const std::string& name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::SlotIndex(const std::string& name) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return static_cast<int>(i);
    return -1;
}

namespace {

// Each key is a list of time and value, with an optional third item, "step" or "smooth". Another
// word there leaves the default interpolation, while an item that is not a string throws and fails
// the whole parse.
std::vector<Keyframe> Keys(const json& list) {
    std::vector<Keyframe> keys;
    for (const auto& k : list) {
        Keyframe key;
        key.time = k.at(0).get<float>();
        key.value = k.at(1).get<float>();
        if (k.size() > 2 && k.at(2).get<std::string>() == "step") key.interp = KeyInterp::Step;
        if (k.size() > 2 && k.at(2).get<std::string>() == "smooth") key.interp = KeyInterp::Smooth;
        keys.push_back(key);
    }
    // Stable, so two keys at the same time keep their order from the file.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    return keys;
}

}  // namespace

std::optional<SkeletonData> ParseSkeleton(const std::string& text, std::string& error) {
    try {
        const json doc = json::parse(text);
        SkeletonData data;
        for (const auto& b : doc.at("bones")) {
            SkeletonBone bone;
            bone.name = b.at("name").get<std::string>();
            if (b.contains("parent")) {
                // Only the bones read so far are searched, so a parent listed later counts as
                // missing. This gives the parent-first order that building the bone objects
                // depends on.
                bone.parent = data.BoneIndex(b["parent"].get<std::string>());
                if (bone.parent < 0) throw std::runtime_error("bone " + bone.name + " comes before its parent");
            } else if (!data.bones.empty()) {
                throw std::runtime_error("only the first bone may have no parent");
            }
            // Left-out fields fall back to a neutral pose: no offset, no turn, scale 1.
            bone.position = {b.value("x", 0.0f), b.value("y", 0.0f)};
            bone.rotation = b.value("rotation", 0.0f);
            bone.scale = {b.value("scaleX", 1.0f), b.value("scaleY", 1.0f)};
            data.bones.push_back(bone);
        }
        if (data.bones.empty()) throw std::runtime_error("a skeleton needs a bone");
        const json slots = doc.value("slots", json::array());
        for (const auto& s : slots) {
            SkeletonSlot slot;
            slot.name = s.at("name").get<std::string>();
            slot.bone = data.BoneIndex(s.at("bone").get<std::string>());
            if (slot.bone < 0) throw std::runtime_error("slot " + slot.name + " names no bone");
            slot.sprite = s.value("sprite", std::string());
            slot.position = {s.value("x", 0.0f), s.value("y", 0.0f)};
            slot.rotation = s.value("rotation", 0.0f);
            slot.scale = s.value("scale", 1.0f);
            slot.alpha = s.value("alpha", 1.0f);
            data.slots.push_back(slot);
        }
        const json animations = doc.value("animations", json::object());
        for (const auto& [name, a] : animations.items()) {
            SkeletonAnimationData anim;
            anim.duration = a.at("duration").get<float>();
            // Kept in a named variable because value() returns a copy, and items() only refers to
            // it; looping over a temporary would leave the loop with a dead object.
            const json boneTimelines = a.value("bones", json::object());
            for (const auto& [boneName, t] : boneTimelines.items()) {
                const int bone = data.BoneIndex(boneName);
                if (bone < 0) throw std::runtime_error("animation " + name + " keys unknown bone " + boneName);
                SkeletonBoneTimeline tl;
                // A missing timeline becomes an empty key list, which Pose takes as not keyed and
                // so keeps the set-up value.
                tl.rotate = Keys(t.value("rotate", json::array()));
                tl.x = Keys(t.value("x", json::array()));
                tl.y = Keys(t.value("y", json::array()));
                tl.scaleX = Keys(t.value("scaleX", json::array()));
                tl.scaleY = Keys(t.value("scaleY", json::array()));
                anim.bones[bone] = std::move(tl);
            }
            const json slotTimelines = a.value("slots", json::object());
            for (const auto& [slotName, t] : slotTimelines.items()) {
                const int slot = data.SlotIndex(slotName);
                if (slot < 0) throw std::runtime_error("animation " + name + " keys unknown slot " + slotName);
                SkeletonSlotTimeline tl;
                tl.alpha = Keys(t.value("alpha", json::array()));
                const json sprites = t.value("sprite", json::array());
                // Unlike the lists from Keys, these stay in file order, and Pose picks the last
                // one reached, so the file must list them by rising time.
                for (const auto& k : sprites) tl.sprite.emplace_back(k.at(0).get<float>(), k.at(1).get<std::string>());
                anim.slots[slot] = std::move(tl);
            }
            const json events = a.value("events", json::array());
            for (const auto& e : events) anim.events.emplace_back(e.at(0).get<float>(), e.at(1).get<std::string>());
            data.animations[name] = std::move(anim);
        }
        return data;
    } catch (const std::exception& e) {
        // The half-read skeleton is dropped with the try block; the caller gets only the message.
        error = e.what();
        return std::nullopt;
    }
}

std::shared_ptr<const SkeletonData> LoadSkeleton(const std::string& assetDir, const std::string& path) {
    // Skeleton files never change while the game runs; the cache lives as long as the program.
    static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
    // Remembering failures means a broken or missing file is logged once and not at each request.
    static std::set<std::string> failed;
    const std::string full = assetDir + "/" + path;
    if (auto it = cache.find(full); it != cache.end()) return it->second;
    if (failed.count(full)) return nullptr;
    std::ifstream in(full, std::ios::binary);
    // Stands when the file does not open; a failed parse replaces it with its own reason.
    std::string error = "cannot be read";
    std::optional<SkeletonData> data;
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        data = ParseSkeleton(text.str(), error);
    }
    if (!data) {
        spdlog::error("skeleton {}: {}", path, error);
        failed.insert(full);
        return nullptr;
    }
    // Everyone who asks for this path shares one object, which is const so that no user can change
    // it for the others.
    auto shared = std::make_shared<const SkeletonData>(std::move(*data));
    cache[full] = shared;
    return shared;
}

}  // namespace engine
