// Builds one atlas at one set, or several onto pages they share:
//   vm-atlas --set 2x --out <assets>/SpriteAtlas/2x art/<atlas>
//   vm-atlas --set 2x --out <assets>/SpriteAtlas/2x --pages <name> art/<atlas> art/<atlas> ...
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "asset_error.h"
#include "atlas/atlas_builder.h"
#include "atlas/atlas_source.h"

namespace {

// Returns 2, so a calling script can tell a wrong command line from a failed build, for which main
// returns 1.
int Usage() {
    std::fputs("usage: vm-atlas --set 1x|2x|4x --out FOLDER [--pages NAME] ATLAS_FOLDER...\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string setName;
    std::string out;
    std::string pagesName;
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option takes the next argument whatever it looks like, and a repeated option keeps
        // its last value. One that ends the command line has no value, fails this test and reaches
        // Usage through its leading dash.
        if ((arg == "--set" || arg == "--out" || arg == "--pages") && i + 1 < argc) {
            (arg == "--set" ? setName : arg == "--out" ? out : pagesName) = argv[++i];
        } else if (!arg.starts_with("-")) {
            folders.push_back(arg);
        } else {
            return Usage();
        }
    }
    const assets::AtlasSet* set = assets::FindAtlasSet(setName);
    if (set == nullptr || out.empty() || folders.empty() || (folders.size() > 1 && pagesName.empty())) {
        return Usage();
    }
    try {
        std::vector<assets::AtlasSource> sources;
        for (const std::string& folder : folders) {
            sources.push_back(assets::ReadAtlasSource(folder));
        }
        // Without --pages there is exactly one folder here, so its tag can name the pages.
        const std::string name = pagesName.empty() ? sources.front().tag : pagesName;
        // The build returns before WriteAtlas starts, so an error while drawing or packing leaves
        // the output folder as it was.
        assets::WriteAtlas(assets::BuildSharedAtlases(sources, name, *set), out);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "atlas: %s\n", error.what());
        return 1;
    }
    return 0;
}
