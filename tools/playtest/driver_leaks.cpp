// Mesa's software driver, which the pictures load, keeps small blocks it never frees. The playtest keeps its
// libraries loaded to the end (Runner pins them after each picture), so the leak checker can tell whose the
// blocks are.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libEGL_mesa.so\n"
           "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libglapi.so\n";
}
