#include "player/player_configs.h"

#include <memory>

#include "core/run_host.h"

namespace {
struct RunStore {
    std::unique_ptr<ConfigStore> store;
};
}  // namespace

ConfigStore& PlayerConfigs() {
    RunStore& run = engine::World::Current().Local<RunStore>();
    if (!run.store) {
        run.store = std::make_unique<ConfigStore>(run_host::Current().assetFolder, run_host::Current().dataFolder);
    }
    return *run.store;
}
