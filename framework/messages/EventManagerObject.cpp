/*
 * Keyed bus calls throw until Initialize has run, so Awake runs it.
 */
#include "framework/messages/EventManagerObject.h"

#include "framework/messages/EventManager.h"

void EventManagerObject::Awake() {
    EventManager::Initialize();
}
