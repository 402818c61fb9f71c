#pragma once
// The small pieces the publisher's screens are made of: a canvas of their own above the game's,
// plain images, labels and buttons. Sizes and positions are reference units of the 1080 x 1920
// canvas.
#include <functional>
#include <string>

#include "platform/core/Math.h"

class Button;
class Image;
class RectTransform;
class Text;

namespace OverlayUi {
// Drawing orders of the publisher's canvases: all above any canvas of the game.
constexpr int kBannerOrder = 31000;
constexpr int kPanelOrder = 31500;
constexpr int kAdOrder = 32000;

// A root canvas that survives scene loads.
RectTransform& MakeCanvas(const std::string& name, int sortingOrder);
// An element placed by anchors, pivot, anchored position and size.
RectTransform& Element(RectTransform& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                       Vector2 pivot, Vector2 position, Vector2 size);
// An element covering its parent.
RectTransform& Fill(RectTransform& parent, const std::string& name);
// An image of a plain colour, or of a named UI sprite (sliced when it has borders).
Image& AddImage(RectTransform& at, Color color, const std::string& sprite = "");
Text& AddLabel(RectTransform& at, const std::string& text, int fontSize, Color color, bool bold = false);
// A rounded button with a centred label; `onClick` runs on each click.
Button& AddButton(RectTransform& parent, const std::string& name, const std::string& label, Vector2 position,
                  Vector2 size, std::function<void()> onClick);
} // namespace OverlayUi
