/*
 * Shows one design according to whether it is owned, and stores it as the chosen shelf when
 * clicked. SetItemButton has to supply the design before Start runs for the first check to have
 * any effect. A click updates the stored choice and the mark, then passes the picture to the tab.
 */
#include "game/economy/UIItemBTN.h"

#include "game/economy/UITab.h"
#include "game/flow/SaveKeys.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void UIItemBTN::Awake() {
    if (!m_BTN) m_BTN = GetComponent<Button>();
    Ref<UIItemBTN> self = this;
    if (m_BTN)
        m_BTN->onClick.AddListener([self] {
            if (self) self->OnClicked();
        });
}

void UIItemBTN::Start() {
    CheckItemActive();
}

void UIItemBTN::SetItemButton(const ItemPropertiesRef& properties, UITab& tab) {
    itemProperties = properties;
    m_myTab = &tab;
}

void UIItemBTN::CheckItemActive() {
    // A design not owned returns here, so nothing of its locked look is touched.
    if (!itemProperties || itemProperties->GetIsOpen() == 0) return;
    // Stays null when no choice was ever stored, and then no design is marked.
    const std::string* chosen = nullptr;
    std::string stored;
    if (PlayerPrefs::HasKey(SaveKeys::SelectedShelf.name)) {
        stored = PlayerPrefs::GetString(SaveKeys::SelectedShelf.name);
        chosen = &stored;
    }
    if (m_ImageSelected)
        m_ImageSelected->gameObject().SetActive(chosen && *chosen == itemProperties->itemName);
    if (m_Item_TXT) {
        m_Item_TXT->gameObject().SetActive(false);
        m_Item_TXT->SetText(itemProperties->itemName);
    }
    if (m_ImageItem) {
        m_ImageItem->gameObject().SetActive(true);
        m_ImageItem->sprite = itemProperties->itemSpr;
    }
    if (m_BTN) m_BTN->interactable = true;
}

void UIItemBTN::OnClicked() {
    SetSelected();
    OpenOnUI();
}

void UIItemBTN::SetSelected() {
    if (!itemProperties) return;
    // The tab is cleared before this button's mark goes on; the other way round the new mark could
    // be cleared too.
    if (m_myTab) m_myTab->CloseAll();
    PlayerPrefs::SetString(SaveKeys::SelectedShelf.name, itemProperties->itemName);
    if (m_ImageSelected) m_ImageSelected->gameObject().SetActive(true);
}

void UIItemBTN::OpenOnUI() {
    if (m_myTab && itemProperties) m_myTab->SetImage(itemProperties->itemSpr);
}

// Changes the ownership alone; the button's look follows at the next CheckItemActive.
void UIItemBTN::SetOpen() {
    if (itemProperties) itemProperties->SetIsOpen();
}
