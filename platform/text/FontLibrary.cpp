/*
 * Finds the regular and bold DejaVu faces on disk and tries to load each at most once. Regular and
 * Bold both go through LoadFace, which chains Locate and Font::Load and keeps the outcome in a
 * static slot with its own tried flag. A failure leaves the slot null and its message in s_error.
 */
#include "platform/text/FontLibrary.h"

#include <iostream>
#include <system_error>

#include "platform/text/Font.h"

namespace fs = std::filesystem;

std::vector<fs::path> FontLibrary::SearchFolders() {
    return {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
            "/usr/local/share/fonts", "/usr/share/fonts"};
}

std::optional<fs::path> FontLibrary::Locate(std::string_view fileName, const std::vector<fs::path>& folders,
                                            bool recursive) {
    std::error_code ec;
    // Every folder is checked directly before any is walked, so a direct hit in a later folder
    // wins over a nested one in an earlier folder.
    for (const fs::path& folder : folders) {
        fs::path direct = folder / fileName;
        if (fs::is_regular_file(direct, ec)) return direct;
    }
    if (!recursive) return std::nullopt;
    for (const fs::path& folder : folders) {
        if (!fs::is_directory(folder, ec)) continue;
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
        // A file system error while advancing ends the walk of this folder only; the search goes
        // on with the next.
        for (; !ec && it != end; it.increment(ec))
            if (it->path().filename() == fileName && it->is_regular_file(ec)) return it->path();
    }
    return std::nullopt;
}

std::shared_ptr<Font> FontLibrary::LoadFace(std::string_view fileName, std::shared_ptr<Font>& slot,
                                            bool& tried) {
    if (tried) return slot;
    // Set before loading, so a failure counts as tried: later calls return null without searching
    // or printing again.
    tried = true;
    std::string error;
    if (auto path = Locate(fileName, SearchFolders(), true)) {
        slot = Font::Load(*path, error);
    } else {
        error = "font " + std::string(fileName) +
                " not found in /usr/share/fonts/truetype/dejavu nor below "
                "/usr/share/fonts; install Debian's package fonts-dejavu-core";
    }
    if (!slot) {
        s_error = error;
        std::cerr << "text: " << error << "; labels in this face are not drawn\n";
    }
    return slot;
}

std::shared_ptr<Font> FontLibrary::Regular() {
    return LoadFace("DejaVuSans.ttf", s_regular, s_triedRegular);
}

std::shared_ptr<Font> FontLibrary::Bold() {
    return LoadFace("DejaVuSans-Bold.ttf", s_bold, s_triedBold);
}

const std::string& FontLibrary::LastError() {
    return s_error;
}

// Bold runs second, so if both faces fail during this call its message replaces the regular
// face's.
std::string FontLibrary::Check() {
    Regular();
    Bold();
    return s_error;
}
