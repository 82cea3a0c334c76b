/*
 * Turns the story's JSON file into a list of picture and text pairs. Read loads the file and
 * answers a missing or malformed one with a logged error and an empty list, while Parse checks the
 * text without touching the disk.
 */
#include "ui/story/cutscene_slides.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "core/run_host.h"
#include "platform/files.h"

std::optional<std::vector<CutsceneSlide>> CutsceneSlides::Parse(std::string_view json) {
    // The flags turn exceptions off and allow comments, so broken JSON comes back as a discarded
    // value.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false, true);
    if (root.is_discarded() || !root.is_object() || !root.contains("slides") || !root["slides"].is_array()) {
        return std::nullopt;
    }
    std::vector<CutsceneSlide> slides;
    for (const nlohmann::json& slide : root["slides"]) {
        if (!slide.is_object()) return std::nullopt;
        // A missing picture gives null and rejects the whole list, while an empty one only skips
        // its slide; a missing text passes as an empty string.
        const nlohmann::json picture = slide.value("picture", nlohmann::json());
        const nlohmann::json text = slide.value("text", nlohmann::json(""));
        if (!picture.is_string() || !text.is_string()) return std::nullopt;
        if (picture.get<std::string>().empty()) continue;
        // Skipped slides do not count towards the limit, since this test follows the skip.
        if (slides.size() == kMostSlides) {
            spdlog::warn("* * * the opening story shows no more than {} slides", kMostSlides);
            break;
        }
        slides.push_back({picture.get<std::string>(), text.get<std::string>()});
    }
    return slides;
}

std::vector<CutsceneSlide> CutsceneSlides::Read() {
    const auto file = run_host::Current().assetFolder / std::string(kFile);
    const auto text = platform::ReadTextFile(file);
    if (!text) {
        spdlog::error("* * * the opening story {} cannot be read", file.string());
        return {};
    }
    auto slides = Parse(*text);
    if (!slides) {
        spdlog::error("* * * the opening story {} is malformed", file.string());
        return {};
    }
    return std::move(*slides);
}
