#pragma once
// The story captions, found by scene name. A scene's characters enumerate in the file's order, which is the order
// of their places in the caption dialog.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "config/config_type.h"

class CaptionInfo {
public:
    std::optional<std::string> dialogue;
    std::optional<std::string> expression;
    std::optional<std::string> charName;
};

class SceneCaption {
public:
    std::string sceneName;
    tsl::ordered_map<std::string, std::int32_t> nameAndPositions;  // character name -> place
    std::vector<CaptionInfo> captions;
};

class CaptionsConfig {
public:
    std::int32_t version = 0;
    ConfigType configType = ConfigType::None;
    tsl::ordered_map<std::string, SceneCaption> scenes;
};
