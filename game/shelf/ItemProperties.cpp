/*
 * Keeps a record's owned flag in the preference store under its itemName; reading a missing flag
 * also creates it.
 */
#include "game/shelf/ItemProperties.h"

#include "platform/prefs/PlayerPrefs.h"

int ItemProperties::GetIsOpen() const {
    if (!PlayerPrefs::HasKey(itemName)) PlayerPrefs::SetInt(itemName, 0);
    return PlayerPrefs::GetInt(itemName, 0);
}

void ItemProperties::SetIsOpen() const {
    PlayerPrefs::SetInt(itemName, 1);
}
