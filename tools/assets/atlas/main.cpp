// Builds one atlas at one set: vm-atlas --set 2x --out <assets>/SpriteAtlas/2x art/<atlas>
#include <cstdio>
#include <exception>
#include <string>

#include "asset_error.h"
#include "atlas/atlas_builder.h"
#include "atlas/atlas_source.h"

namespace {

int Usage() {
    std::fputs("usage: vm-atlas --set 1x|2x|4x --out FOLDER ATLAS_FOLDER\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string setName;
    std::string out;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--set" || arg == "--out") && i + 1 < argc) {
            (arg == "--set" ? setName : out) = argv[++i];
        } else if (folder.empty() && !arg.starts_with("-")) {
            folder = arg;
        } else {
            return Usage();
        }
    }
    const assets::AtlasSet* set = assets::FindAtlasSet(setName);
    if (set == nullptr || out.empty() || folder.empty()) {
        return Usage();
    }
    try {
        assets::WriteAtlas(assets::BuildAtlas(assets::ReadAtlasSource(folder), *set), out);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "atlas: %s\n", error.what());
        return 1;
    }
    return 0;
}
