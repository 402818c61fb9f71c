/*
 * Picks the player's data folder from the override, then the environment, then the working
 * directory, and creates it on demand; Resolve itself touches nothing on disk.
 */
#include "platform/core/DataFolder.h"

#include <cstdlib>
#include <system_error>

std::filesystem::path DataFolder::Resolve(const std::optional<std::filesystem::path>& override) {
    if (override) return *override;
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "cornershop";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "cornershop";
    return std::filesystem::current_path() / "cornershop-data";
}

std::string DataFolder::Ensure(const std::filesystem::path& folder) {
    std::error_code ec;
    // False without an error means the folder was already there.
    bool created = std::filesystem::create_directories(folder, ec);
    if (ec) return "cannot create the data folder " + folder.string() + ": " + ec.message();
    if (!std::filesystem::is_directory(folder, ec))
        return "the data folder " + folder.string() + " exists but is not a folder";
    // Only a newly made folder has its permissions set; an existing one keeps its own.
    if (created)
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, ec);
    return "";
}
