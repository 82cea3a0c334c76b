#pragma once
// A skeleton as its data file describes it: bones in a tree, slots that attach a picture to a bone, and keyed
// animations of both. The file is JSON:
//   { "bones": [ { "name": "root" }, { "name": "head", "parent": "root", "x": 0, "y": 0.5, "rotation": 0,
//                  "scaleX": 1, "scaleY": 1 } ],
//     "slots": [ { "name": "face", "bone": "head", "sprite": "people/baker/face", "x": 0, "y": 0, "rotation": 0,
//                  "scale": 1, "alpha": 1 } ],
//     "animations": { "Idle": { "duration": 1.2,
//         "bones": { "head": { "rotate": [[0, 0], [0.6, 4], [1.2, 0]], "x": [...], "y": [...],
//                              "scaleX": [...], "scaleY": [...] } },
//         "slots": { "face": { "alpha": [[0, 1]], "sprite": [[0, "people/baker/face"], [0.5, "people/baker/blink"]] }
//         }, "events": [[0.6, "step"]] } } }
// Bones come parents first. Positions are world units, rotations degrees; keyed rotations and positions add to the
// bone's set-up pose, keyed scales multiply it. A key given as [t, v, "step"] holds its value until the next key.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/keyframes.h"

namespace engine {

struct SkeletonBone {
    std::string name;
    int parent = -1;
    glm::vec2 position{0.0f};
    float rotation = 0.0f;
    glm::vec2 scale{1.0f};
};

struct SkeletonSlot {
    std::string name;
    int bone = 0;
    std::string sprite;
    glm::vec2 position{0.0f};
    float rotation = 0.0f;
    float scale = 1.0f;
    float alpha = 1.0f;
};

struct SkeletonBoneTimeline {
    std::vector<Keyframe> rotate, x, y, scaleX, scaleY;
};

struct SkeletonSlotTimeline {
    std::vector<Keyframe> alpha;
    std::vector<std::pair<float, std::string>> sprite;  // time, picture; held until the next
};

struct SkeletonAnimationData {
    float duration = 0.0f;
    std::map<int, SkeletonBoneTimeline> bones;  // by bone index
    std::map<int, SkeletonSlotTimeline> slots;  // by slot index
    std::vector<std::pair<float, std::string>> events;
};

struct SkeletonData {
    std::vector<SkeletonBone> bones;
    std::vector<SkeletonSlot> slots;  // in drawing order, back to front
    std::map<std::string, SkeletonAnimationData> animations;

    int BoneIndex(const std::string& name) const;
    int SlotIndex(const std::string& name) const;
};

// Parses a skeleton file's text; on a fault returns nothing and says why in `error`.
std::optional<SkeletonData> ParseSkeleton(const std::string& json, std::string& error);

// Skeleton files by path below the assets folder, each read once. A missing or broken file is logged once by its
// path and gives null.
std::shared_ptr<const SkeletonData> LoadSkeleton(const std::string& assetDir, const std::string& path);

}  // namespace engine
