#pragma once
// A tree of mixer groups with named snapshots, read from a small JSON file:
//
//     {
//       "root": { "name": "Master", "volumeDb": 0, "children": [
//         { "name": "Music", "volumeDb": 0 },
//         { "name": "Sfx", "volumeDb": -3 } ] },
//       "snapshots": {
//         "MusicOn":  { "Master/Music": 0 },
//         "MusicOff": { "Master/Music": -80 } }
//     }
//
// Volumes are in decibels, from -80 (silence) to +20. A snapshot names groups by their full path; a group it leaves
// out takes the volume the tree gives it.
//
// A transition to a snapshot moves every group from where it stands to the snapshot's value in a straight line in
// decibels, so that loudness changes at an even pace as the ear hears it, as a fade on a mixing desk does; an
// amplitude line would hold the sound near full for most of a fade-out and drop it only at the end. It is driven by
// Update with real seconds and lands exactly on the snapshot's values.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/mixer_group.h"
#include "engine/audio/mixer_snapshot.h"

namespace engine {

class AudioMixer {
public:
    static constexpr float kSilenceDb = -80.0f;
    static constexpr float kLoudestDb = 20.0f;

    // The mixer described by `json`, or null with the reason in `error`.
    static std::unique_ptr<AudioMixer> Parse(std::string_view json, std::string& error);

    const MixerGroup& Master() const { return *groups_.front(); }
    // The first group, in depth-first order, whose path ends with `path` at a name boundary: "Master/Sfx" and "Sfx"
    // both find "Master/Sfx". Null when none does.
    const MixerGroup* FindGroup(std::string_view path) const;
    const MixerSnapshot* FindSnapshot(std::string_view name) const;
    // Every group, depth first from the root.
    const std::vector<std::unique_ptr<MixerGroup>>& Groups() const { return groups_; }

    // Starts moving to the snapshot; zero or negative seconds jump there at once. A transition started while another
    // runs starts from where the groups stand. A snapshot of another mixer's shape is ignored.
    void TransitionTo(const MixerSnapshot& snapshot, double seconds);
    bool InTransition() const { return elapsed_ < duration_; }
    void Update(double seconds);

private:
    AudioMixer() = default;
    void SetVolumes(const std::vector<float>& volumesDb);

    std::vector<std::unique_ptr<MixerGroup>> groups_;
    std::vector<MixerSnapshot> snapshots_;

    std::vector<float> from_;
    std::vector<float> to_;
    double duration_ = 0.0;
    double elapsed_ = 0.0;
};

}  // namespace engine
