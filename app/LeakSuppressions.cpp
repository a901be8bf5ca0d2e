// Sanitizer builds: the system's GL and desktop libraries keep a few allocations for
// the life of the process (Mesa, D-Bus); they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa\nleak:libGLX_mesa\n"
           "leak:libglapi\nleak:libdbus-1.so\nleak:libX11.so\n";
}
