#pragma once
// Reads how long a sound file plays from its headers alone, without decoding it: enough for a silent run, where
// clips must still last as long as they would with a sound device.
#include <filesystem>
#include <optional>

namespace engine {

// Seconds of sound in a WAV (PCM or any format with a block size) or Ogg Vorbis file; none when the file cannot be
// read or is neither.
std::optional<double> ReadClipLength(const std::filesystem::path& file);

}  // namespace engine
