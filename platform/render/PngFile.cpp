/*
 * Encodes a copy of the picture's pixels with stb_image_write, leaving the texture itself
 * unchanged.
 */
#include "platform/render/PngFile.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <stb_image_write.h>

bool WritePng(const Texture& picture, const std::string& path, std::string& error) {
    std::vector<uint32_t> pixels = picture.Pixels();
    for (uint32_t& p : pixels)
        p |= 0xFF000000u;
    // Cleared first so that a nonzero value afterwards stems from this write and not from an
    // earlier call.
    errno = 0;
    const int ok = stbi_write_png(path.c_str(), picture.width(), picture.height(), 4, pixels.data(),
                                  picture.width() * 4);
    if (!ok) {
        error =
            std::string("cannot write the file") + (errno ? std::string(": ") + std::strerror(errno) : "");
        return false;
    }
    return true;
}
