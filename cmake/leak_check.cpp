// Linked into the programs of a sanitizer build, so that its leak check reports our leaks and nobody else's.

/// Keeps libraries loaded. Once the graphics driver is unloaded, all that its own globals held looks leaked.
extern "C" int dlclose(void*) {
    return 0;
}

/// The D-Bus library, which SDL loads, keeps its connection's buffers for good, and the software renderer can keep a
/// compiled shader after its context has gone.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:swrast_dri.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
