#pragma once
// One design's button in a market tab. An owned design shows its picture and can be chosen: the
// choice is stored at once under "P_Selected_Shelf" (the next level's shelves use it) and marked
// alone in its tab. A design not owned keeps its locked look.
#include "game/shelf/ItemProperties.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Button;
class Image;
class Text;
class UITab;

class UIItemBTN : public Component {
    CS_COMPONENT(UIItemBTN, Component, m_myTab, m_BTN, m_ImageItem, m_Item_TXT, m_ImageHighlight,
                 m_ImageSelected)
public:
    ItemPropertiesRef itemProperties;
    Ref<UITab> m_myTab;
    Ref<Button> m_BTN;
    Ref<Image> m_ImageItem;
    Ref<Text> m_Item_TXT;
    Ref<Image> m_ImageHighlight;
    Ref<Image> m_ImageSelected; // the selected mark

    void Awake() override;
    void Start() override;

    void SetItemButton(const ItemPropertiesRef& properties, UITab& tab);
    void CheckItemActive();
    void OnClicked();
    void SetSelected();
    void OpenOnUI();
    // Marks the design as owned.
    void SetOpen();
};
