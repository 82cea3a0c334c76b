#pragma once
// One hidden GLES 3 context for every drawing test of the program, made on first use.
#include <memory>
#include <string>

#include "engine/render/offscreen_context.h"

namespace engine::testing_support {

inline OffscreenContext* SharedGlContext(std::string* error = nullptr) {
    static std::string reason;
    static std::unique_ptr<OffscreenContext> context = OffscreenContext::Create({16, 16}, &reason);
    if (error) *error = reason;
    if (context) context->MakeCurrent();
    return context.get();
}

}  // namespace engine::testing_support
