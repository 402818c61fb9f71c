/*
 * Builds the tab's buttons from the template on Awake and keeps them in a list, which CloseAll
 * later walks to hide the selected marks. Each button receives its design and a reference to this
 * tab.
 */
#include "game/economy/UITab.h"

#include "game/economy/UIItemBTN.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"

void UITab::Awake() {
    UIItemButtons.clear();
    if (!prfItemButton || !compButtonParent) return;
    for (size_t i = 0; i < UIItemProperties.size(); ++i) {
        const ItemPropertiesRef& design = UIItemProperties[i];
        if (!design) continue;
        GameObject* copy = Instantiate(*prfItemButton, compButtonParent);
        copy->name = "Design_" + design->itemName;
        UIItemBTN* button = copy->GetComponent<UIItemBTN>();
        if (!button) continue;
        button->SetItemButton(design, *this);
        UIItemButtons.emplace_back(button);
        // Tied to the list position, so a null first entry does not pass ownership on to the
        // second design.
        if (i == 0) design->SetIsOpen();
    }
}

void UITab::SetImage(const Sprite& itemSPR) {
    if (itemImage) itemImage->sprite = itemSPR;
}

void UITab::CloseAll() {
    for (const Ref<UIItemBTN>& button : UIItemButtons)
        if (button && button->m_ImageSelected) button->m_ImageSelected->gameObject().SetActive(false);
}
