#pragma once
#include <filesystem>

// The authored content: $CORNERSHOP_CONTENT when set, else the content/ folder of the source tree.
std::filesystem::path ContentFolder();
