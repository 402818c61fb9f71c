#pragma once
// One tab of the shelf-design market: a button per design of the tab, made from a template when
// the tab is created, and the tab's large preview picture. The first design of every tab is always
// owned.
#include <vector>

#include "game/shelf/ItemProperties.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Texture.h"

class GameObject;
class Image;
class Transform;
class UIItemBTN;

class UITab : public Component {
    CS_COMPONENT(UITab, Component, UIItemButtons, compButtonParent, prfItemButton, itemImage)
public:
    std::vector<ItemPropertiesRef> UIItemProperties; // the tab's designs, in order
    std::vector<Ref<UIItemBTN>> UIItemButtons;       // made at creation
    Ref<Transform> compButtonParent;
    Ref<GameObject> prfItemButton; // a template carrying a UIItemBTN
    Ref<Image> itemImage;          // the preview picture

    void Awake() override;

    void SetImage(const Sprite& itemSPR);
    // Hides every button's selected mark.
    void CloseAll();
};
