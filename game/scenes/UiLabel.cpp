/*
 * Adds a Text component and fills in the label style. The requested fontSize is also the best-fit
 * maximum, so text shrinks but never grows past it.
 */
#include "game/scenes/UiLabel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

Text& AddLabel(GameObject& o, const std::string& text, int fontSize, Color color, TextAnchor alignment) {
    Text* t = o.AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->bestFit = true;
    t->minSize = 16;
    t->maxSize = fontSize;
    t->bold = true;
    t->alignment = alignment;
    t->color = color;
    t->raycastTarget = false;
    return *t;
}
