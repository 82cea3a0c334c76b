// The OpenGL driver that Mesa's EGL loads keeps small blocks it never frees, and it is unloaded before the leak
// checker looks, so only the full allocation stack shows whose they are (the suppressions are in support/).
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
