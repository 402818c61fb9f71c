/*
 * Builds the objects that the publisher's overlay screens consist of. MakeCanvas gives the root,
 * Element and Fill create children below it, and AddImage and AddLabel attach a component to an
 * object that already exists. AddButton combines these: a placed element with an image, a click
 * listener and a label child.
 */
#include "platform/publisher/OverlayUi.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSprites.h"

namespace OverlayUi {

RectTransform& MakeCanvas(const std::string& name, int sortingOrder) {
    RectTransform* rt = RectTransform::Create(name);
    rt->gameObject().AddComponent<Canvas>()->sortingOrder = sortingOrder;
    // A scene change does not remove the canvas, so whoever opens one has to destroy it.
    DontDestroyOnLoad(rt->gameObject());
    return *rt;
}

RectTransform& Element(RectTransform& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                       Vector2 pivot, Vector2 position, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, &parent.transform());
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->SetAnchoredPosition(position);
    return *rt;
}

RectTransform& Fill(RectTransform& parent, const std::string& name) {
    RectTransform* rt = RectTransform::Create(name, &parent.transform());
    rt->StretchToParent();
    return *rt;
}

Image& AddImage(RectTransform& at, Color color, const std::string& sprite) {
    Image* image = at.gameObject().AddComponent<Image>();
    image->color = color;
    // With no sprite name, the image keeps its default sprite and type and only gets the colour.
    if (!sprite.empty()) {
        image->sprite = UiSprites::Get(sprite);
        bool bordered = image->sprite.borderLeft > 0 || image->sprite.borderTop > 0;
        image->type = bordered ? ImageType::Sliced : ImageType::Simple;
    }
    return *image;
}

Text& AddLabel(RectTransform& at, const std::string& text, int fontSize, Color color, bool bold) {
    Text* label = at.gameObject().AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->maxSize = fontSize;
    // Best fit may shrink a long text to half its size but never enlarge it: size 56 ranges from
    // 28 to 56.
    label->minSize = fontSize / 2;
    label->bestFit = true;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = color;
    label->bold = bold;
    // Labels let rays through, so a click on a button's caption reaches the button.
    label->raycastTarget = false;
    return *label;
}

Button& AddButton(RectTransform& parent, const std::string& name, const std::string& label, Vector2 position,
                  Vector2 size, std::function<void()> onClick) {
    // All anchors sit at the centre, so `position` is the offset of the button's middle from the
    // parent's middle.
    RectTransform& rt = Element(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    AddImage(rt, Color::Hex(0x3FA9F5), "RoundedButton");
    Button* button = rt.gameObject().AddComponent<Button>();
    button->onClick.AddListener(std::move(onClick));
    AddLabel(Fill(rt, "Label"), label, 56, Color::White(), true);
    return *button;
}

} // namespace OverlayUi
