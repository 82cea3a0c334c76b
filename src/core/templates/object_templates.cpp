/*
 * Keeps build functions by path in a table that belongs to the current world, and runs them on
 * request. Registering a path again replaces its function.
 */
#include "core/templates/object_templates.h"

#include <spdlog/spdlog.h>

namespace {

struct Table {
    std::map<std::string, ObjectTemplates::Build, std::less<>> builds;
};

Table& RunTable() {
    return engine::World::Current().Local<Table>();
}

}  // namespace

void ObjectTemplates::Register(std::string path, Build build) {
    RunTable().builds[std::move(path)] = std::move(build);
}

bool ObjectTemplates::Has(std::string_view path) {
    return RunTable().builds.contains(path);
}

engine::Object* ObjectTemplates::Instantiate(std::string_view path) {
    const auto& builds = RunTable().builds;
    const auto it = builds.find(path);
    if (it == builds.end()) {
        spdlog::error("* * * no object template at {}", path);
        return nullptr;
    }
    // The copy keeps the running function alive even if the build registers its own path again.
    const Build build = it->second;  // the build may add templates of its own
    engine::World& world = engine::World::Current();
    engine::Object& made = world.Instantiate([&]() -> engine::Object& { return build(world); });
    // "Prefabs/Modals/ConfirmationModal" becomes "ConfirmationModal(Clone)", and a path without a
    // slash is used whole.
    const std::size_t slash = path.rfind('/');
    made.SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)) + "(Clone)");
    return &made;
}
