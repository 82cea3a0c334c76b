/*
 * Builds the group tree and its snapshots from JSON text, then moves the group volumes over time.
 * Parsing is all or nothing: the first bad field drops the partly built mixer and returns null
 * with the reason in error. The order of groups_ ties the rest together, since a snapshot's
 * volumes and both ends of a fade are matched to groups by position alone. TransitionTo records
 * the ends of a fade, and repeated Update calls carry the groups between them.
 */
#include "engine/audio/audio_mixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

namespace engine {
namespace {

using nlohmann::json;

// Reads a volume field, checking that it is a number in the mixer's range.
bool ReadVolume(const json& value, std::string_view where, float& out, std::string& error) {
    if (!value.is_number()) {
        error = fmt::format("{}: the volume is not a number", where);
        return false;
    }
    const double dB = value.get<double>();
    // NaN compares false against both bounds, so it needs the isfinite test to be refused.
    if (!std::isfinite(dB) || dB < AudioMixer::kSilenceDb || dB > AudioMixer::kLoudestDb) {
        error = fmt::format("{}: volume {} dB is outside {} to {}", where, dB, AudioMixer::kSilenceDb,
                            AudioMixer::kLoudestDb);
        return false;
    }
    out = static_cast<float>(dB);
    return true;
}

// Ends with `tail` as whole names: "Master/Sfx" ends with "Sfx" but "Master/BigSfx" does not.
bool EndsWithNames(std::string_view path, std::string_view tail) {
    // The length test comes first because the subtraction after it would wrap around for a tail
    // longer than the path.
    if (tail.size() > path.size() || path.substr(path.size() - tail.size()) != tail) return false;
    // For "Master/BigSfx" and "Sfx" the character looked at is number 13 - 3 - 1 = 9, a 'g', so
    // the match is refused. Equal lengths are settled first, as there is no character before the
    // tail.
    return tail.size() == path.size() || path[path.size() - tail.size() - 1] == '/';
}

}  // namespace

std::unique_ptr<AudioMixer> AudioMixer::Parse(std::string_view text, std::string& error) {
    // With exceptions turned off by the last argument, a syntax error comes back as a discarded
    // value.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    if (!doc.contains("root") || !doc["root"].is_object()) {
        error = "no \"root\" group";
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<AudioMixer> mixer(new AudioMixer());

    // Depth first, so that a group's index follows its parent's and the file's order is kept among siblings.
    struct Pending {
        // Points into doc, which stays alive and unchanged for the whole walk.
        const json* node;
        // Stays valid while groups_ grows, because the vector holds pointers and the groups
        // themselves do not move.
        const MixerGroup* parent;
    };
    std::vector<Pending> stack{{&doc["root"], nullptr}};
    while (!stack.empty()) {
        const Pending next = stack.back();
        stack.pop_back();
        const json& node = *next.node;
        const std::string where = next.parent ? fmt::format("a group under {}", next.parent->Path()) : "the root";
        if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) {
            error = fmt::format("{} has no name", where);
            return nullptr;
        }
        auto group = std::make_unique<MixerGroup>();
        group->name_ = node["name"].get<std::string>();
        if (group->name_.empty() || group->name_.find('/') != std::string::npos) {
            error = fmt::format("{} has the name \"{}\", which must be non-empty and hold no '/'", where, group->name_);
            return nullptr;
        }
        group->path_ = next.parent ? next.parent->Path() + "/" + group->name_ : group->name_;
        group->parent_ = next.parent;
        group->index_ = mixer->groups_.size();
        if (node.contains("volumeDb") && !ReadVolume(node["volumeDb"], group->path_, group->volumeDb_, error)) {
            return nullptr;
        }
        // Taken before the move below, which leaves group null.
        const MixerGroup* placed = group.get();
        mixer->groups_.push_back(std::move(group));

        if (!node.contains("children")) continue;
        const json& children = node["children"];
        if (!children.is_array()) {
            error = fmt::format("{}: \"children\" is not a list", placed->Path());
            return nullptr;
        }
        // Siblings with equal names would share one path, and a snapshot could then reach only the
        // first. A child without a proper name passes here and is refused when it is popped.
        std::set<std::string> names;
        for (const json& child : children) {
            if (child.is_object() && child.contains("name") && child["name"].is_string() &&
                !names.insert(child["name"].get<std::string>()).second) {
                error = fmt::format("{} has two groups named \"{}\"", placed->Path(), child["name"].get<std::string>());
                return nullptr;
            }
        }
        // Pushed in reverse so that the first child is popped first: Music and Sfx under Master
        // get indices 1 and 2.
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({&*it, placed});
    }

    std::vector<float> defaults;
    for (const auto& g : mixer->groups_) defaults.push_back(g->volumeDb_);
    if (doc.contains("snapshots")) {
        const json& snapshots = doc["snapshots"];
        if (!snapshots.is_object()) {
            error = "\"snapshots\" is not an object";
            return nullptr;
        }
        for (const auto& [name, volumes] : snapshots.items()) {
            if (!volumes.is_object()) {
                error = fmt::format("snapshot {} is not an object of group volumes", name);
                return nullptr;
            }
            // Starts from the tree's volumes, so groups left out keep them: with Master 0, Music 0
            // and Sfx -3, setting only Master/Music to -80 gives 0, -80, -3.
            MixerSnapshot snapshot{name, defaults};
            for (const auto& [path, value] : volumes.items()) {
                // The whole path must match here, unlike in FindGroup: "Sfx" alone does not name
                // "Master/Sfx".
                auto found = std::find_if(mixer->groups_.begin(), mixer->groups_.end(),
                                          [&](const auto& g) { return g->Path() == path; });
                if (found == mixer->groups_.end()) {
                    error = fmt::format("snapshot {} names no group {}", name, path);
                    return nullptr;
                }
                if (!ReadVolume(value, fmt::format("snapshot {}, {}", name, path), snapshot.volumesDb[(*found)->index_],
                                error)) {
                    return nullptr;
                }
            }
            mixer->snapshots_.push_back(std::move(snapshot));
        }
    }
    return mixer;
}

const MixerGroup* AudioMixer::FindGroup(std::string_view path) const {
    if (path.empty()) return nullptr;
    for (const auto& g : groups_) {
        if (EndsWithNames(g->Path(), path)) return g.get();
    }
    return nullptr;
}

const MixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    for (const auto& s : snapshots_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

void AudioMixer::TransitionTo(const MixerSnapshot& snapshot, double seconds) {
    // Volumes are indexed by group below and in Update, so a differing count would read out of
    // range.
    if (snapshot.volumesDb.size() != groups_.size()) return;
    if (seconds <= 0.0) {
        SetVolumes(snapshot.volumesDb);
        // Equal times make InTransition false, which also cancels a fade already running.
        duration_ = elapsed_ = 0.0;
        return;
    }
    from_.clear();
    for (const auto& g : groups_) from_.push_back(g->volumeDb_);
    to_ = snapshot.volumesDb;
    duration_ = seconds;
    elapsed_ = 0.0;
}

void AudioMixer::Update(double seconds) {
    if (!InTransition()) return;
    // Negative time counts as zero, and a long frame stops at the end of the fade.
    elapsed_ = std::min(duration_, elapsed_ + std::max(0.0, seconds));
    if (elapsed_ >= duration_) {
        // Copies the targets instead of interpolating, so no rounding is left in the final
        // volumes.
        SetVolumes(to_);
        return;
    }
    const float t = static_cast<float>(elapsed_ / duration_);
    // Going from 0 to -80 dB over 2 seconds, the volume after 0.5 seconds is 0 + (-80 - 0) * 0.25
    // = -20 dB.
    for (size_t i = 0; i < groups_.size(); ++i) groups_[i]->volumeDb_ = from_[i] + (to_[i] - from_[i]) * t;
}

void AudioMixer::SetVolumes(const std::vector<float>& volumesDb) {
    for (size_t i = 0; i < groups_.size(); ++i) groups_[i]->volumeDb_ = volumesDb[i];
}

}  // namespace engine
