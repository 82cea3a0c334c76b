#pragma once
// Reports the GPU memory that each resolution set of the built sprite atlases takes, mipmaps included, in all and
// with the board scene up.
#include <filesystem>

namespace bench {

// Prints one line a set; returns the largest set's bytes, or 0 when no atlas was found.
size_t ReportAtlasMemory(const std::filesystem::path& assetFolder);

}  // namespace bench
