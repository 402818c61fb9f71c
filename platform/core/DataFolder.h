#pragma once
// Where the game keeps the player's data: the folder given on the command line, else
// $XDG_DATA_HOME/cornershop, else ~/.local/share/cornershop.
#include <filesystem>
#include <optional>
#include <string>

namespace DataFolder {
// The folder to use; `override` comes from --data-dir.
std::filesystem::path Resolve(const std::optional<std::filesystem::path>& override);
// Creates the folder (and its parents) with owner-only access; returns an error text or "".
std::string Ensure(const std::filesystem::path& folder);
} // namespace DataFolder
