// Linked into every program that is built with sanitizers.

/// What the graphics driver and the font library allocate once and keep until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Libraries stay loaded. Once the graphics driver is unloaded, what it kept looks like a leak that nobody made.
extern "C" int dlclose(void*) {
    return 0;
}
