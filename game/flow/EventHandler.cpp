/*
 * Keeps its object alive through scene loads so that the retry flag outlasts the level that set
 * it.
 */
#include "game/flow/EventHandler.h"

#include "platform/core/GameObject.h"
#include "platform/core/Singleton.h"

EventHandler* EventHandler::Ins() {
    return SceneSingleton<EventHandler>::Get();
}

void EventHandler::Awake() {
    DontDestroyOnLoad(gameObject());
}
