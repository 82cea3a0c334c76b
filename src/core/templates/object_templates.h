#pragma once
// The run's object templates by resource path ("Prefabs/Modals/ConfirmationModal"): plain functions that build an
// object tree and hand its components their parts. The scenes fill the table when the run begins; the game makes
// objects from it by path, as it would load a resource.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/world.h"

class ObjectTemplates {
public:
    // Builds the tree as a root of the world and returns its top.
    using Build = std::function<engine::Object&(engine::World&)>;

    static void Register(std::string path, Build build);
    static bool Has(std::string_view path);
    // A new instance named after the path's last part and "(Clone)", with its creation hooks run once the whole
    // tree stands; null, and an error in the log, when the path has no template.
    static engine::Object* Instantiate(std::string_view path);
};
