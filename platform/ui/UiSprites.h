#pragma once
// The UI's named sprites, drawn procedurally into textures the first time any is asked for (no
// image files): white shapes that an Image's colour tints, and a few drawn in their own colours.
//   RoundedRect, RoundedRectSmall, RoundedOutline, Pill (nine-slice panels and frames)
//   RoundedButton (nine-slice, a face over a darker lip)
//   Circle, Ring, Star, Check, Cross, Plus, Play, Lock, Gear
//   ArrowLeft, ArrowRight, ArrowUp, ArrowDown
//   Coin, Badge (in their own colours)
// The game adds its own (product icons drawn with SpritePainter) under names of its choosing.
// A documented engine singleton: the sprites live for the run.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Texture.h"

class UiSprites {
public:
    // The sprite of this name, or null.
    static const Sprite* Find(std::string_view name);
    // The sprite of this name; asking for one that does not exist is a programming error.
    static const Sprite& Get(std::string_view name);
    // Adds or replaces a sprite under `name`.
    static void Add(std::string name, Sprite sprite);
    static std::vector<std::string> Names();

    // A transparent texture to draw a new sprite into.
    static std::shared_ptr<Texture> NewTexture(int width, int height, std::string name);
};
