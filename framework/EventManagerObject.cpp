/*
 * Initializes the event manager when this component wakes.
 */
#include "framework/EventManagerObject.h"

#include "framework/EventManager.h"

void EventManagerObject::Awake() {
    EventManager::Initialize();
}
