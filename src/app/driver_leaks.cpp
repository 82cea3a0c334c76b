// What the leak checker of a sanitizer build sets aside at exit: the small blocks that Mesa's drivers and the
// session bus library keep and never free. Each program that opens a window or a drawing context links this
// one list (the game, its tests, the playtest, the benchmarks) and pins its libraries
// (platform/desktop/loaded_libraries.h) so that the blocks keep their library's name. A build without the
// sanitizer never asks for it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libglapi.so\n"
           "leak:libdbus-1.so\n";
}
