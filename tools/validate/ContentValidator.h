#pragma once
// Checks the authored content of a content folder the way the game will use it, and names each
// problem with the level (or file) and what is wrong:
//   - the product catalogue loads: unique names that are none of the fixed save keys, and so on;
//   - each shelf level's boxes: named products exist, and for every footprint the row chooses at
//     random there are enough distinct products of the default set (available from the first run);
//   - each shelf level can be filled completely whatever products the random choice puts in its
//     boxes (the shelves' cell types against every shape category a box's footprint may bring);
//   - each level scene, built as the game builds it, holds exactly one panel per CanvasId and an
//     audio manager with every sound the game plays, each with a clip recipe.
#include <filesystem>
#include <string>
#include <vector>

struct ValidationOptions {
    // Build every level scene headless for the panel and sound checks.
    bool buildScenes = true;
};

std::vector<std::string> ValidateContent(const std::filesystem::path& contentFolder,
                                         const ValidationOptions& options = {});

// The sounds the game's code plays by name.
const std::vector<std::string>& PlayedSoundNames();
