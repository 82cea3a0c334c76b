/*
 * Keeps the playing sounds as slots in voices_, each timed by Update and, where possible, mirrored
 * on a device channel. StartVoice fills a free slot, Update ages it and refreshes its gain, and
 * End empties it for reuse. Callers hold an index with a generation instead of a pointer, since
 * the vector may move and slots are recycled. Pause flags and volumes are combined in Held and
 * GainOf, and Apply is the step that carries the result to the device.
 */
#include "engine/audio/audio.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/audio/clip_length.h"

namespace engine {
namespace {

// Frame times add up with rounding; a clip counts as done this close to its end.
constexpr double kEndSlack = 1e-6;

// Tried in this order, so an .ogg wins over a .wav of the same name.
constexpr const char* kClipExtensions[] = {".ogg", ".wav"};
constexpr const char* kMixerExtension = ".json";

// A path with an extension is first tried as it stands. The known extensions are then appended,
// not substituted, so "tap.v2" can still find "tap.v2.ogg". File system errors count as not found,
// because the error code overload doesn't throw.
std::optional<std::filesystem::path> FindClipFile(const std::filesystem::path& assetDir, std::string_view path) {
    if (assetDir.empty()) return std::nullopt;
    std::error_code ec;
    const std::filesystem::path base = assetDir / std::filesystem::path(path);
    if (base.has_extension() && std::filesystem::is_regular_file(base, ec)) return base;
    for (const char* extension : kClipExtensions) {
        std::filesystem::path file = base;
        file += extension;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

}  // namespace

// The device reads openDevice from options_, not from the parameter, which has been moved from by
// then. This relies on options_ being declared before device_.
Audio::Audio(Options options) : options_(std::move(options)), device_(options_.openDevice) {}

Audio::~Audio() {
    // Sources watching this object learn of its end while the voices and the device still exist.
    EndLife();
    // Nothing may mix a clip once the cache lets it go.
    device_.HaltAll();
}

// Failures are cached like successes, which keeps the warning to one per path and avoids searching
// the disk again.
std::shared_ptr<const AudioClip> Audio::Clip(std::string_view path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;

    std::shared_ptr<const ClipSamples> samples;
    std::optional<double> length;
    if (auto file = FindClipFile(options_.assetDir, path)) {
        // Without a device nothing is decoded; the length alone is enough for voices to keep time.
        if (device_.Silent()) {
            length = ReadClipLength(*file);
            if (!length) spdlog::warn("sound clip {} is neither WAV nor Ogg Vorbis; it plays as silence", path);
        } else {
            double seconds = 0.0;
            samples = device_.Decode(*file, seconds);
            if (samples) length = seconds;
        }
    } else {
        spdlog::warn("sound clip {} not found; it plays as silence", path);
    }
    // A clip without a readable length gets 0 seconds, which StartVoice refuses to play.
    auto clip = std::make_shared<const AudioClip>(std::string(path), length.value_or(0.0), std::move(samples),
                                                  length.has_value());
    clips_.emplace(std::string(path), clip);
    return clip;
}

AudioMixer* Audio::Mixer(std::string_view path) {
    if (auto it = mixers_.find(path); it != mixers_.end()) return it->second.get();

    std::filesystem::path file = options_.assetDir / std::filesystem::path(path);
    file += kMixerExtension;
    std::unique_ptr<AudioMixer> mixer;
    std::ifstream in;
    if (!options_.assetDir.empty()) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        spdlog::warn("sound mixer {} not found", path);
    } else {
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        mixer = AudioMixer::Parse(text.str(), error);
        if (!mixer) spdlog::warn("sound mixer {} is not valid: {}", path, error);
    }
    // Taken before the move empties the pointer. The mixer itself stays at the same address in the
    // map, so the result remains valid for callers.
    AudioMixer* result = mixer.get();
    mixers_.emplace(std::string(path), std::move(mixer));
    return result;
}

void Audio::PlayClipAtPoint(const std::shared_ptr<const AudioClip>& clip, glm::vec3 position, float volume,
                            const MixerGroup* group) {
    // The voice becomes the only holder of these settings, and they go away when it ends.
    auto settings = std::make_shared<VoiceSettings>();
    settings->volume = std::clamp(volume, 0.0f, 1.0f);
    settings->group = group;
    StartVoice(clip, std::move(settings), 1.0f, false, position);
}

void Audio::SetListenerVolume(float volume) {
    listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyAll();
}

void Audio::SetListenerPaused(bool paused) {
    listenerPaused_ = paused;
    ApplyAll();
}

// Kept apart from the listener's pause, so returning from the background doesn't undo a pause the
// game had set.
void Audio::SetSuspended(bool suspended) {
    suspended_ = suspended;
    ApplyAll();
}

void Audio::Update(double seconds) {
    seconds = std::max(0.0, seconds);
    // Mixers move first so that the gains applied below already include this frame's levels.
    for (auto& [path, mixer] : mixers_) {
        if (mixer) mixer->Update(seconds);
    }
    for (Voice& v : voices_) {
        if (!v.active) continue;
        if (!Held(v)) v.elapsed += seconds;
        // Ten steps of 0.1 add up to slightly less than 1.0; the slack lets a one second clip end
        // on the tenth step, not the eleventh.
        if (!v.loop && v.elapsed >= v.clip->Length() - kEndSlack) {
            // End resets the slot in place and never resizes voices_, so the loop may go on.
            End(v, true);
            continue;
        }
        Apply(v);
    }
}

int Audio::ActiveVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

VoiceId Audio::StartVoice(const std::shared_ptr<const AudioClip>& clip, std::shared_ptr<const VoiceSettings> settings,
                          float scale, bool loop, std::optional<glm::vec3> position) {
    if (!clip || clip->Length() <= 0.0 || !settings) return {};
    std::uint32_t index;
    if (freeVoices_.empty()) {
        index = static_cast<std::uint32_t>(voices_.size());
        voices_.emplace_back();
    } else {
        index = freeVoices_.back();
        freeVoices_.pop_back();
    }
    // Taken only after the vector has grown, since growth would invalidate an earlier reference.
    Voice& v = voices_[index];
    v.active = true;
    v.clip = clip;
    v.settings = std::move(settings);
    v.scale = std::max(scale, 0.0f);
    v.loop = loop;
    v.paused = false;
    v.devicePaused = false;
    v.position = position;
    v.elapsed = 0.0;
    // GainOf reads the fields set above, so this must come after them. Without samples or a free
    // channel the result is -1, and the voice keeps time silently.
    v.channel = clip->Samples() ? device_.Start(*clip->Samples(), loop, GainOf(v)) : -1;
    // Pauses the channel at once when the voice starts while sound is held.
    Apply(v);
    return VoiceId{index, v.generation};
}

void Audio::StopVoice(VoiceId id) {
    if (Voice* v = Find(id)) End(*v, false);
}

void Audio::PauseVoice(VoiceId id, bool paused) {
    if (Voice* v = Find(id)) {
        v->paused = paused;
        Apply(*v);
    }
}

bool Audio::VoiceActive(VoiceId id) const {
    return Find(id) != nullptr;
}

bool Audio::VoicePaused(VoiceId id) const {
    const Voice* v = Find(id);
    return v && v->paused;
}

double Audio::VoiceTime(VoiceId id) const {
    const Voice* v = Find(id);
    if (!v) return 0.0;
    const double length = v->clip->Length();
    // A loop's elapsed time keeps growing, so 5 seconds into a 2 second loop reads as 1.
    // StartVoice admits only lengths above zero, which fmod needs.
    return v->loop ? std::fmod(v->elapsed, length) : std::min(v->elapsed, length);
}

void Audio::RefreshVoice(VoiceId id) {
    if (Voice* v = Find(id)) Apply(*v);
}

// An id handed out for generation 0 of a slot no longer matches once End has raised it to 1, so
// stale ids find nothing even when the slot plays again.
Audio::Voice* Audio::Find(VoiceId id) {
    if (id.index >= voices_.size()) return nullptr;
    Voice& v = voices_[id.index];
    return v.active && v.generation == id.generation ? &v : nullptr;
}

const Audio::Voice* Audio::Find(VoiceId id) const {
    return const_cast<Audio*>(this)->Find(id);
}

bool Audio::Held(const Voice& v) const {
    return v.paused || suspended_ || (listenerPaused_ && !v.settings->ignoreListenerPause);
}

void Audio::ApplyAll() {
    for (Voice& v : voices_) {
        if (v.active) Apply(v);
    }
}

void Audio::Apply(Voice& v) {
    if (v.channel < 0) return;
    const bool held = Held(v);
    // The device is told only of changes, while the gain is sent every time.
    if (held != v.devicePaused) {
        held ? device_.Pause(v.channel) : device_.Resume(v.channel);
        v.devicePaused = held;
    }
    device_.SetGain(v.channel, GainOf(v));
}

// The factors multiply: volume 0.5, scale 0.8, group 0.5 and listener volume 1 give 0.2, which
// then scales the left and right gains of the position.
StereoGain Audio::GainOf(const Voice& v) const {
    const VoiceSettings& s = *v.settings;
    float gain = s.mute ? 0.0f : s.volume * v.scale;
    if (s.group) gain *= s.group->EffectiveAmplitude();
    if (!s.ignoreListenerVolume) gain *= listenerVolume_;
    const StereoGain place = v.position ? rollOff_.At(*v.position, listener_) : StereoGain{};
    return place * gain;
}

void Audio::End(Voice& v, bool playOut) {
    if (v.channel >= 0) {
        // A voice paused on the device must not play out later; otherwise let the tail finish.
        playOut && !v.devicePaused ? device_.Release(v.channel) : device_.Halt(v.channel);
    }
    // Drops the clip and settings and raises the generation, which makes every id for this voice
    // stale.
    v = Voice{.generation = v.generation + 1};
    freeVoices_.push_back(static_cast<std::uint32_t>(&v - voices_.data()));
}

}  // namespace engine
