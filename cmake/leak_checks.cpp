// Linked into every program of the sanitize preset, so that the leaks it reports are the game's own.

/// Fontconfig links its settings by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Keeps graphics drivers loaded: what their globals hold would seem lost once they are gone.
extern "C" int dlclose(void*) {
    return 0;
}
