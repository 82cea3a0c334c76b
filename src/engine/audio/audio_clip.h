#pragma once
// A sound loaded from the assets by its resource path: how long it plays and, when there is a sound device, its
// decoded samples. A clip whose file is missing or unreadable is still a clip: it plays as silence, for no time.
#include <memory>
#include <string>
#include <utility>

namespace engine {

// The decoded samples of a clip, known only to the sound device.
struct ClipSamples;

class AudioClip {
public:
    AudioClip(std::string path, double length, std::shared_ptr<const ClipSamples> samples, bool found)
        : path_(std::move(path)), length_(length), samples_(std::move(samples)), found_(found) {}

    // The resource path it was asked for by, such as "Audio/Clips/tap".
    const std::string& Path() const { return path_; }
    // Seconds it plays, with or without a sound device.
    double Length() const { return length_; }
    // False when no readable sound file was found for the path.
    bool Found() const { return found_; }
    // Null in a silent run.
    const std::shared_ptr<const ClipSamples>& Samples() const { return samples_; }

private:
    std::string path_;
    double length_;
    std::shared_ptr<const ClipSamples> samples_;
    bool found_;
};

}  // namespace engine
