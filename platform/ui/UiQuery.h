#pragma once
// Finding UI elements on the screen, for the scenario runner and tests.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"

class Button;
class GameObject;

// The screen rectangle (pixels, origin bottom-left) of an active UI element under an active root
// canvas, or nullopt for anything else.
std::optional<UiRect> ScreenRectOf(GameObject& o);
// Its centre: where a tap on it lands.
std::optional<Vector2> ScreenCenterOf(GameObject& o);

// The first active, enabled button whose object has this name, or whose path is this path or
// ends with it ("WinPanel/ContinueButton"); null when there is none.
Button* FindButton(std::string_view nameOrPath);
// Clicks a button found by FindButton directly (no pointer events). False with a message when
// there is no such button or it is not interactable.
bool ClickButtonNamed(const std::string& nameOrPath, std::string& error);
