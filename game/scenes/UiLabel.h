#pragma once
// The game's label style for built screens: bold, shrinking to fit its box down to 16, never a
// touch target.
#include <string>

#include "platform/core/Math.h"
#include "platform/text/TextAnchor.h"

class GameObject;
class Text;

Text& AddLabel(GameObject& o, const std::string& text, int fontSize, Color color,
               TextAnchor alignment = TextAnchor::MiddleCenter);
