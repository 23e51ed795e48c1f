/*
 * Runs the shell in the desktop host; an escaping standard exception is printed and fails the
 * process.
 */
#include <cstdio>
#include <cstdlib>

#include "desktop/host.h"
#include "shell/app.h"

int main() try {
    return desktop::Host(desktop::Folders::find()).run(shell::start);
} catch (const std::exception& error) {
    std::fprintf(stderr, "frolvane: %s\n", error.what());
    return EXIT_FAILURE;
}
