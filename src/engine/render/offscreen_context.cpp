/*
 * Owns a hidden SDL window and its OpenGL context, and ties SDL's video subsystem to their
 * lifetime. Create builds them in steps and hands over a context that is already current; a
 * failure at any step releases what was made so far. Shared wraps one such context for the whole
 * process.
 */
#include "engine/render/offscreen_context.h"

#include <SDL2/SDL.h>

#include "platform/desktop/loaded_libraries.h"

namespace engine {

struct OffscreenContext::Parts {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~Parts() {
        // The context goes before the window it was made for, and the subsystem last.
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

std::unique_ptr<OffscreenContext> OffscreenContext::Create(glm::ivec2 size, std::string* error) {
    auto fail = [&](const char* what) -> std::unique_ptr<OffscreenContext> {
        // SDL's error text is copied here, before the return destroys `made` and its cleanup makes
        // further SDL calls.
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("no video");
    std::unique_ptr<OffscreenContext> made(new OffscreenContext());
    // Parts is made only after the subsystem has started, so its destructor's quit matches a
    // successful init.
    made->parts_ = std::make_unique<Parts>();
    made->size_ = size;
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    made->parts_->window = SDL_CreateWindow("vellamoor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, size.x,
                                            size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!made->parts_->window) return fail("no window");
    made->parts_->context = SDL_GL_CreateContext(made->parts_->window);
    if (!made->parts_->context) return fail("no OpenGL ES 3 context");
    made->MakeCurrent();
    made->SetVsync(false);
    platform::PinLoadedLibraries();
    return made;
}

OffscreenContext* OffscreenContext::Shared(std::string* error) {
    static std::string reason;
    // Runs once, on the first call. A failure is kept too: later calls return null with the same
    // reason and do not try again.
    static std::unique_ptr<OffscreenContext> context = Create({16, 16}, &reason);
    if (error) *error = reason;
    if (context) context->MakeCurrent();
    return context.get();
}

// Defined here because unique_ptr needs the complete Parts to delete it.
OffscreenContext::~OffscreenContext() = default;

void OffscreenContext::MakeCurrent() {
    SDL_GL_MakeCurrent(parts_->window, parts_->context);
}

void OffscreenContext::Present() {
    SDL_GL_SwapWindow(parts_->window);
}

bool OffscreenContext::SetVsync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
    return SDL_GL_GetSwapInterval() != 0;
}

}  // namespace engine
