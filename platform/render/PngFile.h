#pragma once
// Writes a picture as a PNG file with every pixel's alpha forced to 255 (blended edges leave alpha
// below 255 in a frame, which image viewers would show as holes).
#include <string>

#include "platform/core/Texture.h"

// False, with the reason in `error`, when the file cannot be written.
bool WritePng(const Texture& picture, const std::string& path, std::string& error);
