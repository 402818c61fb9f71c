/*
 * Reads the stored choice and activates the matching skin, or the default one when nothing is
 * stored yet.
 */
#include "game/shelf/ShelfBody.h"

#include "game/flow/SaveKeys.h"
#include "game/shelf/ItemPropertiesHolder.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

void ShelfBody::SetSelectedShelf() {
    if (ShelfsPropertiesHolder.empty()) return;
    // Hiding the default first keeps it from showing together with the chosen skin; if it is
    // itself the choice, the loop below turns it on again.
    if (ShelfsPropertiesHolder.front()) ShelfsPropertiesHolder.front()->gameObject().SetActive(false);
    const std::string key = SaveKeys::SelectedShelf.name;
    if (!PlayerPrefs::HasKey(key)) {
        if (ShelfsPropertiesHolder.front()) ShelfsPropertiesHolder.front()->gameObject().SetActive(true);
        return;
    }
    const std::string selected = PlayerPrefs::GetString(key);
    for (auto& skin : ShelfsPropertiesHolder)
        if (skin && skin->itemProperties && skin->itemProperties->itemName == selected) {
            skin->gameObject().SetActive(true);
            return;
        }
}
