#pragma once
// One hidden GLES 3 context for every drawing test of the program, made on first use.
#include <dlfcn.h>
#include <link.h>

#include <memory>
#include <string>

#include "engine/render/offscreen_context.h"

namespace engine::testing_support {

// Keeps every library loaded so far in memory for good, so that the driver that the context brought in is
// still there, by name, when the leak checker reports at exit.
inline void PinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0] != '\0')
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

inline OffscreenContext* SharedGlContext(std::string* error = nullptr) {
    static std::string reason;
    static std::unique_ptr<OffscreenContext> context = [] {
        auto made = OffscreenContext::Create({16, 16}, &reason);
        PinLoadedLibraries();
        return made;
    }();
    if (error) *error = reason;
    if (context) context->MakeCurrent();
    return context.get();
}

}  // namespace engine::testing_support
