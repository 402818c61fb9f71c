#pragma once
// The game's two faces, DejaVu Sans and DejaVu Sans Bold from Debian's fonts-dejavu-core, found
// on the machine at run time and loaded once on first use. A documented engine singleton: the
// fonts and their glyph atlases live for the run. When a face is missing the library answers null
// and reports it once on stderr, naming the file, where it looked and the package to install.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Font;

class FontLibrary {
public:
    static std::shared_ptr<Font> Regular();
    static std::shared_ptr<Font> Bold();
    static std::shared_ptr<Font> Get(bool bold) { return bold ? Bold() : Regular(); }

    // The text of the last failure to find or load a face, or "" when both loaded.
    static const std::string& LastError();
    // Start-up check: loads both faces; "" when they are there, else the message to stop with.
    static std::string Check();

    // The folders searched in order; then every folder below /usr/share/fonts.
    static std::vector<std::filesystem::path> SearchFolders();
    // The first file of this name in `folders` (each searched directly, then below itself when
    // `recursive`).
    static std::optional<std::filesystem::path>
    Locate(std::string_view fileName, const std::vector<std::filesystem::path>& folders, bool recursive);

private:
    static std::shared_ptr<Font> LoadFace(std::string_view fileName, std::shared_ptr<Font>& slot,
                                          bool& tried);
    static inline std::shared_ptr<Font> s_regular, s_bold;
    static inline bool s_triedRegular = false, s_triedBold = false;
    static inline std::string s_error;
};
