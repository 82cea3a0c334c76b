// Mesa's software driver, which the drawing tests load, keeps small blocks it never frees. The tests keep its
// libraries loaded to the end (see engine/render/gl_test_context.h), so the leak checker can tell whose the blocks
// are. Every test program carries this.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa.so\n"
           "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libglapi.so\n";
}
