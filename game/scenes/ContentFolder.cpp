/*
 * Resolves the content root, treating an empty variable as unset.
 */
#include "game/scenes/ContentFolder.h"

#include <cstdlib>

std::filesystem::path ContentFolder() {
    if (const char* env = std::getenv("CORNERSHOP_CONTENT"); env && *env) return env;
    return CS_CONTENT_DIR;
}
